#include "scoring/RankTab.h"

#include "scoring/Competitor.h"
#include "scoring/ExchangeSort.h"
#include "scoring/RoutineScore.h"
#include "scoring/Weights.h"

#include <algorithm>
#include <tuple>

namespace scoring {

namespace {

bool isBlank(const tagDRAWREC& row)
{
    return row.firstName.empty() && row.lastName.empty() && row.affilId == -1;
}

// W: the weighted routine part of a row in paired mode.
double weightedRoutine(const RoutineRow& row, const tagEventSetup& event)
{
    const int percent = row.routine == kTechRoutine ? event.techPct : event.freePct;
    return weightedPart(percent, ComputeRoutineResult(row.draw));
}

tagRankRec recordFrom(const tagDRAWREC& row, const tagEventSetup& event)
{
    tagRankRec record;
    record.firstName = row.firstName;
    record.lastName = row.lastName;
    record.ageGroup = row.ageGroup;
    record.affilId = row.affilId;
    record.figures = weightedFigures(event.figuresPct, row.figures);
    record.drawNumber = row.drawNumber;
    return record;
}

// partner[i] = the row that row i takes as its other routine, or -1. Walking rows in order, each
// row not yet used pairs with the last later unused row of the same competitor. Within one
// competitor's rows that is always the first unused one with the last unused one, so the rows are
// grouped once by competitor instead of searched pairwise.
std::vector<int> findPartners(const std::vector<RoutineRow>& rows)
{
    const int n = static_cast<int>(rows.size());
    std::vector<int> byCompetitor;
    byCompetitor.reserve(rows.size());
    for (int i = 0; i < n; ++i) {
        if (!isBlank(rows[i].draw))
            byCompetitor.push_back(i);
    }
    std::sort(byCompetitor.begin(), byCompetitor.end(), [&](int x, int y) {
        const tagDRAWREC& a = rows[x].draw;
        const tagDRAWREC& b = rows[y].draw;
        return std::tie(a.lastName, a.firstName, a.affilId, x) <
               std::tie(b.lastName, b.firstName, b.affilId, y);
    });
    std::vector<int> partner(rows.size(), -1);
    for (std::size_t begin = 0; begin < byCompetitor.size();) {
        std::size_t end = begin + 1;
        while (end < byCompetitor.size() &&
               sameCompetitor(rows[byCompetitor[begin]].draw, rows[byCompetitor[end]].draw))
            ++end;
        for (std::size_t first = begin, last = end - 1; first < last; ++first, --last)
            partner[byCompetitor[first]] = byCompetitor[last];
        begin = end;
    }
    return partner;
}

} // namespace

double rankTotal(const tagRankRec& record)
{
    return overallTotal(record.figures, record.technical, record.free);
}

std::vector<tagRankRec> buildRankRecords(const std::vector<RoutineRow>& rows,
                                         const tagEventSetup& event)
{
    std::vector<tagRankRec> records;
    records.reserve(rows.size());
    if (event.freePct == 100 || event.techPct == 100) {
        for (const RoutineRow& row : rows) {
            if (isBlank(row.draw))
                continue;
            tagRankRec record = recordFrom(row.draw, event);
            (event.freePct == 100 ? record.free : record.technical) = routineBase(row.draw);
            record.teamBonus = row.draw.teamBonus;
            records.push_back(std::move(record));
        }
    } else {
        const std::vector<int> partner = findPartners(rows);
        std::vector<bool> used(rows.size(), false);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (used[i] || isBlank(rows[i].draw))
                continue;
            tagRankRec record = recordFrom(rows[i].draw, event);
            const double own = weightedRoutine(rows[i], event);
            const double other = partner[i] >= 0 ? weightedRoutine(rows[partner[i]], event) : 0.0;
            if (rows[i].routine == kTechRoutine) {
                record.technical = own;
                record.free = other;
            } else {
                record.technical = other;
                record.free = own;
            }
            if (partner[i] >= 0)
                used[partner[i]] = true;
            records.push_back(std::move(record));
        }
    }
    for (tagRankRec& record : records)
        record.total = rankTotal(record);
    exchangeSortDescending(records, rankTotal);
    return records;
}

std::vector<int> sharedRanks(const std::vector<tagRankRec>& ordered)
{
    std::vector<int> ranks(ordered.size());
    for (std::size_t k = 0; k < ordered.size(); ++k) {
        const bool tied = k > 0 && rankTotal(ordered[k]) == rankTotal(ordered[k - 1]);
        ranks[k] = tied ? ranks[k - 1] : static_cast<int>(k) + 1;
    }
    return ranks;
}

} // namespace scoring
