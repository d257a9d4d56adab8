// The verified head kept in the meet file: the quick check reads only the records added after
// it and the values they set, trusts what came before (an older record or value edited in place
// is left to the whole check), and trusts the head only while its record still holds its hash.
// A write of the head cut short by a kill leaves the head before it.
#include "data/AuditTable.h"
#include "data/DrawOrderTable.h"
#include "data/RecordVerifier.h"
#include "data/Schema.h"
#include "data/VerifiedHeadTable.h"
#include "platform/velado/Transaction.h"
#include "support/TempDatabase.h"

#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct ChangeAfterHead
{
    const char* name;
    double penalty;    // a time penalty of entry 2 set through the station first; < 0: none
    const char* sql;   // then run behind the station's back (the record's guards dropped)
    const char* quick; // how the quick check's verdict starts
    bool fromHead;     // the quick check started after the stored head
    const char* whole; // how the whole check's verdict starts
};

class HeadKeptMeet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVelADOConnection& c = db.conn();
        ASSERT_TRUE(c.Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, FNAME, "
                              "LNAME) VALUES (1, 0, 1, 'Ann', 'Lee'), (1, 0, 2, 'Bo', 'Kim')"));
        ASSERT_TRUE(data::setRowPenalties(c, 1, 0, 1, 1.0, 0.5, 0.0));
        ASSERT_TRUE(data::setRowPenalties(c, 1, 0, 2, 0.0, 1.5, 0.0));
        const std::optional<data::VerifiedHead> head = data::verifiedHeadOf(data::checkRecord(c));
        ASSERT_TRUE(head);
        stored = *head;
        ASSERT_TRUE(data::writeVerifiedHead(c, stored));
        ASSERT_TRUE(c.Execute("DROP TRIGGER AUDIT_LOG_NO_UPDATE"));
    }

    TempDatabase db;
    data::VerifiedHead stored;
};

class QuickCheck : public HeadKeptMeet, public ::testing::WithParamInterface<ChangeAfterHead>
{
};

bool verdictStartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

TEST_P(QuickCheck, ReadsOnlyWhatCameAfterTheHeadItStillTrusts)
{
    CVelADOConnection& c = db.conn();
    if (GetParam().penalty >= 0)
        ASSERT_TRUE(data::setRowPenalties(c, 1, 0, 2, 0.0, GetParam().penalty, 0.0));
    if (*GetParam().sql)
        ASSERT_TRUE(c.Execute(GetParam().sql));

    int from = -1;
    const data::ChainCheck quick = data::checkRecordSinceVerified(c, &from);
    const data::ChainCheck whole = data::checkRecord(c);
    EXPECT_TRUE(verdictStartsWith(data::chainVerdict(quick), GetParam().quick))
        << data::chainVerdict(quick);
    EXPECT_TRUE(verdictStartsWith(data::chainVerdict(whole), GetParam().whole))
        << data::chainVerdict(whole);
    EXPECT_EQ(from, GetParam().fromHead ? stored.recordId : 0);
    // The head it reports is the file's, as the whole check's.
    EXPECT_EQ(quick.records, whole.records);
    EXPECT_EQ(quick.headHash, whole.headHash);
}

