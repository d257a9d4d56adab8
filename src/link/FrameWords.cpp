/*
 * Turns one frame into a short translated sentence for the frame monitor. frameWords answers
 * inbound acknowledgements and refusals first, then validates the frame and picks a describer by
 * identifier; inbound frames with other identifiers are read by their number, as the station
 * dispatches them. The describers read fixed-width fields through field, which trims them and
 * converts them to UTF-8, and every sentence passes through say, which fills the %1 to %9 places.
 * HeartbeatTraffic keeps one flag across calls so that a heartbeat and the acknowledgement
 * answering it are told apart from other traffic.
 */
#include "link/FrameWords.h"

#include "link/Frame.h"
#include "link/FrameValidation.h"
#include "link/MessageIds.h"
#include "link/Payloads.h"
#include "link/Windows1252.h"
#include "scoring/Numbers.h"
#include "scoring/Text.h"

#include <array>
#include <initializer_list>

namespace consolelink {
namespace {

constexpr const char* kContext = "consolelink::FrameWords";

// `source` in the words' language with each "%1".."%9" replaced by its value, in one pass (a
// name from a frame may hold a "%").
std::string say(const i18n::Words& words, const char* source,
                std::initializer_list<std::string> values = {})
{
    const std::string text = words.translate(kContext, source);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A digit after "%" gives place 0 to 8; a byte below '1' wraps the unsigned subtraction to
        // a huge value, and a "%" at the end gets values.size(), so neither one substitutes. With
        // "%2" and three values the second value is copied, and it is not scanned again.
        const std::size_t place =
            i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : values.size();
        if (text[i] == '%' && place < values.size() && text[i + 1] >= '1') {
            out += values.begin()[place];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

constexpr std::size_t kMarkBoxes = 9;
constexpr std::size_t kPanelOffset65 = 59; // first panel block in "0065" data
constexpr std::size_t kPanelOffset67 = 159;
constexpr std::size_t kPanelBlock = 43; // nine boxes of 4, result of 7

struct SettingName
{
    std::string_view id;
    const char* words;
};
// Setting identifiers with the words frameWords puts before their value; the marked strings are
// translated only when passed to say.
constexpr std::array<SettingName, 6> kSettings{
    {{kIdNumLines, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "number of lines")},
     {kIdScorePort, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "scoreboard port type")},
     {kIdRtdPort, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "RTD port type")},
     {kIdMeetPort, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "meet manager port type")},
     {kIdLogging, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "printer logging")},
     {kIdMultiDisplay, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "multisport display")}}};

// A fixed-width text field of frame data, trimmed, as UTF-8.
std::string field(std::string_view data, std::size_t at, std::size_t width)
{
    // A start past the data's end gives empty text; substr cuts a width running past the end to
    // the bytes there, so short data gives a short field.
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
        return AQ_TRANSLATE_NOOP("consolelink::FrameWords",
                                 "Not a frame: no SOH at its start or no STX after the header");
    case FrameCheck::BadLength:
        return AQ_TRANSLATE_NOOP("consolelink::FrameWords",
                                 "Not a frame: its size differs from the declared data length");
    case FrameCheck::BadEnd:
        return AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Not a frame: no EOT at its end");
    case FrameCheck::BadCheck:
        return AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Not a frame: wrong check characters");
    case FrameCheck::BadJudge:
        return AQ_TRANSLATE_NOOP("consolelink::FrameWords",
                                 "Not a frame: a mark whose judge is not two digits");
    case FrameCheck::Valid:
        break;
    }
    // Valid has no sentence; frameWords calls this only for failed checks.
    return "";
}

