#pragma once
// Writes events, teams and draw rows into a meet database for the report tests and benchmark.

#include "data/Columns.h"
#include "data/EventTable.h"
#include "data/Records.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"

#include <string>
#include <vector>

namespace reporttest {

// Adds an event with this setup; its EVENT_ID, or -1.
inline int AddEvent(CVelADOConnection& c, const tagEventSetup& setup)
{
    int id = -1;
    return db::CreateEvent(c, setup, id) ? id : -1;
}

// Adds an affiliation; its AFFIL_ID, or -1.
inline int AddTeam(CVelADOConnection& c, const std::string& name)
{
    CVelADORecordset rs;
    int id = -1;
    if (!rs.Open(FormatSql(sql::kSelectAll, {db::kAffiliations}), c.GetConnection()) ||
        !rs.AddNew() || !rs.GetData(db::kAffilId, id) || !rs.SetData(db::kAffilLoc, name) ||
        !rs.SetData(db::kAffilAbbr, name.substr(0, 3)) || !rs.Update())
        return -1;
    return id;
}

// Adds draw rows of one routine, every column from the records. 1 on success.
inline int AddDrawRows(CVelADOConnection& c, int eventId, int routine,
                       const std::vector<tagDRAWREC>& rows)
{
    CVelADORecordset rs;
    if (!rs.Open(FormatSql(sql::kSelectAll, {db::kDrawOrders}), c.GetConnection()))
        return 0;
    for (const tagDRAWREC& r : rows) {
        int ok = rs.AddNew() && rs.SetData(db::kEventId, eventId) &&
                 rs.SetData(db::kEventType, routine) && rs.SetData(db::kDrawOrder, r.drawOrder) &&
                 rs.SetData(db::kDrawNumber, r.drawNumber) && rs.SetData(db::kFName, r.firstName) &&
                 rs.SetData(db::kLName, r.lastName) && rs.SetData(db::kAffilId, r.affilId) &&
                 rs.SetData(db::kAgeGroup, r.ageGroup) && rs.SetData(db::kStatus, r.status) &&
                 rs.SetData(db::kTeamBonus, r.teamBonus) && rs.SetData(db::kFigures, r.figures) &&
                 rs.SetData(db::kTechnical, r.technical) && rs.SetData(db::kArtistic, r.artistic) &&
                 rs.SetData(db::kTechPenalties, r.techPenalties) &&
                 rs.SetData(db::kTimePenalties, r.timePenalties) &&
                 rs.SetData(db::kTeamPenalties, r.teamPenalties);
        for (std::size_t k = 0; k < r.judges.size() && ok; ++k)
            ok = rs.SetData(db::kJudgeColumns[k], r.judges[k]);
        if (!ok || !rs.Update())
            return 0;
    }
    return 1;
}

} // namespace reporttest
