// The scoring desk on an event of 1,000 entries per routine in a real SQLite file
// (synchronous=FULL): Accept, Make Current of a scored entry, Next, and the rank refresh,
// each through the main window as the operator meets it (list reloads included).
#include "BenchMeet.h"
#include "app/CSorvDlg.h"
#include "app/CSorvDlgRank.h"
#include "app/RankModel.h"
#include "app/StationRoot.h"
#include "data/Columns.h"
#include "data/EventTable.h"
#include "data/Schema.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "events/EntryCommandIds.h"
#include "link/Payloads.h"
#include "platform/prompts/Prompts.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"
#include "platform/velado/Transaction.h"
#include "safety/BackupFeature.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
#include <string>

namespace {

// A meet folder with one active event (five judges, both routines weighted) whose entries
// are all scored but the last.
class BenchMeet
{
public:
    explicit BenchMeet(int rows) : m_rows(rows)
    {
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(m_folder.path()));
        bench::seedScoredDuet(path(), rows);
    }
    std::string path() const { return m_folder.path() + "/Sorv.db"; }
    int rows() const { return m_rows; }

private:
    bench::TempFolder m_folder;
    int m_rows;
};

// The window over the meet, its entry at `index` made current.
struct Desk
{
    explicit Desk(const BenchMeet& meet) : window(meet.path()) {}
    void makeCurrent(int index)
    {
        window.selectDrawEntry(index);
        window.root().scoring().flow().makeCurrent(index);
    }
    void typeMarks()
    {
        for (int panel = 0; panel < 2; ++panel)
            for (int j = 1; j <= 5; ++j)
                window.root().scoring().markCommitted(panel, j, panel == 0 ? "75" : "8");
    }
    CSorvDlg window;
};

// The floor under every desk action: one durable commit of one row's update, on the same file
// in the station's journal mode, with a statement prepared once.
void BM_DurableCommitFloor(benchmark::State& state)
{
    BenchMeet meet(static_cast<int>(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_stmt* update = nullptr;
    if (sqlite3_open(meet.path().c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr,
                     nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "UPDATE DRAW_ORDERS SET TECHNICAL = ? WHERE rowid = ?", -1, &update,
                           nullptr) != SQLITE_OK) {
        state.SkipWithError("no database");
        sqlite3_close(db);
        return;
    }
    int k = 0;
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_double(update, 1, 40.0 + k % 7);
        sqlite3_bind_int64(update, 2, 1 + k++ % meet.rows());
        if (sqlite3_step(update) != SQLITE_DONE)
            state.SkipWithError("update failed");
        sqlite3_reset(update);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(update);
    sqlite3_close(db);
}
BENCHMARK(BM_DurableCommitFloor)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);

void BM_Accept(benchmark::State& state)
{
    BenchMeet meet(static_cast<int>(state.range(0)));
    const int rows = meet.rows();
    Desk desk(meet);
    StationRoot& c = desk.window.root();
    for (auto _ : state) {
        state.PauseTiming();
        desk.makeCurrent(rows / 2);
        c.scoring().next();
        desk.typeMarks();
        state.ResumeTiming();
        if (!c.scoring().flow().accept())
            state.SkipWithError("not stored");
        // The "0065" page built as the link would send it.
        consolelink::EventToScoreInput in;
        in.entry = desk.window.drawEntries()[rows / 2];
        benchmark::DoNotOptimize(consolelink::buildEventToScoreData(in));
    }
}
BENCHMARK(BM_Accept)->Arg(100)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Accept with the rolling backups off (0) and on (1): the copy runs on its own thread from a
// snapshot of the file, so Accept pays only for asking for it. Each Accept starts with no copy
// running, as at the pool where scores come a minute apart.
void BM_AcceptWithBackups(benchmark::State& state)
{
    BenchMeet meet(static_cast<int>(state.range(0)));
    const int rows = meet.rows();
    Desk desk(meet);
    StationRoot& c = desk.window.root();
    c.setBackupsEnabled(state.range(1) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        if (c.backups())
            c.backups()->service().waitIdle();
        desk.makeCurrent(rows / 2);
        c.scoring().next();
        desk.typeMarks();
        if (c.backups())
            c.backups()->service().waitIdle();
        state.ResumeTiming();
        if (!c.scoring().flow().accept())
            state.SkipWithError("not stored");
    }
    state.counters["backups"] = c.backups() ? 1 : 0;
}
BENCHMARK(BM_AcceptWithBackups)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMillisecond);

void BM_MakeCurrentOfAScoredEntry(benchmark::State& state)
{
    BenchMeet meet(static_cast<int>(state.range(0)));
    const int rows = meet.rows();
    Desk desk(meet);
    int index = 0;
    for (auto _ : state) {
        desk.makeCurrent(index);
        if (!desk.window.root().scoring().flow().keepMarks())
            state.SkipWithError("stored marks not shown");
        index = (index + 37) % (rows - 1);
    }
}
BENCHMARK(BM_MakeCurrentOfAScoredEntry)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);

void BM_Next(benchmark::State& state)
{
    BenchMeet meet(static_cast<int>(state.range(0)));
    const int rows = meet.rows();
    Desk desk(meet);
    StationRoot& c = desk.window.root();
    desk.makeCurrent(0);
    c.scoring().next();
    for (auto _ : state) {
        state.PauseTiming();
        c.entries().entryCommand(cmd::kBackToNext);
        if (c.session().station().currentDrawOrder() >= rows - 1) {
            desk.makeCurrent(0);
            c.scoring().next();
            c.entries().entryCommand(cmd::kBackToNext);
        }
        state.ResumeTiming();
        c.scoring().next(); // moves on to the following entry and opens its scoring
    }
}
BENCHMARK(BM_Next)->Arg(100)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_RankRefresh(benchmark::State& state)
{
    BenchMeet meet(static_cast<int>(state.range(0)));
    const int rows = meet.rows();
    Desk desk(meet);
    for (auto _ : state) {
        desk.window.root().entries().refreshRanks();
        if (desk.window.rankPage()->model()->rowCount() != rows)
            state.SkipWithError("ranking incomplete");
    }
}
BENCHMARK(BM_RankRefresh)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // No operator answers here: any question would be a failure of the setup.
    Prompts::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
