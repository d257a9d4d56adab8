// The record proves the results: a scored value changed in the table behind the station's back
// after a check held is named by "aquavox check --full" (the quick check trusts the values no
// later record set) and keeps every report page from saying "record verified"; the
// record's head, printed on the pages, tells a recomputed or cut record from the one printed.
#include "audit/Sha256.h"
#include "data/AuditTable.h"
#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "reports/ReportSource.h"
#include "safety/CommandLine.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Each test starts from one event with one scored technical entry, Ann Lee, and then edits the
// file behind the station to see what the checks and reports report.
class RecordProves : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVelADOConnection& c = db.conn();
        ASSERT_TRUE(data::addEvent(c, eventId));
        tagEventSetup s;
        s.title = "Solo 13-15";
        s.techPct = 50;
        s.freePct = 50;
        s.tech.judges = 3;
        s.tech.panels = 2;
        // Two panels of three judges each; "Solo 13-15" is the title the full check later quotes.
        ASSERT_TRUE(data::saveEventSetup(c, eventId, s));
        tagDRAWREC r;
        r.drawOrder = 1;
        r.firstName = "Ann";
        r.lastName = "Lee";
        ASSERT_TRUE(data::insertDrawRec(c, eventId, kTechRoutine, r));
        data::RoutineScoreWrite w;
        w.judges = 3;
        // Judges 1 to 3 get 7.1, 7.2 and 7.3 in the first block of marks, and 8.0 each in the
        // block starting at kMaxJudges; judge 2's 7.2 is the "recorded" value the first test
        // expects.
        for (int j = 0; j < 3; ++j) {
            w.marks[static_cast<size_t>(j)] = 7.1 + 0.1 * j;
            w.marks[static_cast<size_t>(kMaxJudges + j)] = 8.0;
        }
        // The mean of 7.1, 7.2 and 7.3 is 7.2, and 7.2 times 5 gives 36.0.
        w.technical = (7.1 + 7.2 + 7.3) / 3 * 5;
        w.artistic = 40.0;
        const auto key = data::findRowKey(c, eventId, kTechRoutine, 1);
        ASSERT_TRUE(key);
        // The score must be Stored so that its records exist before any test edits the table.
        ASSERT_EQ(data::storeRoutineScore(c, *key, w), data::StoreResult::Stored);
    }

    // The streams are cleared first, so each assertion sees only this run's output; the return
    // value is the command's exit code.
    int check(std::vector<std::string> args = {"check"})
    {
        out.str({});
        err.str({});
        return safety::runCommandLine(args, db.path(), out, err);
    }

    // A head reads "count:hash"; after SetUp the count is 12.
    std::string head() { return data::recordHeadText(db.conn()); }

    // Rewrites every record's hash as the published recipe gives it: a chain recomputed whole.
    void recomputeChain()
    {
        CVelADOConnection& c = db.conn();
        // Removes the trigger that refuses updates to AUDIT_LOG, so hashes can be rewritten.
        ASSERT_TRUE(c.Execute("DROP TRIGGER IF EXISTS AUDIT_LOG_NO_UPDATE"));
        std::string prev = audit::kFirstPrevHash;
        // Each record is re-chained to the hash just computed, starting from kFirstPrevHash, in
        // the order readAllAudit returns them.
        for (audit::AuditRecord r : data::readAllAudit(c)) {
            r.prevHash = prev;
            r.hash = audit::recordHash(r);
            ASSERT_TRUE(
                c.ExecuteBound("UPDATE AUDIT_LOG SET PREV_HASH = ?, HASH = ? WHERE RECORD_ID = ?",
                               {r.prevHash, r.hash, r.recordId}));
            prev = r.hash;
        }
    }

    TempDatabase db;
    int eventId = 0;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(RecordProves, AMarkChangedInTheTableIsNamedWithItsEntryFieldAndBothValues)
{
    ASSERT_EQ(check(), 0) << err.str();
    EXPECT_NE(out.str().find("record verified"), std::string::npos) << out.str();
    // The change sets judge 2's first-panel mark to 9.5 while the record still holds 7.2, which
    // the full check reports with both values.
    ASSERT_TRUE(db.conn().Execute("UPDATE DRAW_ORDERS SET JUDGE2_PANEL1 = 9.5"));
    EXPECT_EQ(check({"check", "--full"}), 1);
    for (const char* part : {"record does not match the stored scores (1 value)",
                             "event 1 \"Solo 13-15\"", "technical routine", "entry 1 \"Ann Lee\"",
                             "Mark, panel 1, judge 2", "stored 9.5", "recorded 7.2"})
        EXPECT_NE(err.str().find(part), std::string::npos) << part << "\n" << err.str();
}

