#include "app/RankList.h"

#include "data/AffiliationTable.h"
#include "data/DrawOrderTable.h"
#include "platform/velado/CVelADOConnection.h"
#include "scoring/RankTab.h"

#include <algorithm>
#include <optional>

void RankList::clear()
{
    m_eventId = -1;
    m_rows.clear();
    m_records.clear();
    m_ranks.clear();
}

void RankList::refresh(CVelADOConnection& c, int eventId, const tagEventSetup& setup)
{
    clear();
    m_affiliations = data::readAffiliations(c);
    std::vector<data::RoutineDrawRec> stored;
    if (!data::readRankingRows(c, eventId, stored))
        return;
    m_rows.reserve(stored.size());
    for (data::RoutineDrawRec& r : stored)
        m_rows.push_back({std::move(r.draw), r.routine});
    m_eventId = eventId;
    rank(setup);
}

void RankList::refreshRow(CVelADOConnection& c, int eventId, const tagEventSetup& setup,
                          int routine, int drawOrder)
{
    if (eventId < 0 || eventId != m_eventId)
        return refresh(c, eventId, setup);
    std::optional<tagDRAWREC> row = data::readDrawOrderRow(c, eventId, routine, drawOrder);
    if (!row)
        return refresh(c, eventId, setup);
    // The rows are held in name order: a row whose names changed would sit elsewhere.
    const auto held = std::find_if(m_rows.begin(), m_rows.end(), [&](const scoring::RoutineRow& r) {
        return r.routine == routine && r.draw.drawOrder == drawOrder &&
               r.draw.firstName == row->firstName && r.draw.lastName == row->lastName &&
               r.draw.affilId == row->affilId;
    });
    if (held == m_rows.end())
        return refresh(c, eventId, setup);
    held->draw = std::move(*row);
    rank(setup);
}

void RankList::rank(const tagEventSetup& setup)
{
    m_records = scoring::buildRankRecords(m_rows, setup);
    m_ranks = scoring::sharedRanks(m_records);
}

std::string RankList::affiliationName(int affilId) const
{
    for (const tagAFFILREC& a : m_affiliations)
        if (a.affilId == affilId)
            return a.name;
    return {};
}

int RankList::rankOf(const std::string& firstName, const std::string& lastName, int affilId) const
{
    const std::string affil = affiliationName(affilId);
    for (size_t i = 0; i < m_records.size(); ++i) {
        const tagRankRec& r = m_records[i];
        if (r.firstName == firstName && r.lastName == lastName &&
            affiliationName(r.affilId) == affil)
            return m_ranks[i];
    }
    return -1;
}
