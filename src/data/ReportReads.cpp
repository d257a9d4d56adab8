/*
 * Builds one DRAW_ORDERS query for an event and routine, adds an AGE_GROUP ordering when asked,
 * and turns each recordset row into a tagDRAWREC through readDrawRec.
 */
#include "data/ReportReads.h"

#include "data/Columns.h"
#include "data/DrawOrderTable.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"

namespace data {

std::vector<tagDRAWREC> readRoutineRows(CVelADOConnection& c, int eventId, int routine,
                                        RoutineRowOrder order)
{
    std::string query = formatSql(sql::kSelectWhereInt, {kDrawOrders, kEventId, eventId}) +
                        formatSql(sql::kAndInt, {kEventType, routine});
    if (order == RoutineRowOrder::AgeGroup)
        query += formatSql(sql::kOrderBy, {kAgeGroup});
    std::vector<tagDRAWREC> rows;
    CVelADORecordset rs;
    // A recordset that will not open yields an empty vector, not an error.
    if (!rs.Open(query, c.GetConnection()))
        return rows;
    rows.reserve(static_cast<size_t>(rs.GetRecordCount()));
    for (; !rs.GetEOF(); rs.MoveNext()) {
        tagDRAWREC r;
        // A row that readDrawRec cannot fill ends the loop, and the rows already read are still
        // returned.
        if (!readDrawRec(rs, r))
            break;
        rows.push_back(std::move(r));
    }
    return rows;
}

} // namespace data
