// The rule of which score-entry controls are on, as a table.
#include "app/ScoringControls.h"
#include "data/Records.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// One row of the table: a test name, the rule's inputs and the controls it must yield.
struct Case
{
    const char* name;
    ScoringInputs in;
    ScoringControls out;
};

// Lets gtest print a failing case by its name rather than as the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Inputs: event open, TECHPct, FREEPct, event type, judges, scoring open.
// Outputs: entry, team, tech, free, shown marks, enabled marks, clear the entry panel.
const Case kCases[] = {
    {"NoEventEverythingOff",
     {false, 0, 0, kSolo, 0, false},
     {false, false, false, false, 3, 0, true}},
    {"IdleEventOnlyTheLatchesWithWeight",
     {true, 50, 50, kDuet, 5, false},
     {false, false, true, true, 5, 0, true}},
    {"RoutineWithoutWeightCannotBeChosen",
     {true, 0, 100, kDuet, 7, false},
     {false, false, false, true, 7, 0, true}},
    {"ScoringOpenEnablesJudgesOneToN",
     {true, 50, 50, kDuet, 5, true},
     {true, false, true, true, 5, 5, false}},
    {"CombinationAddsTheTeamControls",
     {true, 50, 50, kCombination, 9, true},
     {true, true, true, true, 9, 9, false}},
    {"TeamControlsOffWhileIdle",
     {true, 50, 50, kCombination, 9, false},
     {false, false, true, true, 9, 0, true}},
    {"FewerThanThreeJudgesStillShowsThreeAndEnablesNone",
     {true, 50, 50, kTeam, 2, true},
     {true, false, true, true, 3, 0, false}},
    {"MoreThanNineJudgesShowsNineAndEnablesNone",
     {true, 50, 50, kTeam, 10, true},
     {true, false, true, true, 9, 0, false}},
};

class ScoringControlsRule : public testing::TestWithParam<Case>
{
};

TEST_P(ScoringControlsRule, Holds)
{
    const Case& c = GetParam();
    // Each field is compared on its own, so a failure names the control that differs. The last two
    // cases show the count of shown marks clamped to 3..9, while no mark is enabled outside that
    // range.
    const ScoringControls got = scoringControls(c.in);
    EXPECT_EQ(got.entry, c.out.entry);
    EXPECT_EQ(got.team, c.out.team);
    EXPECT_EQ(got.tech, c.out.tech);
    EXPECT_EQ(got.free, c.out.free);
    EXPECT_EQ(got.shownMarks, c.out.shownMarks);
    EXPECT_EQ(got.enabledMarks, c.out.enabledMarks);
    EXPECT_EQ(got.clearEntryPanel, c.out.clearEntryPanel);
}

// Each instantiated test is named after its Case name.
INSTANTIATE_TEST_SUITE_P(Table, ScoringControlsRule, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
