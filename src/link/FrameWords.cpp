#include "link/FrameWords.h"

#include "link/Frame.h"
#include "link/FrameValidation.h"
#include "link/MessageIds.h"
#include "link/Payloads.h"
#include "link/Windows1252.h"
#include "scoring/Numbers.h"
#include "scoring/Text.h"

#include <array>

namespace consolelink {
namespace {

constexpr std::size_t kMarkBoxes = 9;
constexpr std::size_t kPanelOffset65 = 59; // first panel block in "0065" data
constexpr std::size_t kPanelOffset67 = 159;
constexpr std::size_t kPanelBlock = 43; // nine boxes of 4, result of 7

struct SettingName
{
    std::string_view id;
    const char* words;
};
constexpr std::array<SettingName, 6> kSettings{{{kIdNumLines, "number of lines"},
                                                {kIdScorePort, "scoreboard port type"},
                                                {kIdRtdPort, "RTD port type"},
                                                {kIdMeetPort, "meet manager port type"},
                                                {kIdLogging, "printer logging"},
                                                {kIdMultiDisplay, "multisport display"}}};

// A fixed-width text field of frame data, trimmed, as UTF-8.
std::string field(std::string_view data, std::size_t at, std::size_t width)
{
    if (at >= data.size())
        return {};
    return windows1252ToUtf8(scoring::trimBlanks(data.substr(at, width)));
}

std::string number(std::string_view text)
{
    return std::to_string(scoring::readLeadingInt(text));
}

const char* checkWords(FrameCheck check)
{
    switch (check) {
    case FrameCheck::BadStart:
        return "Not a frame: no SOH at its start or no STX after the header";
    case FrameCheck::BadLength:
        return "Not a frame: its size differs from the declared data length";
    case FrameCheck::BadEnd:
        return "Not a frame: no EOT at its end";
    case FrameCheck::BadCheck:
        return "Not a frame: wrong check characters";
    case FrameCheck::BadJudge:
        return "Not a frame: a mark whose judge is not two digits";
    case FrameCheck::Valid:
        break;
    }
    return "";
}

// "Judge 3, panel 1: 7.5" from a mark's judge parameter and its five data characters.
std::string markWords(std::string_view param, std::string_view data)
{
    const int judge = scoring::readLeadingInt(param);
    std::string words = "Judge " + std::to_string(judge);
    const char code = data.empty() ? ' ' : data[0];
    if (code == '5' || code == '6')
        words += code == '5' ? ", panel 1: " : ", panel 2: ";
    else
        words += ", panel code \"" + field(data, 0, 1) + "\": ";
    const std::string mark = field(data, 1, 4);
    words += mark.empty() ? "no mark" : mark;
    if (code != '5' && code != '6')
        words += " (ignored: no such panel)";
    else if (judge < 1 || judge > kMaxJudges)
        words += " (no such judge)";
    return words;
}

// One panel's boxes, blanks as "-", the trailing blank boxes left out, then "= result".
std::string panelWords(std::string_view data, std::size_t at)
{
    std::array<std::string, kMarkBoxes> boxes;
    std::size_t shown = 0;
    for (std::size_t j = 0; j < kMarkBoxes; ++j) {
        boxes[j] = field(data, at + 4 * j, 4);
        if (!boxes[j].empty())
            shown = j + 1;
    }
    std::string words;
    for (std::size_t j = 0; j < shown; ++j)
        words += (j ? " " : "") + (boxes[j].empty() ? std::string("-") : boxes[j]);
    if (words.empty())
        words = "no marks";
    const std::string result = field(data, at + 4 * kMarkBoxes, 7);
    if (!result.empty())
        words += " = " + result;
    return words;
}

// "draw 3, Ann Lee, Dolphins, 13-15": the 52-byte entry block, empty parts left out.
std::string entryWords(std::string_view data, std::size_t at)
{
    const std::string draw = field(data, at, 4);
    std::string words = "draw " + (draw.empty() ? std::string("-") : draw);
    for (const std::string& part :
         {field(data, at + 4, 20), field(data, at + 24, 20), field(data, at + 44, 8)})
        if (!part.empty())
            words += ", " + part;
    return words;
}

std::string routineWords(char digit)
{
    return digit == '5' || digit == '1' ? "technical" : digit == '6' || digit == '2' ? "free" : "";
}

std::string eventToScoreWords(std::string_view param, std::string_view data)
{
    static constexpr std::array<const char*, 3> kTriggers{"Next entry", "Score accepted",
                                                          "Back to next"};
    const int trigger = param[0] - '0';
    std::string words = trigger >= 0 && trigger < 3 ? kTriggers[static_cast<std::size_t>(trigger)]
                                                    : "Entry to score";
    const std::string routine = routineWords(param[1]);
    words += " (page " + std::string(param) + (routine.empty() ? "" : ", " + routine) + ")";
    if (data.size() != kEventToScoreSize)
        return words + ", " + std::to_string(data.size()) + " data bytes instead of " +
               std::to_string(kEventToScoreSize);
    words += ": " + entryWords(data, 0);
    words += "; panel 1: " + panelWords(data, kPanelOffset65);
    words += "; panel 2: " + panelWords(data, kPanelOffset65 + kPanelBlock);
    const std::string penalties = field(data, 145, 4);
    if (!penalties.empty())
        words += "; penalties " + penalties;
    return words;
}

std::string scoreboardWords(std::string_view param, std::string_view data)
{
    if (param == "00")
        return "Scoreboard: blank page";
    static constexpr std::array<const char*, 3> kPages{"Technical", "Artistic", "Total"};
    const int page = param[1] - '1';
    std::string words = "Scoreboard: ";
    words += page >= 0 && page < 3 ? kPages[static_cast<std::size_t>(page)] : "page";
    const std::string routine = routineWords(param[0]);
    words += " (page " + std::string(param) + (routine.empty() ? "" : ", " + routine) + ")";
    if (data.size() != kScoreboardSize)
        return words + ", " + std::to_string(data.size()) + " data bytes instead of " +
               std::to_string(kScoreboardSize);
    const std::string title = field(data, 0, 30);
    if (!title.empty())
        words += ": " + title;
    words += "; " + entryWords(data, 48);
    const std::string place = field(data, 44, 4);
    if (!place.empty())
        words += ", place " + place;
    words += "; panel 1: " + panelWords(data, kPanelOffset67);
    words += "; panel 2: " + panelWords(data, kPanelOffset67 + kPanelBlock);
    return words;
}

std::string judgeStatusWords(std::string_view data)
{
    std::string words = "Judge status: marks in from";
    for (std::size_t panel = 0; panel < static_cast<std::size_t>(kMaxPanels); ++panel) {
        std::string judges;
        for (std::size_t j = 0; j < kMarkBoxes; ++j) {
            const std::size_t slot = panel * kMarkBoxes + j;
            if (slot < data.size() && data[slot] != '0')
                judges += (judges.empty() ? "" : " ") + std::to_string(j + 1);
        }
        words += (panel ? "; panel 2: " : " panel 1: ") + (judges.empty() ? "none" : judges);
    }
    return words;
}

std::string consoleSettingsWords(std::string_view data)
{
    if (data.size() < 13)
        return "Console settings, too short to read (" + std::to_string(data.size()) +
               " characters)";
    return "Console settings: number of lines " + number(data.substr(2, 2)) +
           ", multisport display " + number(data.substr(6, 1)) + ", scoreboard port type " +
           number(data.substr(7, 1)) + ", RTD port type " + number(data.substr(8, 1)) +
           ", meet manager port type " + number(data.substr(9, 1)) + ", printer logging " +
           number(data.substr(12, 1));
}

} // namespace

bool isHeartbeat(std::string_view frame)
{
    return frame.size() >= 5 && frame.substr(1, 4) == kIdHeartbeat;
}

std::string frameWords(std::string_view frame, FrameDirection direction)
{
    const bool in = direction == FrameDirection::In;
    // The receive path takes acknowledgements and refusals by their identifier alone.
    if (in && frame.size() >= 5 && frame.substr(1, 4) == kIdAck)
        return "Acknowledged";
    if (in && frame.size() >= 5 && frame.substr(1, 4) == kIdNak)
        return "Refused by the console";
    const FrameCheck check = validateConsoleFrame(frame);
    if (check != FrameCheck::Valid)
        return checkWords(check);
    const std::string_view id = frame.substr(1, 4);
    const std::string_view param = frame.substr(5, 2);
    const std::string_view data = frame.substr(kHeaderSize, frame.size() - kFrameOverhead);
    if (id == kIdNak)
        return "Refusal of a frame that failed its checks";
    if (id == kIdAck)
        return "Acknowledged";
    if (id == kIdLinkRestored)
        return "Link restored";
    if (id == kIdHeartbeat)
        return "Heartbeat";
    if (id == kIdResetConsole)
        return "Reset the console";
    if (id == kIdRequestSettings)
        return "Asks for the console's settings";
    if (id == kIdSetJudges)
        return "Judges per panel: " + number(param);
    if (id == kIdSetPanels)
        return "Panels: " + number(param);
    if (id == kIdEventToScore)
        return eventToScoreWords(param, data);
    if (id == kIdJudgeScore)
        return markWords(param, data) + " (typed at the station)";
    if (id == kIdScoreboard)
        return scoreboardWords(param, data);
    for (const SettingName& s : kSettings)
        if (id == s.id)
            return std::string("Setting: ") + s.words + " " + number(param);
    if (in) {
        // As the station dispatches them: by the identifier's number.
        switch (scoring::readLeadingInt(id)) {
        case kMsgRedLight:
            return "Red light: the console says the link is lost";
        case kMsgJudgeStatus:
            return judgeStatusWords(data);
        case kMsgJudgeMark:
            return markWords(param, data);
        case kMsgConsoleSettings:
            return consoleSettingsWords(data);
        default:
            break;
        }
    }
    return "Message " + windows1252ToUtf8(id) + " (not one the station uses), parameter " +
           windows1252ToUtf8(param) + ", " + std::to_string(data.size()) + " data bytes";
}

bool HeartbeatTraffic::next(FrameDirection direction, std::string_view frame)
{
    if (direction == FrameDirection::Out) {
        m_unanswered = isHeartbeat(frame);
        return m_unanswered;
    }
    if (isHeartbeat(frame))
        return true;
    if (m_unanswered && frame.size() >= 5 && frame.substr(1, 4) == kIdAck) {
        m_unanswered = false;
        return true;
    }
    return false;
}

} // namespace consolelink
