// Live results at the desk: the same window accepts first with the pages off, then with them
// served to 200 spectators' phones (each on the event's page, its push channel open, doing what
// the page's script does). What the pages add to each Accept on the window's thread, and the
// bytes each phone receives for it, are what the table keeps. The pages themselves are rebuilt on
// a thread of their own (bench_web's BM_RebuildAfterAccept times that rebuild).
#include "DeskDriver.h"
#include "DeskTable.h"
#include "LivePhones.h"

#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "app/StationRoot.h"
#include "web/LiveResultsFeature.h"

#include <QAbstractButton>
#include <QString>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {

constexpr int kLivePhones = 200;
constexpr int kAcceptsEach = 8;

void BM_AcceptWithLiveResults(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    desk::DeskWindow d(rows);
    web::LiveResults& live = d.root().liveResults()->results();
    std::mt19937 pick(static_cast<unsigned>(rows) + 7);
    unsigned seed = 1000;
    std::unique_ptr<desk::LivePhones> phones;
    double cpu[2] = {0, 0};
    int n[2] = {0, 0};
    std::uint64_t bytes = 0;
    for (auto _ : state) {
        const int phase = n[0] < kAcceptsEach ? 0 : 1;
        if (phase == 1 && !phones) {
            web::ServerOptions o;
            o.address = "127.0.0.1";
            o.port = 0;
            // Every phone of the bench comes from one address, with two connections each.
            o.connectionsPerAddress = 4 * kLivePhones;
            o.connectionLimit = 4 * kLivePhones;
            QString error;
            if (!live.start(o, error))
                std::abort();
            desk::drain();
            phones =
                std::make_unique<desk::LivePhones>(live.server().port(), kLivePhones, "/events/1");
        }
        d.openScoring(static_cast<int>(pick() % static_cast<unsigned>(rows - 1)), seed++);
        if (phones) {
            phones->waitQuiet();
            phones->resetBytes();
        }
        const double c0 = desk::threadCpuMs();
        d.scoreButton(ctl::kAccept)->click();
        desk::drain();
        const double c = desk::threadCpuMs() - c0;
        state.SetIterationTime(c / 1e3);
        cpu[phase] += c;
        ++n[phase];
        if (phones) {
            // The pages are rebuilt on a thread of their own: what they send follows it.
            live.waitIdle();
            phones->waitFirstBytes(2000);
            phones->waitQuiet();
            bytes += phones->bytes();
        }
    }
    if (n[0] == 0 || n[1] == 0) {
        state.SkipWithError("too few iterations");
        return;
    }
    const double extra = cpu[1] / n[1] - cpu[0] / n[0];
    const double perPhone = static_cast<double>(bytes) / n[1] / kLivePhones;
    state.counters["accept_off_ms"] = cpu[0] / n[0];
    state.counters["accept_on_ms"] = cpu[1] / n[1];
    state.counters["bytes_per_phone"] = perPhone;
    desk::record("liveExtra", rows, extra);
    desk::record("liveAccept", rows, cpu[1] / n[1]);
    desk::record("liveAcceptOff", rows, cpu[0] / n[0]);
    desk::record("spectatorBytes", rows, perPhone);
}
// Not at 50,000: the seeded meet puts 1,250 swimmers on each club's roster and every entry's
// row lists its club's roster, so the live pages' views of that meet outgrow the memory of the
// machine (about 8 GB at 10,000 already); the table says so.
BENCHMARK(BM_AcceptWithLiveResults)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(2 * kAcceptsEach)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
