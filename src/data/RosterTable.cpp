/*
 * Reads and changes ROSTERS rows through a CVelADORecordset opened for each call on the caller's
 * connection. The list readers share readRosters, which copies rows until the first unreadable
 * one. readTeamMembers builds on the event-type read, sorting and naming the swimmers for each
 * affiliation. The change functions chain every recordset step with &&, so the first failing step
 * stops the rest and the function yields 0.
 */
#include "data/RosterTable.h"

#include "data/Columns.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"

#include <algorithm>
#include <tuple>

namespace data {

namespace {

std::vector<tagROSTERREC> readRosters(CVelADOConnection& c, const std::string& query)
{
    std::vector<tagROSTERREC> rows;
    CVelADORecordset rs;
    if (!rs.Open(query, c.GetConnection()))
        return rows;
    for (; !rs.GetEOF(); rs.MoveNext()) {
        tagROSTERREC r;
        // If any of the five reads fails, the read stops and the rows before it are kept.
        if (!rs.GetData(kSwimmerId, r.swimmerId) || !rs.GetData(kAffilId, r.affilId) ||
            !rs.GetData(kEventType, r.eventType) || !rs.GetData(kLName2, r.lastName) ||
            !rs.GetData(kFName2, r.firstName))
            break;
        rows.push_back(std::move(r));
    }
    return rows;
}

// SWIMMER_ID is the table's primary key, so this selects at most one row.
std::string rosterById(int swimmerId)
{
    return formatSql(sql::kSelectWhereInt, {kRosters, kSwimmerId, swimmerId});
}

} // namespace

std::vector<tagROSTERREC> readAffiliationRoster(CVelADOConnection& c, int affilId)
{
    return readRosters(
        c, formatSql(sql::kSelectWhereIntOrderBy, {kRosters, kAffilId, affilId, kLName2}));
}

std::vector<tagROSTERREC> readEventTypeRoster(CVelADOConnection& c, int eventType)
{
    return readRosters(c, formatSql(sql::kSelectWhereInt, {kRosters, kEventType, eventType}));
}

TeamMembers readTeamMembers(CVelADOConnection& c, int eventType)
{
    TeamMembers members;
    if (eventType == kSolo)
        return members;
    std::vector<tagROSTERREC> roster = readEventTypeRoster(c, eventType);
    // std::tie compares last name first, then first name, in plain string order, so letter case
    // counts here even though the columns ignore it. The stable sort keeps table order among equal
    // names.
    std::stable_sort(
        roster.begin(), roster.end(), [](const tagROSTERREC& a, const tagROSTERREC& b) {
            return std::tie(a.lastName, a.firstName) < std::tie(b.lastName, b.firstName);
        });
    for (const tagROSTERREC& r : roster) {
        if (r.lastName == "swimmer" && r.firstName.empty())
            continue; // "New Swimmer" not named yet
        // "Nora" and "Berg" give "Nora Berg"; an empty first name gives just "Berg".
        const std::string name = r.firstName.empty() ? r.lastName : r.firstName + " " + r.lastName;
        members[r.affilId].push_back(name);
    }
    return members;
}

bool rosterHas(CVelADOConnection& c, int eventType, const std::string& lastName,
               const std::string& firstName, int affilId)
{
    CVelADORecordset rs;
    // True only when the query opened and found at least one matching row.
    return rs.Open(formatSql(sql::kSelectIntTextTextInt,
                             {kRosters, kEventType, eventType, kLName2, lastName, kFName2,
                              firstName, kAffilId, affilId}),
                   c.GetConnection()) &&
           !rs.GetEOF();
}

int addRosterRow(CVelADOConnection& c, const tagROSTERREC& rec, bool withEventType, int& newId)
{
    CVelADORecordset rs;
    int id = -1;
    // Opened on a key no row has: the recordset only adds.
    if (!rs.Open(rosterById(-1), c.GetConnection()) || !rs.AddNew() ||
        !rs.GetData(kSwimmerId, id) || !rs.SetData(kAffilId, rec.affilId) ||
        !rs.SetData(kLName2, rec.lastName) || !rs.SetData(kFName2, rec.firstName) ||
        (withEventType && !rs.SetData(kEventType, rec.eventType)) || !rs.Update())
        return 0;
    // newId is left as it was unless every step, Update included, succeeded.
    newId = id;
    return 1;
}

int updateRosterRow(CVelADOConnection& c, int swimmerId, const std::string& lastName,
                    const std::string& firstName, int eventType)
{
    CVelADORecordset rs;
    // The EOF test makes a missing id return 0 instead of updating nothing.
    return rs.Open(rosterById(swimmerId), c.GetConnection()) && !rs.GetEOF() &&
           rs.SetData(kLName2, lastName) && rs.SetData(kFName2, firstName) &&
           rs.SetData(kEventType, eventType) && rs.Update();
}

int deleteRosterRow(CVelADOConnection& c, int swimmerId)
{
    CVelADORecordset rs;
    return rs.Open(rosterById(swimmerId), c.GetConnection()) && !rs.GetEOF() && rs.DeleteCurrent();
}

} // namespace data
