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

// SQLite's NOCASE order of two texts: bytes compared with A-Z folded to a-z, a prefix first.
int compareNoCase(const std::string& a, const std::string& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t k = 0; k < n; ++k) {
        auto x = static_cast<unsigned char>(a[k]);
        auto y = static_cast<unsigned char>(b[k]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x + ('a' - 'A'));
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y + ('a' - 'A'));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The load order's key (LNAME, FNAME, AFFIL_ID, names without regard to ASCII case).
int compareLoadKey(const tagDRAWREC& a, const tagDRAWREC& b)
{
    if (const int c = compareNoCase(a.lastName, b.lastName))
        return c;
    if (const int c = compareNoCase(a.firstName, b.firstName))
        return c;
    return a.affilId == b.affilId ? 0 : (a.affilId < b.affilId ? -1 : 1);
}

// partner[i] = the row that row i takes as its other routine, or -1. Walking rows in order, each
// row not yet used pairs with the last later unused row of the same competitor. Within one
// competitor's rows that is always the first unused one with the last unused one, so the rows are
// grouped once by competitor instead of searched pairwise. Rows in load order hold each
// competitor's rows inside one stretch of rows with equal load keys: then only those stretches
// (mostly two rows) are sorted; any other order is sorted whole.
std::vector<int> findPartners(const std::vector<RoutineRow>& rows)
{
    const int n = static_cast<int>(rows.size());
    std::vector<int> byCompetitor;
    byCompetitor.reserve(rows.size());
    for (int i = 0; i < n; ++i) {
        if (!isBlank(rows[i].draw))
            byCompetitor.push_back(i);
    }
    const auto exact = [&](int x, int y) {
        const tagDRAWREC& a = rows[x].draw;
        const tagDRAWREC& b = rows[y].draw;
        return std::tie(a.lastName, a.firstName, a.affilId, x) <
               std::tie(b.lastName, b.firstName, b.affilId, y);
    };
    // Stretches [begin, end) of byCompetitor that hold whole competitors.
    std::vector<std::size_t> cuts{0};
    bool loadOrder = true;
    for (std::size_t k = 1; k < byCompetitor.size() && loadOrder; ++k) {
        const int c = compareLoadKey(rows[byCompetitor[k - 1]].draw, rows[byCompetitor[k]].draw);
        loadOrder = c <= 0;
        if (c < 0)
            cuts.push_back(k);
    }
    if (!loadOrder)
        cuts.assign(1, 0);
    cuts.push_back(byCompetitor.size());
    for (std::size_t s = 0; s + 1 < cuts.size(); ++s) {
        if (cuts[s + 1] - cuts[s] > 1)
            std::sort(byCompetitor.begin() + static_cast<std::ptrdiff_t>(cuts[s]),
                      byCompetitor.begin() + static_cast<std::ptrdiff_t>(cuts[s + 1]), exact);
    }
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

bool singleRoutine(const tagEventSetup& event)
{
    return event.freePct == 100 || event.techPct == 100;
}

} // namespace

double rankTotal(const tagRankRec& record)
{
    return overallTotal(record.figures, record.technical, record.free);
}

double rankPartValue(const RoutineRow& row, const tagEventSetup& event)
{
    return singleRoutine(event) ? routineBase(row.draw) : weightedRoutine(row, event);
}

RankBuild buildUnorderedRankRecords(const std::vector<RoutineRow>& rows, const tagEventSetup& event)
{
    RankBuild built;
    std::vector<tagRankRec>& records = built.records;
    built.parts.assign(rows.size(), RankPart{});
    // The records are kept as built: room for exactly as many as they will be (a blank row
    // makes none, a pair one), never one per row.
    std::size_t competitors = 0;
    for (const RoutineRow& row : rows)
        if (!isBlank(row.draw))
            ++competitors;
    if (singleRoutine(event)) {
        const bool free = event.freePct == 100;
        records.reserve(competitors);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const RoutineRow& row = rows[i];
            if (isBlank(row.draw))
                continue;
            tagRankRec record = recordFrom(row.draw, event);
            (free ? record.free : record.technical) = routineBase(row.draw);
            record.teamBonus = row.draw.teamBonus;
            built.parts[i] = {static_cast<int>(records.size()), free, true};
            records.push_back(std::move(record));
        }
    } else {
        const std::vector<int> partner = findPartners(rows);
        for (const int p : partner)
            if (p >= 0)
                --competitors;
        records.reserve(competitors);
        std::vector<bool> used(rows.size(), false);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (used[i] || isBlank(rows[i].draw))
                continue;
            const int at = static_cast<int>(records.size());
            tagRankRec record = recordFrom(rows[i].draw, event);
            const double own = weightedRoutine(rows[i], event);
            const double other = partner[i] >= 0 ? weightedRoutine(rows[partner[i]], event) : 0.0;
            const bool ownIsFree = rows[i].routine != kTechRoutine;
            if (ownIsFree) {
                record.technical = other;
                record.free = own;
            } else {
                record.technical = own;
                record.free = other;
            }
            built.parts[i] = {at, ownIsFree, true};
            if (partner[i] >= 0) {
                used[partner[i]] = true;
                built.parts[static_cast<std::size_t>(partner[i])] = {at, !ownIsFree, false};
            }
            records.push_back(std::move(record));
        }
    }
    for (tagRankRec& record : records)
        record.total = rankTotal(record);
    return built;
}

std::vector<tagRankRec> buildRankRecords(const std::vector<RoutineRow>& rows,
                                         const tagEventSetup& event)
{
    std::vector<tagRankRec> records = buildUnorderedRankRecords(rows, event).records;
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
