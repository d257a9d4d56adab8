#include "app/RankList.h"

#include "data/AffiliationTable.h"
#include "data/RankingRows.h"
#include "scoring/Weights.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Draw orders are 1..n; one far outside is not kept and its row is ranked by a full refresh.
constexpr int kMaxDrawOrder = 1 << 22;

int compareNames(const tagRankRec& a, const tagDRAWREC& b)
{
    return data::compareRankingKeys(a.lastName, a.firstName, a.affilId, b.lastName, b.firstName,
                                    b.affilId);
}

int compareNames(const tagRankRec& a, const tagRankRec& b)
{
    return data::compareRankingKeys(a.lastName, a.firstName, a.affilId, b.lastName, b.firstName,
                                    b.affilId);
}

bool blankRow(const tagDRAWREC& row)
{
    return row.firstName.empty() && row.lastName.empty() && row.affilId == -1;
}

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
    m_followsRows = false;
    m_ranking = scoring::ExchangeRanking();
    m_parts[0] = {};
    m_parts[1] = {};
    m_rowsOf = {};
}

bool RankList::follows(int eventId, const tagEventSetup& setup) const
{
    return eventId >= 0 && eventId == m_eventId && setup.figuresPct == m_figuresPct &&
           setup.techPct == m_techPct && setup.freePct == m_freePct;
}

