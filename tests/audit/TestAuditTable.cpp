// The change record over a real meet file: what each change leaves, the chain and its check,
// Accept killed midway, and the upgrade of a version-1 file.
#include "data/AuditTable.h"
#include "data/DrawOrderTable.h"
#include "data/Schema.h"
#include "platform/velado/Transaction.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Matches the EVENT_ID 7 that seedEntry writes in its SQL.
constexpr int kEvent = 7;

// One entry at draw order 1 of the technical routine; scored when asked (three judges).
void seedEntry(CVelADOConnection& c, bool scored)
{
    // The name carries a diaeresis and a doubled quote (the SQL escape for O'Brien). Later lookups
    // give the name in another case, so matching must ignore case and cope with both.
    ASSERT_TRUE(
        c.Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, FNAME, LNAME) "
                  "VALUES (7, 0, 1, 'Zoë', 'O''Brien')"));
    if (scored) {
        // There is no WHERE clause: the table holds only the one seeded row. Panel 1 reads 8.0,
        // 8.5 and 9.0, with TECHNICAL 42.5.
        ASSERT_TRUE(c.Execute("UPDATE DRAW_ORDERS SET JUDGE1_PANEL1 = 8.0, JUDGE2_PANEL1 = 8.5, "
                              "JUDGE3_PANEL1 = 9.0, JUDGE1_PANEL2 = 7.0, JUDGE2_PANEL2 = 7.5, "
                              "JUDGE3_PANEL2 = 8.0, TECHNICAL = 42.5, ARTISTIC = 37.5"));
    }
}

// A record as one line: what|panel|judge|old|new|source|correction|reason.
std::string line(const audit::AuditRecord& r)
{
    // A record flattened to one string, so a whole expected list can be compared at once.
    return r.what + "|" + std::to_string(r.panel) + "|" + std::to_string(r.judge) + "|" +
           r.oldValue + "|" + r.newValue + "|" + r.source + "|" + std::to_string(r.correction) +
           "|" + r.reason;
}

// A whole Accept for three judges with the same mark. Indices 0–2 are panel 1's judges and 9–11
// panel 2's; the records below show index 9 as panel 2, judge 1.
data::RoutineScoreWrite acceptOf(double mark)
{
    data::RoutineScoreWrite w;
    w.judges = 3;
    for (size_t i : {0u, 1u, 2u, 9u, 10u, 11u})
        w.marks[i] = mark;
    // Each panel score is five times the mark: 8.0 gives 40.0 per panel. With the 0.5 time
    // penalty, the Accept total is 79.500.
    w.technical = w.artistic = 5 * mark;
    w.timePenalties = 0.5;
    return w;
}

struct ChangeCase
{
    const char* name;
    bool scored;
    // Makes the change on the connection. A non-zero result means it succeeded.
    std::function<int(CVelADOConnection&)> change;
    std::vector<std::string> records;
};

class ChangeRecords : public testing::TestWithParam<ChangeCase>
{
};

TEST_P(ChangeRecords, LeaveOneRecordPerChangedValue)
{
    TempDatabase db;
    seedEntry(db.conn(), GetParam().scored);
    ASSERT_TRUE(GetParam().change(db.conn())) << db.conn().GetLastError();
    std::vector<std::string> lines;
    // The name is looked up as "ZOË" / "o'brien", yet every record comes back with the stored
    // spelling "Zoë".
    for (const audit::AuditRecord& r :
         data::readAudit(db.conn(), kEvent, kTechRoutine, "ZOË", "o'brien")) {
        EXPECT_EQ(r.drawOrder, 1);
        EXPECT_EQ(r.firstName, "Zoë");
        EXPECT_FALSE(r.timeUtc.empty());
        lines.push_back(line(r));
    }
    EXPECT_EQ(lines, GetParam().records);
    // brokenAt 0 means no record in the chain failed its check.
    EXPECT_EQ(data::verifyAuditChain(db.conn()).brokenAt, 0);
}