// "Judge 3, panel 1: 7.5" from a mark's judge parameter and its five data characters.
std::string markWords(std::string_view param, std::string_view data, const i18n::Words& w)
{
    // The judge number comes from the two parameter bytes; a number outside 1 to kMaxJudges is
    // still shown, marked as no such judge.
    const int judge = scoring::readLeadingInt(param);
    // The first data byte is the panel code and the next four the mark; empty data gives a blank
    // code and "no mark".
    const char code = data.empty() ? ' ' : data[0];
    const std::string field4 = field(data, 1, 4);
    const std::string mark =
        field4.empty() ? say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "no mark")) : field4;
    if (code != '5' && code != '6')
        return say(w,
                   AQ_TRANSLATE_NOOP("consolelink::FrameWords",
                                     "Judge %1, panel code \"%2\": %3 (ignored: no such panel)"),
                   {std::to_string(judge), field(data, 0, 1), mark});
    // Code 5 is panel 1, code 6 panel 2.
    const std::string panel = code == '5' ? "1" : "2";
    if (judge < 1 || judge > kMaxJudges)
        return say(
            w,
            AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Judge %1, panel %2: %3 (no such judge)"),
            {std::to_string(judge), panel, mark});
    return say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Judge %1, panel %2: %3"),
               {std::to_string(judge), panel, mark});
}

// One panel's boxes, blanks as "-", the trailing blank boxes left out, then "= result".
std::string panelWords(std::string_view data, std::size_t at, const i18n::Words& w)
{
    std::array<std::string, kMarkBoxes> boxes;
    std::size_t shown = 0;
    // shown ends after the last non-blank box, so boxes "7.5", blank, "10.0" and six blanks read
    // "7.5 - 10.0"; blank boxes before it appear as "-".
    for (std::size_t j = 0; j < kMarkBoxes; ++j) {
        boxes[j] = field(data, at + 4 * j, 4);
        if (!boxes[j].empty())
            shown = j + 1;
    }
    std::string words;
    for (std::size_t j = 0; j < shown; ++j)
        words += (j ? " " : "") + (boxes[j].empty() ? std::string("-") : boxes[j]);
    // A panel with every box blank reads "no marks", and a result may still follow.
    if (words.empty())
        words = say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "no marks"));
    // The result starts right after the nine boxes, at at + 36.
    const std::string result = field(data, at + 4 * kMarkBoxes, 7);
    if (!result.empty())
        words += " = " + result;
    return words;
}

// "draw 3, Ann Lee, Dolphins, 13-15": the 52-byte entry block, empty parts left out.
std::string entryWords(std::string_view data, std::size_t at, const i18n::Words& w)
{
    // The block holds fields of 4, 20, 20 and 8 bytes at offsets 0, 4, 24 and 44; a blank draw
    // shows as "-" and blank later fields are left out.
    const std::string draw = field(data, at, 4);
    std::string words = say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "draw %1"),
                            {draw.empty() ? std::string("-") : draw});
    for (const std::string& part :
         {field(data, at + 4, 20), field(data, at + 24, 20), field(data, at + 44, 8)})
        if (!part.empty())
            words += ", " + part;
    return words;
}

// " (page 51, technical)": the page code and the routine it names, if any.
std::string pageWords(std::string_view param, char routineDigit, const i18n::Words& w)
{
    // Routine digits 5 and 1 name the technical routine, 6 and 2 the free one; any other digit
    // shows the page code alone.
    const char* routine = routineDigit == '5' || routineDigit == '1'
                              ? AQ_TRANSLATE_NOOP("consolelink::FrameWords", "technical")
                          : routineDigit == '6' || routineDigit == '2'
                              ? AQ_TRANSLATE_NOOP("consolelink::FrameWords", "free")
                              : nullptr;
    if (!routine)
        return say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", " (page %1)"),
                   {std::string(param)});
    return say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", " (page %1, %2)"),
               {std::string(param), say(w, routine)});
}

std::string sizeWords(std::size_t size, std::size_t expected, const i18n::Words& w)
{
    return say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", ", %1 data bytes instead of %2"),
               {std::to_string(size), std::to_string(expected)});
}

// "; panel 1: 7.5 - 10.0 = 43.750; panel 2: no marks"
std::string panelsWords(std::string_view data, std::size_t at, const i18n::Words& w)
{
    std::string words;
    // The second panel block follows the first at kPanelBlock bytes.
    for (std::size_t panel = 0; panel < 2; ++panel)
        words += say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "; panel %1: %2"),
                     {std::to_string(panel + 1), panelWords(data, at + panel * kPanelBlock, w)});
    return words;
}

