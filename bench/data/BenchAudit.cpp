// Accept with its change records against Accept without them, in one run, on an event of
// 1,000 entries with nine judges (24 records per Accept: 18 marks, 2 panel scores, 3
// penalties, the Accept) in a real file (write-ahead log, synchronous=FULL). The record grows
// with every iteration, as it does over a meet. Goal: Arg 1 within 1.2x of Arg 0.
#include "BenchMeet.h"
#include "data/AuditTable.h"
#include "data/DrawOrderTable.h"
#include "data/Schema.h"
#include "platform/velado/CVelADOConnection.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr int kEntries = 1000;

void BM_AcceptRecords(benchmark::State& state)
{
    bench::TempFolder folder;
    CVelADOConnection c;
    if (!c.ConnectMSAccess(folder.path() + "/Sorv.db", 0, "") || !data::ensureSchema(c))
        std::abort();
    bench::addTeams(c, 40);
    bench::EntryShape shape;
    shape.rows = kEntries;
    shape.scoredUpTo = kEntries - 1;
    shape.judgesMarked = 9;
    bench::addEntries(c, shape);
    const std::optional<data::RowKey> key =
        data::findRowKey(c, shape.eventId, kTechRoutine, kEntries / 2);
    if (!key)
        std::abort();
    data::RoutineScoreWrite w;
    w.judges = 9;
    w.record = state.range(0) != 0;
    for (size_t i = 0; i < w.marks.size(); ++i) {
        w.marks[i] = 7.0 + static_cast<double>(i % 5) * 0.5;
        w.markSources[i] = i % 2 ? "console of judge 3" : "typed at the desk";
    }
    w.technical = 40.0;
    w.artistic = 41.5;
    w.timePenalties = 0.5;
    for (auto _ : state) {
        w.technical += 0.001; // a new value every time, as a real Accept has
        if (data::storeRoutineScore(c, *key, w) != data::StoreResult::Stored)
            state.SkipWithError("not stored");
    }
    int records = 0;
    c.QueryInt("SELECT count(*) FROM AUDIT_LOG", records);
    state.counters["records"] = records;
}
BENCHMARK(BM_AcceptRecords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Checking the whole chain of a meet of 1,000 accepted entries per routine (48,000 records).
void BM_VerifyChain(benchmark::State& state)
{
    bench::TempFolder folder;
    CVelADOConnection c;
    if (!c.ConnectMSAccess(folder.path() + "/Sorv.db", 0, "") || !data::ensureSchema(c))
        std::abort();
    bench::addTeams(c, 40);
    bench::EntryShape shape;
    shape.rows = kEntries;
    bench::addEntries(c, shape);
    data::RoutineScoreWrite w;
    w.judges = 9;
    w.marks.fill(8.0);
    w.technical = w.artistic = 40.0;
    c.BeginTrans();
    for (int routine : {kTechRoutine, kFreeRoutine})
        for (int d = 1; d <= kEntries; ++d)
            if (const auto key = data::findRowKey(c, shape.eventId, routine, d))
                data::storeRoutineScore(c, *key, w);
    c.CommitTrans();
    for (auto _ : state) {
        const data::ChainCheck check = data::verifyAuditChain(c);
        if (check.brokenAt != 0)
            state.SkipWithError("broken");
        state.counters["records"] = check.records;
    }
}
BENCHMARK(BM_VerifyChain)->Unit(benchmark::kMillisecond);

} // namespace
