#include "app/RankList.h"

#include "data/AffiliationTable.h"
#include "data/Columns.h"
#include "data/DrawOrderTable.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"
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
    std::vector<scoring::RoutineRow> rows;
    CVelADORecordset rs;
    if (!rs.Open(
            formatSql(sql::kSelectWhereIntOrderBy3, {data::kDrawOrders, data::kEventId, eventId,
                                                     data::kLName, data::kFName, data::kAffilId}),
            c.GetConnection()))
        return;
    for (; !rs.GetEOF(); rs.MoveNext()) {
        scoring::RoutineRow row;
        if (!data::readDrawRec(rs, row.draw) || !rs.GetData(data::kEventType, row.routine))
            return; // a list short of rows would rank wrongly: show none
        rows.push_back(std::move(row));
    }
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
