// EVENTS row operations and the TIMER row.
#include "data/EventTable.h"
#include "data/TimerTable.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

tagEventSetup sampleSetup()
{
    tagEventSetup s;
    s.title = "Solo 12 & Under";
    s.eventType = kSolo;
    s.date = "7/4/2026";
    s.time = "9:30:00 AM";
    s.figuresPct = 50;
    s.techPct = 0;
    s.freePct = 50;
    s.ageGroups[0] = "12U";
    s.ageGroups[2] = "O'Hare"; // a gap and a quote
    s.tech = {10, 1, 200, 2, 15, 230, 3, 5, 2};
    s.free = {20, 4, 300, 5, 25, 330, 6, 7, 1};
    return s;
}

TEST(EventTable, SetupRoundTripsThroughItsRow)
{
    TempDatabase db;
    int id = 0;
    ASSERT_TRUE(db::AddEvent(db.conn(), id));
    ASSERT_TRUE(db::SaveEventSetup(db.conn(), id, sampleSetup()));
    tagEventSetup back;
    ASSERT_TRUE(db::LoadEventSetup(db.conn(), id, back));
    const tagEventSetup s = sampleSetup();
    EXPECT_EQ(back.title, s.title);
    EXPECT_EQ(back.date, s.date);
    EXPECT_EQ(back.time, s.time);
    EXPECT_EQ(back.ageGroups, s.ageGroups);
    EXPECT_EQ(back.figuresPct, 50);
    EXPECT_EQ(back.freePct, 50);
    EXPECT_EQ(back.tech.routineTime, 200);
    EXPECT_EQ(back.tech.judges, 5);
    EXPECT_EQ(back.free.teamPenalty, 6);
    EXPECT_EQ(back.free.panels, 1);
    EXPECT_EQ(back.routineState, kTechRoutine);
}

TEST(EventTable, SavingOrLoadingAMissingEventChangesNothing)
{
    TempDatabase db;
    EXPECT_FALSE(db::SaveEventSetup(db.conn(), 42, sampleSetup()));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM EVENTS"), 0);
    tagEventSetup untouched;
    untouched.title = "before";
    EXPECT_FALSE(db::LoadEventSetup(db.conn(), 42, untouched));
    EXPECT_EQ(untouched.title, "before");
    EXPECT_FALSE(db::WriteRoutineState(db.conn(), 42, 1));
}

TEST(EventTable, ActivatingLeavesExactlyOneActiveEventWithItsState)
{
    TempDatabase db;
    int a = 0, b = 0, id = 0, state = 0;
    ASSERT_TRUE(db::AddEvent(db.conn(), a));
    ASSERT_TRUE(db::AddEvent(db.conn(), b));
    EXPECT_FALSE(db::FindActiveEvent(db.conn(), id, state));
    EXPECT_EQ(id, -1);
    ASSERT_TRUE(db::ActivateEvent(db.conn(), a, kTechRoutine));
    ASSERT_TRUE(db::ActivateEvent(db.conn(), b, kFreeRoutine));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM EVENTS WHERE EVENT_ACTIVE = 1"), 1);
    ASSERT_TRUE(db::FindActiveEvent(db.conn(), id, state));
    EXPECT_EQ(id, b);
    EXPECT_EQ(state, kFreeRoutine);
    // Activating an event that is gone rolls back: the previous one stays active.
    EXPECT_FALSE(db::ActivateEvent(db.conn(), 99, kTechRoutine));
    ASSERT_TRUE(db::FindActiveEvent(db.conn(), id, state));
    EXPECT_EQ(id, b);
}

TEST(TimerTable, SettingsRoundTripAndAFailedReadKeepsTheCopy)
{
    TempDatabase db;
    TimerSettings s;
    ASSERT_TRUE(db::LoadTimerSettings(db.conn(), s));
    EXPECT_EQ(s.numLines, 10);
    s.nameDisplay = 2;
    s.teamDisplay = 1;
    s.scorePort = 2;
    ASSERT_TRUE(db::SaveTimerSettings(db.conn(), s));
    TimerSettings back;
    ASSERT_TRUE(db::LoadTimerSettings(db.conn(), back));
    EXPECT_EQ(back.nameDisplay, 2);
    EXPECT_EQ(back.teamDisplay, 1);
    EXPECT_EQ(back.scorePort, 2);

    ASSERT_TRUE(db.conn().Execute("DELETE * FROM TIMER"));
    TimerSettings kept = back;
    EXPECT_FALSE(db::LoadTimerSettings(db.conn(), kept));
    EXPECT_EQ(kept.nameDisplay, 2);
}

} // namespace
