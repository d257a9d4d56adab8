#include "data/RankingRows.h"

#include "data/Columns.h"
#include "platform/velado/VelRowQuery.h"

#include <algorithm>
#include <cstdint>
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
// The event's rows as the engine walks its index (routine, then draw order).
const std::string kEventRead =
    "SELECT " + kColumns + " FROM " + kDrawOrders + " WHERE " + kEventId + " = ?";
const std::string kEventCount =
    std::string("SELECT count(*) FROM ") + kDrawOrders + " WHERE " + kEventId + " = ?";
const std::string kRankingRead = "SELECT " + kColumns + " FROM " + kDrawOrders + " WHERE " +
                                 kEventId + " = ? ORDER BY " + kLName + ", " + kFName + ", " +
                                 kAffilId;
const std::string kRowRead = "SELECT " + kColumns + " FROM " + kDrawOrders + " WHERE " + kEventId +
                             " = ? AND " + kEventType + " = ? AND " + kDrawOrder + " = ?";
// One routine's rows as the engine walks its index (draw order).
const std::string kRoutineRead = "SELECT " + kColumns + " FROM " + kDrawOrders + " WHERE " +
                                 kEventId + " = ? AND " + kEventType + " = ?";
const std::string kRoutineCount = std::string("SELECT count(*) FROM ") + kDrawOrders + " WHERE " +
                                  kEventId + " = ? AND " + kEventType + " = ?";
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

// Whether a row's sort keys are those sortRankedRows orders exactly as the engine does: names
// stored as texts without a NUL inside, AFFIL_ID as an integer that fits.
bool plainSortKeys(VelRowQuery& q, const tagDRAWREC& r)
{
    return q.stored(kFNameAt) == VelRowQuery::Stored::Text &&
           q.stored(kLNameAt) == VelRowQuery::Stored::Text &&
           q.stored(kAffilIdAt) == VelRowQuery::Stored::Integer &&
           r.firstName.find('\0') == std::string::npos &&
           r.lastName.find('\0') == std::string::npos;
}

std::string foldedAscii(const std::string& text)
{
    std::string folded(text);
    for (char& ch : folded) {
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch + ('a' - 'A'));
    }
    return folded;
}

// ORDER BY LNAME, FNAME, AFFIL_ID over rows in the order the engine finds them: the columns'
// NOCASE collation folds A-Z only and compares bytes, and the engine's sort keeps rows of equal
// keys in the order it found them; so does this sort (the row's place breaks ties).
void sortRankedRows(std::vector<RoutineDrawRec>& rows)
{
    const std::size_t n = rows.size();
    std::vector<std::string> last(n);
    std::vector<std::string> first(n);
    std::vector<uint32_t> order(n);
    for (std::size_t k = 0; k < n; ++k) {
        last[k] = foldedAscii(rows[k].draw.lastName);
        first[k] = foldedAscii(rows[k].draw.firstName);
        order[k] = static_cast<uint32_t>(k);
    }
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        if (const int c = last[a].compare(last[b]))
            return c < 0;
        if (const int c = first[a].compare(first[b]))
            return c < 0;
        const int x = rows[a].draw.affilId;
        const int y = rows[b].draw.affilId;
        return x != y ? x < y : a < b;
    });
    last = {};
    first = {};
    // The rows move into their places in the vector they were read into, cycle by cycle: never
    // a second vector of rows beside the first.
    for (std::size_t start = 0; start < n; ++start) {
        if (order[start] == start)
            continue;
        RoutineDrawRec held = std::move(rows[start]);
        std::size_t at = start;
        while (order[at] != start) {
            const std::size_t from = order[at];
            rows[at] = std::move(rows[from]);
            order[at] = static_cast<uint32_t>(at);
            at = from;
        }
        rows[at] = std::move(held);
        order[at] = static_cast<uint32_t>(at);
    }
}

