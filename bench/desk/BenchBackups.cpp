// Rolling backups behind a busy desk: Accepts one second apart (faster than any pool, so copies
// have every chance to pile up), the backup worker's CPU (its thread, by name) divided by the
// Accepts, and how long after the last Accept its copy was finished (the copies are coalesced:
// goal under 10 s). Also the CPU of one copy.
#include "DeskDriver.h"
#include "DeskTable.h"

#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "app/StationRoot.h"
#include "safety/BackupFeature.h"

#include <QAbstractButton>
#include <QThread>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fstream>
#include <random>
#include <string>

namespace {

constexpr int kAccepts = 20;
constexpr double kPaceMs = 1000;

// CPU time in ms of this process's threads named `name` (from the scheduler's account).
double namedThreadsCpuMs(const std::string& name)
{
    double total = 0;
    DIR* dir = ::opendir("/proc/self/task");
    if (!dir)
        return -1;
    while (const dirent* e = ::readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        const std::string task = std::string("/proc/self/task/") + e->d_name;
        std::string comm;
        std::getline(std::ifstream(task + "/comm"), comm);
        if (comm != name)
            continue;
        double ns = 0;
        std::ifstream(task + "/schedstat") >> ns;
        total += ns / 1e6;
    }
    ::closedir(dir);
    return total;
}

void BM_BackupsBehindAccepts(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    desk::DeskWindow d(rows);
    safety::BackupService& service = d.root().backups()->service();
    std::mt19937 pick(static_cast<unsigned>(rows) + 3);
    unsigned seed = 5000;
    double perAccept = 0;
    double delay = 0;
    for (auto _ : state) {
        const double cpu0 = namedThreadsCpuMs("aquavox-backup");
        double last = 0;
        for (int k = 0; k < kAccepts; ++k) {
            d.openScoring(static_cast<int>(pick() % static_cast<unsigned>(rows - 1)), seed++);
            while (last > 0 && desk::wallMs() - last < kPaceMs) {
                desk::drain();
                QThread::msleep(5);
            }
            d.scoreButton(ctl::kAccept)->click();
            last = desk::wallMs();
            desk::drain();
        }
        service.waitForPendingCopy(); // at its time, as the station takes it
        delay = (desk::wallMs() - last) / 1e3;
        perAccept = (namedThreadsCpuMs("aquavox-backup") - cpu0) / kAccepts;
        state.SetIterationTime(perAccept / 1e3);
    }
    state.counters["copy_after_last_s"] = delay;
    desk::record("backupCpu", rows, perAccept);
    desk::record("backupDelay", rows, delay);
}
BENCHMARK(BM_BackupsBehindAccepts)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One copy on the worker, the desk idle: its CPU.
void BM_OneBackupCopy(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    desk::DeskWindow d(rows);
    safety::BackupService& service = d.root().backups()->service();
    double cpu = 0;
    int n = 0;
    for (auto _ : state) {
        service.waitIdle();
        const double cpu0 = namedThreadsCpuMs("aquavox-backup");
        service.request();
        service.waitIdle();
        const double c = namedThreadsCpuMs("aquavox-backup") - cpu0;
        state.SetIterationTime(c / 1e3);
        cpu += c;
        ++n;
    }
    desk::record("backupCopy", rows, cpu / n);
}
BENCHMARK(BM_OneBackupCopy)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
