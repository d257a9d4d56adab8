#include "scoring/TotalResults.h"

#include "scoring/Competitor.h"
#include "scoring/ExchangeSort.h"
#include "scoring/RoutineScore.h"
#include "scoring/Weights.h"

#include <unordered_map>

namespace scoring {

namespace {

// The first row of each competitor in a list; the views point into rows, which outlive the map.
using FirstRows = std::unordered_map<CompetitorId, const tagDRAWREC*, CompetitorIdHash>;

FirstRows firstRows(const std::vector<tagDRAWREC>& rows)
{
    FirstRows first;
    first.reserve(rows.size());
    for (const tagDRAWREC& row : rows)
        first.emplace(competitorOf(row), &row);
    return first;
}

// (ARTISTIC + TECHNICAL) - (the three penalties + TEAM_BONUS): the bonus is taken off here, the
// one place it is, so this sum is the report's own; its order is kept for the report's ties.
double techLookup(const tagDRAWREC& row)
{
    return (row.artistic + row.technical) - (rowPenalties(row) + row.teamBonus);
}

const tagDRAWREC* find(const FirstRows& rows, const tagDRAWREC& row)
{
    auto it = rows.find(competitorOf(row));
    return it == rows.end() ? nullptr : it->second;
}

} // namespace

std::vector<TotalResultLine> computeTotalResults(const std::vector<tagDRAWREC>& techRows,
                                                 const std::vector<tagDRAWREC>& freeRows,
                                                 const tagEventSetup& event)
{
    const FirstRows firstTech = firstRows(techRows);
    const FirstRows firstFree = firstRows(freeRows);
    std::vector<TotalResultLine> lines;
    lines.reserve(techRows.size());
    for (const tagDRAWREC& row : techRows) {
        const tagDRAWREC* tech = find(firstTech, row);
        const tagDRAWREC* free = find(firstFree, row);
        TotalResultLine line;
        line.row = row;
        line.figures = weightedFigures(event.figuresPct, row.figures);
        line.technical = weightedPart(event.techPct, tech ? techLookup(*tech) : 0.0);
        line.free = weightedPart(event.freePct, free ? routineBaseWithBonus(*free) : 0.0);
        line.total = overallTotal(line.figures, line.technical, line.free);
        lines.push_back(std::move(line));
    }
    exchangeSortDescending(lines, [](const TotalResultLine& line) { return line.total; });
    return lines;
}

std::vector<AgeGroup> groupByAgeGroup(const std::array<std::string, kAgeGroupCount>& names,
                                      const std::vector<TotalResultLine>& lines)
{
    return groupByAgeGroup(names, lines, [](const TotalResultLine& line) -> const std::string& {
        return line.row.ageGroup;
    });
}

} // namespace scoring
