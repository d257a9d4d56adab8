// The scoring desk on an event of 1,000 entries per routine in a real SQLite file
// (synchronous=FULL): Accept, Make Current of a scored entry, Next, and the rank refresh,
// each through the main window as the operator meets it (list reloads included).
#include "BenchMeet.h"
#include "app/CSorvDlg.h"
#include "app/CSorvDlgRank.h"
#include "app/RankModel.h"
#include "app/StationController.h"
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
#include <string>

namespace {

constexpr int kRows = 1000;
constexpr int kTeams = 40;

// A meet folder with one active event (five judges, both routines weighted) whose entries
// are all scored but the last.
class BenchMeet
{
public:
    BenchMeet()
    {
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(m_folder.path()));
        CVelADOConnection c;
        if (!c.ConnectMSAccess(path(), 0, "") || !data::ensureSchema(c))
            std::abort();
        int eventId = 0;
        tagEventSetup s;
        s.title = "Bench";
        s.eventType = kDuet;
        s.techPct = s.freePct = 50;
        s.tech.judges = s.free.judges = 5;
        s.tech.panels = s.free.panels = 2;
        if (!data::addEvent(c, eventId) || !data::saveEventSetup(c, eventId, s) ||
            !data::activateEvent(c, eventId, kTechRoutine))
            std::abort();
        bench::addTeams(c, kTeams);
        bench::EntryShape shape;
        shape.eventId = eventId;
        shape.rows = kRows;
        shape.teams = kTeams;
        shape.scoredUpTo = kRows - 1;
        shape.judgesMarked = 5;
        bench::addEntries(c, shape);
    }
    std::string path() const { return m_folder.path() + "/Sorv.db"; }

private:
    bench::TempFolder m_folder;
};

// The window over the meet, its entry at `index` made current.
struct Desk
{
    explicit Desk(const BenchMeet& meet) : window(meet.path()) {}
    void makeCurrent(int index)
    {
        window.selectDrawEntry(index);
        window.controller().flow().makeCurrent(index);
    }
    void typeMarks()
    {
        for (int panel = 0; panel < 2; ++panel)
            for (int j = 1; j <= 5; ++j)
                window.controller().markCommitted(panel, j, panel == 0 ? "75" : "8");
    }
    CSorvDlg window;
};

void BM_Accept(benchmark::State& state)
{
    BenchMeet meet;
    Desk desk(meet);
    StationController& c = desk.window.controller();
    for (auto _ : state) {
        state.PauseTiming();
        desk.makeCurrent(kRows / 2);
        c.next();
        desk.typeMarks();
        state.ResumeTiming();
        if (!c.flow().accept())
            state.SkipWithError("not stored");
        // The "0065" page built as the link would send it.
        consolelink::EventToScoreInput in;
        in.entry = desk.window.drawEntries()[kRows / 2];
        benchmark::DoNotOptimize(consolelink::buildEventToScoreData(in));
    }
}
BENCHMARK(BM_Accept)->Unit(benchmark::kMillisecond);

// Accept with the rolling backups off (0) and on (1): the copy runs on its own thread from a
// snapshot of the file, so Accept pays only for asking for it. Each Accept starts with no copy
// running, as at the pool where scores come a minute apart.
void BM_AcceptWithBackups(benchmark::State& state)
{
    BenchMeet meet;
    Desk desk(meet);
    StationController& c = desk.window.controller();
    c.setBackupsEnabled(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        if (c.backups())
            c.backups()->service().waitIdle();
        desk.makeCurrent(kRows / 2);
        c.next();
        desk.typeMarks();
        if (c.backups())
            c.backups()->service().waitIdle();
        state.ResumeTiming();
        if (!c.flow().accept())
            state.SkipWithError("not stored");
    }
    state.counters["backups"] = c.backups() ? 1 : 0;
}
BENCHMARK(BM_AcceptWithBackups)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MakeCurrentOfAScoredEntry(benchmark::State& state)
{
    BenchMeet meet;
    Desk desk(meet);
    int index = 0;
    for (auto _ : state) {
        desk.makeCurrent(index);
        if (!desk.window.controller().flow().keepMarks())
            state.SkipWithError("stored marks not shown");
        index = (index + 37) % (kRows - 1);
    }
}
BENCHMARK(BM_MakeCurrentOfAScoredEntry)->Unit(benchmark::kMillisecond);

void BM_Next(benchmark::State& state)
{
    BenchMeet meet;
    Desk desk(meet);
    StationController& c = desk.window.controller();
    desk.makeCurrent(0);
    c.next();
    for (auto _ : state) {
        state.PauseTiming();
        c.entryCommand(cmd::kBackToNext);
        if (c.station().currentDrawOrder() >= kRows - 1) {
            desk.makeCurrent(0);
            c.next();
            c.entryCommand(cmd::kBackToNext);
        }
        state.ResumeTiming();
        c.next(); // moves on to the following entry and opens its scoring
    }
}
BENCHMARK(BM_Next)->Unit(benchmark::kMillisecond);

void BM_RankRefresh(benchmark::State& state)
{
    BenchMeet meet;
    Desk desk(meet);
    for (auto _ : state) {
        desk.window.controller().refreshRanks();
        if (desk.window.rankPage()->model()->rowCount() != kRows)
            state.SkipWithError("ranking incomplete");
    }
}
BENCHMARK(BM_RankRefresh)->Unit(benchmark::kMillisecond);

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
