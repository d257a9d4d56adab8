// The event commands' table operations, on a real meet database.
#include "EventTestSupport.h"
#include "events/EventStore.h"

using events::EventStore;

namespace {

// Fixture that gives each test an EventStore working on the test meet database; the base class's
// db is built before this member, so db.conn() is ready when the store is made.
struct EventStoreTest : EventTest
{
    EventStore store{db.conn()};
};

} // namespace

TEST_F(EventStoreTest, ListsEveryEventInTableOrderWithTheActiveOne)
{
    const int a = addEvent(db, "Solo A");
    const int b = addEvent(db, "Duet B");
    ASSERT_TRUE(db::ActivateEvent(db.conn(), b, kFreeRoutine));
    // Rows come back in table order, so the first event added comes first, and only the event
    // passed to ActivateEvent has active set.
    const auto rows = store.listEvents();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].eventId, a);
    EXPECT_EQ(rows[0].setup.title, "Solo A");
    EXPECT_FALSE(rows[0].active);
    EXPECT_EQ(rows[1].eventId, b);
    EXPECT_TRUE(rows[1].active);
}

TEST_F(EventStoreTest, TitleCheckIgnoresLetterCase)
{
    addEvent(db, "Solo A");
    addEvent(db, "O'Brien Cup");
    // The check ignores letter case, so "SOLO a" matches "Solo A"; the apostrophe in "O'Brien Cup"
    // makes sure a quote inside the title still matches.
    EXPECT_TRUE(store.titleTaken("SOLO a"));
    EXPECT_TRUE(store.titleTaken("o'brien cup"));
    // Only letter case is ignored: a trailing space makes a different title, so "Solo A " is free.
    EXPECT_FALSE(store.titleTaken("Solo A "));
    EXPECT_FALSE(store.titleTaken("Solo B"));
}

TEST_F(EventStoreTest, CopyTakesTheSetupButNotTheRowsOrTheState)
{
    const int source = addEvent(db, "Solo A");
    addDrawRows(db, source, 3);
    ASSERT_TRUE(db::ActivateEvent(db.conn(), source, kFreeRoutine));
    int copy = -1;
    // The new event's id comes back through the reference parameter.
    ASSERT_TRUE(store.copyEvent(source, copy));
    EXPECT_NE(copy, source);

    tagEventSetup a, b;
    ASSERT_TRUE(store.loadEvent(source, a));
    ASSERT_TRUE(store.loadEvent(copy, b));
    // The copy's title is the source title with "Copy" added and no space between them.
    EXPECT_EQ(b.title, "Solo ACopy");
    EXPECT_EQ(b.date, a.date);
    EXPECT_EQ(b.ageGroups, a.ageGroups);
    EXPECT_EQ(b.tech.routineTime, a.tech.routineTime);
    EXPECT_EQ(b.free.judges, a.free.judges);
    // The source was made active for its free routine, yet the copy starts on the technical
    // routine, is not active, and gets none of the source's draw rows.
    EXPECT_EQ(b.routineState, kTechRoutine);
    EXPECT_EQ(db.scalar("SELECT EVENT_ACTIVE FROM EVENTS WHERE EVENT_ID = " + std::to_string(copy)),
              0);
    EXPECT_EQ(countWhere(db, db::kDrawOrders, copy), 0);
}

TEST_F(EventStoreTest, FailedCreateLeavesNoEmptyRow)
{
    // Every UPDATE on EVENTS is aborted, so createEvent fails at its update step; zero rows and a
    // transaction depth of zero show that the whole create was undone and no transaction was left
    // open.
    ASSERT_TRUE(db.conn().Execute("CREATE TRIGGER no_save BEFORE UPDATE ON EVENTS "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    tagEventSetup s;
    s.title = "Solo A";
    int id = -1;
    EXPECT_FALSE(store.createEvent(s, id));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM EVENTS"), 0);
    EXPECT_EQ(db.conn().TransDepth(), 0);
}

TEST_F(EventStoreTest, DeleteRemovesTheEventAndOnlyItsRows)
{
    const int gone = addEvent(db, "Solo A");
    const int kept = addEvent(db, "Duet B");
    addDrawRows(db, gone, 3);
    addDrawRows(db, kept, 2);
    // Two events with draw rows, so the counts show the delete takes only the rows of the event it
    // was given.
    ASSERT_TRUE(store.deleteEvent(gone));
    EXPECT_EQ(countWhere(db, db::kEvents, gone), 0);
    EXPECT_EQ(countWhere(db, db::kDrawOrders, gone), 0);
    EXPECT_EQ(countWhere(db, db::kEvents, kept), 1);
    EXPECT_EQ(countWhere(db, db::kDrawOrders, kept), 2);
}

// The draw rows cannot be deleted: the event row must come back too.
TEST_F(EventStoreTest, FailedDeleteLeavesBothTablesAsTheyWere)
{
    const int id = addEvent(db, "Solo A");
    addDrawRows(db, id, 3);
    // Deleting any draw row now aborts, so deleteEvent fails partway; both counts unchanged and a
    // transaction depth of zero show that the event row's delete was undone too.
    ASSERT_TRUE(db.conn().Execute("CREATE TRIGGER keep_rows BEFORE DELETE ON DRAW_ORDERS "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_FALSE(store.deleteEvent(id));
    EXPECT_EQ(countWhere(db, db::kEvents, id), 1);
    EXPECT_EQ(countWhere(db, db::kDrawOrders, id), 3);
    EXPECT_EQ(db.conn().TransDepth(), 0);
}