std::string eventToScoreWords(std::string_view param, std::string_view data, const i18n::Words& w)
{
    static constexpr std::array<const char*, 3> kTriggers{
        AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Next entry"),
        AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Score accepted"),
        AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Back to next")};
    // param holds two bytes here because validation passed; trigger digits 0, 1 and 2 pick the
    // named triggers, any other byte the general wording.
    const int trigger = param[0] - '0';
    std::string words =
        say(w, trigger >= 0 && trigger < 3
                   ? kTriggers[static_cast<std::size_t>(trigger)]
                   : AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Entry to score"));
    words += pageWords(param, param[1], w);
    // Data of any other size is not read field by field: only its size is set against the expected
    // one.
    if (data.size() != kEventToScoreSize)
        return words + sizeWords(data.size(), kEventToScoreSize, w);
    // Only data of the exact size reaches here, so every fixed offset below lies inside it.
    words += ": " + entryWords(data, 0, w);
    words += panelsWords(data, kPanelOffset65, w);
    // Penalties sit in four bytes right after the two panel blocks: 59 + 2 * 43 = 145.
    const std::string penalties = field(data, 145, 4);
    if (!penalties.empty())
        words +=
            say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "; penalties %1"), {penalties});
    return words;
}

std::string scoreboardWords(std::string_view param, std::string_view data, const i18n::Words& w)
{
    if (param == "00")
        return say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Scoreboard: blank page"));
    static constexpr std::array<const char*, 3> kPages{
        AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Technical"),
        AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Artistic"),
        AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Total")};
    // Here the second parameter byte picks the page (1 to 3) and the first byte the routine, the
    // reverse of eventToScoreWords.
    const int page = param[1] - '1';
    std::string words =
        say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Scoreboard: %1"),
            {say(w, page >= 0 && page < 3 ? kPages[static_cast<std::size_t>(page)]
                                          : AQ_TRANSLATE_NOOP("consolelink::FrameWords", "page"))});
    words += pageWords(param, param[0], w);
    if (data.size() != kScoreboardSize)
        return words + sizeWords(data.size(), kScoreboardSize, w);
    // The 30-byte title, the 4-byte place at 44 and the entry block at 48 are read from fixed
    // offsets.
    const std::string title = field(data, 0, 30);
    if (!title.empty())
        words += ": " + title;
    words += "; " + entryWords(data, 48, w);
    const std::string place = field(data, 44, 4);
    if (!place.empty())
        words += say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", ", place %1"), {place});
    words += panelsWords(data, kPanelOffset67, w);
    return words;
}

std::string judgeStatusWords(std::string_view data, const i18n::Words& w)
{
    std::array<std::string, 2> in;
    // One data byte per judge slot, panel 1's nine slots first; any byte other than '0' lists that
    // judge, and slots past the data's end count as not in.
    for (std::size_t panel = 0; panel < static_cast<std::size_t>(kMaxPanels) && panel < 2;
         ++panel) {
        std::string judges;
        for (std::size_t j = 0; j < kMarkBoxes; ++j) {
            const std::size_t slot = panel * kMarkBoxes + j;
            if (slot < data.size() && data[slot] != '0')
                judges += (judges.empty() ? "" : " ") + std::to_string(j + 1);
        }
        in[panel] =
            judges.empty() ? say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "none")) : judges;
    }
    return say(w,
               AQ_TRANSLATE_NOOP("consolelink::FrameWords",
                                 "Judge status: marks in from panel 1: %1; panel 2: %2"),
               {in[0], in[1]});
}

std::string consoleSettingsWords(std::string_view data, const i18n::Words& w)
{
    // The fields read reach byte 12, so shorter data gets only its length.
    if (data.size() < 13)
        return say(w,
                   AQ_TRANSLATE_NOOP("consolelink::FrameWords",
                                     "Console settings, too short to read (%1 characters)"),
                   {std::to_string(data.size())});
    // The number of lines is two bytes at 2; the other settings are single bytes at 6, 7, 8, 9 and
    // 12.
    return say(w,
               AQ_TRANSLATE_NOOP("consolelink::FrameWords",
                                 "Console settings: number of lines %1, multisport display %2, "
                                 "scoreboard port type %3, RTD port type %4, meet manager port "
                                 "type %5, printer logging %6"),
               {number(data.substr(2, 2)), number(data.substr(6, 1)), number(data.substr(7, 1)),
                number(data.substr(8, 1)), number(data.substr(9, 1)), number(data.substr(12, 1))});
}

} // namespace

