#pragma once
// The checks a received frame must pass before it is dispatched.

#include <string>
#include <string_view>

namespace consolelink {

enum class FrameCheck
{
    Valid,
    BadStart,  // byte 0 is not SOH, or byte 10 is not STX (or the frame is shorter)
    BadLength, // size is not the declared data length + 14
    BadEnd,    // last byte is not EOT
    BadCheck,  // check characters differ (the comparison is exact: upper case only)
    BadJudge,  // a judge's mark whose parameter is not two digits
};

FrameCheck validateConsoleFrame(std::string_view frame);

// Why the station drops a received frame unread, for the frame log; empty when the frame is
// taken (acknowledgements included: the receive path consumes them unvalidated).
std::string inboundDiscardReason(std::string_view frame);

} // namespace consolelink
