#include "app/RankList.h"

#include "data/AffiliationTable.h"
#include "data/DrawOrderTable.h"
#include "platform/velado/CVelADOConnection.h"
#include "scoring/RankTab.h"

void RankList::clear()
{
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
    std::vector<scoring::RoutineRow> rows;
    rows.reserve(stored.size());
    for (data::RoutineDrawRec& r : stored)
        rows.push_back({std::move(r.draw), r.routine});
    m_records = scoring::buildRankRecords(rows, setup);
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
