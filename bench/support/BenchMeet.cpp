/*
 * Builds benchmark meet databases through the station's data layer. TempFolder gives a run a
 * scratch folder. addTeams and addEntries append teams and draw-order rows, each inside its own
 * committed transaction. Both seeding functions connect, ensure the schema, and create and
 * activate one duet event before they add teams and entries. seedScoredDuet writes the marks
 * straight into the draw-order rows. seedRecordedMeet leaves those rows unmarked and then stores
 * technical scores one entry at a time through storeRoutineScore.
 */
#include "BenchMeet.h"

#include "data/Columns.h"
#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "data/Schema.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"
#include "platform/velado/Transaction.h"
#include "scoring/PanelScore.h"

#include <cstdlib>
#include <filesystem>
#include <stdlib.h>

namespace bench {

TempFolder::TempFolder()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "aquavox-bench-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place within the string's buffer, so afterwards tmpl
    // holds the created folder's name.
    if (!::mkdtemp(tmpl.data()))
        std::abort();
    m_path = tmpl;
}

TempFolder::~TempFolder()
{
    // The error_code overload keeps remove_all from throwing out of the destructor; a folder that
    // cannot be removed is left behind silently.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void addTeams(CVelADOConnection& c, int count)
{
    velado::Transaction t(c);
    CVelADORecordset teams;
    if (!teams.Open(formatSql(sql::kSelectAll, {data::kAffiliations}), c.GetConnection()))
        std::abort();
    for (int i = 0; i < count; ++i) {
        teams.AddNew();
        teams.SetData(data::kAffilLoc, "Team " + std::to_string(i));
        teams.SetData(data::kAffilAbbr, "T" + std::to_string(i));
        teams.Update();
    }
    teams.Close();
    if (!t.commit())
        std::abort();
}

void addEntries(CVelADOConnection& c, const EntryShape& shape)
{
    // A negative scoredUpTo means every row is scored. With rows 1000 and scoredUpTo -1, rows
    // 1..1000 carry marks; seedScoredDuet passes rows - 1 to leave the last row bare.
    const int scoredUpTo = shape.scoredUpTo < 0 ? shape.rows : shape.scoredUpTo;
    velado::Transaction t(c);
    CVelADORecordset rs;
    if (!rs.Open(formatSql(sql::kSelectAll, {data::kDrawOrders}), c.GetConnection()))
        std::abort();
    // Each entry is written twice, once per routine, with EVENT_TYPE 0 and then 1, so 1000 rows
    // per routine make 2000 records.
    for (int routine = 0; routine < 2; ++routine) {
        for (int i = 1; i <= shape.rows; ++i) {
            rs.AddNew();
            rs.SetData(data::kEventId, shape.eventId);
            rs.SetData(data::kEventType, routine);
            rs.SetData(data::kDrawOrder, i);
            rs.SetData(data::kDrawNumber, i);
            rs.SetData(data::kFName, "First " + std::to_string(i));
            rs.SetData(data::kLName, "Swimmer " + std::to_string(i));
            // Team ids cycle as 2 + i % teams: with 40 teams, entry 1 gets 3, entry 39 gets 41 and
            // entry 40 wraps to 2. With no teams, every entry takes 1.
            rs.SetData(data::kAffilId, shape.teams > 0 ? 2 + i % shape.teams : 1);
            rs.SetData(data::kAgeGroup, shape.ageGroup);
            rs.SetData(data::kTimePenalties, shape.timePenalty);
            rs.SetData(data::kStatus, i == shape.current ? 1 : 0);
            const bool scored = i <= scoredUpTo;
            // Technical totals vary with i % 7 (entry 3 gets 43.0, entry 7 gets 40.0) while
            // artistic stays 41.5, so the standings are not all tied.
            rs.SetData(data::kTechnical, scored ? 40.0 + i % 7 : 0.0);
            rs.SetData(data::kArtistic, scored ? 41.5 : 0.0);
            // The second panel's judge columns start nine entries further on. On unscored rows the
            // loop never runs, so their judge columns stay unset.
            for (int j = 0; j < shape.judgesMarked && scored; ++j) {
                rs.SetData(data::kJudgeColumns[j], 8.0);
                rs.SetData(data::kJudgeColumns[9 + j], 8.5);
            }
            rs.Update();
        }
    }
    rs.Close();
    if (!t.commit())
        std::abort();
}

tagEventSetup scoredDuetSetup()
{
    tagEventSetup s;
    s.title = "Bench";
    s.eventType = kDuet;
    s.techPct = s.freePct = 50;
    s.tech.judges = s.free.judges = 5;
    s.tech.panels = s.free.panels = 2;
    return s;
}

int seedScoredDuet(const std::string& path, int rows, int current)
{
    CVelADOConnection c;
    if (!c.ConnectMSAccess(path, 0, "") || !data::ensureSchema(c))
        std::abort();
    int eventId = 0;
    if (!data::addEvent(c, eventId) || !data::saveEventSetup(c, eventId, scoredDuetSetup()) ||
        !data::activateEvent(c, eventId, kTechRoutine))
        std::abort();
    constexpr int kTeams = 40;
    addTeams(c, kTeams);
    EntryShape shape;
    shape.eventId = eventId;
    shape.rows = rows;
    shape.teams = kTeams;
    shape.current = current;
    shape.scoredUpTo = rows - 1;
    shape.judgesMarked = 5;
    addEntries(c, shape);
    return eventId;
}

namespace {

// Every swimmer of addEntries() on the event type's roster, as Add leaves them.
void addRoster(CVelADOConnection& c, int eventType, const EntryShape& shape)
{
    CVelADORecordset rs;
    // The recordset on ROSTERS is used to append through AddNew. Each row gets the same team
    // formula and names that addEntries gives entry i, so roster and draw order agree.
    if (!rs.Open("SELECT * FROM ROSTERS WHERE SWIMMER_ID = -1", c.GetConnection()))
        std::abort();
    for (int i = 1; i <= shape.rows; ++i) {
        rs.AddNew();
        rs.SetData(data::kAffilId, shape.teams > 0 ? 2 + i % shape.teams : 1);
        rs.SetData(data::kLName2, "Swimmer " + std::to_string(i));
        rs.SetData(data::kFName2, "First " + std::to_string(i));
        rs.SetData(data::kEventType, eventType);
        if (!rs.Update())
            std::abort();
    }
}

// A judge's mark of entry `i`: 5.0 to 9.9 in tenths, spread by a small mixing of i and j.
double seededMark(int i, int panel, int judge)
{
    // The bits of i and of panel * 16 + judge are mixed with multiplies and shifts in wrapping
    // unsigned arithmetic. The result mod 50 is 0..49, so the mark runs from 5.0 to 9.9 in tenths
    // and also differs by panel and judge.
    unsigned x =
        static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(panel * 16 + judge) * 40503u;
    x ^= x >> 13;
    x *= 0x5bd1e995u;
    x ^= x >> 15;
    return 5.0 + static_cast<double>(x % 50) / 10.0;
}

} // namespace

int seedRecordedMeet(const std::string& path, int rows)
{
    CVelADOConnection c;
    if (!c.ConnectMSAccess(path, 0, "") || !data::ensureSchema(c))
        std::abort();
    // The seeding's own writes need not survive a power cut; the file is checkpointed at the end.
    c.Execute("PRAGMA synchronous=OFF");
    const tagEventSetup setup = scoredDuetSetup();
    int eventId = 0;
    if (!data::addEvent(c, eventId) || !data::saveEventSetup(c, eventId, setup) ||
        !data::activateEvent(c, eventId, kTechRoutine))
        std::abort();
    constexpr int kTeams = 40;
    addTeams(c, kTeams);
    EntryShape shape;
    shape.eventId = eventId;
    shape.rows = rows;
    shape.teams = kTeams;
    shape.scoredUpTo = 0;
    {
        velado::Transaction t(c);
        // addRoster opens no transaction itself, so its rows are wrapped and committed here before
        // the entries are added.
        addRoster(c, setup.eventType, shape);
        if (!t.commit())
            std::abort();
    }
    addEntries(c, shape);
    velado::Transaction t(c);
    // Entries 1..rows-1 get stored technical scores, while the last entry stays unscored.
    for (int i = 1; i < rows; ++i) {
        const std::optional<data::RowKey> key = data::findRowKey(c, eventId, kTechRoutine, i);
        if (!key)
            std::abort();
        data::RoutineScoreWrite w;
        w.judges = setup.tech.judges;
        double scores[kMaxPanels] = {};
        for (int panel = 0; panel < kMaxPanels; ++panel) {
            scoring::PanelMarks marks;
            marks.fill(-1.0);
            for (int j = 1; j <= w.judges; ++j) {
                // Marks sit panel by panel in kMaxJudges-wide blocks: panel 1, judge 3 lands at
                // kMaxJudges + 2.
                const size_t at = static_cast<size_t>(panel * kMaxJudges + j - 1);
                w.marks[at] = marks[static_cast<size_t>(j - 1)] = seededMark(i, panel, j);
                w.markSources[at] = "console of judge " + std::to_string(j);
            }
            scores[panel] = scoring::ComputePanelScore(marks, w.judges);
        }
        // Panel 0's score becomes the technical value and panel 1's the artistic one; any panel
        // beyond the second is computed but not stored.
        w.technical = scores[0];
        w.artistic = scores[1];
        if (data::storeRoutineScore(c, *key, w) != data::StoreResult::Stored)
            std::abort();
    }
    // wal_checkpoint(TRUNCATE) copies the write-ahead log into the database and empties the log,
    // so the seeded file stands on its own.
    if (!t.commit() || !c.Execute("PRAGMA wal_checkpoint(TRUNCATE)"))
        std::abort();
    return eventId;
}

} // namespace bench
