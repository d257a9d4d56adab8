// Reloading the "Event Order" page for one routine of a large event on a real SQLite file:
// the routine's rows, the team names, the model reset, selecting the entry being scored.
#include "BenchMeet.h"
#include "controls/GridTableModel.h"
#include "data/Columns.h"
#include "data/DrawOrderTable.h"
#include "data/Schema.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "events/CSorvDlgEditFullFigures.h"
#include "events/CSorvDlgEventOrder.h"
#include "events/FiguresGrid.h"
#include "events/RenameCheck.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"
#include "platform/velado/Transaction.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kEventId = 1;
constexpr int kTeams = 40;

// A meet database in a temporary folder: `rows` scored entries of one event's technical
// routine (the middle one being scored), as many in its free routine, and 40 teams.
class BenchDatabase
{
public:
    explicit BenchDatabase(int rows)
    {
        if (!m_conn.ConnectMSAccess(m_folder.path() + "/Sorv.db", 0, "") ||
            !data::ensureSchema(m_conn))
            std::abort();
        bench::addTeams(m_conn, kTeams);
        bench::EntryShape shape;
        shape.eventId = kEventId;
        shape.rows = rows;
        shape.teams = kTeams;
        shape.current = rows / 2;
        shape.ageGroup = "12 & Under";
        shape.timePenalty = 0.5;
        bench::addEntries(m_conn, shape);
    }
    ~BenchDatabase() { m_conn.Close(); }
    BenchDatabase(const BenchDatabase&) = delete;
    BenchDatabase& operator=(const BenchDatabase&) = delete;
    CVelADOConnection& conn() { return m_conn; }

private:
    bench::TempFolder m_folder; // outlives the connection
    CVelADOConnection m_conn;
};

void BM_ReloadEventOrderPage(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    BenchDatabase db(rows);
    CSorvDlgEventOrder page;
    page.resize(900, 400);
    page.show();
    for (auto _ : state) {
        const int current = page.reload(db.conn(), kEventId, kTechRoutine);
        if (current != rows / 2)
            state.SkipWithError("the entry being scored was not found");
        benchmark::DoNotOptimize(current);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ReloadEventOrderPage)->Arg(100)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Insert at the top of the routine: every row moves down one place and the new row goes in,
// committed. Each iteration removes its row again (untimed) so the routine keeps its size.
void BM_InsertAtTop(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    BenchDatabase db(rows);
    tagDRAWREC rec;
    rec.drawOrder = 1;
    rec.lastName = "New";
    rec.firstName = "Entry";
    rec.affilId = 2;
    for (auto _ : state) {
        if (!data::insertDrawRec(db.conn(), kEventId, kTechRoutine, rec))
            state.SkipWithError("insert failed");
        state.PauseTiming();
        if (!data::deleteDrawRec(db.conn(), kEventId, kTechRoutine, 1))
            state.SkipWithError("delete failed");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertAtTop)->Arg(1000)->Unit(benchmark::kMillisecond);

// Move of one entry: the two rows' orders exchanged, committed.
void BM_MoveOneEntry(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    BenchDatabase db(rows);
    int step = 1;
    for (auto _ : state) {
        if (data::moveDrawRec(db.conn(), kEventId, kTechRoutine, rows / 2, step) !=
            data::MoveResult::Moved)
            state.SkipWithError("move failed");
        step = -step;
    }
}
BENCHMARK(BM_MoveOneEntry)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Opening the full figures grid of the routine (rows, team names, the grid's model).
void BM_OpenFiguresGrid(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    BenchDatabase db(rows);
    for (auto _ : state) {
        CSorvDlgEditFullFigures dialog(db.conn(), kEventId, kTechRoutine);
        if (dialog.model().rowCount() != rows)
            state.SkipWithError("rows missing");
    }
}
BENCHMARK(BM_OpenFiguresGrid)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Saving the full figures grid as opened: each stored row of the event (both routines) finds
// its person's score among the grid's rows.
void BM_SaveFiguresGrid(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    BenchDatabase db(rows);
    const std::vector<FiguresGridRow> grid = loadFiguresGrid(db.conn(), kEventId, kTechRoutine);
    for (auto _ : state) {
        if (!saveFiguresGrid(db.conn(), kEventId, grid))
            state.SkipWithError("not saved");
    }
}
BENCHMARK(BM_SaveFiguresGrid)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Edit Names' duplicate check of one entry renamed, in an event of `rows` entries a routine.
void BM_EditNamesDuplicateCheck(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    BenchDatabase db(rows);
    const tagDRAWREC row = data::readDrawOrders(db.conn(), kEventId, kTechRoutine)[rows / 2];
    const data::Person from{row.firstName, row.lastName, row.affilId};
    const data::Person to{row.firstName, row.lastName + " Jr", row.affilId};
    for (auto _ : state) {
        if (renameMakesDuplicate(db.conn(), kEventId, from, to))
            state.SkipWithError("a new name is no duplicate");
    }
}
BENCHMARK(BM_EditNamesDuplicateCheck)->Arg(1000)->Arg(50000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