// Reads every row of `q`; false, with no rows, when one cannot be read or the read fails.
// `plain` turns false when a row's sort keys are not plain (see plainSortKeys).
bool readAll(VelRowQuery& q, std::vector<RoutineDrawRec>& rows, bool* plain)
{
    bool readable = true;
    while (readable && q.next()) {
        RoutineDrawRec& row = rows.emplace_back();
        readable = readRow(q, row.draw, row.routine);
        if (plain && *plain && readable)
            *plain = plainSortKeys(q, row.draw);
    }
    if (!readable || q.failed()) {
        rows.clear();
        rows.shrink_to_fit();
        return false;
    }
    return true;
}

} // namespace

namespace {

int compareFoldedAscii(const std::string& a, const std::string& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        x = x >= 'A' && x <= 'Z' ? static_cast<unsigned char>(x + ('a' - 'A')) : x;
        y = y >= 'A' && y <= 'Z' ? static_cast<unsigned char>(y + ('a' - 'A')) : y;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

} // namespace

int compareRankingKeys(const std::string& lastA, const std::string& firstA, int affilA,
                       const std::string& lastB, const std::string& firstB, int affilB)
{
    if (const int c = compareFoldedAscii(lastA, lastB))
        return c;
    if (const int c = compareFoldedAscii(firstA, firstB))
        return c;
    return affilA < affilB ? -1 : affilA > affilB ? 1 : 0;
}

bool readRankedRows(CVelADOConnection& c, int eventId, std::vector<RoutineDrawRec>& rows)
{
    rows.clear();
    // Counted first (from the index alone) so that the rows are never moved while read.
    {
        VelRowQuery q(c, kEventCount, {eventId});
        int count = 0;
        if (q.next() && q.get(0, count) && count > 0)
            rows.reserve(static_cast<std::size_t>(count));
    }
    {
        VelRowQuery q(c, kEventRead, {eventId});
        if (!q.isOpen())
            return false;
        bool plain = true;
        if (!readAll(q, rows, &plain))
            return false;
        if (plain) {
            sortRankedRows(rows);
            return true;
        }
    }
    // Keys this sort would not order as the engine does: the engine sorts.
    rows.clear();
    VelRowQuery q(c, kRankingRead, {eventId});
    return q.isOpen() && readAll(q, rows, nullptr);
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
    bool plain = true;
    {
        VelRowQuery count(c, kRoutineCount, {eventId, routine});
        int n = 0;
        if (count.next() && count.get(0, n) && n > 0)
            rows.reserve(static_cast<std::size_t>(n));
    }
    {
        // AGE_GROUP by NOCASE, as the engine's ORDER BY sorts it (see sortRankedRows).
        VelRowQuery q(c, kRoutineRead, {eventId, routine});
        if (!q.isOpen())
            return rows;
        std::vector<std::string> keys;
        keys.reserve(rows.capacity());
        while (plain && q.next()) {
            tagDRAWREC& r = rows.emplace_back();
            int ignored = 0;
            if (!readRow(q, r, ignored)) {
                rows.pop_back();
                continue;
            }
            plain = q.stored(kAgeGroupAt) == VelRowQuery::Stored::Text &&
                    r.ageGroup.find('\0') == std::string::npos;
            keys.push_back(foldedAscii(r.ageGroup));
        }
        if (plain) {
            std::vector<uint32_t> order(rows.size());
            for (std::size_t k = 0; k < order.size(); ++k)
                order[k] = static_cast<uint32_t>(k);
            std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
                const int cmp = keys[a].compare(keys[b]);
                return cmp != 0 ? cmp < 0 : a < b;
            });
            std::vector<tagDRAWREC> sorted;
            sorted.reserve(rows.size());
            for (const uint32_t k : order)
                sorted.push_back(std::move(rows[k]));
            return sorted;
        }
    }
    // An age group this sort would not order as the engine does: the engine sorts.
    rows.clear();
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
