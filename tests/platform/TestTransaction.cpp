// The transaction scope: kept only when committed, rolled back on every other way out, and
// nested scopes undo only their own part.
#include "platform/velado/Transaction.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

int titled(TempDatabase& db, const char* title)
{
    return db.scalar(std::string("SELECT count(*) FROM EVENTS WHERE EVENT_TITLE = '") + title +
                     "'");
}

TEST(Transaction, CommittedChangeStays)
{
    TempDatabase db;
    {
        velado::Transaction t(db.conn());
        ASSERT_TRUE(t.active());
        ASSERT_TRUE(db.conn().Execute("INSERT INTO EVENTS (EVENT_TITLE) VALUES ('A')"));
        EXPECT_EQ(t.commit(), 1);
        EXPECT_FALSE(t.active());
    }
    EXPECT_EQ(titled(db, "A"), 1);
    EXPECT_EQ(db.conn().TransDepth(), 0);
}

TEST(Transaction, LeavingTheScopeWithoutCommitUndoesEveryRow)
{
    TempDatabase db;
    {
        velado::Transaction t(db.conn());
        ASSERT_TRUE(db.conn().Execute("INSERT INTO EVENTS (EVENT_TITLE) VALUES ('A')"));
        ASSERT_TRUE(db.conn().Execute("INSERT INTO EVENTS (EVENT_TITLE) VALUES ('B')"));
    }
    EXPECT_EQ(titled(db, "A") + titled(db, "B"), 0);
    EXPECT_EQ(db.conn().TransDepth(), 0);
}

TEST(Transaction, InnerScopeRollsBackOnlyItsOwnPart)
{
    TempDatabase db;
    {
        velado::Transaction outer(db.conn());
        ASSERT_TRUE(db.conn().Execute("INSERT INTO EVENTS (EVENT_TITLE) VALUES ('Outer')"));
        {
            velado::Transaction inner(db.conn());
            ASSERT_TRUE(inner.active());
            ASSERT_TRUE(db.conn().Execute("INSERT INTO EVENTS (EVENT_TITLE) VALUES ('Inner')"));
        }
        EXPECT_EQ(outer.commit(), 1);
    }
    EXPECT_EQ(titled(db, "Outer"), 1);
    EXPECT_EQ(titled(db, "Inner"), 0);
}

TEST(Transaction, NotBegunOnAClosedConnectionAndCommitRefuses)
{
    CVelADOConnection closed;
    velado::Transaction t(closed);
    EXPECT_FALSE(t.active());
    EXPECT_EQ(t.commit(), 0);
}

} // namespace
