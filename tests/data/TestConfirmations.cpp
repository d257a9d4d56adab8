// The referee's confirmation of a routine's results and the meet's details, in a real meet file:
// a confirmation is kept and recorded; every later change of the routine's results withdraws it
// in the change's own transaction, and a change that leaves the results alone does not; the
// upgrade from version 5 keeps the meet and adds both.
#include "data/AuditTable.h"
#include "data/ConfirmationTable.h"
#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "data/MeetTable.h"
#include "data/Schema.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/Transaction.h"
#include "support/TempDatabase.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Sets up one event whose two routines each hold two entrants with draw numbers 1 and 2, the same
// affiliation and the first age group. The second age group exists so a case can move an entrant
// into it.
class Confirmations : public testing::Test
{
protected:
    void SetUp() override
    {
        tagEventSetup s;
        s.title = "Solo 13-15";
        s.techPct = s.freePct = 50;
        s.tech.judges = s.free.judges = 5;
        s.ageGroups[0] = "13-15";
        s.ageGroups[1] = "16-18";
        // createEvent fills eventId. If it fails, the ASSERT stops the test before anything uses
        // the -1.
        ASSERT_TRUE(data::createEvent(c(), s, eventId));
        for (const int routine : {kTechRoutine, kFreeRoutine})
            for (int n = 1; n <= 2; ++n) {
                tagDRAWREC r;
                // Draw order and draw number are both n, so row 1 and draw number 1 mean the same
                // entrant.
                r.drawOrder = r.drawNumber = n;
                r.firstName = n == 1 ? "Ann" : "Bea";
                r.lastName = "Lee";
                r.affilId = 1;
                r.ageGroup = "13-15";
                ASSERT_TRUE(data::insertDrawRec(c(), eventId, routine, r));
            }
    }

    CVelADOConnection& c() { return db.conn(); }
    // True when a confirmation is stored for the routine, whoever gave it.
    bool confirmed(int routine)
    {
        return data::readConfirmation(c(), eventId, routine).has_value();
    }
    // Narrows the whole audit log to confirmation records. The records are moved out of the vector
    // readAllAudit returned, which lives until the loop ends.
    std::vector<audit::AuditRecord> confirmationRecords()
    {
        std::vector<audit::AuditRecord> out;
        for (audit::AuditRecord& r : data::readAllAudit(c()))
            if (audit::isConfirmationRecord(r))
                out.push_back(std::move(r));
        return out;
    }

    TempDatabase db;
    int eventId = -1;
};

// The referee is given with surrounding spaces and must be stored trimmed. The number is stored as
// a UTC time in text. Only the free routine is confirmed.
TEST_F(Confirmations, AreKeptWithTheRefereeAndRecordedWithoutDisturbingTheReplay)
{
    ASSERT_TRUE(data::confirmResults(c(), eventId, kFreeRoutine, "  Jane Roe ", 1781366520));
    EXPECT_FALSE(confirmed(kTechRoutine));
    const std::optional<data::Confirmation> k = data::readConfirmation(c(), eventId, kFreeRoutine);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->referee, "Jane Roe");
    EXPECT_EQ(k->timeUtc, "2026-06-13 16:02:00");
    // A single confirmation record is expected. The confirmation's recordId must point at that
    // record.
    const std::vector<audit::AuditRecord> records = confirmationRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].what, audit::kResultsConfirmed);
    EXPECT_EQ(records[0].newValue, "Jane Roe");
    EXPECT_EQ(records[0].routine, kFreeRoutine);
    EXPECT_EQ(k->recordId, records[0].recordId);
    // The record still proves every stored score.
    const data::ChainCheck check = data::checkRecord(c());
    EXPECT_EQ(check.brokenAt, 0);
    EXPECT_TRUE(check.mismatches.empty());
    EXPECT_EQ(data::chainVerdict(check), "record verified");
}

// A referee of only spaces trims to empty and is refused. The last check passes when the audit log
// is empty or holds no confirmation records.
TEST_F(Confirmations, WithoutARefereeNothingIsConfirmed)
{
    EXPECT_FALSE(data::confirmResults(c(), eventId, kTechRoutine, "   "));
    EXPECT_FALSE(confirmed(kTechRoutine));
    EXPECT_TRUE(data::readAllAudit(c()).empty() || confirmationRecords().empty());
}

