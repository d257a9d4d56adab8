// The live link through a real pseudo-terminal: a judge's mark from the console's bytes to the
// text in its mark box, and the station's work for one second of an idle link (one heartbeat
// answered). Needs a QApplication; runs offscreen.
#include "app/ConsoleSession.h"
#include "app/ScoreArea.h"
#include "app/StationRoot.h"
#include "app/StationView.h"
#include "console/ConsoleSimulator.h"
#include "data/EventTable.h"
#include "data/Schema.h"
#include "dialogs/CEditJudgeScore.h"
#include "link/Frame.h"
#include "link/FrameCutter.h"
#include "platform/streams/PortConfigFile.h"
#include "platform/streams/PseudoTerminal.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

namespace {

class QuietView : public StationView
{
public:
    QWidget* dialogParent() override { return nullptr; }
    void setTitle(const QString&) override {}
    void reloadDrawList() override {}
    void setEventOrderEnabled(bool) override {}
    const std::vector<tagDRAWREC>& drawEntries() const override { return m_entries; }
    int selectedDrawEntry() const override { return -1; }
    void selectDrawEntry(int) override {}
    void reloadRosterPages() override {}
    void closeSoon() override {}
    int chooseSettings() override { return 0; }

private:
    std::vector<tagDRAWREC> m_entries;
};

// A station with one open event over a temporary data folder whose "PortCfg.dat" names the
// pseudo-terminal.
struct Desk
{
    QTemporaryDir dir;
    streams::PseudoTerminal pty;
    QuietView view;
    ScoreArea area;
    std::unique_ptr<StationRoot> controller;

    Desk()
    {
        const std::string db = dir.path().toStdString() + "/Sorv.db";
        {
            CVelADOConnection c;
            c.ConnectMSAccess(db, 0, "");
            data::ensureSchema(c);
            int id = 0;
            data::addEvent(c, id);
            tagEventSetup s;
            s.title = "Bench";
            s.tech.judges = 9;
            s.tech.panels = 2;
            s.free.judges = 9;
            s.free.panels = 2;
            s.techPct = 50;
            s.freePct = 50;
            data::saveEventSetup(c, id, s);
            data::activateEvent(c, id, kTechRoutine);
        }
        streams::PortSettings p;
        p.path = pty.slavePath();
        streams::PortConfigContents cfg;
        cfg.classId = streams::SerialStream::classId();
        cfg.state = streams::encodePortSettings(p);
        streams::writePortConfigFile(dir.path().toStdString() + "/PortCfg.dat", cfg);
        controller = std::make_unique<StationRoot>(db, view, area);
        controller->scoring().console().setHeartbeatPeriod(std::chrono::hours(1));
        controller->startUp();
        controller->session().station().setIdle(kTechRoutine, false);
        drain();
    }
    ~Desk() { controller.reset(); }
    void drain()
    {
        QCoreApplication::processEvents();
        pty.read(50);
    }
};

void BM_MarkBytesToMarkBox(benchmark::State& state)
{
    Desk desk;
    CEditJudgeScore* box = desk.area.mark(0, 4);
    const std::string frames[2] = {consolesim::markFrame(4, 1, 7.5),
                                   consolesim::markFrame(4, 1, 8.0)};
    const QString texts[2] = {QStringLiteral("7.5"), QStringLiteral("8.0")};
    std::vector<double> ms;
    int i = 0;
    for (auto _ : state) {
        const int k = i++ % 2;
        const auto start = std::chrono::steady_clock::now();
        desk.pty.write(frames[k]);
        while (box->text() != texts[k])
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000.0);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0.0 : ms[ms.size() / 2];
    state.counters["p99_ms"] = ms.empty() ? 0.0 : ms[ms.size() * 99 / 100];
}
BENCHMARK(BM_MarkBytesToMarkBox)->UseManualTime()->Unit(benchmark::kMicrosecond);

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// One idle second: the heartbeat tick, the frame out and logged, the console's acknowledgement
// in and logged, the light back to bright green. The console side runs in this process too, so
// the figure is an upper bound for the station.
void BM_IdleLinkSecond(benchmark::State& state)
{
    Desk desk;
    consolelink::FrameCutter cut;
    const std::string ack = consolelink::buildFrame("0001", "00", "");
    double cpu = 0.0;
    for (auto _ : state) {
        const double before = processCpuMs();
        desk.controller->scoring().console().tickHeartbeat();
        bool heard = false;
        while (!heard) {
            QCoreApplication::processEvents();
            heard = !cut.feed(desk.pty.read(5)).empty();
        }
        desk.pty.write(ack);
        while (desk.controller->scoring().linkLight() != consolelink::kLightDataArrived)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        cpu += processCpuMs() - before;
    }
    state.counters["cpu_ms_per_second"] =
        state.iterations() ? cpu / static_cast<double>(state.iterations()) : 0.0;
}
BENCHMARK(BM_IdleLinkSecond)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The desk takes the single-instance lock: keep it away from a station the user runs.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
