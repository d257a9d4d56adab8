/*
 * Checks a received frame field by field in a fixed order and names the first check it fails.
 * inboundDiscardReason turns that result, and valid identifiers the station does not take, into a
 * sentence for the frame log.
 */
#include "link/FrameValidation.h"

#include "link/CheckCharacters.h"
#include "link/Frame.h"
#include "link/MessageIds.h"
#include "scoring/Numbers.h"

namespace consolelink {

namespace {
bool isdigit(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace

FrameCheck validateConsoleFrame(std::string_view frame)
{
    // The size is checked first, so frame[10] and the length digits at bytes 7 to 9 lie inside the
    // frame.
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
    // The check characters follow header and data; they are computed over every byte before them
    // and compared as two exact bytes.
    const std::size_t checkAt = kHeaderSize + static_cast<std::size_t>(n);
    if (ComputeCheckCharacters(frame, checkAt) != frame.substr(checkAt, 2)) {
        return FrameCheck::BadCheck;
    }
    // The judge number is exactly the two digits of the frame format: " 1", "1 ", "+1" or "1x"
    // must not reach a judge.
    if (scoring::readLeadingInt(frame.substr(1, 4)) == kMsgJudgeMark &&
        !(isdigit(frame[5]) && isdigit(frame[6]))) {
        return FrameCheck::BadJudge;
    }
    return FrameCheck::Valid;
}

std::string inboundDiscardReason(std::string_view frame)
{
    // Acknowledgements and refusals are taken by their identifier alone, before any check, as the
    // receive path takes them.
    if (frame.size() >= 5 && (frame.substr(1, 4) == kIdAck || frame.substr(1, 4) == kIdNak))
        return {};
    switch (validateConsoleFrame(frame)) {
    case FrameCheck::Valid: {
        // Valid, yet nothing the dispatch acts on.
        const int id = scoring::readLeadingInt(frame.substr(1, 4));
        if (id != kMsgRedLight && id != kMsgJudgeStatus && id != kMsgJudgeMark &&
            id != kMsgConsoleSettings)
            return "not a message the station takes";
        const std::size_t dataAt = kHeaderSize;
        // A judge's mark needs more than two data bytes and a first data byte of 5 or 6.
        if (id == kMsgJudgeMark &&
            (frame.size() <= dataAt + 2 || (frame[dataAt] != '5' && frame[dataAt] != '6')))
            return "no panel code 5 or 6";
        return {};
    }
    case FrameCheck::BadStart:
        return "no SOH or STX where the frame format has them";
    case FrameCheck::BadLength:
        return "length differs from the declared data length";
    case FrameCheck::BadEnd:
        return "no EOT at the end";
    case FrameCheck::BadCheck:
        return "check characters differ";
    case FrameCheck::BadJudge:
        return "judge number is not two digits";
    }
    return "invalid";
}

} // namespace consolelink
