// Accept as the operator meets it: the entry's scoring opened (Make Current, Next, a mark typed
// into every box, each Accept a different total), then the Accept button pressed and the event
// loop run until idle (the list, the ranking, the panel, the live pages, the repaint). Beside it
// its floor: one durable commit of one row on the same file.
#include "DeskDriver.h"
#include "DeskTable.h"
#include "RawEngine.h"

#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "app/StationRoot.h"

#include <QAbstractButton>
#include <benchmark/benchmark.h>
#include <random>

namespace {

void BM_Accept(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    desk::DeskWindow d(rows);
    std::mt19937 pick(static_cast<unsigned>(rows));
    unsigned seed = 1;
    double cpu = 0;
    double wall = 0;
    int n = 0;
    for (auto _ : state) {
        d.openScoring(static_cast<int>(pick() % static_cast<unsigned>(rows - 1)), seed++);
        const double c0 = desk::threadCpuMs();
        const double w0 = desk::wallMs();
        d.scoreButton(ctl::kAccept)->click();
        desk::drain();
        const double c = desk::threadCpuMs() - c0;
        wall += desk::wallMs() - w0;
        state.SetIterationTime(c / 1e3);
        cpu += c;
        ++n;
        if (!d.root().session().station().idle(d.root().session().station().routineState()))
            state.SkipWithError("the score was not stored");
    }
    state.counters["wall_ms"] = wall / n;
    desk::record("accept", rows, cpu / n);
}
BENCHMARK(BM_Accept)->Arg(1000)->Arg(10000)->Arg(50000)->Iterations(30)->UseManualTime()->Unit(
    benchmark::kMillisecond);

// One row's update committed durably (WAL, synchronous=FULL), statement prepared once.
void BM_AcceptFloorDurableCommit(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    desk::DeskWindow d(rows);
    desk::RawEngine raw(d.meetPath());
    sqlite3_stmt* update = raw.prepare("UPDATE DRAW_ORDERS SET TECHNICAL = ? WHERE rowid = ?");
    double cpu = 0;
    int n = 0;
    for (auto _ : state) {
        const double c0 = desk::threadCpuMs();
        raw.exec("BEGIN IMMEDIATE");
        raw.bind(update, 1, 40.0 + n % 7);
        raw.bind(update, 2, 1 + n % rows);
        if (!raw.step(update))
            state.SkipWithError("update failed");
        raw.exec("COMMIT");
        const double c = desk::threadCpuMs() - c0;
        state.SetIterationTime(c / 1e3);
        cpu += c;
        ++n;
    }
    desk::recordFloor("accept", rows, cpu / n);
}
BENCHMARK(BM_AcceptFloorDurableCommit)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
