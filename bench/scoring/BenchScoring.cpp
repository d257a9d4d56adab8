// Rank tab and total results for one large event: 1,000 competitors, each with a technical and a
// free routine. Goal: under 2 ms per computation.

#include "scoring/RankTab.h"
#include "scoring/TotalResults.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

using namespace scoring;

namespace {

constexpr int kCompetitors = 1000;

tagEventSetup weightedEvent()
{
    tagEventSetup event;
    event.figuresPct = 20;
    event.techPct = 40;
    event.freePct = 40;
    event.ageGroups[0] = "10-12";
    event.ageGroups[1] = "13-15";
    return event;
}

// Panel scores in steps of 0.5 over a narrow band, so many totals tie as in a real meet.
tagDRAWREC competitorRow(int k, std::mt19937& random)
{
    std::uniform_int_distribution<int> steps(60, 90);
    tagDRAWREC row;
    row.firstName = "First" + std::to_string(k % 97);
    row.lastName = "Last" + std::to_string(k);
    row.affilId = 1 + k % 40;
    row.ageGroup = k % 3 == 0 ? "10-12" : (k % 3 == 1 ? "13-15" : "");
    row.figures = steps(random) * 0.5;
    row.technical = steps(random) * 0.5;
    row.artistic = steps(random) * 0.5;
    row.timePenalties = k % 7 == 0 ? 1.0 : 0.0;
    row.teamBonus = k % 11 == 0 ? 0.5 : 0.0;
    row.drawNumber = k + 1;
    return row;
}

struct Event
{
    std::vector<RoutineRow> loaded; // both routines, in load order by competitor
    std::vector<tagDRAWREC> tech;
    std::vector<tagDRAWREC> free;
};

Event makeEvent()
{
    std::mt19937 random(2024);
    Event event;
    for (int k = 0; k < kCompetitors; ++k) {
        tagDRAWREC tech = competitorRow(k, random);
        tagDRAWREC free = competitorRow(k, random);
        free.firstName = tech.firstName;
        free.lastName = tech.lastName;
        free.affilId = tech.affilId;
        free.ageGroup = tech.ageGroup;
        free.figures = tech.figures;
        event.loaded.push_back({tech, kTechRoutine});
        event.loaded.push_back({free, kFreeRoutine});
        event.tech.push_back(std::move(tech));
        event.free.push_back(std::move(free));
    }
    return event;
}

void BM_RankRecords(benchmark::State& state)
{
    const Event event = makeEvent();
    const tagEventSetup setup = weightedEvent();
    for (auto _ : state) {
        std::vector<tagRankRec> ranked = buildRankRecords(event.loaded, setup);
        std::vector<int> ranks = sharedRanks(ranked);
        benchmark::DoNotOptimize(ranked.data());
        benchmark::DoNotOptimize(ranks.data());
    }
}
BENCHMARK(BM_RankRecords)->Unit(benchmark::kMillisecond);

void BM_RankRecordsSingleRoutine(benchmark::State& state)
{
    const Event event = makeEvent();
    tagEventSetup setup = weightedEvent();
    setup.figuresPct = 0;
    setup.techPct = 0;
    setup.freePct = 100;
    for (auto _ : state) {
        std::vector<tagRankRec> ranked = buildRankRecords(event.loaded, setup);
        benchmark::DoNotOptimize(ranked.data());
    }
}
BENCHMARK(BM_RankRecordsSingleRoutine)->Unit(benchmark::kMillisecond);

void BM_TotalResults(benchmark::State& state)
{
    const Event event = makeEvent();
    const tagEventSetup setup = weightedEvent();
    for (auto _ : state) {
        std::vector<TotalResultLine> lines = computeTotalResults(event.tech, event.free, setup);
        std::vector<AgeGroup> groups = groupByAgeGroup(setup.ageGroups, lines);
        benchmark::DoNotOptimize(lines.data());
        benchmark::DoNotOptimize(groups.data());
    }
}
BENCHMARK(BM_TotalResults)->Unit(benchmark::kMillisecond);

} // namespace
