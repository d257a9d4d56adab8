// The routine clocks on a hand-moved monotonic clock, and the penalties filled when the
// routine clock stops.
#include "FlowFixture.h"

#include "app/RoutineClocks.h"
#include "events/EntryCommandIds.h"

namespace {

// Whole seconds are cut from the monotonic milliseconds: 999 ms still reads "00:00" and 1000 ms
// reads "0:01". Zero is shown as "00:00", and other times show minutes without a leading zero.
TEST(RoutineClocks, ShowsTheTimeElapsedWhateverTheTicks)
{
    ManualClock t;
    RoutineClocks c(t);
    EXPECT_EQ(c.text(RoutineClocks::Routine), "00:00");
    c.start(RoutineClocks::Routine, "00:00");
    t.now += 999;
    EXPECT_EQ(c.text(RoutineClocks::Routine), "00:00");
    t.now += 1;
    EXPECT_EQ(c.text(RoutineClocks::Routine), "0:01");
    // 62,000 ms in all, so the clock shows "1:02".
    t.now += 61'000;
    EXPECT_EQ(c.text(RoutineClocks::Routine), "1:02");
    t.now += 600'000 - 62'000; // ten minutes in all, read once
    EXPECT_EQ(c.text(RoutineClocks::Routine), "10:00");
    t.now += 3'600'000;
    // About 70 minutes have passed, but the display stops at "59:59".
    EXPECT_EQ(c.text(RoutineClocks::Routine), "59:59");
}

// Started before the routine clock, the deck clock is only flagged and stays at 0 seconds. It
// counts from the moment the routine clock starts, so 12 s later it reads 12. Stopping the routine
// clock stops it and clears its flag, so both clocks then stay at 12.
TEST(RoutineClocks, DeckArmedBeforeTheRoutineCountsOnlyWithIt)
{
    ManualClock t;
    RoutineClocks c(t);
    c.start(RoutineClocks::Deck, "00:00");
    t.now += 5'000;
    EXPECT_TRUE(c.flagged(RoutineClocks::Deck));
    EXPECT_FALSE(c.counting(RoutineClocks::Deck));
    EXPECT_EQ(c.seconds(RoutineClocks::Deck), 0);
    c.start(RoutineClocks::Routine, "00:00");
    t.now += 12'000;
    EXPECT_EQ(c.seconds(RoutineClocks::Deck), 12);
    c.stop(RoutineClocks::Routine);
    EXPECT_FALSE(c.flagged(RoutineClocks::Deck));
    t.now += 30'000;
    EXPECT_EQ(c.seconds(RoutineClocks::Deck), 12);
    EXPECT_EQ(c.seconds(RoutineClocks::Routine), 12);
}

// Start continues from the text given, so "2:30" plus 10 s reads "2:40". Reset puts the display
// back to "00:00" but the routine clock keeps counting, so 3 s later it reads "0:03".
TEST(RoutineClocks, StartGoesOnFromTheShownTextAndResetKeepsRunningFromZero)
{
    ManualClock t;
    RoutineClocks c(t);
    c.start(RoutineClocks::Routine, "2:30");
    t.now += 10'000;
    EXPECT_EQ(c.text(RoutineClocks::Routine), "2:40");
    c.reset();
    EXPECT_EQ(c.text(RoutineClocks::Routine), "00:00");
    t.now += 3'000;
    EXPECT_EQ(c.text(RoutineClocks::Routine), "0:03");
}

using SwimmerFlowClocks = FlowFixture;

// Stopping the routine clock fills the time and team penalties from the event's limits.
struct ClockCase
{
    // The name labels the test instance; the three seconds values are the clock readings at which
    // the deck, team and routine clocks are stopped.
    const char* name;
    int routineSeconds, deckSeconds, teamSeconds;
    int eventType;
    // Expected time-penalty and team-penalty texts after the routine clock stops.
    const char* timeText;
    const char* teamText;
};

class ClockPenalty : public FlowFixture, public ::testing::WithParamInterface<ClockCase>
{
};

TEST_P(ClockPenalty, FilledWhenTheRoutineClockStops)
{
    const ClockCase& p = GetParam();
    tagEventSetup s;
    s.title = "Limits";
    s.eventType = p.eventType;
    s.techPct = s.freePct = 50;
    s.tech.judges = 5;
    s.tech.panels = 2;
    s.tech.routineTime = 250; // 2:50 +/- 0:15, one point
    s.tech.allowance = 15;
    s.tech.routinePenalty = 1;
    s.tech.deckTime = 10; // 0:10, one point
    s.tech.deckPenalty = 1;
    s.tech.teamTime = 30; // at least 0:30, two points
    s.tech.teamPenalty = 2;
    seedEntries(1, s);
    StationRoot& c = start();
    view.selected = 0;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    // Started before the routine clock, the deck clock shows as Armed, then Running once the
    // routine clock starts.
    c.scoring().startClock(ClockId::Deck);
    c.scoring().startClock(ClockId::Team);
    EXPECT_EQ(scoring.clockColours[int(ClockId::Deck)], ClockColour::Armed);
    c.scoring().startClock(ClockId::Routine);
    EXPECT_EQ(scoring.clockColours[int(ClockId::Deck)], ClockColour::Running);
    // The deck and team clocks stop first, the routine clock runs on.
    time.now += p.deckSeconds * 1000;
    c.scoring().stopClock(ClockId::Deck);
    time.now += (p.teamSeconds - p.deckSeconds) * 1000;
    c.scoring().stopClock(ClockId::Team);
    time.now += (p.routineSeconds - p.teamSeconds) * 1000;
    c.scoring().stopClock(ClockId::Routine);
    EXPECT_EQ(scoring.clockColours[int(ClockId::Routine)], ClockColour::Stopped);
    // The time penalty holds routine and deck penalties together: in RoutineAndDeck, 190 s is past
    // 185 and 11 s is past 10, so 1 + 1 gives "2.0".
    EXPECT_EQ(scoring.penalties[int(Penalty::Time)], p.timeText);
    EXPECT_EQ(scoring.penalties[int(Penalty::Team)], p.teamText);
}

// The limit of 250 reads as 2:50, which is 170 s; with 15 s allowed either side, 155..185 s
// carries no penalty and 154 or 186 s costs one point. A team time of 29 s is under 30 and costs
// two points only when the event type is kCombination.
INSTANTIATE_TEST_SUITE_P(
    Flow, ClockPenalty,
    ::testing::Values(ClockCase{"ShortestAllowed", 155, 10, 30, kDuet, "0.0", "0.0"},
                      ClockCase{"TooShort", 154, 10, 30, kDuet, "1.0", "0.0"},
                      ClockCase{"LongestAllowed", 185, 10, 30, kDuet, "0.0", "0.0"},
                      ClockCase{"TooLong", 186, 10, 30, kDuet, "1.0", "0.0"},
                      ClockCase{"DeckTooLong", 170, 11, 30, kDuet, "1.0", "0.0"},
                      ClockCase{"RoutineAndDeck", 190, 11, 30, kDuet, "2.0", "0.0"},
                      ClockCase{"TeamTooShortInACombination", 170, 10, 29, kCombination, "0.0",
                                "2.0"},
                      ClockCase{"TeamTooShortElsewhere", 170, 10, 29, kDuet, "0.0", "0.0"}),
    [](const auto& info) { return std::string(info.param.name); });

// setTime on a counting clock moves the display and counting goes on from there: 4 s had passed,
// it is set to 2:35, and 5 s later it reads 2:40.
TEST(RoutineClocks, SetTimeIsWhereACountingClockGoesOnFrom)
{
    ManualClock t;
    RoutineClocks c(t);
    c.start(RoutineClocks::Routine, "00:00");
    t.now += 4'000;
    c.setTime(RoutineClocks::Routine, "2:35");
    EXPECT_EQ(c.text(RoutineClocks::Routine), "2:35");
    t.now += 5'000;
    EXPECT_EQ(c.text(RoutineClocks::Routine), "2:40");
    c.setTime(RoutineClocks::Deck, "0:11");
    t.now += 5'000;
    EXPECT_EQ(c.text(RoutineClocks::Deck), "0:11") << "a stopped clock does not count";
}

// A time typed into a clock that does not count, then another clock started or stopped: the
// typed time stays, and the clock goes on from it when it starts.
struct TypedCase
{
    const char* name;
    ClockId typed;
    const char* text;
    ClockId other;
    // When this is false, the other clock is only started after the typing.
    bool stopOther; // the other clock runs before the typing and is stopped after it
    const char* fiveSecondsLater;
};

class TypedClockTime : public FlowFixture, public ::testing::WithParamInterface<TypedCase>
{
};

TEST_P(TypedClockTime, StaysWhenAnotherClockStartsOrStops)
{
    const TypedCase& p = GetParam();
    seedEntries(1);
    StationRoot& c = start();
    view.selected = 0;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    // Starts the other clock first, so that it is running while the time is typed.
    if (p.stopOther)
        c.scoring().startClock(p.other);
    // Writes into the view's clock text directly, the way a typed edit would leave it.
    scoring.clockTexts[int(p.typed)] = p.text;
    if (p.stopOther)
        c.scoring().stopClock(p.other);
    else
        c.scoring().startClock(p.other);
    // Starting or stopping the other clock must leave the typed text as it is.
    EXPECT_EQ(scoring.clockTexts[int(p.typed)], p.text);
    c.scoring().startClock(p.typed);
    time.now += 5'000;
    // The clock texts are read back only after a tick; five seconds on from the typed time gives
    // fiveSecondsLater.
    c.scoring().tickClocks();
    EXPECT_EQ(scoring.clockTexts[int(p.typed)], p.fiveSecondsLater);
}

INSTANTIATE_TEST_SUITE_P(
    Flow, TypedClockTime,
    ::testing::Values(TypedCase{"RoutineWhenTheDeckStarts", ClockId::Routine, "2:35", ClockId::Deck,
                                false, "2:40"},
                      TypedCase{"RoutineWhenTheDeckStops", ClockId::Routine, "2:35", ClockId::Deck,
                                true, "2:40"},
                      TypedCase{"RoutineWhenTheTeamClockStarts", ClockId::Routine, "1:00",
                                ClockId::Team, false, "1:05"},
                      TypedCase{"DeckWhenTheRoutineStarts", ClockId::Deck, "0:11", ClockId::Routine,
                                false, "0:16"},
                      TypedCase{"TeamWhenTheRoutineStarts", ClockId::Team, "0:20", ClockId::Routine,
                                false, "0:25"},
                      // Stopping the routine clock stops the others: the deck clock then only arms.
                      TypedCase{"DeckWhenTheRoutineStops", ClockId::Deck, "0:11", ClockId::Routine,
                                true, "0:11"}),
    [](const auto& info) { return std::string(info.param.name); });

// The penalties are judged by a time typed into a stopped clock.
TEST_F(SwimmerFlowClocks, TypedDeckTimeCountsForThePenalty)
{
    tagEventSetup s;
    s.title = "Limits";
    s.eventType = kDuet;
    s.techPct = s.freePct = 50;
    s.tech.judges = 5;
    s.tech.panels = 2;
    s.tech.deckTime = 10; // 0:10, one point
    s.tech.deckPenalty = 1;
    seedEntries(1, s);
    StationRoot& c = start();
    view.selected = 0;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    // The deck clock never runs; "0:11" is over the 10 s deck limit, so stopping the routine clock
    // is expected to give a time penalty of "1.0".
    scoring.clockTexts[int(ClockId::Deck)] = "0:11";
    c.scoring().startClock(ClockId::Routine);
    time.now += 60'000;
    c.scoring().stopClock(ClockId::Routine);
    EXPECT_EQ(scoring.clockTexts[int(ClockId::Deck)], "0:11");
    EXPECT_EQ(scoring.penalties[int(Penalty::Time)], "1.0");
}

} // namespace
