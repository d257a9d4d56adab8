/*
 * Reads one routine's DRAW_ORDERS rows for an event through two queries bound to the event id and
 * routine: a count that only sizes the vector, then the ordered read. Each row is turned into an
 * entry by storedEntry. The column list built by entryRead and the indexes in readRow must stay in
 * step: fourteen fixed columns at 0 to 13, then the judge columns from 14 on in kJudgeColumns
 * order. A row that will not read, or a query that fails, leaves the result empty.
 */
#include "data/StoredEntries.h"

#include "data/Columns.h"
#include "data/DrawOrderTable.h"
#include "platform/velado/VelRowQuery.h"

#include <string>

namespace data {

namespace {

// The columns readDrawRec reads, in its order, then the marks.
std::string entryRead()
{
    // The fixed columns come first, in the order readRow reads them, so that each one's place in
    // the result is the index readRow passes to get.
    std::string columns = std::string(kDrawOrder) + ", " + kDrawNumber + ", " + kFName + ", " +
                          kLName + ", " + kAffilId + ", " + kAgeGroup + ", " + kStatus + ", " +
                          kTeamBonus + ", " + kFigures + ", " + kTechnical + ", " + kArtistic +
                          ", " + kTechPenalties + ", " + kTimePenalties + ", " + kTeamPenalties;
    for (const char* judge : kJudgeColumns)
        columns += std::string(", ") + judge;
    // The two "?" marks are bound to the event id and routine, in that order, by each VelRowQuery
    // below.
    return "SELECT " + columns + " FROM " + kDrawOrders + " WHERE " + kEventId + " = ? AND " +
           kEventType + " = ? ORDER BY " + kDrawOrder;
}

const std::string kEntryRead = entryRead();
const std::string kEntryCount = std::string("SELECT count(*) FROM ") + kDrawOrders + " WHERE " +
                                kEventId + " = ? AND " + kEventType + " = ?";
// Place of the first judge column in kEntryRead: the fourteen fixed columns take places 0 to 13.
constexpr int kFirstJudgeAt = 14;

// Stops at the first column that fails to read, so `r` may be partly filled when it returns false.
// It reads one judge column for each element of r.judges, from place 14 on.
bool readRow(VelRowQuery& q, tagDRAWREC& r)
{
    bool ok = q.get(0, r.drawOrder) && q.get(1, r.drawNumber) && q.get(2, r.firstName) &&
              q.get(3, r.lastName) && q.get(4, r.affilId) && q.get(5, r.ageGroup) &&
              q.get(6, r.status) && q.get(7, r.teamBonus) && q.get(8, r.figures) &&
              q.get(9, r.technical) && q.get(10, r.artistic) && q.get(11, r.techPenalties) &&
              q.get(12, r.timePenalties) && q.get(13, r.teamPenalties);
    for (std::size_t i = 0; i < r.judges.size() && ok; ++i)
        ok = q.get(kFirstJudgeAt + static_cast<int>(i), r.judges[i]);
    return ok;
}

} // namespace

bool readStoredEntries(CVelADOConnection& c, int eventId, int routine,
                       std::vector<audit::StoredEntry>& entries)
{
    entries.clear();
    // Counted first (from the index alone): the entries are never moved while read.
    {
        VelRowQuery count(c, kEntryCount, {eventId, routine});
        int n = 0;
        // The count only reserves room: a count that fails to read, or is 0, skips the reserve and
        // changes nothing else.
        if (count.next() && count.get(0, n) && n > 0)
            entries.reserve(static_cast<std::size_t>(n));
    }
    VelRowQuery q(c, kEntryRead, {eventId, routine});
    // A read that does not open counts as a failure, with `entries` already cleared above.
    if (!q.isOpen())
        return false;
    bool readable = true;
    while (readable && q.next()) {
        tagDRAWREC row;
        readable = readRow(q, row);
        if (readable)
            entries.push_back(storedEntry(row));
    }
    // Rows taken before a failing row, or before the query reports a failure, are dropped, so a
    // caller never gets a partial list.
    if (!readable || q.failed()) {
        entries.clear();
        return false;
    }
    return true;
}

} // namespace data