int acceptWithSources(CVelADOConnection& c)
{
    data::RoutineScoreWrite w = acceptOf(8.0);
    // Mark 1 is panel 1, judge 2. It and mark 9 get named sources; the expected records show every
    // other mark as "typed at the desk".
    w.marks[1] = 8.5;
    w.markSources[1] = "console of judge 2";
    w.markSources[9] = "console of judge 1";
    const auto key = data::findRowKey(c, kEvent, kTechRoutine, 1);
    // Succeeds only if the row is found and the store reports Stored.
    return key && data::storeRoutineScore(c, *key, w) == data::StoreResult::Stored;
}

// On an unscored row, Accept records every mark with an empty old value and both panel scores from
// 0.000. It records each of the three penalties even when unchanged (0.0 to 0.0). Corrections
// record only the values they change, each with correction flag 1.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeRecords,
    testing::Values(
        ChangeCase{
            "AcceptRecordsEveryMarkWithItsSource",
            false,
            acceptWithSources,
            {"Mark|1|1||8.0|typed at the desk|0|", "Mark|1|2||8.5|console of judge 2|0|",
             "Mark|1|3||8.0|typed at the desk|0|", "Mark|2|1||8.0|console of judge 1|0|",
             "Mark|2|2||8.0|typed at the desk|0|", "Mark|2|3||8.0|typed at the desk|0|",
             "Panel score|1|0|0.000|40.000|the desk|0|", "Panel score|2|0|0.000|40.000|the desk|0|",
             "Technical penalty|0|0|0.0|0.0|the desk|0|", "Time penalty|0|0|0.0|0.5|the desk|0|",
             "Team penalty|0|0|0.0|0.0|the desk|0|", "Accept|0|0||79.500|the desk|0|"}},
        ChangeCase{"CorrectionRecordsOnlyTheMarksItChanges",
                   true,
                   [](CVelADOConnection& c) {
                       // Judge 1 unchanged, judge 2 corrected, judge 3 left empty (kept).
                       return data::correctPanel(c, kEvent, kTechRoutine, 1, 0, {8.0, 9.0, 0.0},
                                                 43.333,
                                                 {"Edit Score", "judge 2 keyed 8.5 by mistake"});
                   },
                   {"Mark|1|2|8.5|9.0|Edit Score|1|judge 2 keyed 8.5 by mistake",
                    "Panel score|1|0|42.500|43.333|Edit Score|1|judge 2 keyed 8.5 by mistake"}},
        ChangeCase{"PenaltiesOneByOne",
                   true,
                   [](CVelADOConnection& c) {
                       // Technical 1.5 and team 0.5 change, while the time penalty stays 0.0 and
                       // so leaves no record.
                       return data::setRowPenalties(c, kEvent, kTechRoutine, 1, 1.5, 0.0, 0.5);
                   },
                   {"Technical penalty|0|0|0.0|1.5|Edit Penalties|1|",
                    "Team penalty|0|0|0.0|0.5|Edit Penalties|1|"}},
        ChangeCase{"FiguresOfThePerson",
                   false,
                   [](CVelADOConnection& c) {
                       // The person is named by first name, last name and -1 in the third field.
                       // The last pair is the source and the reason, as the record shows.
                       return data::setPersonFigures(c, kEvent, {"Zoë", "O'Brien", -1}, 61.25,
                                                     {"Figures dialog", "late sheet"});
                   },
                   {"Figures score|0|0|0.000|61.250|Figures dialog|1|late sheet"}},
        ChangeCase{"TeamBonus",
                   true,
                   [](CVelADOConnection& c) {
                       return data::setTeamBonus(c, kEvent, kTechRoutine, 1, 0.75);
                   },
                   {"Team bonus|0|0|0.00|0.75|draw list|1|"}},
        ChangeCase{"AScoredEntryMovedDownTheDrawList",
                   true,
                   [](CVelADOConnection& c) {
                       // A second entry is added so the scored one can move down a place; the move
                       // records draw order 1 to 2.
                       return c.Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, "
                                        "DRAW_ORDER, FNAME, LNAME) VALUES (7, 0, 2, 'Al', 'B')") &&
                              data::moveDrawRec(c, kEvent, kTechRoutine, 1, +1) ==
                                  data::MoveResult::Moved;
                   },
                   {"Draw order|0|0|1|2|draw list|1|"}},
        ChangeCase{
            "AScoredEntryRemovedFromTheDrawList",
            true,
            [](CVelADOConnection& c) { return data::deleteDrawRec(c, kEvent, kTechRoutine, 1); },
            {"Draw order|0|0|1|removed|draw list|1|"}},
        ChangeCase{"AnEntryInsertedBeforeAScoredOne",
                   true,
                   [](CVelADOConnection& c) {
                       // Inserting at draw order 1 pushes the scored entry to 2. The shift is
                       // recorded against the scored entry as its own draw-order change.
                       tagDRAWREC r;
                       r.drawOrder = 1;
                       r.firstName = "Al";
                       r.lastName = "B";
                       return data::insertDrawRec(c, kEvent, kTechRoutine, r);
                   },
                   {"Draw order|0|0|1|2|draw list|1|"}},
        ChangeCase{"DrawNumberOfAScoredEntry",
                   true,
                   [](CVelADOConnection& c) {
                       return data::setDrawNumber(c, kEvent, kTechRoutine, 1, 12);
                   },
                   {"Draw number|0|0|0|12|Edit Draw Order|1|"}},
        ChangeCase{"DrawNumberOfAnEntryNotScoredIsNotRecorded",
                   false,
                   [](CVelADOConnection& c) {
                       // The same draw-number change on an unscored entry leaves no record.
                       return data::setDrawNumber(c, kEvent, kTechRoutine, 1, 12);
                   },
                   {}},
        ChangeCase{"ACorrectionThatChangesNothingRecordsNothing",
                   true,
                   [](CVelADOConnection& c) {
                       // Penalties set to the values they already hold record nothing.
                       return data::setRowPenalties(c, kEvent, kTechRoutine, 1, 0.0, 0.0, 0.0);
                   },
                   {}}),
    [](const testing::TestParamInfo<ChangeCase>& i) { return std::string(i.param.name); });

