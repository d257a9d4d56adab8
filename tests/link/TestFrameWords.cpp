// Frames told in words for the monitor, each built the way the station or a console builds it.
#include "link/Frame.h"
#include "link/FrameWords.h"
#include "link/MessageFrames.h"
#include "link/MessageIds.h"
#include "link/SettingsExchange.h"

#include <gtest/gtest.h>

using namespace consolelink;

namespace {

constexpr FrameDirection In = FrameDirection::In;
constexpr FrameDirection Out = FrameDirection::Out;

// Only panel 1 has marks, for judges 1 and 3 plus a result. The words show the blank judge 2 as
// "-" and the other panel as "no marks".
MarkBoxTexts boxes()
{
    MarkBoxTexts b;
    b.marks[0][0] = "7.5";
    b.marks[0][2] = "10.0"; // judge 2 still blank
    b.results[0] = "43.750";
    return b;
}

tagDRAWREC entry()
{
    tagDRAWREC r;
    r.drawNumber = 3;
    r.firstName = "Zo\xC3\xAB"; // a name outside ASCII comes back as it was typed
    r.lastName = "Lee";
    r.affilId = 2;
    r.ageGroup = "13-15";
    return r;
}

// The page code picks the heading: 5 reads "Next entry" for the technical routine, 16 "Score
// accepted" for the free one, and 25 "Back to next" for the technical one.
std::string eventToScore(int pageCode)
{
    EventToScoreInput in;
    in.entry = entry();
    in.boxes = boxes();
    in.penaltyTotal = 0.5;
    in.affiliations = {{2, "Dolphins", "DOL"}};
    return eventToScoreFrame(pageCode, in);
}

// Page code 13 reads as the technical "Total" page and 0 as a blank page. The title and place
// appear only on the scoreboard, and penalties only on the event frame.
std::string scoreboard(int pageCode)
{
    ScoreboardInput in;
    in.setup.title = "Spring Solo";
    in.entry = entry();
    in.entryPlace = 1;
    in.boxes = boxes();
    in.affiliations = {{2, "Dolphins", "DOL"}};
    return scoreboardFrame(pageCode, in);
}

// Flips the second-to-last character between '0' and '1', and turns any other character into '0'.
// Size and markers stay intact, so only the check characters fail.
std::string withBadCheck()
{
    std::string f = judgesScoreFrame(3, 5, 7.5);
    f[f.size() - 2] = f[f.size() - 2] == '0' ? '1' : '0';
    return f;
}

// Builds the console's own settings report from ConsoleSettings. The expected words list the
// fields in the order set here.
std::string settingsReport()
{
    ConsoleSettings s;
    s.numLines = 8;
    s.multiDisplay = 1;
    s.scorePort = 2;
    s.rtdPort = 0;
    s.meetPort = 3;
    s.logging = 1;
    return buildFrame("0028", kParamNone, settingsReportData(s));
}

// `name` also becomes the gtest parameter name, so it must be unique and usable as an identifier.
struct WordsCase
{
    const char* name;
    FrameDirection direction;
    std::string frame;
    std::string words;
};

// Printing only the name keeps failure messages free of the frames' raw control bytes.
void PrintTo(const WordsCase& c, std::ostream* os)
{
    *os << c.name;
}

class FrameWordsTable : public ::testing::TestWithParam<WordsCase>
{
};

TEST_P(FrameWordsTable, Words)
{
    EXPECT_EQ(frameWords(GetParam().frame, GetParam().direction), GetParam().words);
}

// Direction changes the reading: the same refusal frame is the console's refusal when In and the
// station's when Out. Panel code 5 reads as panel 1 and 6 as panel 2. Code 7 is named as no such
// panel and ignored, while judge 12 is still read with its panel. A bare start byte followed by
// the acknowledgement identifier reads as acknowledged without the length or check tests the last
// three cases fail.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameWordsTable,
    ::testing::Values(
        WordsCase{"Heartbeat", Out, heartbeatFrame(), "Heartbeat"},
        WordsCase{"Acknowledgement", In, buildFrame(kIdAck, kParamNone, ""), "Acknowledged"},
        WordsCase{"AcknowledgementTakenByItsIdentifierAlone", In,
                  "\x01"
                  "0001xx",
                  "Acknowledged"},
        WordsCase{"ConsoleRefuses", In, buildFrame(kIdNak, kParamNone, ""),
                  "Refused by the console"},
        WordsCase{"StationRefuses", Out, buildFrame(kIdNak, kParamNone, ""),
                  "Refusal of a frame that failed its checks"},
        WordsCase{"LinkRestored", Out, generalFrame(kIdLinkRestored, kParamNone), "Link restored"},
        WordsCase{"ResetConsole", Out, resetConsoleFrame(), "Reset the console"},
        WordsCase{"SettingsRequest", Out, generalFrame(kIdRequestSettings, kParamNone),
                  "Asks for the console's settings"},
        WordsCase{"OneSetting", Out, timerPacketFrame(kIdMeetPort, 3),
                  "Setting: meet manager port type 3"},
        WordsCase{"JudgesPerPanel", Out, setJudgesFrame(5), "Judges per panel: 5"},
        WordsCase{"Panels", Out, setPanelsFrame(2), "Panels: 2"},
        WordsCase{"MarkFromAConsole", In, buildFrame("0027", "03", "5 7.5"),
                  "Judge 3, panel 1: 7.5"},
        WordsCase{"MarkOfTheSecondPanel", In, buildFrame("0027", "09", "610.0"),
                  "Judge 9, panel 2: 10.0"},
        WordsCase{"MarkOfNoSuchPanelIsIgnored", In, buildFrame("0027", "03", "7 7.5"),
                  "Judge 3, panel code \"7\": 7.5 (ignored: no such panel)"},
        WordsCase{"MarkOfNoSuchJudge", In, buildFrame("0027", "12", "5 7.5"),
                  "Judge 12, panel 1: 7.5 (no such judge)"},
        WordsCase{"MarkTypedAtTheStation", Out, judgesScoreFrame(4, 6, 8.0),
                  "Judge 4, panel 2: 8.0 (typed at the station)"},
        WordsCase{"JudgeStatus", In,
                  buildFrame("0026", kParamNone,
                             "110000000"
                             "010000000"),
                  "Judge status: marks in from panel 1: 1 2; panel 2: 2"},
        WordsCase{"JudgeStatusOfOnePanel", In, buildFrame("0026", kParamNone, "000000000"),
                  "Judge status: marks in from panel 1: none; panel 2: none"},
        WordsCase{"ConsoleSettings", In, settingsReport(),
                  "Console settings: number of lines 8, multisport display 1, scoreboard port "
                  "type 2, RTD port type 0, meet manager port type 3, printer logging 1"},
        WordsCase{"ConsoleSettingsTooShort", In, buildFrame("0028", kParamNone, "0008"),
                  "Console settings, too short to read (4 characters)"},
        WordsCase{"RedLight", In, buildFrame("00A1", kParamNone, ""),
                  "Red light: the console says the link is lost"},
        WordsCase{"NextEntry", Out, eventToScore(5),
                  "Next entry (page 05, technical): draw 3, Zo\xC3\xAB Lee, Dolphins, 13-15; "
                  "panel 1: 7.5 - 10.0 = 43.750; panel 2: no marks; penalties 0.5"},
        WordsCase{"ScoreAccepted", Out, eventToScore(16),
                  "Score accepted (page 16, free): draw 3, Zo\xC3\xAB Lee, Dolphins, 13-15; "
                  "panel 1: 7.5 - 10.0 = 43.750; panel 2: no marks; penalties 0.5"},
        WordsCase{"BackToNext", Out, eventToScore(25),
                  "Back to next (page 25, technical): draw 3, Zo\xC3\xAB Lee, Dolphins, 13-15; "
                  "panel 1: 7.5 - 10.0 = 43.750; panel 2: no marks; penalties 0.5"},
        WordsCase{"EntryOfTheWrongSize", Out, buildFrame(kIdEventToScore, "05", "   3"),
                  "Next entry (page 05, technical), 4 data bytes instead of 149"},
        WordsCase{"ScoreboardPage", Out, scoreboard(13),
                  "Scoreboard: Total (page 13, technical): Spring Solo; draw 3, "
                  "Zo\xC3\xAB Lee, Dolphins, 13-15, place 1; panel 1: 7.5 - 10.0 = 43.750; "
                  "panel 2: no marks"},
        WordsCase{"ScoreboardOfTheFreeRoutine", Out, buildFrame(kIdScoreboard, "22", ""),
                  "Scoreboard: Artistic (page 22, free), 0 data bytes instead of 934"},
        WordsCase{"ScoreboardBlank", Out, scoreboard(0), "Scoreboard: blank page"},
        WordsCase{"MessageTheStationDoesNotUse", In, buildFrame("0023", "01", "AB"),
                  "Message 0023 (not one the station uses), parameter 01, 2 data bytes"},
        WordsCase{"WrongCheckCharacters", In, withBadCheck(),
                  "Not a frame: wrong check characters"},
        WordsCase{"CutShort", In, judgesScoreFrame(3, 5, 7.5).substr(0, 12),
                  "Not a frame: its size differs from the declared data length"},
        WordsCase{"NoStart", In, "0003040000B9\x04",
                  "Not a frame: no SOH at its start or no STX after the header"}),
    [](const ::testing::TestParamInfo<WordsCase>& info) { return info.param.name; });

