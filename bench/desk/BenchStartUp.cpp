// Start-up as the operator meets it: from the program's start (before the application object) to
// the window drawn on a copy of the seeded meet, the main thread's CPU, and the process's peak
// memory once the start-up's background checks (the file's every page, the whole change record)
// have said their last verdict. Each
// start runs in a process of its own (this program again), so its memory is its own. Beside it
// its floor: the same start on a new, empty meet.
#include "DeskDriver.h"
#include "DeskTable.h"

#include "app/CSorvDlg.h"
#include "app/StationRoot.h"

#include <QApplication>
#include <QLabel>
#include <QThread>
#include <benchmark/benchmark.h>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdlib.h>
#include <string>
#include <unistd.h>

namespace desk {

namespace fs = std::filesystem;

// The child's whole run; prints "startup <cpu ms> <wall ms> <rss MB> <peak MB>".
int startUpChild(int argc, char** argv, const char* meet)
{
    const double c0 = threadCpuMs();
    const double w0 = wallMs();
    std::string tmpl = (fs::temp_directory_path() / "aquavox-start-XXXXXX").string();
    if (!::mkdtemp(tmpl.data()))
        return 1;
    const std::string path = tmpl + "/Sorv.db";
    if (*meet)
        fs::copy_file(meet, path);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(tmpl));
    qputenv("AQUAVOX_DATA_DIR", QByteArray::fromStdString(tmpl));
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    double cpu = 0;
    double wall = 0;
    double rss = 0;
    double peak = 0;
    {
        auto window = std::make_unique<CSorvDlg>(path);
        window->resize(1024, 768);
        window->show();
        drain();
        cpu = threadCpuMs() - c0;
        wall = wallMs() - w0;
        rss = residentMegabytes();
        while (!window->root().startUpChecked() && wallMs() - w0 < 300000) {
            drain();
            QThread::msleep(2);
        }
        peak = peakMegabytes();
    }
    std::error_code ignored;
    fs::remove_all(tmpl, ignored);
    std::printf("startup %.3f %.3f %.1f %.1f\n", cpu, wall, rss, peak);
    return 0;
}

namespace {

struct StartFigures
{
    double cpu = -1;
    double wall = -1;
    double rss = -1;
    double peak = -1;
};

StartFigures startOnce(const std::string& meet)
{
    char exe[4096] = {};
    if (::readlink("/proc/self/exe", exe, sizeof exe - 1) <= 0)
        std::abort();
    const std::string command = "AQUAVOX_DESK_STARTUP='" + meet + "' '" + exe + "'";
    FILE* child = ::popen(command.c_str(), "r");
    StartFigures f;
    if (!child)
        return f;
    char line[256];
    while (std::fgets(line, sizeof line, child))
        std::sscanf(line, "startup %lf %lf %lf %lf", &f.cpu, &f.wall, &f.rss, &f.peak);
    ::pclose(child);
    return f;
}

void BM_StartUpToWindowDrawn(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const std::string meet = seededMeet(rows);
    StartFigures sum;
    sum.cpu = sum.wall = sum.rss = sum.peak = 0;
    int n = 0;
    for (auto _ : state) {
        const StartFigures f = startOnce(meet);
        if (f.cpu < 0) {
            state.SkipWithError("the start did not finish");
            return;
        }
        state.SetIterationTime(f.cpu / 1e3);
        sum.cpu += f.cpu;
        sum.wall += f.wall;
        sum.rss += f.rss;
        sum.peak = std::max(sum.peak, f.peak);
        ++n;
    }
    state.counters["wall_ms"] = sum.wall / n;
    state.counters["rss_drawn_MB"] = sum.rss / n;
    state.counters["peak_MB"] = sum.peak;
    record("startup", rows, sum.cpu / n);
    record("startupPeak", rows, sum.peak);
    // The floor: a new meet, the same process.
    const StartFigures empty = startOnce("");
    recordFloor("startup", rows, empty.cpu);
    recordFloor("startupPeak", rows, empty.peak);
}
BENCHMARK(BM_StartUpToWindowDrawn)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace desk
