// "Total Results" and a routine result by rank for an event of 1,000 competitors who swim both
// routines before 9 judges: building the page (the exchange sorts included) and writing it with
// its CSV and logo. The *FromDatabase runs add reading the rows from a meet database file.
#include "BenchMeet.h"
#include "ReportSeed.h"

#include "data/DrawOrderTable.h"
#include "data/RankingRows.h"
#include "data/Schema.h"
#include "reports/CSorvPOFinalResults.h"
#include "reports/CSorvPOFreeResults.h"
#include "reports/PageFiles.h"
#include "reports/PageFrame.h"
#include "reports/ReportSource.h"
#include "scoring/TotalResults.h"

#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <sqlite3.h>

namespace {

// The default size for MakeEvent and BenchDatabase.
constexpr int kCompetitors = 1000;

// One event's setup, both routines' rows and the team names keyed by affiliation id.
struct BenchEvent
{
    reports::ReportEvent event;
    std::vector<tagDRAWREC> tech;
    std::vector<tagDRAWREC> free;
    reports::AffiliationNames teams;
};

// The generator is seeded with 7, so every run builds the same rows. Raw draws of 50 to 100 become
// figures of 45 to 90 (×0.9), judge awards of 5.0 to 10.0 (÷10), and technical and artistic of 25
// to 50 (×0.5).
BenchEvent MakeEvent(int competitors = kCompetitors)
{
    BenchEvent b;
    b.event.title = "Bench Solo";
    b.event.setup.title = b.event.title;
    b.event.setup.figuresPct = 20;
    b.event.setup.techPct = 40;
    b.event.setup.freePct = 40;
    b.event.setup.tech.judges = 9;
    b.event.setup.free.judges = 9;
    b.event.setup.ageGroups = {"12 & Under", "13-15", "16-18"};
    // Ids 1 to 40 match affilId = 1 + k % 40, so every row finds its team.
    for (int t = 1; t <= 40; ++t)
        b.teams.emplace(t, "Team " + std::to_string(t));
    std::mt19937 random(7);
    std::uniform_int_distribution<int> tenths(50, 100);
    std::uniform_int_distribution<int> group(0, 3);
    for (int k = 0; k < competitors; ++k) {
        tagDRAWREC r;
        r.drawOrder = k + 1;
        r.drawNumber = k + 1;
        r.firstName = "First" + std::to_string(k);
        r.lastName = "Last" + std::to_string(k);
        r.affilId = 1 + k % 40;
        const int g = group(random);
        // A draw of 3 leaves the age group empty, so about a quarter of the rows have none.
        r.ageGroup = g < 3 ? b.event.setup.ageGroups[static_cast<std::size_t>(g)] : "";
        r.figures = tenths(random) * 0.9;
        for (double& award : r.judges)
            award = tenths(random) / 10.0;
        r.technical = tenths(random) * 0.5;
        r.artistic = tenths(random) * 0.5;
        b.tech.push_back(r);
        // The free row is the tech row with technical and artistic drawn again, so it keeps its
        // names, figures and judge awards. Reordering these draws changes every later number in
        // the seeded sequence.
        r.technical = tenths(random) * 0.5;
        r.artistic = tenths(random) * 0.5;
        b.free.push_back(r);
    }
    return b;
}

using BenchFolder = bench::TempFolder;

// Stamps the page with the current time and writes it and its CSV under "Bench Solo" in the
// folder; a failed write aborts the run instead of being timed.
void Write(const BenchFolder& out, reports::ReportKind kind, const reports::CGenericPrintOut& page)
{
    const reports::PageWrite write = reports::writePageFiles(
        QString::fromStdString(out.path() + "/Bench Solo"), reports::catalogueFor(kind),
        page.pageBytes(reports::pageStamp(std::time(nullptr))), page.csvBytes());
    if (!write.ok)
        std::abort();
}

void BM_TotalResults(benchmark::State& state)
{
    const BenchEvent b = MakeEvent(static_cast<int>(state.range(0)));
    BenchFolder out;
    for (auto _ : state) {
        // The page is constructed inside the loop, so the timing covers building it as well as
        // writing it.
        const reports::CSorvPOFinalResults page(b.event, b.tech, b.free, b.teams);
        Write(out, reports::ReportKind::TotalResults, page);
    }
}
BENCHMARK(BM_TotalResults)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_RoutineResultsByRank(benchmark::State& state)
{
    const BenchEvent b = MakeEvent();
    BenchFolder out;
    for (auto _ : state) {
        const reports::CSorvPOFreeResults page(b.event, kFreeRoutine, reports::RoutineOrder::ByRank,
                                               b.free, b.teams);
        Write(out, reports::ReportKind::FreeByRank, page);
    }
}
BENCHMARK(BM_RoutineResultsByRank)->Unit(benchmark::kMillisecond);

// The same two with the rows read from a database file, as the reports dialog runs them.
class BenchDatabase
{
public:
    // Creates a fresh database file in its own folder and inserts the event, 40 teams and both
    // routines' rows; any failure aborts the process.
    explicit BenchDatabase(int competitors = kCompetitors)
    {
        if (!m_conn.ConnectMSAccess(m_folder.path() + "/Sorv.db", 0, "") ||
            !data::ensureSchema(m_conn))
            std::abort();
        const BenchEvent b = MakeEvent(competitors);
        // All the inserts share a single transaction, committed once at the end.
        m_conn.BeginTrans();
        m_eventId = reporttest::addEvent(m_conn, b.event.setup);
        for (int t = 0; t < 40; ++t)
            reporttest::AddTeam(m_conn, "Team " + std::to_string(t));
        if (m_eventId < 0 || !reporttest::AddDrawRows(m_conn, m_eventId, kTechRoutine, b.tech) ||
            !reporttest::AddDrawRows(m_conn, m_eventId, kFreeRoutine, b.free))
            std::abort();
        m_conn.CommitTrans();
    }
    // Closes the connection in the destructor body, before m_folder and the file in it are
    // destroyed.
    ~BenchDatabase() { m_conn.Close(); }
    CVelADOConnection& conn() { return m_conn; }
    int eventId() const { return m_eventId; }
    std::string path() const { return m_folder.path() + "/Sorv.db"; }

private:
    // Declared before m_conn, so the folder exists before the connection opens a file inside it
    // and outlives the connection.
    BenchFolder m_folder;
    CVelADOConnection m_conn;
    int m_eventId = -1;
};

// Each iteration reads the rows through buildReport, with a callback that always returns true, and
// writes the page; a null page aborts the run.
void FromDatabase(benchmark::State& state, reports::ReportKind kind, BenchDatabase& db)
{
    BenchFolder out;
    for (auto _ : state) {
        const std::unique_ptr<reports::CGenericPrintOut> page = reports::buildReport(
            db.conn(), kind, {db.eventId(), "Bench Solo"}, [] { return true; });
        if (!page)
            std::abort();
        Write(out, kind, *page);
    }
}

// Uses a database of the default 1,000 competitors.
void FromDatabase(benchmark::State& state, reports::ReportKind kind)
{
    BenchDatabase db;
    FromDatabase(state, kind, db);
}

// Arg: competitors (each in both routines). Goal at 50,000: under 100 ms.
void BM_TotalResultsFromDatabase(benchmark::State& state)
{
    // The database is filled before the loop, so only reading, building and writing are timed.
    BenchDatabase db(static_cast<int>(state.range(0)));
    FromDatabase(state, reports::ReportKind::TotalResults, db);
}
BENCHMARK(BM_TotalResultsFromDatabase)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);

