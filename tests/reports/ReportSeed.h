#pragma once
// Writes events, teams and draw rows into a meet database for the report tests and benchmark.

#include "data/Columns.h"
#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "data/Records.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"
#include "platform/velado/Transaction.h"

#include <string>
#include <vector>

namespace reporttest {

// Adds an event with this setup; its EVENT_ID, or -1.
inline int addEvent(CVelADOConnection& c, const tagEventSetup& setup)
{
    int id = -1;
    return data::createEvent(c, setup, id) ? id : -1;
}

// Adds an affiliation; its AFFIL_ID, or -1.
inline int AddTeam(CVelADOConnection& c, const std::string& name)
{
    CVelADORecordset rs;
    int id = -1;
    if (!rs.Open(formatSql(sql::kSelectAll, {data::kAffiliations}), c.GetConnection()) ||
        !rs.AddNew() || !rs.GetData(data::kAffilId, id) || !rs.SetData(data::kAffilLoc, name) ||
        !rs.SetData(data::kAffilAbbr, name.substr(0, 3)) || !rs.Update())
        return -1;
    return id;
}

// Adds draw rows of one routine, every column from the records. 1 on success.
inline int AddDrawRows(CVelADOConnection& c, int eventId, int routine,
                       const std::vector<tagDRAWREC>& rows)
{
    // The rows' values go on the change record too, as a station that stored them records them.
    velado::Transaction t(c);
    CVelADORecordset rs;
    if (!t.active() || !rs.Open(formatSql(sql::kSelectAll, {data::kDrawOrders}), c.GetConnection()))
        return 0;
    for (const tagDRAWREC& r : rows) {
        if (!data::appendAudit(c, eventId, routine, r, data::newRowValues(r, "test seed"), 0,
                               std::string()))
            return 0;
        int ok =
            rs.AddNew() && rs.SetData(data::kEventId, eventId) &&
            rs.SetData(data::kEventType, routine) && rs.SetData(data::kDrawOrder, r.drawOrder) &&
            rs.SetData(data::kDrawNumber, r.drawNumber) && rs.SetData(data::kFName, r.firstName) &&
            rs.SetData(data::kLName, r.lastName) && rs.SetData(data::kAffilId, r.affilId) &&
            rs.SetData(data::kAgeGroup, r.ageGroup) && rs.SetData(data::kStatus, r.status) &&
            rs.SetData(data::kTeamBonus, r.teamBonus) && rs.SetData(data::kFigures, r.figures) &&
            rs.SetData(data::kTechnical, r.technical) && rs.SetData(data::kArtistic, r.artistic) &&
            rs.SetData(data::kTechPenalties, r.techPenalties) &&
            rs.SetData(data::kTimePenalties, r.timePenalties) &&
            rs.SetData(data::kTeamPenalties, r.teamPenalties);
        for (std::size_t k = 0; k < r.judges.size() && ok; ++k)
            ok = rs.SetData(data::kJudgeColumns[k], r.judges[k]);
        if (!ok || !rs.Update())
            return 0;
    }
    rs.Close();
    return t.commit();
}

} // namespace reporttest
