#include "link/FrameValidation.h"

#include "link/CheckCharacters.h"
#include "link/Frame.h"
#include "scoring/Numbers.h"

namespace consolelink {

FrameCheck validateConsoleFrame(std::string_view frame)
{
    if (frame.size() < kHeaderSize || frame[0] != kSOH || frame[10] != kSTX) {
        return FrameCheck::BadStart;
    }
    const int n = scoring::readLeadingInt(frame.substr(7, 3));
    if (n < 0 || frame.size() != static_cast<std::size_t>(n) + kFrameOverhead) {
        return FrameCheck::BadLength;
    }
    if (frame.back() != kEOT) {
        return FrameCheck::BadEnd;
    }
    const std::size_t checkAt = kHeaderSize + static_cast<std::size_t>(n);
    if (ComputeCheckCharacters(frame, checkAt) != frame.substr(checkAt, 2)) {
        return FrameCheck::BadCheck;
    }
    return FrameCheck::Valid;
}

} // namespace consolelink
