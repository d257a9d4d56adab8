#include "app/RankList.h"

#include "data/AffiliationTable.h"
#include "data/RankingRows.h"
#include "scoring/ExchangeSort.h"
#include "scoring/Weights.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Draw orders are 1..n; one far outside is not kept and its row is ranked by a full refresh.
constexpr int kMaxDrawOrder = 1 << 22;

} // namespace

std::string RankTable::affiliationName(int affilId) const
{
    for (const tagAFFILREC& a : affiliations)
        if (a.affilId == affilId)
            return a.name;
    return {};
}

void RankList::clear()
{
    m_eventId = -1;
    // A new table: a view still holding the old one keeps what it shows until it is told.
    m_table = std::make_shared<RankTable>();
    m_change = Change{};
    m_totals = {};
    m_placeOf = {};
    m_builtAt = {};
    m_parts[0] = {};
    m_parts[1] = {};
}

void RankList::refresh(CVelADOConnection& c, int eventId, const tagEventSetup& setup)
{
    clear();
    m_table->affiliations = data::readAffiliations(c);
    std::vector<scoring::RoutineRow> rows;
    {
        std::vector<data::RoutineDrawRec> stored;
        if (!data::readRankedRows(c, eventId, stored))
            return;
        rows.reserve(stored.size());
        for (data::RoutineDrawRec& r : stored)
            rows.push_back({std::move(r.draw), r.routine});
    }
    scoring::RankBuild built = scoring::buildUnorderedRankRecords(rows, setup);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int order = rows[i].draw.drawOrder;
        const int routine = rows[i].routine;
        if (routine != kTechRoutine && routine != kFreeRoutine)
            continue;
        if (order < 0 || order > kMaxDrawOrder)
            continue;
        std::vector<scoring::RankPart>& parts = m_parts[routine];
        if (static_cast<std::size_t>(order) >= parts.size())
            parts.resize(static_cast<std::size_t>(order) + 1);
        // Two rows at one place: the later read finds both and ranks by a full refresh.
        parts[static_cast<std::size_t>(order)] = built.parts[i];
    }
    rows = {};

    const std::size_t n = built.records.size();
    m_totals.resize(n);
    for (std::size_t b = 0; b < n; ++b)
        m_totals[b] = built.records[b].total;
    m_builtAt = scoring::exchangeOrderDescending(m_totals);
    m_placeOf.resize(n);
    std::vector<tagRankRec>& records = m_table->records;
    records.reserve(n);
    for (std::size_t p = 0; p < n; ++p) {
        m_placeOf[m_builtAt[p]] = static_cast<int>(p);
        records.push_back(std::move(built.records[m_builtAt[p]]));
    }
    m_table->ranks = scoring::sharedRanks(records);
    m_eventId = eventId;
    m_figuresPct = setup.figuresPct;
    m_techPct = setup.techPct;
    m_freePct = setup.freePct;
}

scoring::RankPart* RankList::partOf(int routine, int drawOrder)
{
    if (routine != kTechRoutine && routine != kFreeRoutine)
        return nullptr;
    std::vector<scoring::RankPart>& parts = m_parts[routine];
    if (drawOrder < 0 || static_cast<std::size_t>(drawOrder) >= parts.size())
        return nullptr;
    scoring::RankPart& part = parts[static_cast<std::size_t>(drawOrder)];
    return part.record >= 0 ? &part : nullptr;
}

void RankList::refreshRow(CVelADOConnection& c, int eventId, const tagEventSetup& setup,
                          int routine, int drawOrder)
{
    if (eventId < 0 || eventId != m_eventId || setup.figuresPct != m_figuresPct ||
        setup.techPct != m_techPct || setup.freePct != m_freePct)
        return refresh(c, eventId, setup);
    const scoring::RankPart* part = partOf(routine, drawOrder);
    std::optional<tagDRAWREC> row = data::readRankedRow(c, eventId, routine, drawOrder);
    if (!part || !row)
        return refresh(c, eventId, setup);
    const int place = m_placeOf[static_cast<std::size_t>(part->record)];
    tagRankRec& record = m_table->records[static_cast<std::size_t>(place)];
    // The record must be the one this row built: same competitor, and for the row the record
    // takes its details from, the same details.
    const bool same =
        record.firstName == row->firstName && record.lastName == row->lastName &&
        record.affilId == row->affilId &&
        (!part->source ||
         (record.ageGroup == row->ageGroup && record.drawNumber == row->drawNumber &&
          record.figures == scoring::weightedFigures(setup.figuresPct, row->figures)));
    if (!same)
        return refresh(c, eventId, setup);
    const bool singleRoutine = setup.freePct == 100 || setup.techPct == 100;
    if (singleRoutine)
        record.teamBonus = row->teamBonus;
    const double value = scoring::rankPartValue({std::move(*row), routine}, setup);
    (part->free ? record.free : record.technical) = value;
    const double before = record.total;
    record.total = scoring::rankTotal(record);
    if (before == record.total) {
        // Same key: the order and the ranks stand; only the row's parts are new.
        m_change = {false, place, place};
        return;
    }
    m_totals[static_cast<std::size_t>(part->record)] = record.total;
    m_change = reorder(part->record);
}

RankList::Change RankList::reorder(int built)
{
    const std::vector<std::size_t> order = scoring::exchangeOrderDescending(m_totals);
    const std::size_t n = order.size();
    const auto place = static_cast<std::size_t>(m_placeOf[static_cast<std::size_t>(built)]);
    std::size_t first = place;
    std::size_t last = place;
    std::size_t k = 0;
    while (k < n && order[k] == m_builtAt[k])
        ++k;
    if (k < n) {
        std::size_t end = n;
        while (end > k && order[end - 1] == m_builtAt[end - 1])
            --end;
        // Places k..end-1 hold the same records as before, in another order.
        std::vector<tagRankRec>& records = m_table->records;
        std::vector<tagRankRec> moved;
        moved.reserve(end - k);
        for (std::size_t p = k; p < end; ++p)
            moved.push_back(std::move(records[static_cast<std::size_t>(m_placeOf[order[p]])]));
        for (std::size_t p = k; p < end; ++p) {
            records[p] = std::move(moved[p - k]);
            m_builtAt[p] = order[p];
            m_placeOf[order[p]] = static_cast<int>(p);
        }
        first = std::min(first, k);
        last = std::max(last, end - 1);
    }
    // A rank follows from the total before it: renumber the moved places and on while the
    // numbers differ.
    const std::vector<tagRankRec>& records = m_table->records;
    std::vector<int>& ranks = m_table->ranks;
    for (std::size_t p = first; p < n; ++p) {
        const bool tied =
            p > 0 && scoring::rankTotal(records[p]) == scoring::rankTotal(records[p - 1]);
        const int rank = tied ? ranks[p - 1] : static_cast<int>(p) + 1;
        if (p > last && rank == ranks[p])
            break;
        ranks[p] = rank;
        last = std::max(last, p);
    }
    return {false, static_cast<int>(first), static_cast<int>(last)};
}

int RankList::rankOf(const std::string& firstName, const std::string& lastName, int affilId) const
{
    const std::string affil = affiliationName(affilId);
    const std::vector<tagRankRec>& records = m_table->records;
    for (size_t i = 0; i < records.size(); ++i) {
        const tagRankRec& r = records[i];
        if (r.firstName == firstName && r.lastName == lastName &&
            affiliationName(r.affilId) == affil)
            return m_table->ranks[i];
    }
    return -1;
}
