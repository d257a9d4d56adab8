/*
 * Creates, reads, replaces and clears the VERIFIED_HEAD row. The CHECK on ONLY_ROW = 1 allows one
 * row at most, and INSERT OR REPLACE with key 1 overwrites it in place. Reading and clearing look
 * the table up in sqlite_master first, so a file without the table gives no head rather than a
 * failed query.
 */
#include "data/VerifiedHeadTable.h"

#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"
#include "platform/velado/Transaction.h"

namespace data {

namespace {

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS VERIFIED_HEAD (ONLY_ROW INTEGER PRIMARY KEY CHECK (ONLY_ROW = 1), "
    "RECORD_ID INTEGER NOT NULL DEFAULT 0, RECORDS INTEGER NOT NULL DEFAULT 0, "
    "HASH TEXT NOT NULL DEFAULT '')";
constexpr const char* kHasTable =
    "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'VERIFIED_HEAD'";
constexpr const char* kSelect = "SELECT * FROM VERIFIED_HEAD WHERE ONLY_ROW = 1";
constexpr const char* kReplace =
    "INSERT OR REPLACE INTO VERIFIED_HEAD (ONLY_ROW, RECORD_ID, RECORDS, HASH) VALUES (1, ?, ?, ?)";

} // namespace

int createVerifiedHeadTable(CVelADOConnection& c)
{
    return c.Execute(kCreate);
}

std::optional<VerifiedHead> readVerifiedHead(CVelADOConnection& c)
{
    int tables = 0;
    if (!c.QueryInt(kHasTable, tables) || tables == 0)
        return std::nullopt;
    CVelADORecordset rs;
    if (!rs.Open(kSelect, c.GetConnection()) || rs.GetEOF())
        return std::nullopt;
    VerifiedHead head;
    // A RECORD_ID of 0 or less, which includes the column default 0, is read as no head.
    if (!rs.GetData("RECORD_ID", head.recordId) || !rs.GetData("RECORDS", head.records) ||
        !rs.GetData("HASH", head.hash) || head.recordId <= 0)
        return std::nullopt;
    return head;
}

int writeVerifiedHead(CVelADOConnection& c, const VerifiedHead& head)
{
    velado::Transaction t(c);
    // The steps short-circuit: a transaction that is not active, a replace that fails, or a commit
    // that fails each give 0.
    return t.active() && c.ExecuteBound(kReplace, {head.recordId, head.records, head.hash}) &&
           t.commit();
}

int forgetVerifiedHead(CVelADOConnection& c)
{
    int tables = 0;
    if (!c.QueryInt(kHasTable, tables))
        return 0;
    // Without the table there is no head to forget, so that counts as success.
    if (tables == 0)
        return 1;
    velado::Transaction t(c);
    return t.active() && c.Execute("DELETE FROM VERIFIED_HEAD") && t.commit();
}

} // namespace data
