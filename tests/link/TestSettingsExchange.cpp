// The console settings exchange: what a settings report leads to, and the report's data read
// back by the frame dispatch.
#include "LinkFakes.h"

#include "link/Frame.h"
#include "link/SettingsExchange.h"

#include <gtest/gtest.h>

namespace {

using namespace consolelink;

// The station's six console values are 10, 1, 2, 1, 0, 1 from numLines to logging, the same as in
// the equal cases; nameDisplay 3 is not among them.
TimerSettings station()
{
    TimerSettings s;
    s.numLines = 10;
    s.multiDisplay = 1;
    s.scorePort = 2;
    s.rtdPort = 1;
    s.meetPort = 0;
    s.logging = 1;
    s.nameDisplay = 3;
    return s;
}

struct ReplyCase
{
    const char* name;
    bool sent;
    ConsoleSettings console;
    SettingsReply reply;
};

class Reply : public ::testing::TestWithParam<ReplyCase>
{
};

TEST_P(Reply, FollowsTheSentFlagAndTheSixValues)
{
    bool sent = GetParam().sent;
    // Equal values give Nothing either way; a difference gives Choose when nothing was sent and
    // ReportError right after sending.
    EXPECT_EQ(settingsReply(sent, station(), GetParam().console), GetParam().reply);
    EXPECT_FALSE(sent); // a report always spends the flag
}

INSTANTIATE_TEST_SUITE_P(
    Reports, Reply,
    ::testing::Values(
        ReplyCase{"EqualUnasked", false, {10, 1, 2, 1, 0, 1}, SettingsReply::Nothing},
        ReplyCase{"EqualAfterSending", true, {10, 1, 2, 1, 0, 1}, SettingsReply::Nothing},
        ReplyCase{"LinesDifferUnasked", false, {9, 1, 2, 1, 0, 1}, SettingsReply::Choose},
        ReplyCase{
            "LoggingDiffersAfterSending", true, {10, 1, 2, 1, 0, 0}, SettingsReply::ReportError}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the six console columns change; brightness, nameDisplay and teamDisplay keep the station's
// values.
TEST(SettingsExchange, TakingTheConsoleValuesLeavesTheOtherColumns)
{
    TimerSettings s = station();
    s.brightness = 2;
    s.teamDisplay = 1;
    takeConsoleSettings(s, {4, 0, 1, 0, 2, 0});
    EXPECT_TRUE(settingsMatch(s, {4, 0, 1, 0, 2, 0}));
    EXPECT_EQ(s.brightness, 2);
    EXPECT_EQ(s.nameDisplay, 3);
    EXPECT_EQ(s.teamDisplay, 1);
}

// The report is 16 bytes, and the dispatch parses a 0028 frame into handler.settings. Matching
// goes through takeConsoleSettings and settingsMatch, so only the six compared values count.
TEST(SettingsExchange, ReportDataReadsBackThroughTheDispatchAndUnreadPositionsDoNotCount)
{
    linktest::LinkRig rig;
    const ConsoleSettings sent{12, 1, 2, 1, 2, 1};
    std::string data = settingsReportData(sent);
    ASSERT_EQ(data.size(), 16u);
    data[4] = '7'; // a position the station does not read
    rig.dispatch.OnConsoleFrame(buildFrame("0028", "00", data));
    ASSERT_EQ(rig.handler.settings.size(), 1u);
    const ConsoleSettings& got = rig.handler.settings[0];
    TimerSettings s;
    takeConsoleSettings(s, sent);
    EXPECT_TRUE(settingsMatch(s, got));
}

} // namespace
