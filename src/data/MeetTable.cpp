#include "data/MeetTable.h"

#include "platform/velado/CVelADOConnection.h"

#include <cstdio>
#include <random>

namespace data {

namespace {

constexpr const char* kCreateMeet =
    "CREATE TABLE IF NOT EXISTS MEET (MEET_ID TEXT NOT NULL DEFAULT '', "
    "EXACT_FROM_RECORD INTEGER NOT NULL DEFAULT 1)";
constexpr const char* kInsertMeet = "INSERT INTO MEET (MEET_ID, EXACT_FROM_RECORD) VALUES (?, ?)";
constexpr const char* kDeleteMeet = "DELETE FROM MEET";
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
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
        id += part;
    }
    return id;
}

bool isMeetId(const std::string& text)
{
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

MeetIdentity readMeetIdentity(CVelADOConnection& c)
{
    MeetIdentity identity;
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
    return c.Execute(kDeleteMeet) &&
           c.ExecuteBound(kInsertMeet, {identity.meetId, identity.exactFromRecord});
}

} // namespace data
