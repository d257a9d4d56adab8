// Entries files against a real meet file: what each line does, the one-transaction write, and
// importing the same file twice.
#include "ImportTestSupport.h"
#include "data/AuditTable.h"
#include "data/RosterTable.h"
#include "interchange/EntryImport.h"
#include "support/TableName.h"

using namespace interchange;

namespace {

const std::string kHeader = "event,routine,last_name,first_name,team,age_group,birth_year,"
                            "draw_number,team_bonus\n";

// outcomes hold one expected Outcome per line; detail is searched for in the last line's detail,
// and an empty one matches any.
struct ImportCase
{
    std::string name;
    std::string lines;             // under kHeader, from line 2
    std::vector<Outcome> outcomes; // one per line
    std::string detail;            // a piece of the last line's detail
};

class ImportPlanTest : public testing::TestWithParam<ImportCase>
{
};

// Each case gets its own database with the small meet, so its lines are judged against Ann Lee's
// technical entry, the two events and the Orcas.
TEST_P(ImportPlanTest, LineOutcomes)
{
    TempDatabase db;
    makeSmallMeet(db.conn());
    const ImportCase& c = GetParam();
    const ImportPlan plan = planImport(db.conn(), readEntryLines(kHeader + c.lines));
    ASSERT_TRUE(plan.fileError.empty()) << plan.fileError;
    ASSERT_EQ(plan.lines.size(), c.outcomes.size());
    for (size_t i = 0; i < c.outcomes.size(); ++i) {
        EXPECT_EQ(plan.lines[i].line, static_cast<int>(i) + 2);
        // Outcomes are compared through outcomeText, so a failure prints readable names along with
        // the line's own detail.
        EXPECT_EQ(outcomeText(plan.lines[i].outcome), outcomeText(c.outcomes[i]))
            << "line " << i + 2 << ": " << plan.lines[i].detail;
    }
    EXPECT_NE(plan.lines.back().detail.find(c.detail), std::string::npos)
        << plan.lines.back().detail;
}

using O = Outcome;
// Event, routine, names and team match in any letter case, and "both" adds only the routine the
// swimmer lacks. The same name under another team is a new entry, and an empty team matches
// "Unattached". Draw numbers are checked per routine: Ann's 4 blocks the technical but not the
// free, and "both" clashes with an earlier free line's 3. A bad line leaves the next one planned.
INSTANTIATE_TEST_SUITE_P(
    Import, ImportPlanTest,
    testing::Values(
        ImportCase{"NewEntry", "Solo 13-15,both,Kim,Jo,Orcas,13-15,,,\n", {O::Add}, ""},
        ImportCase{"ExistingEntryAnyLetterCase",
                   "solo 13-15,TECHNICAL,LEE,ann,ORCAS,,,,\n",
                   {O::Exists},
                   "technical already in the meet"},
        ImportCase{"ExistingTechnicalAddsFree",
                   "Solo 13-15,both,Lee,Ann,Orcas,,,,\n",
                   {O::Add},
                   "technical already in the meet"},
        ImportCase{"SameNameOtherTeamIsNew",
                   "Solo 13-15,technical,Lee,Ann,Dolphins,,,,\n",
                   {O::Add},
                   "new team \"Dolphins\""},
        ImportCase{"UnknownEvent",
                   "Duet Open,both,Kim,Jo,Orcas,,,,\n",
                   {O::Refused},
                   "\"Duet Open\" is not in the meet"},
        ImportCase{"AgeGroupNotTheEvents",
                   "Solo 13-15,free,Kim,Jo,Orcas,19+,,,\n",
                   {O::Refused},
                   "not one of the event's (12 & Under, 13-15, 16-18)"},
        ImportCase{"BirthYearWithoutFittingGroup",
                   "Solo 13-15,free,Kim,Jo,Orcas,,1990,,\n",
                   {O::Refused},
                   "fits the birth year 1990"},
        ImportCase{"AgeGroupDiffersFromOtherRoutine",
                   "Solo 13-15,free,Lee,Ann,Orcas,12 & Under,,,\n",
                   {O::Refused},
                   "differs from the entry's \"13-15\""},
        ImportCase{"TeamBonusOnSolo",
                   "Solo 13-15,free,Kim,Jo,Orcas,,,,0.5\n",
                   {O::Refused},
                   "not a Team event"},
        ImportCase{"SameLineTwice",
                   "Solo 13-15,free,Kim,Jo,Orcas,,,,\nSolo 13-15,free,KIM,Jo,orcas,,,,\n",
                   {O::Add, O::Exists},
                   "already in line 2"},
        ImportCase{"EmptyTeamIsUnattached",
                   "Solo 13-15,free,Kim,Jo,,,,,\nSolo 13-15,free,Kim,Jo,Unattached,,,,\n",
                   {O::Add, O::Exists},
                   "already in line 2"},
        ImportCase{"MemberLines",
                   "Team Open,member,Kim,Jo,Orcas,,,,\nTeam Open,member,Kim,Jo,Orcas,,,,\n",
                   {O::Add, O::Exists},
                   "already in line 2"},
        ImportCase{"DrawNumberOfAnEarlierLine",
                   "Solo 13-15,free,Kim,Jo,Orcas,,,3,\nSolo 13-15,both,Ray,Al,Orcas,,,3,\n",
                   {O::Add, O::Refused},
                   "the draw number 3 is Jo Kim's in line 2, in the free routine"},
        ImportCase{"DrawNumberHeldInTheMeet",
                   "Solo 13-15,technical,Kim,Jo,Orcas,,,4,\n",
                   {O::Refused},
                   "the draw number 4 is Ann Lee's in the meet, in the technical routine"},
        ImportCase{
            "SameDrawNumberInTheOtherRoutine", "Solo 13-15,free,Kim,Jo,Orcas,,,4,\n", {O::Add}, ""},
        ImportCase{"BadLineAmongGood",
                   "Solo 13-15,free,Kim,Jo,Orcas,,,x,\nSolo 13-15,free,Ray,Al,Orcas,,,,\n",
                   {O::Refused, O::Add},
                   ""}),
    TableName());

// Row count of one of the meet's tables, through the database's scalar query.
int count(TempDatabase& db, const std::string& table)
{
    return db.scalar("SELECT COUNT(*) FROM " + table);
}

// The first import adds Kim in both routines under the new team Dolphins, Ann's free routine, Team
// A and Kim as a team member; importing the same file again must change nothing.
TEST(EntryImport, WritesThePlanAndReimportAddsNothing)
{
    TempDatabase db;
    const SmallMeet m = makeSmallMeet(db.conn());
    const std::string file = kHeader + "Solo 13-15,both,Kim,Jo,Dolphins,,2012,,\n"
                                       "Solo 13-15,both,Lee,Ann,Orcas,,,,\n"
                                       "Team Open,free,Orcas,Team A,Orcas,,,,0.75\n"
                                       "Team Open,member,Kim,Jo,Orcas,,,,\n";
    std::string error;
    const ImportPlan first = importEntries(db.conn(), readEntryLines(file), error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(first.newEntries, 4);
    EXPECT_EQ(first.newTeams, 1);

    const auto tech = data::readDrawOrders(db.conn(), m.soloId, kTechRoutine);
    ASSERT_EQ(tech.size(), 2u);
    EXPECT_EQ(tech[1].lastName, "Kim");
    // Kim follows Ann: draw order 2, and draw number 5, the next after the meet's highest, 4,
    // since her line gives none.
    EXPECT_EQ(tech[1].drawOrder, 2);
    EXPECT_EQ(tech[1].drawNumber, 5); // after Ann's 4
    // Kim's line gives no age group but the birth year 2012, and the row gets 13-15, the solo's
    // group that fits it.
    EXPECT_EQ(tech[1].ageGroup, "13-15");
    const auto free = data::readDrawOrders(db.conn(), m.soloId, kFreeRoutine);
    ASSERT_EQ(free.size(), 2u);
    EXPECT_EQ(free[1].lastName, "Lee");
    // Ann's free row takes the age group of her technical row, since her line gives none.
    EXPECT_EQ(free[1].ageGroup, "13-15"); // from her technical row
    EXPECT_EQ(free[1].affilId, m.orcasId);
    const int dolphins = data::findAffiliation(db.conn(), "Dolphins");
    // Kim's free row comes first and points at the Dolphins affiliation the import created.
    EXPECT_EQ(free[0].affilId, dolphins);
    const auto team = data::readDrawOrders(db.conn(), m.teamId, kFreeRoutine);
    ASSERT_EQ(team.size(), 1u);
    EXPECT_EQ(team[0].teamBonus, 0.75);
    // The member line puts Kim of the Orcas on the team roster, apart from her solo roster place
    // under Dolphins.
    EXPECT_TRUE(data::rosterHas(db.conn(), kTeam, "Kim", "Jo", m.orcasId));
    EXPECT_TRUE(data::rosterHas(db.conn(), kSolo, "Kim", "Jo", dolphins));

    // Counts taken before the second import; equal counts after it show the rerun added no row,
    // swimmer or team.
    const int rows = count(db, "DRAW_ORDERS");
    const int swimmers = count(db, "ROSTERS");
    const int teams = count(db, "AFFILIATIONS");
    const ImportPlan again = importEntries(db.conn(), readEntryLines(file), error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(again.changes(), 0);
    EXPECT_EQ(count(db, "DRAW_ORDERS"), rows);
    EXPECT_EQ(count(db, "ROSTERS"), swimmers);
    EXPECT_EQ(count(db, "AFFILIATIONS"), teams);
}

// An event of one age group gives it to the entries a file gives none; an event of several
// leaves them in the open age group.
TEST(EntryImport, TheOnlyAgeGroupIsGiven)
{
    // Only slot 2 of the duet's age groups is set. The plan line carries 13-15 for the duet line
    // and leaves Ray's solo line empty, and both duet rows are written with it.
    TempDatabase db;
    const SmallMeet m = makeSmallMeet(db.conn());
    tagEventSetup duet;
    duet.title = "Duet 13-15";
    duet.eventType = kDuet;
    duet.techPct = duet.freePct = 50;
    duet.ageGroups[2] = "13-15";
    int duetId = -1;
    ASSERT_TRUE(data::createEvent(db.conn(), duet, duetId));
    std::string error;
    const ImportPlan plan = importEntries(db.conn(),
                                          readEntryLines(kHeader + "Duet 13-15,both,Kim,Jo,,,,,\n"
                                                                   "Solo 13-15,free,Ray,Al,,,,,\n"),
                                          error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(plan.lines.size(), 2u);
    EXPECT_EQ(plan.lines[0].ageGroup, "13-15");
    EXPECT_EQ(plan.lines[1].ageGroup, "");
    for (const int routine : {kTechRoutine, kFreeRoutine}) {
        const auto rows = data::readDrawOrders(db.conn(), duetId, routine);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].ageGroup, "13-15");
    }
    // Ray's row is the solo's first free-routine row, since Ann swims the technical routine only.
    EXPECT_EQ(data::readDrawOrders(db.conn(), m.soloId, kFreeRoutine).at(0).ageGroup, "");
}

// Scored values an entry starts with (a figures score, a team bonus, from the file or taken from
// its other routine) are recorded as the import's, in its transaction; an entry without them
// leaves none.
TEST(EntryImport, ScoredValuesOfTheFileAreRecordedAsTheImports)
{
    // An event with a figures share, so the file's figures column is read for it.
    TempDatabase db;
    const SmallMeet m = makeSmallMeet(db.conn());
    tagEventSetup figures;
    figures.title = "Figures Solo";
    figures.eventType = kSolo;
    figures.figuresPct = 20;
    figures.techPct = figures.freePct = 40;
    figures.tech.judges = figures.free.judges = 5;
    int figuresId = -1;
    ASSERT_TRUE(data::createEvent(db.conn(), figures, figuresId));
    const std::string file = "event,routine,last_name,first_name,team,team_bonus,figures\n"
                             "Figures Solo,technical,Kim,Jo,Orcas,,82.5\n"
                             "Figures Solo,free,Kim,Jo,Orcas,,90\n"
                             "Figures Solo,both,Li,Mo,Orcas,,\n"
                             "Team Open,free,Orcas,Team A,Orcas,0.75,\n";
    std::string error;
    // Jo's free line gives 90, yet both routines record 82.500, the value stored from her
    // technical line. Li gives no score and leaves no record. The team bonus is recorded with an
    // empty old value.
    importEntries(db.conn(), readEntryLines(file), error);
    ASSERT_TRUE(error.empty()) << error;
    std::vector<std::string> records;
    // Each audit record flattened to whether it is the team event's, first name, routine, what
    // changed, old and new value and source.
    for (const audit::AuditRecord& r : data::readAllAudit(db.conn()))
        records.push_back(std::to_string(r.eventId == m.teamId) + "|" + r.firstName + "|" +
                          std::to_string(r.routine) + "|" + r.what + "|" + r.oldValue + "|" +
                          r.newValue + "|" + r.source);
    // The free routine's Jo carries the figures score of the technical one: recorded too, so
    // the record gives every stored value.
    EXPECT_EQ(records, (std::vector<std::string>{"0|Jo|0|Figures score||82.500|import",
                                                 "0|Jo|1|Figures score||82.500|import",
                                                 "1|Team A|1|Team bonus||0.75|import"}));
    // The audit chain must check through whole with the import's records in it, brokenAt being 0.
    EXPECT_EQ(data::verifyAuditChain(db.conn()).brokenAt, 0);
}

// reopen closes the connection, reads the meet file's raw bytes and reconnects, so the comparison
// sees the file itself and nothing held only in the connection.
TEST(EntryImport, RefusedFileLeavesTheMeetFileByteIdentical)
{
    TempDatabase db;
    makeSmallMeet(db.conn());
    CVelADOConnection& c = db.conn();
    const auto reopen = [&] {
        c.Close();
        const std::string bytes = readFile(db.path());
        EXPECT_TRUE(c.ConnectMSAccess(db.path(), 0, ""));
        return bytes;
    };
    const std::string before = reopen();
    // Good lines, a new team and one line with a draw number that is not a whole number.
    const std::string file = kHeader + "Solo 13-15,both,Kim,Jo,Dolphins,,,,\n"
                                       "Solo 13-15,free,Ray,Al,Orcas,,,7.5,\n";
    std::string error;
    // The 7.5 draw number refuses the whole file, so the good line's Kim entry and the new team
    // Dolphins must not reach the file either.
    importEntries(c, readEntryLines(file), error);
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
    EXPECT_EQ(reopen(), before);
}

} // namespace
