// Rank tab and total results for one large event: 1,000 and 50,000 competitors, each with a
// technical and a free routine. Goals: under 2 ms per computation at 1,000, under 100 ms at 50,000.
// Beside them, the ordering alone next to std::sort of the same keys (its floor).

#include "scoring/ExchangeSort.h"
#include "scoring/RankTab.h"
#include "scoring/TotalResults.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>

using namespace scoring;

namespace {

// The weights are 20/40/40, and only the first two age groups are named.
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
    // Steps of 60 to 90 times 0.5 give scores of 30.0 to 45.0.
    std::uniform_int_distribution<int> steps(60, 90);
    tagDRAWREC row;
    // First names repeat every 97 competitors.
    row.firstName = "First" + std::to_string(k % 97);
    row.lastName = "Last" + std::to_string(k);
    row.affilId = 1 + k % 40;
    // When k % 3 == 2 the row has no age group.
    row.ageGroup = k % 3 == 0 ? "10-12" : (k % 3 == 1 ? "13-15" : "");
    row.figures = steps(random) * 0.5;
    row.technical = steps(random) * 0.5;
    row.artistic = steps(random) * 0.5;
    // Every 7th competitor has a time penalty and every 11th a team bonus; competitor 0 has both.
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

Event makeEvent(int competitors)
{
    std::mt19937 random(2024);
    Event event;
    for (int k = 0; k < competitors; ++k) {
        tagDRAWREC tech = competitorRow(k, random);
        // The free row gets its own scores but copies identity and figures from the tech row, so
        // both rows belong to one competitor.
        tagDRAWREC free = competitorRow(k, random);
        free.firstName = tech.firstName;
        free.lastName = tech.lastName;
        free.affilId = tech.affilId;
        free.ageGroup = tech.ageGroup;
        free.figures = tech.figures;
        // The rows alternate tech and free for each competitor, 2 × competitors rows in all.
        event.loaded.push_back({tech, kTechRoutine});
        event.loaded.push_back({free, kFreeRoutine});
        event.tech.push_back(std::move(tech));
        event.free.push_back(std::move(free));
    }
    return event;
}

void BM_RankRecords(benchmark::State& state)
{
    const Event event = makeEvent(static_cast<int>(state.range(0)));
    const tagEventSetup setup = weightedEvent();
    for (auto _ : state) {
        std::vector<tagRankRec> ranked = buildRankRecords(event.loaded, setup);
        std::vector<int> ranks = sharedRanks(ranked);
        benchmark::DoNotOptimize(ranked.data());
        benchmark::DoNotOptimize(ranks.data());
    }
}
BENCHMARK(BM_RankRecords)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_RankRecordsSingleRoutine(benchmark::State& state)
{
    const Event event = makeEvent(static_cast<int>(state.range(0)));
    tagEventSetup setup = weightedEvent();
    // All the weight on the free routine.
    setup.figuresPct = 0;
    setup.techPct = 0;
    setup.freePct = 100;
    for (auto _ : state) {
        std::vector<tagRankRec> ranked = buildRankRecords(event.loaded, setup);
        benchmark::DoNotOptimize(ranked.data());
    }
}
BENCHMARK(BM_RankRecordsSingleRoutine)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_TotalResults(benchmark::State& state)
{
    const Event event = makeEvent(static_cast<int>(state.range(0)));
    const tagEventSetup setup = weightedEvent();
    for (auto _ : state) {
        std::vector<TotalResultLine> lines = computeTotalResults(event.tech, event.free, setup);
        std::vector<AgeGroup> groups = groupByAgeGroup(setup.ageGroups, lines);
        benchmark::DoNotOptimize(lines.data());
        benchmark::DoNotOptimize(groups.data());
    }
}
BENCHMARK(BM_TotalResults)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Totals of a real meet: a narrow band in steps of 0.05, so most keys tie with others.
std::vector<double> tiedTotals(int count)
{
    std::mt19937 random(99);
    // Steps of 1200 to 1800 times 0.05 give 601 distinct totals from 60.00 to 90.00; among 50,000
    // keys each value occurs about 83 times.
    std::uniform_int_distribution<int> steps(1200, 1800);
    std::vector<double> totals(static_cast<std::size_t>(count));
    for (double& total : totals)
        total = steps(random) * 0.05;
    return totals;
}

void BM_ExchangeOrder(benchmark::State& state)
{
    const std::vector<double> totals = tiedTotals(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Copied each iteration so every sort starts from the same unsorted order.
        std::vector<double> items = totals;
        exchangeSortDescending(items, [](double total) { return total; });
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_ExchangeOrder)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_ExchangeOrderFloorStdSort(benchmark::State& state)
{
    const std::vector<double> totals = tiedTotals(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<double> items = totals;
        // y < x sorts in descending order, the same order exchangeSortDescending is asked for.
        std::sort(items.begin(), items.end(), [](double x, double y) { return y < x; });
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_ExchangeOrderFloorStdSort)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
