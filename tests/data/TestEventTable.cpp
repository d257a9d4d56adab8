// EVENTS row operations and the TIMER row.
#include "data/Columns.h"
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
    // Index 1 is left empty, so the saved age groups have a gap between two set entries.
    s.ageGroups[2] = "O'Hare"; // a gap and a quote
    s.tech = {10, 1, 200, 2, 15, 230, 3, 5, 2};
    s.free = {20, 4, 300, 5, 25, 330, 6, 7, 1};
    return s;
}

// The checks use EXPECT rather than ASSERT because ASSERT only works in a function that returns
// void. A failed addEvent leaves the returned id at -1.
int addEvent(TempDatabase& db, const std::string& title)
{
    tagEventSetup s = sampleSetup();
    s.title = title;
    int id = -1;
    EXPECT_TRUE(data::addEvent(db.conn(), id));
    EXPECT_TRUE(data::saveEventSetup(db.conn(), id, s));
    return id;
}

// The rows set only the event, the order and a name, with no EVENT_TYPE.
void addDrawRows(TempDatabase& db, int eventId, int count)
{
    for (int i = 1; i <= count; ++i)
        EXPECT_TRUE(db.conn().Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, DRAW_ORDER, FNAME) "
                                      "VALUES (" +
                                      std::to_string(eventId) + ", " + std::to_string(i) +
                                      ", 'Swimmer')"));
}

int countWhere(TempDatabase& db, const char* table, int eventId)
{
    // The table name and the id are spliced into the text of the statement.
    return db.scalar(std::string("SELECT count(*) FROM ") + table +
                     " WHERE EVENT_ID = " + std::to_string(eventId));
}

TEST(EventTable, SetupRoundTripsThroughItsRow)
{
    TempDatabase db;
    int id = 0;
    ASSERT_TRUE(data::addEvent(db.conn(), id));
    ASSERT_TRUE(data::saveEventSetup(db.conn(), id, sampleSetup()));
    tagEventSetup back;
    ASSERT_TRUE(data::loadEventSetup(db.conn(), id, back));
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
    // The saved setup never sets a routine state, yet kTechRoutine comes back.
    EXPECT_EQ(back.routineState, kTechRoutine);
}

TEST(EventTable, SavingOrLoadingAMissingEventChangesNothing)
{
    TempDatabase db;
    // A new database has no event 42, and a failed save must not create one.
    EXPECT_FALSE(data::saveEventSetup(db.conn(), 42, sampleSetup()));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM EVENTS"), 0);
    tagEventSetup untouched;
    untouched.title = "before";
    // A failed load leaves its output as it was.
    EXPECT_FALSE(data::loadEventSetup(db.conn(), 42, untouched));
    EXPECT_EQ(untouched.title, "before");
    EXPECT_FALSE(data::writeRoutineState(db.conn(), 42, 1));
}

TEST(EventTable, ActivatingLeavesExactlyOneActiveEventWithItsState)
{
    TempDatabase db;
    int a = 0, b = 0, id = 0, state = 0;
    ASSERT_TRUE(data::addEvent(db.conn(), a));
    ASSERT_TRUE(data::addEvent(db.conn(), b));
    // With no event active, the lookup fails and sets id to -1.
    EXPECT_FALSE(data::findActiveEvent(db.conn(), id, state));
    EXPECT_EQ(id, -1);
    ASSERT_TRUE(data::activateEvent(db.conn(), a, kTechRoutine));
    ASSERT_TRUE(data::activateEvent(db.conn(), b, kFreeRoutine));
    // Activating b clears a's flag, so exactly one row is active.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM EVENTS WHERE EVENT_ACTIVE = 1"), 1);
    ASSERT_TRUE(data::findActiveEvent(db.conn(), id, state));
    EXPECT_EQ(id, b);
    EXPECT_EQ(state, kFreeRoutine);
    // Activating an event that is gone rolls back: the previous one stays active.
    EXPECT_FALSE(data::activateEvent(db.conn(), 99, kTechRoutine));
    ASSERT_TRUE(data::findActiveEvent(db.conn(), id, state));
    EXPECT_EQ(id, b);
}

TEST(EventTable, ListsEveryEventInTableOrderWithTheActiveOne)
{
    TempDatabase db;
    const int a = addEvent(db, "Solo A");
    const int b = addEvent(db, "O'Brien Cup");
    ASSERT_TRUE(data::activateEvent(db.conn(), b, kFreeRoutine));
    const auto rows = data::listEvents(db.conn());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].eventId, a);
    EXPECT_EQ(rows[0].setup.title, "Solo A");
    EXPECT_FALSE(rows[0].active);
    EXPECT_EQ(rows[1].eventId, b);
    EXPECT_TRUE(rows[1].active);
    // The titles come back in the same table order as listEvents gives.
    EXPECT_EQ(data::eventTitles(db.conn()), (std::vector<std::string>{"Solo A", "O'Brien Cup"}));
}

