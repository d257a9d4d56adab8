// The record verified once: after a first check the verifier reads only the records added
// since, yet gives the verdict a check of the whole record gives for every later change made
// through the station or behind its back; an older record edited in place is left to the
// whole check, which the verifier also runs on request.
#include "data/AuditTable.h"
#include "data/DrawOrderTable.h"
#include "data/RecordVerifier.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct LaterChange
{
    const char* name;
    const char* sql; // run behind the station's back (the record's guards dropped); may be ""
    double penalty;  // then a time penalty set through the station; < 0: none
    bool verified;   // what a check of the whole record says afterwards
};

class RecordVerifierTest : public ::testing::TestWithParam<LaterChange>
{
protected:
    void SetUp() override
    {
        CVelADOConnection& c = db.conn();
        ASSERT_TRUE(c.Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, FNAME, "
                              "LNAME) VALUES (1, 0, 1, 'Ann', 'Lee'), (1, 0, 2, 'Bo', 'Kim')"));
        ASSERT_TRUE(data::setRowPenalties(c, 1, 0, 1, 1.0, 0.5, 0.0));
        ASSERT_TRUE(data::setRowPenalties(c, 1, 0, 2, 0.0, 1.5, 0.0));
        ASSERT_TRUE(c.Execute("DROP TRIGGER AUDIT_LOG_NO_UPDATE"));
    }

    int records()
    {
        int n = 0;
        EXPECT_TRUE(db.conn().QueryInt("SELECT count(*) FROM AUDIT_LOG", n));
        return n;
    }

    TempDatabase db;
};

TEST_P(RecordVerifierTest, GivesTheWholeChecksVerdictFromTheRecordsAddedSince)
{
    CVelADOConnection& c = db.conn();
    data::RecordVerifier verifier;
    const data::ChainCheck first = verifier.check(c);
    ASSERT_EQ(data::chainVerdict(first), "record verified");
    const int before = records();
    ASSERT_EQ(verifier.verifiedRecords(), before);

    if (*GetParam().sql)
        ASSERT_TRUE(c.Execute(GetParam().sql));
    if (GetParam().penalty >= 0)
        ASSERT_TRUE(data::setRowPenalties(c, 1, 0, 2, 0.0, GetParam().penalty, 0.0));

    const data::ChainCheck whole = data::checkRecord(c);
    EXPECT_EQ(whole.readable && whole.brokenAt == 0 && whole.mismatches.empty(),
              GetParam().verified)
        << data::chainVerdict(whole);
    for (int again = 0; again < 2; ++again) {
        // Twice: a broken or mismatched check leaves nothing half applied behind it.
        const data::ChainCheck later = verifier.check(c);
        EXPECT_EQ(data::chainVerdict(later), data::chainVerdict(whole));
        EXPECT_EQ(later.records, whole.records);
        EXPECT_EQ(later.headHash, whole.headHash);
        EXPECT_EQ(later.mismatches.size(), whole.mismatches.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    LaterChanges, RecordVerifierTest,
    ::testing::Values(
        LaterChange{"NothingChanged", "", -1, true},
        LaterChange{"PenaltySetThroughTheStation", "", 2.5, true},
        LaterChange{"StoredValueChangedBehindTheStation",
                    "UPDATE DRAW_ORDERS SET TIME_PENALTIES = 3.0 WHERE DRAW_ORDER = 1", -1, false},
        LaterChange{"StoredValueChangedThenARecordAdded",
                    "UPDATE DRAW_ORDERS SET TIME_PENALTIES = 3.0 WHERE DRAW_ORDER = 1", 2.5, false},
        LaterChange{"LastVerifiedRecordEdited",
                    "UPDATE AUDIT_LOG SET NEW_VALUE = '9.0' WHERE RECORD_ID = "
                    "(SELECT max(RECORD_ID) FROM AUDIT_LOG)",
                    -1, false},
        LaterChange{"LastVerifiedRecordEditedThenARecordAdded",
                    "UPDATE AUDIT_LOG SET NEW_VALUE = '9.0' WHERE RECORD_ID = "
                    "(SELECT max(RECORD_ID) FROM AUDIT_LOG)",
                    2.5, false},
        LaterChange{"RecordAddedThatDoesNotChain",
                    "INSERT INTO AUDIT_LOG (EVENT_ID, ROUTINE, DRAW_ORDER, FNAME, LNAME, WHAT, "
                    "NEW_VALUE, PREV_HASH, HASH) SELECT 1, 0, 2, 'Bo', 'Kim', 'Time penalty', "
                    "'1.5', 'x', 'y'",
                    -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordVerifierTest, AnOlderRecordEditedInPlaceIsLeftToTheWholeCheck)
{
    CVelADOConnection& c = db.conn();
    data::RecordVerifier verifier;
    ASSERT_EQ(data::chainVerdict(verifier.check(c)), "record verified");
    ASSERT_TRUE(c.Execute("UPDATE AUDIT_LOG SET NEW_VALUE = '9.0' WHERE RECORD_ID = 1"));
    // Only the records added since are read: the edit is not among them.
    EXPECT_EQ(data::chainVerdict(verifier.check(c)), "record verified");
    EXPECT_EQ(data::chainVerdict(verifier.checkFull(c)), data::chainVerdict(data::checkRecord(c)));
    EXPECT_EQ(data::chainVerdict(verifier.check(c)), "record broken at record 1 (its fields do "
                                                     "not match its hash)");
}

} // namespace