TEST_F(RecordProves, AScoreChangedBelowWhatThePagesPrintIsFound)
{
    // A difference of 0.0001 is below what the pages print, and checkRecord still reports it as
    // one mismatch on "Panel score 1".
    ASSERT_TRUE(db.conn().Execute("UPDATE DRAW_ORDERS SET TECHNICAL = TECHNICAL + 0.0001"));
    const data::ChainCheck c = data::checkRecord(db.conn());
    ASSERT_EQ(c.mismatches.size(), 1u);
    EXPECT_EQ(c.mismatches[0].field, "Panel score 1");
}

TEST_F(RecordProves, EveryPageSaysTheRecordDoesNotMatchAndPrintsItsHead)
{
    const std::string before = head();
    std::unique_ptr<reports::CGenericPrintOut> page =
        reports::buildReport(db.conn(), reports::ReportKind::TechnicalByDraw,
                             {eventId, "Solo 13-15"}, [] { return true; });
    ASSERT_TRUE(page);
    EXPECT_EQ(page->recordVerdict(), "record verified");
    EXPECT_NE(page->pageBytes("now").find("Record head: " + before), std::string::npos);
    // Only the table changes and the record stays as it was, so every report kind keeps printing
    // the same head and drops "record verified".
    ASSERT_TRUE(db.conn().Execute("UPDATE DRAW_ORDERS SET ARTISTIC = 45"));
    for (int kind = 0; kind < reports::kReportKindCount; ++kind) {
        page = reports::buildReport(db.conn(), static_cast<reports::ReportKind>(kind),
                                    {eventId, "Solo 13-15"}, [] { return true; });
        ASSERT_TRUE(page) << kind;
        EXPECT_EQ(page->recordVerdict(), "record does not match the stored scores (1 value)");
        EXPECT_EQ(page->pageBytes("now").find("record verified"), std::string::npos) << kind;
        EXPECT_NE(page->pageBytes("now").find("Record head: " + before), std::string::npos);
    }
}

TEST_F(RecordProves, AChainRecomputedWholeDoesNotContinueThePrintedHead)
{
    const std::string printed = head();
    // The part before the colon is the count a later "--head" check compares against.
    ASSERT_EQ(printed.substr(0, printed.find(':')), "12");
    ASSERT_EQ(check({"check", "--head", printed}), 0) << err.str();
    EXPECT_NE(out.str().find("continues the head " + printed), std::string::npos);
    // A mark changed in the table and in its record, the chain recomputed: the file is
    // consistent in itself and passes a check without the head.
    ASSERT_TRUE(db.conn().Execute("UPDATE DRAW_ORDERS SET JUDGE1_PANEL1 = 9.0"));
    ASSERT_TRUE(db.conn().Execute("DROP TRIGGER AUDIT_LOG_NO_UPDATE"));
    ASSERT_TRUE(db.conn().Execute("UPDATE AUDIT_LOG SET NEW_VALUE = '9.0' WHERE RECORD_ID = 1"));
    // After the table, the record's value and every hash are rewritten, the file passes a plain
    // check but no longer continues the printed head.
    recomputeChain();
    ASSERT_EQ(check(), 0) << err.str();
    EXPECT_EQ(check({"check", "--head", printed}), 1);
    EXPECT_NE(err.str().find("does not continue the head " + printed), std::string::npos)
        << err.str();
}

TEST_F(RecordProves, ACutRecordDoesNotContinueThePrintedHeadButALaterOneDoes)
{
    const std::string printed = head();
    // Adding records after printing keeps the printed head a prefix, so "--head" still passes.
    ASSERT_TRUE(data::setRowPenalties(db.conn(), eventId, kTechRoutine, 1, 0.5, 0.0, 0.0));
    ASSERT_EQ(check({"check", "--head", printed}), 0) << err.str();
    // Cut down to nothing, the row put back to unscored: sound in itself, not the printed meet.
    ASSERT_TRUE(db.conn().Execute("DROP TRIGGER AUDIT_LOG_NO_DELETE"));
    ASSERT_TRUE(db.conn().Execute("DELETE FROM AUDIT_LOG"));
    ASSERT_TRUE(db.conn().Execute(
        "UPDATE DRAW_ORDERS SET TECHNICAL = 0, ARTISTIC = 0, TECH_PENALTIES = 0, "
        "JUDGE1_PANEL1 = -1, JUDGE2_PANEL1 = -1, JUDGE3_PANEL1 = -1, JUDGE1_PANEL2 = -1, "
        "JUDGE2_PANEL2 = -1, JUDGE3_PANEL2 = -1"));
    // An empty record with an unscored row is consistent in itself, so the plain check passes and
    // reports an empty head.
    ASSERT_EQ(check(), 0) << err.str();
    EXPECT_NE(out.str().find("head 0:0000000000000000"), std::string::npos) << out.str();
    EXPECT_EQ(check({"check", "--head", printed}), 1);
    EXPECT_NE(err.str().find("fewer than the 12"), std::string::npos) << err.str();
    // A head that cannot be read gives exit code 2, which is distinct from 1, the code for a
    // mismatch.
    EXPECT_EQ(check({"check", "--head", "twelve"}), 2);
}

} // namespace