TEST(EventTable, CopyTakesTheSetupButNotTheRowsOrTheState)
{
    TempDatabase db;
    const int source = addEvent(db, "Solo A");
    addDrawRows(db, source, 3);
    ASSERT_TRUE(data::activateEvent(db.conn(), source, kFreeRoutine));
    int copy = -1;
    ASSERT_TRUE(data::copyEvent(db.conn(), source, copy));
    EXPECT_NE(copy, source);

    tagEventSetup a, b;
    ASSERT_TRUE(data::loadEventSetup(db.conn(), source, a));
    ASSERT_TRUE(data::loadEventSetup(db.conn(), copy, b));
    // The copy's title is the source title with "Copy" appended and no space between them.
    EXPECT_EQ(b.title, "Solo ACopy");
    EXPECT_EQ(b.date, a.date);
    EXPECT_EQ(b.ageGroups, a.ageGroups);
    EXPECT_EQ(b.tech.routineTime, a.tech.routineTime);
    EXPECT_EQ(b.free.judges, a.free.judges);
    // The source was activated with kFreeRoutine, but the copy starts at kTechRoutine, is not
    // active, and has none of the source's three draw rows.
    EXPECT_EQ(b.routineState, kTechRoutine);
    EXPECT_EQ(db.scalar("SELECT EVENT_ACTIVE FROM EVENTS WHERE EVENT_ID = " + std::to_string(copy)),
              0);
    EXPECT_EQ(countWhere(db, data::kDrawOrders, copy), 0);
}

TEST(EventTable, FailedCreateLeavesNoEmptyRow)
{
    TempDatabase db;
    // The trigger aborts every UPDATE of EVENTS, so createEvent fails once its row exists. The
    // checks then show it removed that row, left id at -1 and left no open transaction (TransDepth
    // 0).
    ASSERT_TRUE(db.conn().Execute("CREATE TRIGGER no_save BEFORE UPDATE ON EVENTS "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    int id = -1;
    EXPECT_FALSE(data::createEvent(db.conn(), sampleSetup(), id));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM EVENTS"), 0);
    EXPECT_EQ(db.conn().TransDepth(), 0);
}

TEST(EventTable, DeleteRemovesTheEventAndOnlyItsRows)
{
    TempDatabase db;
    const int gone = addEvent(db, "Solo A");
    const int kept = addEvent(db, "Duet B");
    addDrawRows(db, gone, 3);
    addDrawRows(db, kept, 2);
    ASSERT_TRUE(data::deleteEvent(db.conn(), gone));
    EXPECT_EQ(countWhere(db, data::kEvents, gone), 0);
    EXPECT_EQ(countWhere(db, data::kDrawOrders, gone), 0);
    EXPECT_EQ(countWhere(db, data::kEvents, kept), 1);
    EXPECT_EQ(countWhere(db, data::kDrawOrders, kept), 2);
}

// The draw rows cannot be deleted: the event row must come back too.
TEST(EventTable, FailedDeleteLeavesBothTablesAsTheyWere)
{
    TempDatabase db;
    const int id = addEvent(db, "Solo A");
    addDrawRows(db, id, 3);
    // The trigger aborts every delete of draw rows, so deleteEvent fails partway through. Its
    // earlier removal of the event row must be undone.
    ASSERT_TRUE(db.conn().Execute("CREATE TRIGGER keep_rows BEFORE DELETE ON DRAW_ORDERS "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_FALSE(data::deleteEvent(db.conn(), id));
    EXPECT_EQ(countWhere(db, data::kEvents, id), 1);
    EXPECT_EQ(countWhere(db, data::kDrawOrders, id), 3);
    EXPECT_EQ(db.conn().TransDepth(), 0);
}

TEST(TimerTable, SettingsRoundTripAndAFailedReadKeepsTheCopy)
{
    TempDatabase db;
    TimerSettings s;
    // A new database's TIMER row loads with numLines 10.
    ASSERT_TRUE(data::LoadTimerSettings(db.conn(), s));
    EXPECT_EQ(s.numLines, 10);
    s.nameDisplay = 2;
    s.teamDisplay = 1;
    s.scorePort = 2;
    ASSERT_TRUE(data::SaveTimerSettings(db.conn(), s));
    TimerSettings back;
    ASSERT_TRUE(data::LoadTimerSettings(db.conn(), back));
    EXPECT_EQ(back.nameDisplay, 2);
    EXPECT_EQ(back.teamDisplay, 1);
    EXPECT_EQ(back.scorePort, 2);

    ASSERT_TRUE(db.conn().Execute("DELETE * FROM TIMER"));
    TimerSettings kept = back;
    // With the TIMER row gone, the load fails and leaves kept holding the values it had before the
    // call.
    EXPECT_FALSE(data::LoadTimerSettings(db.conn(), kept));
    EXPECT_EQ(kept.nameDisplay, 2);
}

} // namespace
