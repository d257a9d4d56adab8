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

namespace {

struct FailedWrite
{
    const char* name;
    const char* setup; // what brings the failure about, on a real file
    const char* words; // the first cause, as the operator reads it
};

class FailedWriteInATransaction : public ::testing::TestWithParam<FailedWrite>
{
};

// The operator reads the first cause of a failed change, never the undo's own complaint
// ("cannot rollback - no transaction is active").
TEST_P(FailedWriteInATransaction, IsReportedInTheWordsOfItsFirstCause)
{
    TempDatabase db;
    {
        velado::Transaction t(db.conn());
        ASSERT_TRUE(t.active());
        ASSERT_TRUE(db.conn().Execute(GetParam().setup));
        bool failed = false;
        for (int i = 0; i < 200 && !failed; ++i)
            failed = !db.conn().Execute("INSERT INTO EVENTS (EVENT_TITLE) VALUES (hex(randomblob("
                                        "4000)))");
        ASSERT_TRUE(failed);
        // As a command that checks only the end of its change would.
        t.commit();
    }
    EXPECT_EQ(db.conn().GetLastError().rfind(GetParam().words, 0), 0u) << db.conn().GetLastError();
    EXPECT_EQ(db.conn().TransDepth(), 0);
    db.conn().Execute("PRAGMA query_only = 0");
    db.conn().Execute("PRAGMA max_page_count = 1000000");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM EVENTS"), 0);
}

INSTANTIATE_TEST_SUITE_P(Causes, FailedWriteInATransaction,
                         ::testing::Values(FailedWrite{"DiskFull", "PRAGMA max_page_count = 40",
                                                       "the disk is full"},
                                           FailedWrite{"ReadOnly", "PRAGMA query_only = 1",
                                                       "the meet file is read-only"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