bool isHeartbeat(std::string_view frame)
{
    // Matches the identifier bytes alone, without validating the frame.
    return frame.size() >= 5 && frame.substr(1, 4) == kIdHeartbeat;
}

std::string frameWords(std::string_view frame, FrameDirection direction, const i18n::Words& w)
{
    const bool in = direction == FrameDirection::In;
    // The receive path takes acknowledgements and refusals by their identifier alone.
    if (in && frame.size() >= 5 && frame.substr(1, 4) == kIdAck)
        return say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Acknowledged"));
    if (in && frame.size() >= 5 && frame.substr(1, 4) == kIdNak)
        return say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Refused by the console"));
    // Every other frame, inbound or outbound, must pass the full checks before its fields are
    // read.
    const FrameCheck check = validateConsoleFrame(frame);
    if (check != FrameCheck::Valid)
        return say(w, checkWords(check));
    const std::string_view id = frame.substr(1, 4);
    const std::string_view param = frame.substr(5, 2);
    // Validation guarantees a size of declared length + 14, so this view is exactly the declared
    // data.
    const std::string_view data = frame.substr(kHeaderSize, frame.size() - kFrameOverhead);
    // Inbound refusals returned above, so this names an outbound refusal.
    if (id == kIdNak)
        return say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords",
                                        "Refusal of a frame that failed its checks"));
    if (id == kIdAck)
        return say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Acknowledged"));
    if (id == kIdLinkRestored)
        return say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Link restored"));
    if (id == kIdHeartbeat)
        return say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Heartbeat"));
    if (id == kIdResetConsole)
        return say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Reset the console"));
    if (id == kIdRequestSettings)
        return say(w,
                   AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Asks for the console's settings"));
    if (id == kIdSetJudges)
        return say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Judges per panel: %1"),
                   {number(param)});
    if (id == kIdSetPanels)
        return say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Panels: %1"), {number(param)});
    if (id == kIdEventToScore)
        return eventToScoreWords(param, data, w);
    if (id == kIdJudgeScore)
        return say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "%1 (typed at the station)"),
                   {markWords(param, data, w)});
    if (id == kIdScoreboard)
        return scoreboardWords(param, data, w);
    // Setting frames carry their value in the parameter, read as a number.
    for (const SettingName& s : kSettings)
        if (id == s.id)
            return say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords", "Setting: %1 %2"),
                       {say(w, s.words), number(param)});
    if (in) {
        // As the station dispatches them: by the identifier's number.
        switch (scoring::readLeadingInt(id)) {
        case kMsgRedLight:
            return say(w, AQ_TRANSLATE_NOOP("consolelink::FrameWords",
                                            "Red light: the console says the link is lost"));
        case kMsgJudgeStatus:
            return judgeStatusWords(data, w);
        case kMsgJudgeMark:
            return markWords(param, data, w);
        case kMsgConsoleSettings:
            return consoleSettingsWords(data, w);
        default:
            break;
        }
    }
    // Identifier and parameter are converted from Windows-1252 so the sentence stays valid UTF-8.
    return say(w,
               AQ_TRANSLATE_NOOP("consolelink::FrameWords",
                                 "Message %1 (not one the station uses), parameter %2, %3 data "
                                 "bytes"),
               {windows1252ToUtf8(id), windows1252ToUtf8(param), std::to_string(data.size())});
}

bool HeartbeatTraffic::next(FrameDirection direction, std::string_view frame)
{
    // Any outbound frame resets the flag: only an acknowledgement arriving after an outbound
    // heartbeat, with no other outbound frame between, counts as heartbeat traffic.
    if (direction == FrameDirection::Out) {
        m_unanswered = isHeartbeat(frame);
        return m_unanswered;
    }
    if (isHeartbeat(frame))
        return true;
    // The flag is cleared so that a second acknowledgement is not taken as an answer too.
    if (m_unanswered && frame.size() >= 5 && frame.substr(1, 4) == kIdAck) {
        m_unanswered = false;
        return true;
    }
    return false;
}

} // namespace consolelink
