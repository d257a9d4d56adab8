// The "Rank" page of an event of 1,000 or 50,000 entries per routine (all scored but the last,
// seven distinct totals: ties everywhere), in a real SQLite file, each figure beside its floor:
// - the full refresh through the window, beside a raw read of the same rows and columns with
//   the same statement, and beside std::sort of the same records;
// - the re-rank after one row's score changed (what an Accept adds to its write), beside a
//   durable commit of that one row.
// The heap in use before and after a refresh is reported (heap_before_MB, heap_after_MB): a
// refresh may peak while it runs but must leave no more behind than it found.
#include "BenchMeet.h"
#include "app/CSorvDlg.h"
#include "app/CSorvDlgRank.h"
#include "app/RankList.h"
#include "app/RankModel.h"
#include "app/StationRoot.h"
#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "data/RankingRows.h"
#include "data/Schema.h"
#include "platform/velado/CVelADOConnection.h"
#include "scoring/RankTab.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <malloc.h>
#include <sqlite3.h>
#include <string>

namespace {

// A meet folder with one active event, both routines weighted 50/50, every entry scored but
// the last.
class RankMeet
{
public:
    explicit RankMeet(int rows) : m_rows(rows)
    {
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(m_folder.path()));
        m_eventId = bench::seedScoredDuet(path(), rows);
        m_setup = bench::scoredDuetSetup();
    }
    std::string path() const { return m_folder.path() + "/Sorv.db"; }
    int rows() const { return m_rows; }
    int eventId() const { return m_eventId; }
    const tagEventSetup& setup() const { return m_setup; }

private:
    bench::TempFolder m_folder;
    int m_rows;
    int m_eventId = 0;
    tagEventSetup m_setup;
};

double heapMegabytes()
{
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

void BM_RankRefreshInWindow(benchmark::State& state)
{
    RankMeet meet(static_cast<int>(state.range(0)));
    CSorvDlg window(meet.path());
    StationRoot& c = window.root();
    c.entries().refreshRanks();
    malloc_trim(0);
    const double before = heapMegabytes();
    for (auto _ : state) {
        c.entries().refreshRanks();
        if (window.rankPage()->model()->rowCount() != meet.rows())
            state.SkipWithError("ranking incomplete");
    }
    malloc_trim(0);
    state.counters["heap_before_MB"] = before;
    state.counters["heap_after_MB"] = heapMegabytes();
}
BENCHMARK(BM_RankRefreshInWindow)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Floor of the read: the same statement stepped with the engine's own calls, every column the
// ranking reads fetched and nothing kept.
void BM_RankReadFloor(benchmark::State& state)
{
    RankMeet meet(static_cast<int>(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(meet.path().c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db,
                           "SELECT DRAW_ORDER, DRAW_NUMBER, FNAME, LNAME, AFFIL_ID, AGE_GROUP, "
                           "EVENT_TYPE, TEAM_BONUS, FIGURES, TECHNICAL, ARTISTIC, TECH_PENALTIES, "
                           "TIME_PENALTIES, TEAM_PENALTIES FROM DRAW_ORDERS WHERE EVENT_ID = ? "
                           "ORDER BY LNAME, FNAME, AFFIL_ID",
                           -1, &st, nullptr) != SQLITE_OK) {
        state.SkipWithError("no database");
        sqlite3_close(db);
        return;
    }
    for (auto _ : state) {
        sqlite3_bind_int(st, 1, meet.eventId());
        double sum = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int col : {0, 1, 4, 6})
                sum += sqlite3_column_int(st, col);
            for (int col : {2, 3, 5})
                sum += sqlite3_column_bytes(st, col) + (sqlite3_column_text(st, col) ? 1 : 0);
            for (int col = 7; col < 14; ++col)
                sum += sqlite3_column_double(st, col);
        }
        sqlite3_reset(st);
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}
BENCHMARK(BM_RankReadFloor)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The ranking's own read (the rows as the list takes them), to set beside the floor.
void BM_RankRead(benchmark::State& state)
{
    RankMeet meet(static_cast<int>(state.range(0)));
    CVelADOConnection c;
    if (!c.ConnectMSAccess(meet.path(), 0, ""))
        std::abort();
    std::vector<data::RoutineDrawRec> rows;
    for (auto _ : state) {
        std::vector<data::RoutineDrawRec> read;
        if (!data::readRankedRows(c, meet.eventId(), read))
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(read.data());
    }
}
BENCHMARK(BM_RankRead)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The pairing and the exchange-loop order of the records, beside std::sort of the same records
// by total (the floor of any ordering).
void BM_RankBuild(benchmark::State& state)
{
    RankMeet meet(static_cast<int>(state.range(0)));
    CVelADOConnection c;
    std::vector<data::RoutineDrawRec> read;
    if (!c.ConnectMSAccess(meet.path(), 0, "") || !data::readRankedRows(c, meet.eventId(), read))
        std::abort();
    std::vector<scoring::RoutineRow> rows;
    for (data::RoutineDrawRec& r : read)
        rows.push_back({std::move(r.draw), r.routine});
    for (auto _ : state)
        benchmark::DoNotOptimize(scoring::buildRankRecords(rows, meet.setup()).data());
}
BENCHMARK(BM_RankBuild)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_RankSortFloor(benchmark::State& state)
{
    RankMeet meet(static_cast<int>(state.range(0)));
    CVelADOConnection c;
    std::vector<data::RoutineDrawRec> read;
    if (!c.ConnectMSAccess(meet.path(), 0, "") || !data::readRankedRows(c, meet.eventId(), read))
        std::abort();
    std::vector<scoring::RoutineRow> rows;
    for (data::RoutineDrawRec& r : read)
        rows.push_back({std::move(r.draw), r.routine});
    const std::vector<tagRankRec> built =
        scoring::buildUnorderedRankRecords(rows, meet.setup()).records;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<tagRankRec> records = built;
        state.ResumeTiming();
        std::sort(records.begin(), records.end(),
                  [](const tagRankRec& a, const tagRankRec& b) { return b.total < a.total; });
        benchmark::DoNotOptimize(records.data());
    }
}
BENCHMARK(BM_RankSortFloor)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