// A change of the event and what it does to the confirmations of both routines.
struct ChangeCase
{
    const char* name;
    // Returns nonzero on success, which the test reads as a bool.
    std::function<int(CVelADOConnection&, int eventId)> change;
    // techWithdrawn and freeWithdrawn tell whether that routine's confirmation must be gone after
    // the change.
    bool techWithdrawn;
    bool freeWithdrawn;
    const char* source;                                          // recorded with the withdrawal
    std::function<int(CVelADOConnection&, int eventId)> prepare; // before the confirmations
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ResultChange : public Confirmations, public testing::WithParamInterface<ChangeCase>
{
};

// prepare runs before the confirmations, so the scores it writes cannot withdraw anything. Then
// both routines are confirmed and the change under test runs.
TEST_P(ResultChange, WithdrawsOnlyTheConfirmationsOfResultsItChanged)
{
    if (GetParam().prepare) {
        ASSERT_TRUE(GetParam().prepare(c(), eventId));
    }
    ASSERT_TRUE(data::confirmResults(c(), eventId, kTechRoutine, "Jane Roe"));
    ASSERT_TRUE(data::confirmResults(c(), eventId, kFreeRoutine, "Jane Roe"));
    ASSERT_TRUE(GetParam().change(c(), eventId)) << c().GetLastError();
    EXPECT_EQ(confirmed(kTechRoutine), !GetParam().techWithdrawn);
    EXPECT_EQ(confirmed(kFreeRoutine), !GetParam().freeWithdrawn);
    std::vector<audit::AuditRecord> withdrawn;
    for (const audit::AuditRecord& r : confirmationRecords())
        if (r.what == audit::kConfirmationWithdrawn)
            withdrawn.push_back(r);
    // The first bool is cast so the sum is a size_t. Both true expects 2 withdrawal records, one
    // true expects 1.
    ASSERT_EQ(withdrawn.size(),
              static_cast<size_t>(GetParam().techWithdrawn) + GetParam().freeWithdrawn);
    // Each withdrawal carries the withdrawn referee as its old value and the change's source.
    for (const audit::AuditRecord& r : withdrawn) {
        EXPECT_EQ(r.oldValue, "Jane Roe");
        EXPECT_EQ(r.source, GetParam().source);
    }
    EXPECT_TRUE(data::checkRecord(c()).mismatches.empty());
}

// Results changed in one routine withdraw only that routine's confirmation. Figures and a new age
// group touch both routines. Setting the same age group again, a new draw number, or a move with
// scores already in place withdraws nothing.
INSTANTIATE_TEST_SUITE_P(
    Changes, ResultChange,
    testing::Values(
        ChangeCase{"PenaltyCorrection",
                   [](CVelADOConnection& c, int id) {
                       return data::setRowPenalties(c, id, kFreeRoutine, 1, 0.0, 1.0, 0.0,
                                                    {"Edit Penalties", "late start"});
                   },
                   false,
                   true,
                   "Edit Penalties",
                   {}},
        ChangeCase{"MarkCorrection",
                   [](CVelADOConnection& c, int id) {
                       // Every mark slot except index 2 holds -1.0. Index 2 gets 7.5.
                       std::array<double, kMaxJudges> marks{};
                       marks.fill(-1.0);
                       marks[2] = 7.5;
                       return data::correctPanel(c, id, kTechRoutine, 2, 0, marks, 0.0);
                   },
                   true,
                   false,
                   "Edit Score",
                   {}},
        ChangeCase{"FiguresOfBothRoutines",
                   [](CVelADOConnection& c, int id) {
                       return data::setPersonFigures(c, id, {"Ann", "Lee", 1}, 61.5);
                   },
                   true,
                   true,
                   "Figures dialog",
                   {}},
        ChangeCase{"AgeGroup",
                   [](CVelADOConnection& c, int id) {
                       return data::setPersonAgeGroup(c, id, {"Bea", "Lee", 1}, "16-18");
                   },
                   true,
                   true,
                   "Edit Age Group",
                   {}},
        ChangeCase{"SameAgeGroupAgain",
                   [](CVelADOConnection& c, int id) {
                       return data::setPersonAgeGroup(c, id, {"Bea", "Lee", 1}, "13-15");
                   },
                   false,
                   false,
                   "",
                   {}},
        ChangeCase{"TeamBonus",
                   [](CVelADOConnection& c, int id) {
                       return data::setTeamBonus(c, id, kTechRoutine, 1, 0.5);
                   },
                   true,
                   false,
                   "draw list",
                   {}},
        ChangeCase{"DrawNumber",
                   [](CVelADOConnection& c, int id) {
                       return data::setDrawNumber(c, id, kFreeRoutine, 1, 9);
                   },
                   false,
                   false,
                   "",
                   {}},
        ChangeCase{"MoveOfAScoredEntry",
                   [](CVelADOConnection& c, int id) {
                       // moveDrawRec reports a MoveResult, so the case succeeds only when the
                       // entry actually moved.
                       return data::moveDrawRec(c, id, kTechRoutine, 1, +1) ==
                              data::MoveResult::Moved;
                   },
                   false, false, "",
                   [](CVelADOConnection& c, int id) {
                       return data::setRowPenalties(c, id, kTechRoutine, 1, 1.0, 0, 0);
                   }},
        ChangeCase{"RemovalOfAScoredEntry",
                   [](CVelADOConnection& c, int id) {
                       return data::deleteDrawRec(c, id, kTechRoutine, 1);
                   },
                   true, false, "draw list",
                   [](CVelADOConnection& c, int id) {
                       return data::setRowPenalties(c, id, kTechRoutine, 1, 1.0, 0, 0);
                   }},
        ChangeCase{"AcceptedScore",
                   [](CVelADOConnection& c, int id) {
                       // findRowKey may find no row, so row is tested before it is dereferenced.
                       const auto row = data::findRowKey(c, id, kTechRoutine, 2);
                       data::RoutineScoreWrite w;
                       w.judges = 5;
                       w.marks.fill(-1.0);
                       // Slots 0 to 4 and 9 to 13 get 8.0, and every other slot keeps -1.0.
                       for (int j = 0; j < 5; ++j)
                           w.marks[static_cast<size_t>(j)] = w.marks[9 + static_cast<size_t>(j)] =
                               8.0;
                       w.technical = w.artistic = 40.0;
                       return row &&
                              data::storeRoutineScore(c, *row, w) == data::StoreResult::Stored;
                   },
                   true,
                   false,
                   "typed at the desk",
                   {}},
        ChangeCase{"RenameOfAScoredEntry",
                   [](CVelADOConnection& c, int id) {
                       // The prepare step scores this entrant only in the free routine, so the
                       // rename withdraws only the free confirmation.
                       return data::setPersonNames(c, id, {"Bea", "Lee", 1}, {"Bea", "Lea", 1});
                   },
                   false, true, "Edit Names",
                   [](CVelADOConnection& c, int id) {
                       return data::setTeamBonus(c, id, kFreeRoutine, 2, 0.25);
                   }}),
    [](const testing::TestParamInfo<ChangeCase>& i) { return std::string(i.param.name); });

// The Transaction is never committed, so leaving the block is expected to roll it back. Inside the
// block the same connection already sees the confirmation withdrawn.
TEST_F(Confirmations, AChangeThatFailsLeavesTheConfirmationStanding)
{
    ASSERT_TRUE(data::confirmResults(c(), eventId, kTechRoutine, "Jane Roe"));
    {
        // The correction's transaction rolls back: its withdrawal goes with it.
        velado::Transaction t(c());
        ASSERT_TRUE(data::setRowPenalties(c(), eventId, kTechRoutine, 1, 1.0, 0.0, 0.0));
        EXPECT_FALSE(confirmed(kTechRoutine));
    }
    EXPECT_TRUE(confirmed(kTechRoutine));
}

// Details and identity share one MEET row. Writing the identity after the details must keep the
// details, and the table must still hold a single row.
TEST(MeetDetails, AreStoredBesideTheIdentityWhichKeepsThem)
{
    TempDatabase db;
    MeetDetails d;
    d.name = "Nordic Age Group Championships";
    d.venue = "Velmora Aquatic Centre";
    d.firstDay = "2026-06-13";
    d.lastDay = "2026-06-14";
    ASSERT_TRUE(data::writeMeetDetails(db.conn(), d));
    data::MeetIdentity identity = data::readMeetIdentity(db.conn());
    identity.exactFromRecord = 7;
    ASSERT_TRUE(data::writeMeetIdentity(db.conn(), identity));
    EXPECT_EQ(data::readMeetDetails(db.conn()), d);
    EXPECT_EQ(data::readMeetIdentity(db.conn()).exactFromRecord, 7);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM MEET"), 1);
}

// Builds the current schema first, then rewinds it. The inner block closes the first connection
// before the file is opened again.
TEST(MeetUpgrade, FromVersionFiveKeepsTheMeetAndAddsDetailsAndConfirmations)
{
    TempFolder folder;
    const std::string path = folder.path() + "/Sorv.db";
    std::string meetId;
    {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(path, 0, ""));
        ASSERT_TRUE(data::ensureSchema(c));
        meetId = data::readMeetIdentity(c).meetId;
        // The file as version 5 left it.
        ASSERT_TRUE(c.Execute("DROP TABLE CONFIRMATIONS"));
        for (const char* column : {"MEET_NAME", "VENUE", "FIRST_DAY", "LAST_DAY"})
            ASSERT_TRUE(c.Execute(std::string("ALTER TABLE MEET DROP COLUMN ") + column));
        ASSERT_TRUE(c.Execute("PRAGMA user_version = 5"));
    }
    CVelADOConnection c;
    ASSERT_TRUE(c.ConnectMSAccess(path, 0, ""));
    data::SchemaReport report;
    // ensureSchema must report an upgrade from 5 and a backup path. It must keep the meet id and
    // add empty details and an empty confirmation table.
    ASSERT_TRUE(data::ensureSchema(c, &report)) << c.GetLastError();
    EXPECT_EQ(report.upgradedFrom, 5);
    EXPECT_FALSE(report.backupPath.empty());
    EXPECT_EQ(data::readMeetIdentity(c).meetId, meetId);
    EXPECT_TRUE(data::readMeetDetails(c).empty());
    EXPECT_TRUE(data::readAllConfirmations(c).empty());
    EXPECT_TRUE(data::checkMeetFile(c)) << c.GetLastError();
    MeetDetails d;
    d.name = "Spring Meet";
    // Writing details and a confirmation after the upgrade shows that the added column and table
    // can be used.
    EXPECT_TRUE(data::writeMeetDetails(c, d));
    EXPECT_TRUE(data::confirmResults(c, 1, kTechRoutine, "Jane Roe"));
}

} // namespace