INSTANTIATE_TEST_SUITE_P(
    LaterChanges, QuickCheck,
    ::testing::Values(
        ChangeAfterHead{"NothingAdded", -1, "", "record verified", true, "record verified"},
        ChangeAfterHead{"AddedThroughTheStation", 2.0, "", "record verified", true,
                        "record verified"},
        ChangeAfterHead{"AddedValueChangedBehindItsBack", 2.0,
                        "UPDATE DRAW_ORDERS SET TIME_PENALTIES = 9 WHERE DRAW_ORDER = 2",
                        "record does not match the stored scores (1 value)", true,
                        "record does not match the stored scores (1 value)"},
        // What the quick check trusts: records and values before the head, as they were.
        ChangeAfterHead{"OlderRecordEditedInPlace", 2.0,
                        "UPDATE AUDIT_LOG SET REASON = 'x' WHERE RECORD_ID = 1", "record verified",
                        true, "record broken at record 1"},
        ChangeAfterHead{"OlderValueChangedBehindItsBack", 2.0,
                        "UPDATE DRAW_ORDERS SET TECH_PENALTIES = 9 WHERE DRAW_ORDER = 1",
                        "record verified", true,
                        "record does not match the stored scores (1 value)"},
        // A head whose record no longer holds its hash is not trusted: the whole check runs.
        ChangeAfterHead{"HeadRecordEdited", 2.0,
                        "UPDATE AUDIT_LOG SET NEW_VALUE = '2.5' WHERE RECORD_ID = 3",
                        "record broken at record 3", false, "record broken at record 3"},
        ChangeAfterHead{"RecordAfterTheHeadEdited", 2.0,
                        "UPDATE AUDIT_LOG SET NEW_VALUE = '7.0' WHERE RECORD_ID = 4",
                        "record broken at record 4", true, "record broken at record 4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadKeptMeet, AHeadWrittenByAProcessKilledMidwayLeavesTheHeadBefore)
{
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Another process writes a new head inside a longer change and is killed before it ends.
        CVelADOConnection c;
        if (!c.ConnectMSAccess(db.path(), 0, ""))
            _exit(2);
        velado::Transaction change(c);
        if (!change.active() || !data::writeVerifiedHead(c, {99, 99, std::string(64, 'a')}))
            _exit(3);
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped before the kill: " << status;

    CVelADOConnection c;
    ASSERT_TRUE(c.ConnectMSAccess(db.path(), 0, ""));
    const std::optional<data::VerifiedHead> head = data::readVerifiedHead(c);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->recordId, stored.recordId);
    EXPECT_EQ(head->records, stored.records);
    EXPECT_EQ(head->hash, stored.hash);
    EXPECT_TRUE(data::checkMeetFile(c)) << c.GetLastError();
    int from = 0;
    EXPECT_EQ(data::chainVerdict(data::checkRecordSinceVerified(c, &from)), "record verified");
    EXPECT_EQ(from, stored.recordId);
}

TEST_F(HeadKeptMeet, AWholeCheckThatFindsAFaultForgetsTheHead)
{
    CVelADOConnection& c = db.conn();
    ASSERT_TRUE(data::writeVerifiedHead(c, stored)); // written again: still one head
    EXPECT_EQ(db.scalar("SELECT count(*) FROM VERIFIED_HEAD"), 1);
    ASSERT_TRUE(c.Execute("UPDATE AUDIT_LOG SET REASON = 'x' WHERE RECORD_ID = 1"));
    const data::ChainCheck whole = data::checkRecord(c);
    EXPECT_FALSE(data::verifiedHeadOf(whole));
    ASSERT_TRUE(data::forgetVerifiedHead(c));
    int from = -1;
    EXPECT_EQ(data::chainVerdict(data::checkRecordSinceVerified(c, &from)),
              data::chainVerdict(whole));
    EXPECT_EQ(from, 0);
}

struct HeadUpgrade
{
    const char* name;
    bool tableAlready; // a file an interrupted station left with the table but the old version
};

class VerifiedHeadUpgrade : public ::testing::TestWithParam<HeadUpgrade>
{
};

TEST_P(VerifiedHeadUpgrade, AVersion6FileGetsTheTableAndStartsWithoutAHead)
{
    TempFolder folder;
    const std::string path = folder.path() + "/Sorv.db";
    {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(path, 0, ""));
        ASSERT_TRUE(data::ensureSchema(c));
        if (!GetParam().tableAlready)
            ASSERT_TRUE(c.Execute("DROP TABLE VERIFIED_HEAD"));
        ASSERT_TRUE(c.Execute("PRAGMA user_version = 6"));
    }
    CVelADOConnection c;
    ASSERT_TRUE(c.ConnectMSAccess(path, 0, ""));
    data::SchemaReport report;
    ASSERT_TRUE(data::ensureSchema(c, &report)) << c.GetLastError();
    EXPECT_EQ(report.upgradedFrom, 6);
    EXPECT_TRUE(data::checkMeetFile(c)) << c.GetLastError();
    EXPECT_FALSE(data::readVerifiedHead(c));
    ASSERT_TRUE(data::writeVerifiedHead(c, {1, 1, std::string(64, 'b')}));
    const std::optional<data::VerifiedHead> head = data::readVerifiedHead(c);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->recordId, 1);
}

INSTANTIATE_TEST_SUITE_P(Files, VerifiedHeadUpgrade,
                         ::testing::Values(HeadUpgrade{"WithoutTheTable", false},
                                           HeadUpgrade{"WithTheTableAlready", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