// One row's score changes (as an Accept writes it) and the list and page follow it. The write
// is outside the timing; the floor below is that write alone.
void BM_RankAfterOneRow(benchmark::State& state)
{
    RankMeet meet(static_cast<int>(state.range(0)));
    CVelADOConnection c;
    if (!c.ConnectMSAccess(meet.path(), 0, ""))
        std::abort();
    RankList list;
    RankModel model;
    list.refresh(c, meet.eventId(), meet.setup());
    model.fill(list);
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int drawOrder = 1 + (k * 7919) % meet.rows();
        const double technical = 40.0 + (k++ % 9);
        if (!c.ExecuteBound("UPDATE DRAW_ORDERS SET TECHNICAL = ? WHERE EVENT_ID = ? AND "
                            "EVENT_TYPE = 0 AND DRAW_ORDER = ?",
                            {technical, meet.eventId(), drawOrder}))
            state.SkipWithError("not written");
        state.ResumeTiming();
        list.refreshRow(c, meet.eventId(), meet.setup(), kTechRoutine, drawOrder);
        model.fill(list);
        if (list.lastChange().whole)
            state.SkipWithError("refreshed in full");
    }
}
BENCHMARK(BM_RankAfterOneRow)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_RankOneRowWriteFloor(benchmark::State& state)
{
    RankMeet meet(static_cast<int>(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_stmt* update = nullptr;
    if (sqlite3_open(meet.path().c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr,
                     nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db,
                           "UPDATE DRAW_ORDERS SET TECHNICAL = ? WHERE EVENT_ID = ? AND "
                           "EVENT_TYPE = 0 AND DRAW_ORDER = ?",
                           -1, &update, nullptr) != SQLITE_OK) {
        state.SkipWithError("no database");
        sqlite3_close(db);
        return;
    }
    int k = 0;
    for (auto _ : state) {
        sqlite3_bind_double(update, 1, 40.0 + k % 9);
        sqlite3_bind_int(update, 2, meet.eventId());
        sqlite3_bind_int(update, 3, 1 + (k++ * 7919) % meet.rows());
        if (sqlite3_step(update) != SQLITE_DONE)
            state.SkipWithError("update failed");
        sqlite3_reset(update);
    }
    sqlite3_finalize(update);
    sqlite3_close(db);
}
BENCHMARK(BM_RankOneRowWriteFloor)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
