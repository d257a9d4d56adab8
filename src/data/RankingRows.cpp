#include "data/RankingRows.h"

#include "data/Columns.h"
#include "platform/velado/VelRowQuery.h"

#include <string>

namespace data {

namespace {

// The columns the rankings and the total results weigh. Marks and STATUS are not read: the
// engine sorts only these, which keeps its sort in memory (its order of rows with equal keys is
// the order it finds them in, whichever columns it carries).
const std::string kColumns =
    std::string(kDrawOrder) + ", " + kDrawNumber + ", " + kFName + ", " + kLName + ", " + kAffilId +
    ", " + kAgeGroup + ", " + kEventType + ", " + kTeamBonus + ", " + kFigures + ", " + kTechnical +
    ", " + kArtistic + ", " + kTechPenalties + ", " + kTimePenalties + ", " + kTeamPenalties;
const std::string kRankingRead = "SELECT " + kColumns + " FROM " + kDrawOrders + " WHERE " +
                                 kEventId + " = ? ORDER BY " + kLName + ", " + kFName + ", " +
                                 kAffilId;
const std::string kRowRead = "SELECT " + kColumns + " FROM " + kDrawOrders + " WHERE " + kEventId +
                             " = ? AND " + kEventType + " = ? AND " + kDrawOrder + " = ?";
const std::string kAgeGroupRead = "SELECT " + kColumns + " FROM " + kDrawOrders + " WHERE " +
                                  kEventId + " = ? AND " + kEventType + " = ? ORDER BY " +
                                  kAgeGroup;

// The columns of kColumns in its order.
enum Column
{
    kDrawOrderAt,
    kDrawNumberAt,
    kFNameAt,
    kLNameAt,
    kAffilIdAt,
    kAgeGroupAt,
    kRoutineAt,
    kTeamBonusAt,
    kFiguresAt,
    kTechnicalAt,
    kArtisticAt,
    kTechPenaltiesAt,
    kTimePenaltiesAt,
    kTeamPenaltiesAt
};

// The read columns with the recordset's conversions; false when one cannot be read. Marks keep
// their "no mark" default.
bool readRow(VelRowQuery& q, tagDRAWREC& r, int& routine)
{
    return q.get(kDrawOrderAt, r.drawOrder) && q.get(kDrawNumberAt, r.drawNumber) &&
           q.get(kFNameAt, r.firstName) && q.get(kLNameAt, r.lastName) &&
           q.get(kAffilIdAt, r.affilId) && q.get(kAgeGroupAt, r.ageGroup) &&
           q.get(kRoutineAt, routine) && q.get(kTeamBonusAt, r.teamBonus) &&
           q.get(kFiguresAt, r.figures) && q.get(kTechnicalAt, r.technical) &&
           q.get(kArtisticAt, r.artistic) && q.get(kTechPenaltiesAt, r.techPenalties) &&
           q.get(kTimePenaltiesAt, r.timePenalties) && q.get(kTeamPenaltiesAt, r.teamPenalties);
}

} // namespace

bool readRankedRows(CVelADOConnection& c, int eventId, std::vector<RoutineDrawRec>& rows)
{
    rows.clear();
    VelRowQuery q(c, kRankingRead, {eventId});
    if (!q.isOpen())
        return false;
    bool readable = true;
    while (readable && q.next()) {
        RoutineDrawRec& row = rows.emplace_back();
        readable = readRow(q, row.draw, row.routine);
    }
    if (!readable || q.failed()) {
        rows.clear();
        rows.shrink_to_fit();
        return false;
    }
    return true;
}

std::optional<tagDRAWREC> readRankedRow(CVelADOConnection& c, int eventId, int routine,
                                        int drawOrder)
{
    VelRowQuery q(c, kRowRead, {eventId, routine, drawOrder});
    if (!q.isOpen())
        return std::nullopt;
    std::optional<tagDRAWREC> found;
    int count = 0;
    while (q.next()) {
        tagDRAWREC r;
        int ignored = 0;
        if (!readRow(q, r, ignored))
            return std::nullopt;
        found = std::move(r);
        ++count;
    }
    if (q.failed() || count != 1)
        return std::nullopt;
    return found;
}

std::vector<tagDRAWREC> readRowsByAgeGroup(CVelADOConnection& c, int eventId, int routine)
{
    std::vector<tagDRAWREC> rows;
    VelRowQuery q(c, kAgeGroupRead, {eventId, routine});
    if (!q.isOpen())
        return rows;
    while (q.next()) {
        tagDRAWREC r;
        int ignored = 0;
        if (readRow(q, r, ignored))
            rows.push_back(std::move(r));
    }
    return rows;
}

} // namespace data
