// "aquavox check" over a change record edited by hand with the engine, its guard dropped.
#include "data/DrawOrderTable.h"
#include "safety/CommandLine.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <sstream>

TEST(AuditCheck, CheckNamesTheFirstChangeRecordThatWasEditedByHand)
{
    TempDatabase db;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_TRUE(db.conn().Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER) "
                                  "VALUES (1, 0, 1)"));
    ASSERT_TRUE(data::setRowPenalties(db.conn(), 1, 0, 1, 1.0, 0.5, 0.0));
    EXPECT_EQ(safety::runCommandLine({"check"}, db.path(), out, err), 0) << err.str();
    EXPECT_NE(out.str().find("record verified (2 records)"), std::string::npos) << out.str();
    ASSERT_TRUE(db.conn().Execute("DROP TRIGGER AUDIT_LOG_NO_UPDATE"));
    ASSERT_TRUE(db.conn().Execute("UPDATE AUDIT_LOG SET NEW_VALUE = '0.0' WHERE RECORD_ID = 2"));
    EXPECT_EQ(safety::runCommandLine({"check"}, db.path(), out, err), 1);
    EXPECT_NE(err.str().find("record broken at record 2"), std::string::npos) << err.str();
}

// An older record edited in place after a whole check held: "check" trusts it (it reads only
// what came after the head that check kept), "check --full" finds it and forgets that head, so
// that "check" finds it too from then on.
TEST(AuditCheck, CheckFullFindsAnOlderRecordEditedInPlaceThatTheQuickCheckTrusts)
{
    TempDatabase db;
    ASSERT_TRUE(db.conn().Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER) "
                                  "VALUES (1, 0, 1)"));
    ASSERT_TRUE(data::setRowPenalties(db.conn(), 1, 0, 1, 1.0, 0.5, 0.0));
    {
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(safety::runCommandLine({"check"}, db.path(), out, err), 0) << err.str();
    }
    ASSERT_TRUE(data::setRowPenalties(db.conn(), 1, 0, 1, 1.0, 2.0, 0.0));
    ASSERT_TRUE(db.conn().Execute("DROP TRIGGER AUDIT_LOG_NO_UPDATE"));
    ASSERT_TRUE(db.conn().Execute("UPDATE AUDIT_LOG SET REASON = 'x' WHERE RECORD_ID = 1"));

    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(safety::runCommandLine({"check"}, db.path(), out, err), 0) << err.str();
    EXPECT_NE(out.str().find("record verified (3 records)"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("records 1 to 2 and the values no later record set were verified "
                             "earlier"),
              std::string::npos)
        << out.str();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"check", "--full"}, std::vector<std::string>{"check"}}) {
        std::ostringstream out2;
        std::ostringstream err2;
        EXPECT_EQ(safety::runCommandLine(args, db.path(), out2, err2), 1) << out2.str();
        EXPECT_NE(err2.str().find("record broken at record 1"), std::string::npos) << err2.str();
    }
}
