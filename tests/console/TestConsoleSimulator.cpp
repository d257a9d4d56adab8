// The console simulator's rules: what each command sends, what it answers to the station's
// frames, and silence.
#include "console/ConsoleSimulator.h"
#include "link/Frame.h"
#include "link/FrameValidation.h"
#include "link/MessageFrames.h"

#include <gtest/gtest.h>

namespace {

using consolesim::ConsoleSimulator;
using consolesim::Output;

// A console command line and the frames it should send, each written as identifier and parameter,
// a bar, then the data; an empty list means nothing is sent.
struct CommandCase
{
    const char* name;
    const char* line;
    std::vector<std::string> frames; // identifier, parameter and data of each frame sent
};

// Checks every frame with validateConsoleFrame, then keeps the six bytes after the first one and
// the data between byte 11 and the last three bytes. For the mark of judge 3 on panel 1 this gives
// "002703|5 7.5". A failed EXPECT_EQ here is recorded but lets the caller go on comparing.
std::vector<std::string> headsAndData(const Output& out)
{
    std::vector<std::string> v;
    for (const std::string& f : out.frames) {
        EXPECT_EQ(consolelink::validateConsoleFrame(f), consolelink::FrameCheck::Valid);
        v.push_back(f.substr(1, 6) + "|" + f.substr(11, f.size() - 14));
    }
    return v;
}

class Command : public ::testing::TestWithParam<CommandCase>
{
};

TEST_P(Command, SendsItsFrames)
{
    ConsoleSimulator sim;
    EXPECT_EQ(headsAndData(sim.command(GetParam().line)), GetParam().frames);
}

// A mark goes out under identifier 0027 with the judge as a two-digit parameter. Its data starts
// with 5 for panel 1 or 6 for panel 2, then the mark in four characters with one decimal, so 10
// becomes "10.0" and 7 becomes " 7.0". A panel command sends one frame per judge, counting from 1.
// Judge 10, mark 11, panel 3, a mark that is no number, a comment or an unknown word send nothing.
INSTANTIATE_TEST_SUITE_P(
    Commands, Command,
    ::testing::Values(
        CommandCase{"Mark", "mark 3 1 7.5", {"002703|5 7.5"}},
        CommandCase{"MarkSecondPanelTen", "mark 9 2 10", {"002709|610.0"}},
        CommandCase{"Panel", "panel 2 7 8.5 9", {"002701|6 7.0", "002702|6 8.5", "002703|6 9.0"}},
        CommandCase{"Status", "status 110000000", {"002600|110000000"}},
        CommandCase{"Report", "report", {"002800|0010000000000000"}},
        CommandCase{"JudgeOutOfRange", "mark 10 1 7", {}},
        CommandCase{"MarkOutOfRange", "mark 1 1 11", {}}, CommandCase{"BadPanel", "mark 1 3 7", {}},
        CommandCase{"BadMarkInPanel", "panel 1 7 x", {}},
        CommandCase{"Comment", "# mark 1 1 1", {}}, CommandCase{"Unknown", "dance", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConsoleSimulator, GarbledFrameFailsItsCheckOnly)
{
    ConsoleSimulator sim;
    const Output out = sim.command("garbled");
    ASSERT_EQ(out.frames.size(), 1u);
    EXPECT_EQ(consolelink::validateConsoleFrame(out.frames[0]), consolelink::FrameCheck::BadCheck);
}

TEST(ConsoleSimulator, AnswersTheStationAsAConsoleWould)
{
    ConsoleSimulator sim;
    sim.command("settings 7 1 2 1 0 1");
    const std::string bytes = consolelink::heartbeatFrame() + consolelink::setJudgesFrame(5) +
                              consolelink::generalFrame("0054", "00") +
                              consolelink::judgesScoreFrame(2, 5, 8.0) +
                              "\x01"
                              "0003xx\x04";
    // The bytes arrive in two calls, so any frame split by the cut at byte 20 has to be kept in
    // part until the second call. The replies of both calls are then joined in order.
    const Output out = sim.onStationBytes(bytes.substr(0, 20));
    const Output rest = sim.onStationBytes(bytes.substr(20));
    std::vector<std::string> replies = headsAndData(out);
    for (const std::string& r : headsAndData(rest))
        replies.push_back(r);
    // Heartbeat and judges acknowledged, settings reported, a typed mark only shown, a
    // damaged frame refused.
    EXPECT_EQ(replies, (std::vector<std::string>{"000100|", "000100|", "002800|0007001210001000",
                                                 "000000|"}));
    bool shownMark = false;
    // The typed mark is read in the second call, so its line is looked for among rest.lines.
    for (const std::string& l : rest.lines)
        shownMark = shownMark || l == "<- typed mark: judge 2, panel 1, 8.0";
    EXPECT_TRUE(shownMark);
}

TEST(ConsoleSimulator, SilentConsoleAnswersNothingUntilItTalksAgain)
{
    ConsoleSimulator sim;
    sim.command("silence");
    // While silent, not even the heartbeat is acknowledged; after talk, the same frame gets
    // exactly one reply.
    EXPECT_TRUE(sim.onStationBytes(consolelink::heartbeatFrame()).frames.empty());
    sim.command("talk");
    EXPECT_EQ(sim.onStationBytes(consolelink::heartbeatFrame()).frames.size(), 1u);
}

TEST(ConsoleSimulator, TakesTheSettingsTheStationSends)
{
    ConsoleSimulator sim;
    std::string bytes;
    TimerSettings s;
    s.numLines = 4;
    s.scorePort = 2;
    s.logging = 1;
    // Each settings packet travels in its own timer packet frame. All three values are taken
    // although they are sent together in one call.
    for (const auto& p : consolelink::consoleSettingsPackets(s))
        bytes += consolelink::timerPacketFrame(p.id, p.value);
    sim.onStationBytes(bytes);
    EXPECT_EQ(sim.settings().numLines, 4);
    EXPECT_EQ(sim.settings().scorePort, 2);
    EXPECT_EQ(sim.settings().logging, 1);
}

TEST(ConsoleSimulator, DescribesAnEntryToScore)
{
    consolelink::EventToScoreInput in;
    tagDRAWREC row;
    row.drawNumber = 3;
    row.firstName = "Ana";
    row.lastName = "Ruiz";
    in.entry = row;
    // Only panel 1, judge 1 is filled; the boxes left empty show as dashes in the description.
    in.boxes.marks[0][0] = "7.5";
    const std::string d = ConsoleSimulator::describe(consolelink::eventToScoreFrame(5, in));
    EXPECT_NE(d.find("entry to score, page 05: draw 3, Ana Ruiz"), std::string::npos) << d;
    EXPECT_NE(d.find("panel 1: 7.5 - -"), std::string::npos) << d;
}

// The judges marking by themselves: what each page of the station's entry frame starts.
struct AutoCase
{
    const char* name;
    int judges, panels; // as the station sets them
    int page;           // of the entry frame
    std::size_t marks;  // marks that follow
};

class AutoMarksAfter : public ::testing::TestWithParam<AutoCase>
{
};

TEST_P(AutoMarksAfter, EntryFrame)
{
    const AutoCase& c = GetParam();
    ConsoleSimulator sim;
    // Seed 7, the first mark 2000 ms after the entry frame, then one every 100 ms, as afterMs is
    // checked below.
    sim.setAutoMarks({7, 2000, 100});
    sim.onStationBytes(consolelink::setJudgesFrame(c.judges) +
                       consolelink::setPanelsFrame(c.panels));
    const Output out = sim.onStationBytes(
        consolelink::eventToScoreFrame(c.page, consolelink::EventToScoreInput{}));
    EXPECT_EQ(headsAndData(out), (std::vector<std::string>{"000100|"})); // acknowledged
    EXPECT_TRUE(out.dropLater); // marks of an entry whose scoring ended are not sent
    ASSERT_EQ(out.later.size(), c.marks);
    for (std::size_t i = 0; i < out.later.size(); ++i) {
        const std::string& f = out.later[i].frame;
        ASSERT_EQ(consolelink::validateConsoleFrame(f), consolelink::FrameCheck::Valid);
        // Judge by judge, panel 1 first, the first after the delay and the rest spaced out.
        const int perPanel = static_cast<int>(c.marks) / c.panels;
        const int judge = static_cast<int>(i) % perPanel + 1;
        const int panel = static_cast<int>(i) / perPanel + 1;
        EXPECT_EQ(f.substr(1, 6),
                  "0027" + std::string(judge < 10 ? "0" : "") + std::to_string(judge));
        EXPECT_EQ(f[11], panel == 1 ? '5' : '6');
        // The mark is the four characters after the panel code at byte 11.
        const double mark = std::stod(f.substr(12, 4));
        EXPECT_GE(mark, 1.0);
        EXPECT_LE(mark, 10.0);
        // For i = 3 this is 2000 + 300 = 2300 ms.
        EXPECT_EQ(out.later[i].afterMs, 2000 + 100 * static_cast<int>(i));
    }
}

// Pages 5 and 6 start one mark per judge and panel: 5 judges on 2 panels give 10, and 3 judges on
// one panel give 3. Pages 15, 16 and 25 start none. 12 judges are kept to 9, which gives 18 on two
// panels.
INSTANTIATE_TEST_SUITE_P(
    Pages, AutoMarksAfter,
    ::testing::Values(AutoCase{"NextTechnical", 5, 2, 5, 10}, AutoCase{"NextFree", 9, 2, 6, 18},
                      AutoCase{"NextOnePanel", 3, 1, 5, 3}, AutoCase{"Accept", 5, 2, 15, 0},
                      AutoCase{"AcceptFree", 5, 2, 16, 0}, AutoCase{"BackToNext", 5, 2, 25, 0},
                      AutoCase{"JudgesOutOfRangeKeptToNine", 12, 2, 5, 18}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<std::string> autoMarkFrames(std::uint64_t seed, int entries)
{
    // One simulator serves all entries, so each entry's marks come after the previous entry's from
    // the same seed. Only the later frames, the marks, are kept.
    ConsoleSimulator sim;
    sim.setAutoMarks({seed, 0, 0});
    std::vector<std::string> frames;
    for (int i = 0; i < entries; ++i)
        for (const consolesim::LaterFrame& f :
             sim.onStationBytes(consolelink::eventToScoreFrame(5, consolelink::EventToScoreInput{}))
                 .later)
            frames.push_back(f.frame);
    return frames;
}

TEST(ConsoleSimulator, AutoMarksFollowTheSeed)
{
    EXPECT_EQ(autoMarkFrames(11, 3), autoMarkFrames(11, 3));
    EXPECT_NE(autoMarkFrames(11, 3), autoMarkFrames(12, 3));
    // Each entry gets marks of its own.
    const std::vector<std::string> two = autoMarkFrames(11, 2);
    EXPECT_NE(std::vector<std::string>(two.begin(), two.begin() + 10),
              std::vector<std::string>(two.begin() + 10, two.end()));
}

TEST(ConsoleSimulator, WithoutAutoMarksNextOnlyAcknowledged)
{
    ConsoleSimulator sim;
    const Output out =
        sim.onStationBytes(consolelink::eventToScoreFrame(5, consolelink::EventToScoreInput{}));
    EXPECT_EQ(headsAndData(out), (std::vector<std::string>{"000100|"}));
    EXPECT_TRUE(out.later.empty());
}

TEST(ConsoleSimulator, SilentJudgesDoNotMark)
{
    ConsoleSimulator sim;
    // Auto marks are switched on with default options, then silenced: neither the acknowledgement
    // nor any mark goes out.
    sim.setAutoMarks({});
    sim.command("silence");
    const Output out =
        sim.onStationBytes(consolelink::eventToScoreFrame(5, consolelink::EventToScoreInput{}));
    EXPECT_TRUE(out.frames.empty());
    EXPECT_TRUE(out.later.empty());
}

} // namespace