void RankList::refresh(CVelADOConnection& c, int eventId, const tagEventSetup& setup)
{
    clear();
    m_table->affiliations = data::readAffiliations(c);
    // The rows are weighed as read and let go once their parts are known: the only copy of
    // them the list ever holds, and only while it builds.
    std::vector<scoring::RoutineRow> rows;
    if (!data::readRankedRows(c, eventId, rows))
        return;
    scoring::RankBuild built = scoring::buildUnorderedRankRecords(rows, setup);
    m_followsRows = true;
    m_rowsOf.assign(built.records.size(), 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int order = rows[i].draw.drawOrder;
        const int routine = rows[i].routine;
        if (routine != kTechRoutine && routine != kFreeRoutine) {
            m_followsRows = false;
            continue;
        }
        if (order < 0 || order > kMaxDrawOrder) {
            m_followsRows = false;
            continue;
        }
        std::vector<scoring::RankPart>& parts = m_parts[routine];
        if (static_cast<std::size_t>(order) >= parts.size())
            parts.resize(static_cast<std::size_t>(order) + 1);
        // Two rows at one place: the later read finds both and ranks by a full refresh.
        if (parts[static_cast<std::size_t>(order)].record >= 0)
            m_followsRows = false;
        parts[static_cast<std::size_t>(order)] = built.parts[i];
        if (built.parts[i].record >= 0)
            ++m_rowsOf[static_cast<std::size_t>(built.parts[i].record)];
    }
    rows = {};
    built.parts = {};
    // Rows added later are placed by their names: only when the rows came in that order.
    for (std::size_t b = 1; b < built.records.size() && m_followsRows; ++b)
        m_followsRows = compareNames(built.records[b - 1], built.records[b]) <= 0;

    std::vector<double> totals(built.records.size());
    for (std::size_t b = 0; b < totals.size(); ++b)
        totals[b] = built.records[b].total;
    m_ranking = scoring::ExchangeRanking(std::move(totals));
    m_table->built = std::move(built.records);
    m_table->order = m_ranking.order();
    std::vector<int>& ranks = m_table->ranks;
    ranks.resize(m_table->size());
    for (std::size_t p = 0; p < ranks.size(); ++p) {
        const bool tied =
            p > 0 && scoring::rankTotal(m_table->at(p)) == scoring::rankTotal(m_table->at(p - 1));
        ranks[p] = tied ? ranks[p - 1] : static_cast<int>(p) + 1;
    }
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

void RankList::apply(const scoring::ExchangeRanking::Change& change, Change::Kind kind,
                     std::size_t item)
{
    RankTable& t = *m_table;
    const std::size_t n = m_ranking.size();
    if (change.any)
        t.order = m_ranking.order();
    // A rank follows from the totals before it: renumbered from the first place that changed
    // (the item's own place when it kept it: its total is new all the same), and on while the
    // numbers differ (to the end when a record came or went).
    const std::size_t own = item < n ? m_ranking.placeOf()[item] : n;
    std::size_t first = change.any ? change.first : own;
    std::size_t last = change.any ? change.last : own;
    if (!change.any && own >= n) {
        m_change = Change{false, 0, -1, Change::InPlace, -1, -1};
        return;
    }
    // The record's own row shows its new total wherever it stands.
    if (own < n) {
        first = std::min(first, own);
        last = std::max(last, own);
    }
    const bool resized = t.ranks.size() != n;
    if (resized)
        t.ranks.resize(n);
    for (std::size_t p = first; p < n; ++p) {
        const bool tied = p > 0 && scoring::rankTotal(t.at(p)) == scoring::rankTotal(t.at(p - 1));
        const int rank = tied ? t.ranks[p - 1] : static_cast<int>(p) + 1;
        if (!resized && p > last && rank == t.ranks[p])
            break;
        t.ranks[p] = rank;
        last = std::max(last, p);
    }
    if (resized && n > 0)
        last = n - 1;
    m_change = Change{};
    m_change.whole = false;
    m_change.first = static_cast<int>(first);
    m_change.last = n == 0 ? -1 : static_cast<int>(std::min(last, n - 1));
    m_change.kind = change.any ? kind : Change::InPlace;
    if (kind == Change::Moved && !(change.moved && change.from >= 0 && change.to >= 0))
        m_change.kind = Change::InPlace;
    m_change.from = static_cast<int>(change.from);
    m_change.to = static_cast<int>(change.to);
}

void RankList::renumberParts(std::size_t from, int step)
{
    for (std::vector<scoring::RankPart>& parts : m_parts)
        for (scoring::RankPart& part : parts)
            if (part.record >= 0 && static_cast<std::size_t>(part.record) >= from)
                part.record += step;
}

void RankList::refreshRow(CVelADOConnection& c, int eventId, const tagEventSetup& setup,
                          int routine, int drawOrder)
{
    if (!follows(eventId, setup))
        return refresh(c, eventId, setup);
    const scoring::RankPart* part = partOf(routine, drawOrder);
    std::optional<tagDRAWREC> row = data::readRankedRow(c, eventId, routine, drawOrder);
    if (!part || !row)
        return refresh(c, eventId, setup);
    const auto built = static_cast<std::size_t>(part->record);
    tagRankRec& record = m_table->built[built];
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
    record.total = scoring::rankTotal(record);
    apply(m_ranking.setKey(built, record.total), Change::Moved, built);
}

void RankList::rowInserted(CVelADOConnection& c, int eventId, const tagEventSetup& setup,
                           int routine, int drawOrder)
{
    if (!follows(eventId, setup) || !m_followsRows ||
        (routine != kTechRoutine && routine != kFreeRoutine) || drawOrder < 0 ||
        static_cast<std::size_t>(drawOrder) > m_parts[routine].size())
        return refresh(c, eventId, setup);
    std::optional<tagDRAWREC> row = data::readRankedRow(c, eventId, routine, drawOrder);
    if (!row)
        return refresh(c, eventId, setup);
    std::vector<scoring::RankPart>& parts = m_parts[routine];
    if (blankRow(*row)) {
        // A blank row ranks nothing; the rows after it are found one place later.
        parts.insert(parts.begin() + drawOrder, scoring::RankPart{});
        m_change = Change{false, 0, -1, Change::InPlace, -1, -1};
        return;
    }
    // Its record's place among the records as built: by its names. Another record under the
    // same names (the competitor's other routine, which it pairs with) is left to a refresh.
    std::vector<tagRankRec>& built = m_table->built;
    const auto at = std::partition_point(
        built.begin(), built.end(), [&](const tagRankRec& r) { return compareNames(r, *row) < 0; });
    if (at != built.end() && compareNames(*at, *row) == 0)
        return refresh(c, eventId, setup);
    scoring::RankBuild one = scoring::buildUnorderedRankRecords({{*row, routine}}, setup);
    if (one.records.size() != 1)
        return refresh(c, eventId, setup);
    const auto b = static_cast<std::size_t>(at - built.begin());
    renumberParts(b, +1);
    parts.insert(parts.begin() + drawOrder,
                 scoring::RankPart{static_cast<int>(b), one.parts[0].free, true});
    const double total = one.records[0].total;
    built.insert(at, std::move(one.records[0]));
    m_rowsOf.insert(m_rowsOf.begin() + static_cast<std::ptrdiff_t>(b), 1);
    apply(m_ranking.insert(b, total), Change::Added, b);
}

void RankList::rowRemoved(CVelADOConnection& c, int eventId, const tagEventSetup& setup,
                          int routine, int drawOrder)
{
    if (!follows(eventId, setup) || !m_followsRows ||
        (routine != kTechRoutine && routine != kFreeRoutine) || drawOrder < 0 ||
        static_cast<std::size_t>(drawOrder) >= m_parts[routine].size())
        return refresh(c, eventId, setup);
    std::vector<scoring::RankPart>& parts = m_parts[routine];
    const scoring::RankPart part = parts[static_cast<std::size_t>(drawOrder)];
    if (part.record < 0) {
        parts.erase(parts.begin() + drawOrder);
        m_change = Change{false, 0, -1, Change::InPlace, -1, -1};
        return;
    }
    std::vector<tagRankRec>& built = m_table->built;
    const auto r = static_cast<std::size_t>(part.record);
    // A record beside it under the same names: which row pairs with which is the engine's.
    if ((r > 0 && compareNames(built[r - 1], built[r]) == 0) ||
        (r + 1 < built.size() && compareNames(built[r], built[r + 1]) == 0))
        return refresh(c, eventId, setup);
    if (m_rowsOf[r] == 1) {
        parts.erase(parts.begin() + drawOrder);
        built.erase(built.begin() + static_cast<std::ptrdiff_t>(r));
        m_rowsOf.erase(m_rowsOf.begin() + static_cast<std::ptrdiff_t>(r));
        renumberParts(r + 1, -1);
        apply(m_ranking.erase(r), Change::Removed, static_cast<std::size_t>(-1));
        return;
    }
    // Its partner stays: the record keeps its details and loses this row's part, unless this
    // row is the one it takes its details from.
    if (part.source)
        return refresh(c, eventId, setup);
    parts.erase(parts.begin() + drawOrder);
    --m_rowsOf[r];
    tagRankRec& record = built[r];
    (part.free ? record.free : record.technical) = 0.0;
    record.total = scoring::rankTotal(record);
    apply(m_ranking.setKey(r, record.total), Change::Moved, r);
}

void RankList::rowsExchanged(int routine, int a, int b)
{
    if (routine != kTechRoutine && routine != kFreeRoutine)
        return;
    std::vector<scoring::RankPart>& parts = m_parts[routine];
    if (a < 0 || b < 0 || static_cast<std::size_t>(std::max(a, b)) >= parts.size()) {
        // Rows out of reach: the next change of a row ranks in full.
        m_followsRows = false;
        return;
    }
    std::swap(parts[static_cast<std::size_t>(a)], parts[static_cast<std::size_t>(b)]);
    m_change = Change{false, 0, -1, Change::InPlace, -1, -1};
}

int RankList::rankOf(const std::string& firstName, const std::string& lastName, int affilId) const
{
    const std::string affil = affiliationName(affilId);
    for (size_t i = 0; i < m_table->size(); ++i) {
        const tagRankRec& r = m_table->at(i);
        if (r.firstName == firstName && r.lastName == lastName &&
            affiliationName(r.affilId) == affil)
            return m_table->ranks[i];
    }
    return -1;
}