// Edit Names of an entry with records: they stay the entry's, with the rename among them; an
// entry without any leaves no record of a new name.
TEST(AuditTable, AnEntryKeepsItsRecordsThroughARename)
{
    // In both cases the entry ends up with a record (the penalty change), so both renames are
    // recorded too. After the two renames, the entry is looked up under its final name in another
    // case.
    for (const bool scored : {true, false}) {
        TempDatabase db;
        CVelADOConnection& c = db.conn();
        seedEntry(c, scored);
        ASSERT_TRUE(data::setRowPenalties(c, kEvent, kTechRoutine, 1, 1.5, 0.0, 0.0));
        ASSERT_TRUE(data::setPersonNames(c, kEvent, {"Zoë", "O'Brien", -1}, {"Zoe", "Bryan", -1}));
        ASSERT_TRUE(data::setPersonNames(c, kEvent, {"Zoe", "Bryan", -1}, {"Zoe", "Bryant", -1}));
        std::vector<std::string> lines;
        for (const audit::AuditRecord& r :
             data::readEntryAudit(c, kEvent, kTechRoutine, "zoe", "BRYANT"))
            lines.push_back(line(r));
        EXPECT_EQ(lines,
                  (std::vector<std::string>{"Technical penalty|0|0|0.0|1.5|Edit Penalties|1|",
                                            "Names|0|0|Zoë O'Brien|Zoe Bryan|Edit Names|1|",
                                            "Names|0|0|Zoe Bryan|Zoe Bryant|Edit Names|1|"}))
            << (scored ? "scored" : "corrected before Accept");
        EXPECT_EQ(data::verifyAuditChain(c).brokenAt, 0);
    }
    // An entry with no records at all: renaming it adds none.
    TempDatabase db;
    seedEntry(db.conn(), false);
    ASSERT_TRUE(
        data::setPersonNames(db.conn(), kEvent, {"Zoë", "O'Brien", -1}, {"Zoe", "Bryan", -1}));
    EXPECT_TRUE(data::readAllAudit(db.conn()).empty());
}