// The heartbeats and their acknowledgements, in the order the frames crossed the link.
struct TrafficCase
{
    // Frames in the order they crossed the link.
    const char* name;
    std::vector<std::pair<FrameDirection, std::string>> frames;
    // For each frame, whether the traffic view should count it as part of a heartbeat exchange.
    std::vector<bool> heartbeat;
};

void PrintTo(const TrafficCase& c, std::ostream* os)
{
    *os << c.name;
}

class HeartbeatTrafficTable : public ::testing::TestWithParam<TrafficCase>
{
};

// One HeartbeatTraffic sees the whole sequence, because whether an acknowledgement counts depends
// on the frames before it.
TEST_P(HeartbeatTrafficTable, Tells)
{
    HeartbeatTraffic traffic;
    std::vector<bool> told;
    for (const auto& [direction, frame] : GetParam().frames)
        told.push_back(traffic.next(direction, frame));
    EXPECT_EQ(told, GetParam().heartbeat);
}

const std::string kAck = buildFrame(kIdAck, kParamNone, "");

// An acknowledgement counts only as the first answer to an outgoing heartbeat. Another outgoing
// frame in between takes the answer away, but an incoming mark does not. A heartbeat from the
// console counts, but the acknowledgement after it does not.
INSTANTIATE_TEST_SUITE_P(
    Sequences, HeartbeatTrafficTable,
    ::testing::Values(
        TrafficCase{"HeartbeatAndItsAnswer",
                    {{Out, heartbeatFrame()}, {In, kAck}, {Out, heartbeatFrame()}, {In, kAck}},
                    {true, true, true, true}},
        TrafficCase{"OneAnswerPerHeartbeat",
                    {{Out, heartbeatFrame()}, {In, kAck}, {In, kAck}},
                    {true, true, false}},
        TrafficCase{"AnswerOfAFrameSentAfterTheHeartbeat",
                    {{Out, heartbeatFrame()}, {Out, setJudgesFrame(5)}, {In, kAck}},
                    {true, false, false}},
        TrafficCase{"AMarkBetweenHeartbeatAndAnswer",
                    {{Out, heartbeatFrame()}, {In, buildFrame("0027", "03", "5 7.5")}, {In, kAck}},
                    {true, false, true}},
        TrafficCase{
            "HeartbeatFromTheConsole", {{In, heartbeatFrame()}, {In, kAck}}, {true, false}}),
    [](const ::testing::TestParamInfo<TrafficCase>& info) { return info.param.name; });

} // namespace
