/*
 * Writes and reads DRAW_RECORDS rows through recordsets. addDrawRecord adds one row from a
 * DrawRecordRow and hands back its RECORD_ID. readDrawRecords returns a routine's rows ordered by
 * RECORD_ID. drawRecordsTableSql gives the statement that creates the table.
 */
#include "data/DrawRecordTable.h"

#include "data/Columns.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "platform/velado/CVelADORecordset.h"

namespace data {

namespace {

// Column names of DRAW_RECORDS that only this file uses; the event and routine columns come from
// the shared column names.
constexpr const char* kRecordId = "RECORD_ID";
constexpr const char* kSeed = "SEED";
constexpr const char* kMethod = "METHOD";
constexpr const char* kDrawnAt = "DRAWN_AT";
constexpr const char* kOrderText = "DRAWN_ORDER";

} // namespace

const char* drawRecordsTableSql()
{
    return "CREATE TABLE DRAW_RECORDS (RECORD_ID INTEGER PRIMARY KEY AUTOINCREMENT, "
           "EVENT_ID INTEGER NOT NULL DEFAULT 0, EVENT_TYPE INTEGER NOT NULL DEFAULT 0, "
           "SEED TEXT NOT NULL DEFAULT '', METHOD TEXT NOT NULL DEFAULT '', "
           "DRAWN_AT TEXT NOT NULL DEFAULT '', DRAWN_ORDER TEXT NOT NULL DEFAULT '')";
}

int addDrawRecord(CVelADOConnection& c, const DrawRecordRow& row, int& newId)
{
    CVelADORecordset rs;
    int id = 0;
    // The recordset is opened on RECORD_ID -1, which matches no row this code adds, so it holds
    // only the row AddNew adds. The first step that fails returns 0 and leaves newId unchanged.
    // The id is read back from the new row before the other columns are set.
    if (!rs.Open(formatSql(sql::kSelectWhereInt, {kDrawRecords, kRecordId, -1}), &c) ||
        !rs.AddNew() || (row.recordId > 0 && !rs.SetData(kRecordId, row.recordId)) ||
        !rs.GetData(kRecordId, id) || !rs.SetData(kEventId, row.eventId) ||
        !rs.SetData(kEventType, row.routine) || !rs.SetData(kSeed, row.seed) ||
        !rs.SetData(kMethod, row.method) || !rs.SetData(kDrawnAt, row.drawnAt) ||
        !rs.SetData(kOrderText, row.order) || !rs.Update())
        return 0;
    newId = id;
    return 1;
}

std::vector<DrawRecordRow> readDrawRecords(CVelADOConnection& c, int eventId, int routine)
{
    std::vector<DrawRecordRow> out;
    CVelADORecordset rs;
    if (!rs.Open(formatSql(sql::kSelectWhere2IntOrderBy,
                           {kDrawRecords, kEventId, eventId, kEventType, routine, kRecordId}),
                 &c))
        return out;
    // A row with a column that cannot be read ends the walk, and the rows read before it are
    // returned.
    for (rs.MoveFirst(); !rs.GetEOF(); rs.MoveNext()) {
        DrawRecordRow r;
        if (!rs.GetData(kRecordId, r.recordId) || !rs.GetData(kEventId, r.eventId) ||
            !rs.GetData(kEventType, r.routine) || !rs.GetData(kSeed, r.seed) ||
            !rs.GetData(kMethod, r.method) || !rs.GetData(kDrawnAt, r.drawnAt) ||
            !rs.GetData(kOrderText, r.order))
            break;
        out.push_back(r);
    }
    return out;
}

} // namespace data
