/*
 * OnConsoleFrame checks each frame and answers an invalid one with a NAK. Otherwise it cuts the
 * frame into id, parameter and data and picks a handler by the id's leading number. Judge status,
 * judge mark and settings reports are parsed here and passed to the window's ConsoleFrameHandler,
 * a red light marks the link lost in LinkState, and any other number is ignored.
 */
#include "link/ConsoleFrameDispatch.h"

#include "link/Frame.h"
#include "link/FrameValidation.h"
#include "link/MessageIds.h"
#include "link/Windows1252.h"
#include "scoring/Numbers.h"
#include "scoring/Text.h"

namespace consolelink {
namespace {

constexpr std::size_t kSettingsDataMin = 13; // position 12 is the last one read

} // namespace

FrameOutcome ConsoleFrameDispatch::OnConsoleFrame(std::string_view frame)
{
    if (validateConsoleFrame(frame) != FrameCheck::Valid) {
        m_writers.GeneralNoWait(kIdNak, kParamNone);
        return FrameOutcome::Rejected;
    }
    // Byte 0 opens the frame, so the id is bytes 1 to 4 and the parameter bytes 5 and 6. The data
    // starts at kHeaderSize, and header and trailer together take kFrameOverhead bytes.
    const std::string_view id = frame.substr(1, 4);
    const std::string_view param = frame.substr(5, 2);
    const std::string_view data = frame.substr(kHeaderSize, frame.size() - kFrameOverhead);
    switch (scoring::readLeadingInt(id)) {
    case kMsgRedLight:
        // A NAK carries the red light's number too; it is told apart by its full id.
        if (id == kIdNak) {
            return FrameOutcome::Ignored; // refusals are the receive path's
        }
        m_state.setLinkIndicator(kLightLost);
        return FrameOutcome::Dispatched;
    case kMsgJudgeStatus:
        return judgeStatus(data);
    case kMsgJudgeMark:
        return judgeMark(param, data);
    case kMsgConsoleSettings:
        return consoleSettings(data);
    default:
        return FrameOutcome::Ignored;
    }
}

FrameOutcome ConsoleFrameDispatch::judgeStatus(std::string_view data)
{
    applyJudgeStatus(m_handler.judgeStatusRecords(), data, m_handler.routinePanels());
    m_handler.judgeStatusChanged();
    return FrameOutcome::Dispatched;
}

FrameOutcome ConsoleFrameDispatch::judgeMark(std::string_view param, std::string_view data)
{
    if (data.empty() || (data[0] != '5' && data[0] != '6')) {
        return FrameOutcome::Ignored;
    }
    // '5' is the first panel and '6' the second, the same codes WriteJudgesScore sends.
    const int panel = data[0] == '5' ? 0 : 1;
    const int judge = scoring::readLeadingInt(param);
    // A judge outside 1 to kMaxJudges sets no mark, but the panels are still recomputed and the
    // frame counts as dispatched.
    if (judge >= 1 && judge <= kMaxJudges) {
        // The mark is data bytes 1 to 4, trimmed of blanks and converted from Windows-1252 to
        // UTF-8.
        const std::string text = windows1252ToUtf8(scoring::trimBlanks(data.substr(1, 4)));
        m_handler.setConsoleMark(panel, judge, text);
    }
    m_handler.recomputePanels();
    return FrameOutcome::Dispatched;
}

FrameOutcome ConsoleFrameDispatch::consoleSettings(std::string_view data)
{
    // A report too short to hold every position would compare as zeros and make the operator
    // choose between settings the console never sent.
    if (data.size() < kSettingsDataMin) {
        return FrameOutcome::Ignored;
    }
    ConsoleSettings s;
    // Each value is the leading number of a fixed slice of the data, from position 2 up to
    // position 12.
    s.numLines = scoring::readLeadingInt(data.substr(2, 2));
    s.multiDisplay = scoring::readLeadingInt(data.substr(6, 1));
    s.scorePort = scoring::readLeadingInt(data.substr(7, 1));
    s.rtdPort = scoring::readLeadingInt(data.substr(8, 1));
    s.meetPort = scoring::readLeadingInt(data.substr(9, 1));
    s.logging = scoring::readLeadingInt(data.substr(12, 1));
    m_handler.compareConsoleSettings(s);
    return FrameOutcome::Dispatched;
}

} // namespace consolelink
