// "aquavox check" as the operator runs it beside the station: the command itself, in this
// process, on a copy of the seeded meet whose head a whole check kept, with ten corrections
// recorded since (the records the quick check reads). Beside it "aquavox check --full", which
// reads and replays every record and every stored row (what "check" did before it kept a head).
#include "DeskDriver.h"
#include "DeskTable.h"

#include "BenchMeet.h"
#include "data/DrawOrderTable.h"
#include "platform/velado/CVelADOConnection.h"
#include "safety/CommandLine.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

double runCheck(const std::string& path, const std::vector<std::string>& args, bool& ok)
{
    std::ostringstream out;
    std::ostringstream err;
    const double c0 = desk::threadCpuMs();
    ok = safety::runCommandLine(args, path, out, err) == 0;
    return desk::threadCpuMs() - c0;
}

void checkBenchmark(benchmark::State& state, bool full)
{
    const int rows = static_cast<int>(state.range(0));
    bench::TempFolder folder;
    const std::string path = folder.path() + "/Sorv.db";
    fs::copy_file(desk::seededMeet(rows), path);
    bool ok = false;
    runCheck(path, {"check", "--full"}, ok); // keeps the head
    {
        CVelADOConnection c;
        if (!c.ConnectMSAccess(path, 0, "")) {
            state.SkipWithError("the meet does not open");
            return;
        }
        for (int i = 1; i <= 10; ++i)
            data::setRowPenalties(c, 1, kTechRoutine, i, 0.5, 0.0, 0.0);
    }
    double cpu = 0;
    int n = 0;
    for (auto _ : state) {
        const double c = runCheck(path,
                                  full ? std::vector<std::string>{"check", "--full"}
                                       : std::vector<std::string>{"check"},
                                  ok);
        if (!ok)
            state.SkipWithError("the check did not hold");
        state.SetIterationTime(c / 1e3);
        cpu += c;
        ++n;
    }
    desk::record(full ? "checkFull" : "check", rows, cpu / n);
}

void BM_CheckCommand(benchmark::State& state)
{
    checkBenchmark(state, false);
}
BENCHMARK(BM_CheckCommand)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_CheckCommandFull(benchmark::State& state)
{
    checkBenchmark(state, true);
}
BENCHMARK(BM_CheckCommandFull)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