TEST(AuditTable, TheStationOnlyAppends)
{
    TempDatabase db;
    seedEntry(db.conn(), false);
    ASSERT_TRUE(acceptWithSources(db.conn()));
    // Counts the records before the refused writes, so the test can show none got through.
    const int before = db.scalar("SELECT count(*) FROM AUDIT_LOG");
    // The database's guards refuse both updating and deleting records.
    EXPECT_FALSE(db.conn().Execute("UPDATE AUDIT_LOG SET NEW_VALUE = '9.9'"));
    EXPECT_FALSE(db.conn().Execute("DELETE FROM AUDIT_LOG"));
    // Outside a change's transaction nothing is written.
    EXPECT_FALSE(data::appendAudit(db.conn(), kEvent, 0, tagDRAWREC{},
                                   {{"Mark", 1, 1, "", "8.0", "x"}}, 0, ""));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM AUDIT_LOG"), before);
}

// An edit made behind the station's back (the engine's own tool, its guard dropped) is found
// at the record it touched; a removed record breaks the one after it.
struct Tamper
{
    // A tampering case: its name, the SQL that edits the record, and the record the check must
    // name.
    const char* name;
    const char* sql;
    int brokenAt;
};
class ChainTamper : public testing::TestWithParam<Tamper>
{
};

TEST_P(ChainTamper, CheckNamesTheFirstRecordThatDoesNotFit)
{
    TempDatabase db;
    seedEntry(db.conn(), false);
    ASSERT_TRUE(acceptWithSources(db.conn()));
    // Accept left 12 records, and correcting one mark of panel 2 adds 2 more (the mark and the
    // panel score), hence 14.
    ASSERT_TRUE(data::correctPanel(db.conn(), kEvent, kTechRoutine, 1, 1, {9.0}, 41.0));
    const data::ChainCheck sound = data::verifyAuditChain(db.conn());
    ASSERT_EQ(sound.brokenAt, 0);
    ASSERT_EQ(sound.records, 14);
    // Both guards must be dropped so the tampering SQL can run at all.
    ASSERT_TRUE(db.conn().Execute("DROP TRIGGER AUDIT_LOG_NO_UPDATE") &&
                db.conn().Execute("DROP TRIGGER AUDIT_LOG_NO_DELETE") &&
                db.conn().Execute(GetParam().sql));
    const data::ChainCheck check = data::verifyAuditChain(db.conn());
    EXPECT_EQ(check.brokenAt, GetParam().brokenAt);
    EXPECT_NE(data::chainVerdict(check).find("record broken at record " +
                                             std::to_string(GetParam().brokenAt)),
              std::string::npos);
}

// Editing a value or a reason breaks at that very record. Deleting record 5 breaks at 6, whose
// link no longer fits the record before it. Setting record 4's previous hash to its own hash
// breaks at 4.
INSTANTIATE_TEST_SUITE_P(
    Edits, ChainTamper,
    testing::Values(Tamper{"NewValue", "UPDATE AUDIT_LOG SET NEW_VALUE = '9.5' WHERE RECORD_ID = 2",
                           2},
                    Tamper{"Reason", "UPDATE AUDIT_LOG SET REASON = 'x' WHERE RECORD_ID = 13", 13},
                    Tamper{"Removed", "DELETE FROM AUDIT_LOG WHERE RECORD_ID = 5", 6},
                    Tamper{"RehashedButUnchained",
                           "UPDATE AUDIT_LOG SET PREV_HASH = HASH WHERE RECORD_ID = 4", 4}),
    [](const testing::TestParamInfo<Tamper>& i) { return std::string(i.param.name); });

