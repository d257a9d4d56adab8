// The record verified once: after a first check the verifier reads only the records added
// since, yet gives the verdict a check of the whole record gives for every later change made
// through the station or behind its back; an older record edited in place is left to the
// whole check, which the verifier also runs on request.
#include "data/AuditTable.h"
#include "data/DrawOrderTable.h"
#include "data/RecordVerifier.h"
#include "platform/velado/Transaction.h"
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
    // Whether the records added since show it: a stored value changed in a routine no later
    // record touched is left to the whole check.
    bool seenSince = true;
};

class VerifierMeet : public ::testing::Test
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

class RecordVerifierTest : public VerifierMeet, public ::testing::WithParamInterface<LaterChange>
{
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
    if (!GetParam().seenSince) {
        EXPECT_EQ(data::chainVerdict(verifier.check(c)), "record verified");
        EXPECT_EQ(data::chainVerdict(verifier.checkFull(c)), data::chainVerdict(whole));
    }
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
                    "UPDATE DRAW_ORDERS SET TIME_PENALTIES = 3.0 WHERE DRAW_ORDER = 1", -1, false,
                    false},
        // In another routine than the records added since: the whole check's, too, once the
        // check found the first.
        LaterChange{"StoredValueChangedElsewhereThenARecordAdded",
                    "INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, FNAME, LNAME, "
                    "FIGURES) VALUES (2, 1, 1, 'Cy', 'Ode', 55.0)",
                    2.5, false, false},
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

TEST_F(VerifierMeet, AnOlderRecordEditedInPlaceIsLeftToTheWholeCheck)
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

// A later copy's chain checked from the record an earlier copy was verified to gives the whole
// check's verdict, unless the change is older than that record (left to the whole check).
struct ChainFrom
{
    const char* name;
    const char* sql; // run behind the station's back after the first verification
    bool verified;   // what the check from the earlier head says
};

class ChainFromTest : public VerifierMeet, public ::testing::WithParamInterface<ChainFrom>
{
};

TEST_P(ChainFromTest, GivesTheWholeChainsVerdictForChangesSinceTheEarlierHead)
{
    CVelADOConnection& c = db.conn();
    const data::ChainCheck earlier = data::verifyAuditChain(c);
    ASSERT_EQ(earlier.brokenAt, 0);
    ASSERT_EQ(earlier.headRecordId, records());
    ASSERT_TRUE(data::setRowPenalties(c, 1, 0, 2, 0.0, 2.5, 0.0));
    if (*GetParam().sql)
        ASSERT_TRUE(c.Execute(GetParam().sql));
    const data::ChainCheck from =
        data::verifyAuditChainFrom(c, earlier.headRecordId, earlier.headHash);
    EXPECT_EQ(from.readable && from.brokenAt == 0, GetParam().verified) << data::chainVerdict(from);
    const data::ChainCheck whole = data::verifyAuditChain(c);
    EXPECT_EQ(whole.brokenAt, from.brokenAt);
    if (GetParam().verified) {
        EXPECT_EQ(from.headRecordId, whole.headRecordId);
        EXPECT_EQ(from.headHash, whole.headHash);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChainFromTest,
    ::testing::Values(ChainFrom{"RecordsAddedByTheStation", "", true},
                      ChainFrom{"ARecordAddedSinceEdited",
                                "UPDATE AUDIT_LOG SET NEW_VALUE = '9.0' WHERE RECORD_ID = "
                                "(SELECT max(RECORD_ID) FROM AUDIT_LOG)",
                                false},
                      ChainFrom{"TheEarlierHeadEdited",
                                "UPDATE AUDIT_LOG SET NEW_VALUE = '9.0' WHERE RECORD_ID = "
                                "(SELECT max(RECORD_ID) - 1 FROM AUDIT_LOG)",
                                false},
                      ChainFrom{"TheEarlierHeadRehashed",
                                "UPDATE AUDIT_LOG SET HASH = 'x' WHERE RECORD_ID = "
                                "(SELECT max(RECORD_ID) - 1 FROM AUDIT_LOG)",
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

// A record longer than what is read at once is verified to its end, and a break past the first
// part of it is found.
class LongRecord : public VerifierMeet, public ::testing::WithParamInterface<int>
{
};

TEST_P(LongRecord, IsVerifiedToItsEnd)
{
    CVelADOConnection& c = db.conn();
    const int before = records();
    const int added = 9000;
    const int brokenAt = GetParam(); // 0: none
    std::string prev = data::verifyAuditChain(c).headHash;
    std::vector<audit::AuditRecord> more;
    for (int i = 1; i <= added; ++i) {
        audit::AuditRecord r;
        r.recordId = before + i;
        r.eventId = 1;
        r.drawOrder = 1;
        r.firstName = "Ann";
        r.lastName = "Lee";
        r.what = "Accept";
        r.prevHash = prev;
        r.hash = audit::recordHash(r);
        if (r.recordId == brokenAt)
            r.hash[0] = r.hash[0] == '0' ? '1' : '0';
        prev = r.hash;
        more.push_back(r);
    }
    velado::Transaction t(c);
    ASSERT_TRUE(data::insertAuditRecords(c, more));
    ASSERT_TRUE(t.commit());
    data::RecordVerifier verifier;
    const data::ChainCheck check = verifier.check(c);
    EXPECT_EQ(check.brokenAt, brokenAt);
    EXPECT_EQ(check.records, before + added);
    EXPECT_EQ(verifier.verifiedRecords(), brokenAt ? 0 : before + added);
    EXPECT_EQ(data::chainVerdict(check), data::chainVerdict(data::checkRecord(c)));
}

INSTANTIATE_TEST_SUITE_P(Breaks, LongRecord, ::testing::Values(0, 8500));

} // namespace