// The floor under it: both routines' rows read by age group with the engine's own calls (the
// columns the report weighs, nothing kept), and the same lines ordered by std::sort.
void BM_TotalResultsFloor(benchmark::State& state)
{
    BenchDatabase db(static_cast<int>(state.range(0)));
    CVelADOConnection& c = db.conn();
    // The rows are read and the total lines computed once, outside the loop; inside it only the
    // raw column reads and the sort repeat.
    const std::vector<tagDRAWREC> tech = data::readRowsByAgeGroup(c, db.eventId(), kTechRoutine);
    const std::vector<tagDRAWREC> free = data::readRowsByAgeGroup(c, db.eventId(), kFreeRoutine);
    // MakeEvent(0) gives the same setup and weights without building any rows.
    const std::vector<scoring::TotalResultLine> lines =
        scoring::computeTotalResults(tech, free, MakeEvent(0).event.setup);
    sqlite3* raw = nullptr;
    sqlite3_stmt* st = nullptr;
    // A second, read-only connection to the same file, opened without a mutex, runs the query
    // straight through SQLite.
    if (sqlite3_open_v2(db.path().c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(raw,
                           "SELECT DRAW_ORDER, FNAME, LNAME, AFFIL_ID, AGE_GROUP, TEAM_BONUS, "
                           "FIGURES, TECHNICAL, ARTISTIC, TECH_PENALTIES, TIME_PENALTIES, "
                           "TEAM_PENALTIES FROM DRAW_ORDERS WHERE EVENT_ID = ? AND EVENT_TYPE = ? "
                           "ORDER BY AGE_GROUP",
                           -1, &st, nullptr) != SQLITE_OK) {
        state.SkipWithError("no database");
        sqlite3_close(raw);
        return;
    }
    for (auto _ : state) {
        // Every column read is added into sum, so none of the reads can be dropped as unused.
        double sum = 0;
        for (int routine : {kTechRoutine, kFreeRoutine}) {
            sqlite3_bind_int(st, 1, db.eventId());
            sqlite3_bind_int(st, 2, routine);
            while (sqlite3_step(st) == SQLITE_ROW) {
                sum += sqlite3_column_int(st, 0) + sqlite3_column_int(st, 3);
                for (int col : {1, 2, 4})
                    sum += sqlite3_column_bytes(st, col) + (sqlite3_column_text(st, col) ? 1 : 0);
                for (int col = 5; col < 12; ++col)
                    sum += sqlite3_column_double(st, col);
            }
            // Resetting lets the same statement be bound again for the next routine.
            sqlite3_reset(st);
        }
        // Each iteration sorts a fresh copy, so every sort starts from the same unsorted lines.
        std::vector<scoring::TotalResultLine> sorted = lines;
        std::sort(sorted.begin(), sorted.end(),
                  [](const scoring::TotalResultLine& a, const scoring::TotalResultLine& b) {
                      // Comparing b before a sorts in descending order of total.
                      return b.total < a.total;
                  });
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(sorted.data());
    }
    sqlite3_finalize(st);
    sqlite3_close(raw);
}
BENCHMARK(BM_TotalResultsFloor)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_RoutineResultsByRankFromDatabase(benchmark::State& state)
{
    FromDatabase(state, reports::ReportKind::FreeByRank);
}
BENCHMARK(BM_RoutineResultsByRankFromDatabase)->Unit(benchmark::kMillisecond);

// "Marks and Corrections" of the 1,000 competitors, the technical routine (Arg 1: 1,000 scored
// entries, 24,000 records) or both routines (Arg 2: 2,000 entries, 48,000 records) scored with
// their Accept records and every tenth entry corrected once: read from the file, the whole
// chain checked, the page built and written with its CSV. Goal: under 200 ms for 1,000.
void BM_MarksAndCorrectionsFromDatabase(benchmark::State& state)
{
    BenchDatabase db;
    CVelADOConnection& c = db.conn();
    const BenchEvent b = MakeEvent();
    c.BeginTrans();
    // The routine codes run from kTechRoutine up to, but not including, the Arg.
    for (int routine = kTechRoutine; routine < state.range(0); ++routine) {
        const std::vector<tagDRAWREC>& rows = routine == kTechRoutine ? b.tech : b.free;
        // Draw number d is rows[d - 1], since MakeEvent gives row k the draw number k + 1.
        for (int d = 1; d <= kCompetitors; ++d) {
            const tagDRAWREC& r = rows[static_cast<std::size_t>(d - 1)];
            data::RoutineScoreWrite w;
            w.judges = 9;
            std::copy(r.judges.begin(), r.judges.end(), w.marks.begin());
            w.technical = r.technical;
            w.artistic = r.artistic;
            // A row that is not found, or a store with any result other than Stored, aborts the
            // run.
            const auto key = data::findRowKey(c, db.eventId(), routine, d);
            if (!key || data::storeRoutineScore(c, *key, w) != data::StoreResult::Stored)
                std::abort();
            // Draw numbers 10, 20, …, 1000 each get a 0.5 penalty with its reason, which makes 100
            // corrections per routine.
            if (d % 10 == 0 && !data::setRowPenalties(c, db.eventId(), routine, d, 0.5, 0.0, 0.0,
                                                      {"Edit Penalties", "late entry to the pool"}))
                std::abort();
        }
    }
    // The scores are committed before timing starts, so the report reads settled records.
    c.CommitTrans();
    FromDatabase(state, reports::ReportKind::MarksAndCorrections, db);
}
BENCHMARK(BM_MarksAndCorrectionsFromDatabase)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