// Accept killed at any instant: the row and its records land together or not at all.
TEST(AuditTable, AcceptKilledMidwayNeverLeavesAChangeWithoutItsRecord)
{
    TempDatabase db;
    seedEntry(db.conn(), false);
    // A fixed seed, so each run kills the child after the same series of delays (20 to 80 ms).
    std::mt19937 random(11);
    int accepted = 0;
    for (int round = 0; round < 6; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CVelADOConnection c;
            // The child leaves with _exit, so it does not run the test framework's exit handling a
            // second time.
            if (!c.ConnectMSAccess(db.path(), 0, ""))
                ::_exit(1);
            const auto key = data::findRowKey(c, kEvent, kTechRoutine, 1);
            if (!key)
                ::_exit(1);
            // The child stores Accepts forever, with marks 7.0 and 9.0 in turn; only the parent's
            // SIGKILL stops it.
            for (int i = 0;; ++i)
                data::storeRoutineScore(c, *key, acceptOf(i % 2 ? 9.0 : 7.0));
        }
        ::usleep(20'000 + random() % 60'000);
        ::kill(child, SIGKILL);
        // Reaps the killed child before the parent reopens the file.
        int status = 0;
        ::waitpid(child, &status, 0);
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(db.path(), 0, ""));
        tagDRAWREC row = data::readDrawOrders(c, kEvent, kTechRoutine).at(0);
        const std::vector<audit::AuditRecord> records = data::readAudit(c, kEvent, kTechRoutine);
        // Each Accept writes 12 records, so any other count would mean a partial Accept got in.
        ASSERT_EQ(records.size() % 12, 0u) << round; // whole Accepts only
        const data::ChainCheck check = data::verifyAuditChain(c);
        EXPECT_EQ(check.brokenAt, 0) << round;
        // Killed before its first Accept finished: the row still reads -1 for the mark.
        if (records.empty()) {
            EXPECT_EQ(row.judge(0, 1), -1.0);
            continue;
        }
        ++accepted;
        // The last Accept's records describe the row as it is.
        EXPECT_EQ(records.back().what, "Accept");
        // The last Accept's total equals the row's scores less the 0.5 time penalty; with mark 9.0
        // that is 45 + 45 − 0.5 = 89.5.
        EXPECT_EQ(records.back().newValue, data::auditScore(row.technical + row.artistic - 0.5));
        // The first of the last 12 records is panel 1, judge 1's mark, which must equal the mark
        // in the row.
        EXPECT_EQ(records[records.size() - 12].newValue, data::auditMark(row.judge(0, 1)));
    }
    EXPECT_GT(accepted, 0); // the child did store before it was killed
}

