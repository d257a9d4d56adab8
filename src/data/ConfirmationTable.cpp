/*
 * Keeps at most one results confirmation per event and routine in CONFIRMATIONS, and writes an
 * audit record for each confirmation and withdrawal inside the same transaction as the row change.
 * confirmResults opens its own transaction and appends the audit record first. It then stores the
 * id of the newest audit record with the referee and time stamps, replacing any earlier
 * confirmation. withdrawConfirmation and insertConfirmations refuse to run unless the caller
 * already has a transaction open.
 */
#include "data/ConfirmationTable.h"

#include "data/AuditTable.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"
#include "platform/velado/Transaction.h"

namespace data {

namespace {

constexpr const char* kCreateConfirmations =
    "CREATE TABLE IF NOT EXISTS CONFIRMATIONS (EVENT_ID INTEGER NOT NULL DEFAULT 0, "
    "ROUTINE INTEGER NOT NULL DEFAULT 0, REFEREE TEXT NOT NULL DEFAULT '', "
    "TIME_LOCAL TEXT NOT NULL DEFAULT '', TIME_UTC TEXT NOT NULL DEFAULT '', "
    "RECORD_ID INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (EVENT_ID, ROUTINE))";
// The count is 1 when the table exists and 0 when it does not, which lets a withdrawal succeed on
// a file that has no CONFIRMATIONS table yet.
constexpr const char* kHasConfirmations =
    "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'CONFIRMATIONS'";
constexpr const char* kSelectConfirmation =
    "SELECT * FROM CONFIRMATIONS WHERE EVENT_ID = ? AND ROUTINE = ?";
constexpr const char* kSelectConfirmations =
    "SELECT * FROM CONFIRMATIONS ORDER BY EVENT_ID, ROUTINE";
constexpr const char* kDeleteConfirmation =
    "DELETE FROM CONFIRMATIONS WHERE EVENT_ID = ? AND ROUTINE = ?";
constexpr const char* kInsertConfirmation =
    "INSERT INTO CONFIRMATIONS (EVENT_ID, ROUTINE, REFEREE, TIME_LOCAL, "
    "TIME_UTC, RECORD_ID) VALUES (?, ?, ?, ?, ?, ?)";
// coalesce turns an empty audit log into 0 instead of NULL.
constexpr const char* kLastRecordId = "SELECT coalesce(max(RECORD_ID), 0) FROM AUDIT_LOG";
constexpr const char* kConfirmSource = "Confirm Results";

// The && chain stops at the first column that cannot be read, so the later fields of `out` keep
// their defaults; the result is true only when all six are read.
int readConfirmationRow(CVelADORecordset& rs, Confirmation& out)
{
    return rs.GetData("EVENT_ID", out.eventId) && rs.GetData("ROUTINE", out.routine) &&
           rs.GetData("REFEREE", out.referee) && rs.GetData("TIME_LOCAL", out.timeLocal) &&
           rs.GetData("TIME_UTC", out.timeUtc) && rs.GetData("RECORD_ID", out.recordId);
}

// The format yields 19 characters, which fit in the 32-byte buffer with the terminator.
std::string confirmationStamp(const std::tm& t)
{
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &t);
    return text;
}

int insertConfirmation(CVelADOConnection& c, const Confirmation& k)
{
    return c.ExecuteBound(kInsertConfirmation,
                          {k.eventId, k.routine, k.referee, k.timeLocal, k.timeUtc, k.recordId});
}

// An empty or all-whitespace text gives an empty string. For example, "  A B \n" has first = 2 and
// last = 4, so substr(2, 3) gives "A B".
std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

int createConfirmationTable(CVelADOConnection& c)
{
    return c.Execute(kCreateConfirmations);
}

// A failed open, no matching row and an unreadable row all give nullopt, so callers cannot tell a
// missing confirmation from a failed read.
std::optional<Confirmation> readConfirmation(CVelADOConnection& c, int eventId, int routine)
{
    CVelADORecordset rs;
    Confirmation k;
    if (!rs.Open(kSelectConfirmation,
                 VelValues{static_cast<int64_t>(eventId), static_cast<int64_t>(routine)},
                 c.GetConnection()) ||
        rs.GetEOF() || !readConfirmationRow(rs, k))
        return std::nullopt;
    return k;
}

// A failed open gives an empty list. An unreadable row ends the loop, and the rows read before it
// are still returned.
std::vector<Confirmation> readAllConfirmations(CVelADOConnection& c)
{
    std::vector<Confirmation> out;
    CVelADORecordset rs;
    for (bool ok = rs.Open(kSelectConfirmations, c.GetConnection()); ok && !rs.GetEOF();
         rs.MoveNext()) {
        Confirmation k;
        if (!readConfirmationRow(rs, k))
            break;
        out.push_back(std::move(k));
    }
    return out;
}

int confirmResults(CVelADOConnection& c, int eventId, int routine, const std::string& referee,
                   std::time_t at)
{
    // Trimming refuses a referee given only as spaces and stores the name without padding.
    const std::string name = trimmed(referee);
    if (name.empty()) {
        c.setLastError("the referee's name is missing");
        return 0;
    }
    // Every early return below leaves before commit, so no failed step is committed.
    velado::Transaction t(c);
    if (!t.active())
        return 0;
    // A single instant serves the audit record and both stamps; `at` of 0 means the current time.
    const std::time_t when = at ? at : std::time(nullptr);
    // The earlier referee, if any, becomes the record's old value; on a first confirmation the old
    // value is empty.
    const std::optional<Confirmation> before = readConfirmation(c, eventId, routine);
    tagDRAWREC routineLevel; // the record names the routine, no entry
    routineLevel.drawOrder = 0;
    if (!appendAudit(c, eventId, routine, routineLevel,
                     {{audit::kResultsConfirmed, 0, 0, before ? before->referee : std::string(),
                       name, kConfirmSource}},
                     0, std::string(), when))
        return 0;
    Confirmation k;
    k.eventId = eventId;
    k.routine = routine;
    k.referee = name;
    std::tm local{};
    std::tm utc{};
    // localtime_r and gmtime_r fill the caller's structs, so the local and UTC conversions do not
    // overwrite each other.
    localtime_r(&when, &local);
    gmtime_r(&when, &utc);
    k.timeLocal = confirmationStamp(local);
    k.timeUtc = confirmationStamp(utc);
    // The id is read after appendAudit, so it is the confirmation's own record. Deleting before
    // inserting replaces an earlier confirmation that the primary key would otherwise reject.
    if (!c.QueryInt(kLastRecordId, k.recordId) ||
        !c.ExecuteBound(kDeleteConfirmation, {eventId, routine}) || !insertConfirmation(c, k))
        return 0;
    return t.commit();
}

int withdrawConfirmation(CVelADOConnection& c, int eventId, int routine, const std::string& source,
                         const std::string& reason)
{
    if (c.TransDepth() == 0) {
        c.setLastError("a confirmation is withdrawn only with the change that withdraws it");
        return 0;
    }
    // A file being upgraded to the version that holds confirmations has none yet.
    int tables = 0;
    if (!c.QueryInt(kHasConfirmations, tables))
        return 0;
    if (tables == 0)
        return 1;
    // With no confirmation, nothing is deleted or recorded and the call still succeeds.
    const std::optional<Confirmation> k = readConfirmation(c, eventId, routine);
    if (!k)
        return 1;
    tagDRAWREC routineLevel;
    routineLevel.drawOrder = 0;
    // Unlike confirmResults, no instant is passed, so appendAudit records the current time.
    return c.ExecuteBound(kDeleteConfirmation, {eventId, routine}) &&
           appendAudit(c, eventId, routine, routineLevel,
                       {{audit::kConfirmationWithdrawn, 0, 0, k->referee, std::string(), source}},
                       0, reason);
}

// Rows are inserted exactly as given, record ids included. A duplicate event and routine fails the
// plain INSERT, and the rows already inserted remain in the caller's transaction.
int insertConfirmations(CVelADOConnection& c, const std::vector<Confirmation>& list)
{
    if (c.TransDepth() == 0) {
        c.setLastError("confirmations are added only inside a transaction");
        return 0;
    }
    for (const Confirmation& k : list)
        if (!insertConfirmation(c, k))
            return 0;
    return 1;
}

} // namespace data
