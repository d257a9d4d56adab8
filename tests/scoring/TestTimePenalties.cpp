/*
 * Checks ComputeTimePenalties. It reads the routine, deck and team clocks as m:ss text and
 * compares them with that routine's limits in the event setup. It returns the time and team
 * penalty texts. Deck overrun and a routine outside its window add into one time penalty. The team
 * penalty applies when team time is under its limit in a combination event, and another routine
 * state computes nothing.
 */
#include "scoring/TimePenalties.h"

#include "support/TableName.h"

using namespace scoring;

namespace {

tagEventSetup combination()
{
    tagEventSetup event;
    event.eventType = kCombination;
    // Limits use the digit form of the time limit code, so the tech window runs from 2:35 to 3:05
    // inclusive.
    event.tech.routineTime = 250; // 2:50
    event.tech.allowance = 15;    // 0:15
    event.tech.routinePenalty = 1;
    event.tech.deckTime = 10;
    event.tech.deckPenalty = 1;
    event.tech.teamTime = 30;
    event.tech.teamPenalty = 2;
    event.free = event.tech;
    // With a routine time of 0 the allowance of 300 (3:00) is only a ceiling, so a 0:01 routine is
    // no fault.
    event.free.routineTime = 0; // only an upper bound: allowance + limit
    event.free.allowance = 300;
    event.free.routinePenalty = 3;
    return event;
}

struct PenaltyCase
{
    std::string name;
    int routineState;
    std::string routineClock;
    std::string deckClock;
    std::string teamClock;
    std::string timeText;
    std::string teamText;
};
void PrintTo(const PenaltyCase& c, std::ostream* os)
{
    *os << c.name;
}

class TimePenalties : public testing::TestWithParam<PenaltyCase>
{
};

TEST_P(TimePenalties, FillTheTimeAndTeamTexts)
{
    const PenaltyCase& c = GetParam();
    const auto result = ComputeTimePenalties(combination(), c.routineState, c.routineClock,
                                             c.deckClock, c.teamClock);
    EXPECT_TRUE(result.computed);
    EXPECT_EQ(result.timeText, c.timeText);
    EXPECT_EQ(result.teamText, c.teamText);
}

// Each case steps one second across a bound. 2:34 and 3:06 fall outside the tech window, a deck
// time of 0:11 passes the 0:10 limit, and a team time of 0:29 is under 0:30. Each fault adds the
// penalty set in combination().
INSTANTIATE_TEST_SUITE_P(
    Table, TimePenalties,
    testing::Values(
        PenaltyCase{"short_edge_inside", kTechRoutine, "2:35", "0:05", "0:30", "0.0", "0.0"},
        PenaltyCase{"short_edge_outside", kTechRoutine, "2:34", "0:05", "0:30", "1.0", "0.0"},
        PenaltyCase{"long_edge_inside", kTechRoutine, "3:05", "0:05", "0:30", "0.0", "0.0"},
        PenaltyCase{"long_edge_outside", kTechRoutine, "3:06", "0:05", "0:30", "1.0", "0.0"},
        PenaltyCase{"deck_at_limit", kTechRoutine, "2:50", "0:10", "0:30", "0.0", "0.0"},
        PenaltyCase{"deck_over_limit", kTechRoutine, "2:50", "0:11", "0:30", "1.0", "0.0"},
        PenaltyCase{"deck_and_routine_add", kTechRoutine, "3:06", "0:11", "0:30", "2.0", "0.0"},
        PenaltyCase{"team_under_limit", kTechRoutine, "2:50", "0:05", "0:29", "0.0", "2.0"},
        PenaltyCase{"zero_limit_at_allowance", kFreeRoutine, "3:00", "0:05", "0:30", "0.0", "0.0"},
        PenaltyCase{"zero_limit_over_allowance", kFreeRoutine, "3:01", "0:05", "0:30", "3.0",
                    "0.0"},
        PenaltyCase{"zero_limit_short_is_fine", kFreeRoutine, "0:01", "0:05", "0:30", "0.0",
                    "0.0"}),
    TableName());

TEST(TimePenaltiesRules, TeamTimeOnlyForCombination)
{
    tagEventSetup team = combination();
    team.eventType = kTeam;
    // The clocks of team_under_limit give no team penalty in a team event.
    EXPECT_EQ(ComputeTimePenalties(team, kTechRoutine, "2:50", "0:05", "0:29").teamText, "0.0");
}

TEST(TimePenaltiesRules, SumsGoThroughTheMarkRule)
{
    tagEventSetup event = combination();
    event.tech.routinePenalty = 9;
    event.tech.deckPenalty = 3;
    // A raw sum of 9 + 3 = 12 is shown as 1.2, while 9 + 1 = 10 stays 10.0; timePenalty keeps the
    // raw sum.
    const auto twelve = ComputeTimePenalties(event, kTechRoutine, "3:06", "0:11", "0:30");
    EXPECT_EQ(twelve.timePenalty, 12);
    EXPECT_EQ(twelve.timeText, "1.2");
    event.tech.deckPenalty = 1;
    EXPECT_EQ(ComputeTimePenalties(event, kTechRoutine, "3:06", "0:11", "0:30").timeText, "10.0");
}

TEST(TimePenaltiesRules, OtherRoutineStatesComputeNothing)
{
    // A state of 2 leaves computed false and the text empty whatever the clocks read.
    const auto result = ComputeTimePenalties(combination(), 2, "9:59", "9:59", "0:00");
    EXPECT_FALSE(result.computed);
    EXPECT_TRUE(result.timeText.empty());
}

} // namespace