TEST(AuditTable, UpgradeOfTheFileBeforeTheRecordKeepsEveryRowAndAddsTheRecord)
{
    constexpr int kBefore = 2; // the last version without AUDIT_LOG
    TempFolder folder;
    const std::string path = folder.path() + "/Sorv.db";
    {
        CVelADOConnection c;
        // ensureSchema builds the current schema. Dropping AUDIT_LOG and setting user_version to 2
        // then makes the file look like one from before the record.
        ASSERT_TRUE(c.ConnectMSAccess(path, 0, "") && data::ensureSchema(c));
        // The file as the station before the record left it.
        ASSERT_TRUE(c.Execute("DROP TABLE AUDIT_LOG") &&
                    c.Execute("PRAGMA user_version = " + std::to_string(kBefore)));
        seedEntry(c, true);
        ASSERT_TRUE(c.Execute("INSERT INTO EVENTS (EVENT_TITLE) VALUES ('Solo 13-15')"));
    }
    CVelADOConnection c;
    data::SchemaReport report;
    // Reopened, ensureSchema upgrades the file and reports the version it came from and the backup
    // it made.
    ASSERT_TRUE(c.ConnectMSAccess(path, 0, "") && data::ensureSchema(c, &report))
        << c.GetLastError();
    EXPECT_EQ(report.upgradedFrom, kBefore);
    ASSERT_TRUE(std::filesystem::exists(report.backupPath));
    int n = 0;
    ASSERT_TRUE(c.QueryInt("PRAGMA user_version", n));
    EXPECT_EQ(n, data::kSchemaVersion);
    const std::vector<tagDRAWREC> rows = data::readDrawOrders(c, kEvent, kTechRoutine);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].lastName, "O'Brien");
    EXPECT_EQ(rows[0].judge(0, 2), 8.5);
    EXPECT_EQ(rows[0].artistic, 37.5);
    ASSERT_TRUE(c.QueryInt("SELECT count(*) FROM EVENTS", n));
    EXPECT_EQ(n, 1);
    // The values scored before the record existed are recorded once, so the record gives them.
    for (const audit::AuditRecord& r : data::readAllAudit(c))
        EXPECT_EQ(r.source, "upgrade");
    // After the upgrade, the record and the stored scores agree.
    EXPECT_TRUE(data::checkRecord(c).mismatches.empty());
    EXPECT_TRUE(data::checkMeetFile(c)) << c.GetLastError();
    // The copy beside it is the file as it was, which a restore still accepts.
    CVelADOConnection copy;
    ASSERT_TRUE(copy.ConnectMSAccess(report.backupPath, 0, ""));
    ASSERT_TRUE(copy.QueryInt("PRAGMA user_version", n));
    EXPECT_EQ(n, kBefore);
    ASSERT_TRUE(copy.QueryInt("SELECT count(*) FROM DRAW_ORDERS", n));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(data::checkMeetFile(copy)) << copy.GetLastError();
}

} // namespace

// The verdict in another language, for a window or a page in it: each case its own words with
// the numbers and the fault put in; English by default, as the command line prints it.
TEST(ChainVerdictWords, EachVerdictInTheWordsLanguage)
{
    // Every lookup must carry the context "record". Each translation below puts its values in an
    // order of its own.
    const i18n::Words words("xx", [](const char* context, const char* source) -> std::string {
        EXPECT_STREQ(context, "record");
        const std::string s = source;
        if (s == "record unreadable")
            return "illisible";
        if (s == "record broken at record %1 (%2)")
            return "(%2) rompu en %1";
        if (s == "record does not match the stored scores (%1 value)")
            return "une valeur : %1";
        if (s == "record does not match the stored scores (%1 values)")
            return "valeurs : %1";
        return {}; // "record verified" has no translation here: it stays English
    });
    struct Case
    {
        data::ChainCheck check;
        std::string english;
        std::string other;
    };
    data::ChainCheck unreadable;
    unreadable.readable = false;
    data::ChainCheck broken;
    broken.brokenAt = 7;
    // The fault text carries a percent sign, which must come out as written and not be taken for a
    // mark.
    broken.problem = "hash 100% wrong";
    data::ChainCheck one;
    // The number of mismatches picks the line: one mismatch takes the singular line, three the
    // plural.
    one.mismatches.resize(1);
    data::ChainCheck three;
    three.mismatches.resize(3);
    const Case cases[] = {
        {unreadable, "record unreadable", "illisible"},
        {broken, "record broken at record 7 (hash 100% wrong)", "(hash 100% wrong) rompu en 7"},
        {one, "record does not match the stored scores (1 value)", "une valeur : 1"},
        {three, "record does not match the stored scores (3 values)", "valeurs : 3"},
        {data::ChainCheck{}, "record verified", "record verified"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(data::chainVerdict(c.check), c.english);
        EXPECT_EQ(data::chainVerdict(c.check, words), c.other);
    }
}
