// Importing a club file of 5,000 entries into a fresh meet file: reading the CSV, planning it
// against the meet and writing it in one transaction (goal: under 2 s). The parse alone beside.
#include "BenchMeet.h"
#include "data/EventTable.h"
#include "data/Schema.h"
#include "interchange/EntryImport.h"
#include "platform/velado/CVelADOConnection.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kEntries = 5000;

// Two solo events, 40 teams, every line a new entry of one routine with a birth year.
std::string clubFile()
{
    std::string s = "\xEF\xBB\xBF"
                    "event,routine,last_name,first_name,team,birth_year\n";
    for (int i = 0; i < kEntries; ++i) {
        s += (i % 2 ? "Solo B" : "Solo A");
        s += i % 4 < 2 ? ",technical," : ",free,";
        s += "Swimmer " + std::to_string(i) + ",\"First, " + std::to_string(i) + "\",Team " +
             std::to_string(i % 40) + "," + std::to_string(2008 + i % 6) + "\n";
    }
    return s;
}

struct Meet
{
    bench::TempFolder folder;
    CVelADOConnection conn;
    Meet()
    {
        if (!conn.ConnectMSAccess(folder.path() + "/Sorv.db", 0, "") || !data::ensureSchema(conn))
            std::abort();
        bench::addTeams(conn, 40);
        for (const char* title : {"Solo A", "Solo B"}) {
            tagEventSetup s;
            s.title = title;
            s.date = "7/4/2026";
            s.ageGroups = {"13-15", "16-18"};
            int id = 0;
            if (!data::createEvent(conn, s, id))
                std::abort();
        }
    }
};

void BM_ImportFiveThousandEntries(benchmark::State& state)
{
    const std::string file = clubFile();
    for (auto _ : state) {
        state.PauseTiming();
        auto meet = std::make_unique<Meet>();
        state.ResumeTiming();
        std::string error;
        const interchange::ImportPlan plan =
            interchange::importEntries(meet->conn, interchange::readEntryLines(file), error);
        if (!error.empty() || plan.newEntries != kEntries)
            state.SkipWithError("import failed");
        state.PauseTiming();
        meet.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ImportFiveThousandEntries)->Unit(benchmark::kMillisecond);

void BM_ReadFiveThousandLines(benchmark::State& state)
{
    const std::string file = clubFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(interchange::readEntryLines(file));
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ReadFiveThousandLines)->Unit(benchmark::kMillisecond);

} // namespace
