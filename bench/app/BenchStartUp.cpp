// Start-up of the station's window on meets of 100 to 50,000 entries per routine: from
// opening the meet file to the window drawn, and the process's memory at its peak and after.
// The meets are written by a child process before the application exists, so the peak this
// process reaches is the window's own, not the seeding's.
#include "BenchMeet.h"
#include "app/CSorvDlg.h"
#include "platform/prompts/Prompts.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const int kSizes[] = {100, 1000, 10000, 50000};

std::map<int, std::string>& meetPaths()
{
    static std::map<int, std::string> paths;
    return paths;
}

// A field of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double statusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == field + ":") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

void BM_StartUp(benchmark::State& state)
{
    const std::string& path = meetPaths().at(static_cast<int>(state.range(0)));
    const double before = statusMegabytes("VmRSS");
    double open = 0;
    for (auto _ : state) {
        auto window = std::make_unique<CSorvDlg>(path);
        window->resize(1024, 768);
        window->show();
        // Drawing the whole window once is what the operator waits for.
        benchmark::DoNotOptimize(window->grab());
        QCoreApplication::processEvents();
        state.PauseTiming();
        open = statusMegabytes("VmRSS");
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rss_open_MB"] = open;
    state.counters["rss_grown_MB"] = open - before;
    state.counters["peak_MB"] = statusMegabytes("VmHWM");
    state.counters["rss_closed_MB"] = statusMegabytes("VmRSS");
}

} // namespace

// Each size runs in a process of its own (this program again, with AQUAVOX_BENCH_ROWS set), so
// the peak memory each reports is that size's alone.
int main(int argc, char** argv)
{
    const QByteArray rowsText = qgetenv("AQUAVOX_BENCH_ROWS");
    if (rowsText.isEmpty()) {
        for (const int rows : kSizes) {
            const pid_t child = ::fork();
            if (child == 0) {
                ::setenv("AQUAVOX_BENCH_ROWS", std::to_string(rows).c_str(), 1);
                ::execv("/proc/self/exe", argv);
                std::_Exit(127);
            }
            int status = 0;
            if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
                WEXITSTATUS(status) != 0)
                return 1;
        }
        return 0;
    }
    const int rows = rowsText.toInt();
    bench::TempFolder folder;
    const std::string path = folder.path() + "/Sorv.db";
    const pid_t seeder = ::fork();
    if (seeder == 0) {
        bench::seedScoredDuet(path, rows);
        std::_Exit(0);
    }
    int status = 0;
    if (seeder < 0 || ::waitpid(seeder, &status, 0) != seeder || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return 1;
    meetPaths()[rows] = path;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // No operator answers here: any question would be a failure of the setup.
    Prompts::setTestMode(true);
    benchmark::RegisterBenchmark("BM_StartUp", BM_StartUp)
        ->Arg(rows)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
