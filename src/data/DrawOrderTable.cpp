#include "data/DrawOrderTable.h"

#include "data/Columns.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"

namespace data {

int readDrawRec(CVelADORecordset& rs, tagDRAWREC& out)
{
    tagDRAWREC r;
    int ok = rs.GetData(kDrawOrder, r.drawOrder) && rs.GetData(kFName, r.firstName) &&
             rs.GetData(kLName, r.lastName) && rs.GetData(kAffilId, r.affilId) &&
             rs.GetData(kTimePenalties, r.timePenalties) &&
             rs.GetData(kTechPenalties, r.techPenalties) &&
             rs.GetData(kTeamPenalties, r.teamPenalties) && rs.GetData(kStatus, r.status) &&
             rs.GetData(kFigures, r.figures) && rs.GetData(kTechnical, r.technical) &&
             rs.GetData(kArtistic, r.artistic) && rs.GetData(kAgeGroup, r.ageGroup);
    for (size_t i = 0; i < r.judges.size() && ok; ++i)
        ok = rs.GetData(kJudgeColumns[i], r.judges[i]);
    ok = ok && rs.GetData(kDrawNumber, r.drawNumber) && rs.GetData(kTeamBonus, r.teamBonus);
    if (ok)
        out = std::move(r);
    return ok;
}

std::vector<tagDRAWREC> readDrawOrders(CVelADOConnection& c, int eventId, int routine)
{
    std::vector<tagDRAWREC> rows;
    CVelADORecordset rs;
    if (!rs.Open(formatSql(sql::kSelectWhere2IntOrderBy,
                           {kDrawOrders, kEventId, eventId, kEventType, routine, kDrawOrder}),
                 c.GetConnection()))
        return rows;
    rows.reserve(static_cast<size_t>(rs.GetRecordCount()));
    for (; !rs.GetEOF(); rs.MoveNext()) {
        tagDRAWREC r;
        if (!readDrawRec(rs, r))
            break;
        rows.push_back(std::move(r));
    }
    return rows;
}

int deleteEventDrawOrders(CVelADOConnection& c, int eventId)
{
    return c.Execute(formatSql(sql::kDeleteWhereInt, {kDrawOrders, kEventId, eventId}));
}

} // namespace data
