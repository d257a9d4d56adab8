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
