/*
 * Keeps the meet file's MEET table: its identity, which is a random 32-hex-digit id plus the
 * EXACT_FROM_RECORD setting, and the meet's name, venue and days once addMeetDetails has added
 * their columns. Identity and details are written by statements that cover the whole table, which
 * is meant to hold one row. Reads fall back to default values when the table or a value is
 * missing.
 */
#include "data/MeetTable.h"

#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace data {

namespace {

// IF NOT EXISTS lets the statement run on a file that already has the table. The detail columns
// are not part of it and come from addMeetDetails.
constexpr const char* kCreateMeet =
    "CREATE TABLE IF NOT EXISTS MEET (MEET_ID TEXT NOT NULL DEFAULT '', "
    "EXACT_FROM_RECORD INTEGER NOT NULL DEFAULT 1)";
constexpr const char* kInsertMeet = "INSERT INTO MEET (MEET_ID, EXACT_FROM_RECORD) VALUES (?, ?)";
constexpr const char* kUpdateMeet = "UPDATE MEET SET MEET_ID = ?, EXACT_FROM_RECORD = ?";
constexpr const char* kCountMeet = "SELECT count(*) FROM MEET";
constexpr const char* kDetailColumns[] = {"MEET_NAME", "VENUE", "FIRST_DAY", "LAST_DAY"};
constexpr const char* kMeetColumns = "SELECT name FROM pragma_table_info('MEET')";
constexpr const char* kSelectDetails = "SELECT * FROM MEET";
constexpr const char* kUpdateDetails =
    "UPDATE MEET SET MEET_NAME = ?, VENUE = ?, FIRST_DAY = ?, LAST_DAY = ?";
constexpr const char* kSelectMeetId = "SELECT MEET_ID FROM MEET LIMIT 1";
constexpr const char* kSelectExactFrom = "SELECT EXACT_FROM_RECORD FROM MEET LIMIT 1";
constexpr const char* kHasMeetTable =
    "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'MEET'";

} // namespace

const char* meetTableSql()
{
    return kCreateMeet;
}

std::string newMeetId()
{
    // The system's own entropy (getrandom on Linux): ids of two meets never meet by chance.
    std::random_device device;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        // Each draw gives 8 lowercase hex digits, since %08x pads with zeros and part holds them
        // plus the terminating null. Four draws give the 32 characters isMeetId accepts.
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
        id += part;
    }
    return id;
}

bool isMeetId(const std::string& text)
{
    // The text must be exactly 32 characters, each 0-9 or a-f, so an uppercase hex digit or an
    // empty string is rejected.
    if (text.size() != 32)
        return false;
    for (const char ch : text)
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f')))
            return false;
    return true;
}

int createMeetTable(CVelADOConnection& c, const MeetIdentity& identity)
{
    return c.Execute(kCreateMeet) && writeMeetIdentity(c, identity);
}

int addMeetDetails(CVelADOConnection& c)
{
    // Only the columns the table lacks, so the step also runs on a file that has some of them.
    std::vector<std::string> have;
    if (!c.QueryTexts(kMeetColumns, have))
        return 0;
    for (const char* column : kDetailColumns)
        if (std::find(have.begin(), have.end(), column) == have.end() &&
            !c.Execute(std::string("ALTER TABLE MEET ADD COLUMN ") + column +
                       " TEXT NOT NULL DEFAULT ''"))
            return 0;
    return 1;
}

MeetIdentity readMeetIdentity(CVelADOConnection& c)
{
    MeetIdentity identity;
    // A file without a MEET table returns the default identity. A value whose query fails keeps
    // its default, and an empty id list leaves meetId at its default as well.
    int tables = 0;
    if (!c.QueryInt(kHasMeetTable, tables) || tables == 0)
        return identity;
    std::vector<std::string> ids;
    if (c.QueryTexts(kSelectMeetId, ids) && !ids.empty())
        identity.meetId = ids.front();
    int exact = 1;
    if (c.QueryInt(kSelectExactFrom, exact))
        identity.exactFromRecord = exact;
    return identity;
}

int writeMeetIdentity(CVelADOConnection& c, const MeetIdentity& identity)
{
    // The one row is updated in place, so the meet's details stay with it.
    int rows = 0;
    // The UPDATE has no WHERE clause, so with any count above 0 it rewrites every row; only an
    // empty table takes the insert.
    if (!c.QueryInt(kCountMeet, rows))
        return 0;
    return rows > 0 ? c.ExecuteBound(kUpdateMeet, {identity.meetId, identity.exactFromRecord})
                    : c.ExecuteBound(kInsertMeet, {identity.meetId, identity.exactFromRecord});
}

MeetDetails readMeetDetails(CVelADOConnection& c)
{
    MeetDetails details;
    CVelADORecordset rs;
    if (!rs.Open(kSelectDetails, c.GetConnection()) || rs.GetEOF())
        return details;
    // These reads are not checked, so a column that cannot be read does not stop the others from
    // being read.
    rs.GetData("MEET_NAME", details.name);
    rs.GetData("VENUE", details.venue);
    rs.GetData("FIRST_DAY", details.firstDay);
    rs.GetData("LAST_DAY", details.lastDay);
    return details;
}

int writeMeetDetails(CVelADOConnection& c, const MeetDetails& d)
{
    int rows = 0;
    // Details are written only when the table has exactly one row; 0 rows and 2 rows both return
    // 0.
    if (!c.QueryInt(kCountMeet, rows) || rows != 1) {
        if (rows != 1)
            c.setLastError("the meet file has no MEET row");
        return 0;
    }
    return c.ExecuteBound(kUpdateDetails, {d.name, d.venue, d.firstDay, d.lastDay});
}

} // namespace data
