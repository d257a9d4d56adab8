#pragma once
// Creating, checking and upgrading the meet database.

#include <string>
#include <vector>

class CVelADOConnection;

namespace data {

// 2: DRAW_RECORDS, the record of each random draw of a start order.
// 3: AUDIT_LOG, the record of every change of a scored value.
// 4: indexes that find a routine's current row and a person's rows without reading the routine.
// 5: MEET, the meet's identity, and values the change record did not hold recorded once.
// 6: the meet's details in MEET (name, venue, days) and CONFIRMATIONS, the referee's
//    confirmation of a routine's results.
// 7: VERIFIED_HEAD, the last record at which the whole change record was found to hold.
inline constexpr int kSchemaVersion = 7;

// One step of the upgrade path: turns a file of version `from` into version `from + 1`. Runs
// inside the upgrade's transaction; 1 on success.
struct SchemaUpgrade
{
    int from;
    int (*apply)(CVelADOConnection&);
};

// What a station expects of its file: the version it writes, the tables of that version, how
// to create them in an empty file, and the steps that bring each older version up to it.
struct SchemaPlan
{
    int version;
    std::vector<std::string> tables;
    int (*create)(CVelADOConnection&);
    std::vector<SchemaUpgrade> upgrades;
};

// This station's schema and the steps from each older version.
const SchemaPlan& stationSchema();

// What EnsureSchema did to an accepted file.
struct SchemaReport
{
    bool created = false;   // the file was empty and now holds a new meet
    int upgradedFrom = 0;   // the version it had before an upgrade; 0 when none ran
    std::string backupPath; // the copy written before the upgrade
};

// Makes the file on `connection` ready: an empty file gets every table ("UNATTACHED" as
// AFFIL_ID 1, the one TIMER row); a file of an older known version is copied beside itself and
// upgraded; a current file is used as it is. Nothing is written until the file is known to be
// ours: a foreign database, a meet file with a table missing and one written by a newer
// station are refused and left byte for byte as they were. Creation and upgrade each run in
// one transaction. Returns 1 on success; the connection keeps the reason otherwise.
// With FileCheck::Later a current file's tables and columns are checked, but not its every page
// (the engine's check, text in a number column): the caller runs checkMeetFile afterwards, off
// the window's thread, so a big meet's window is not held by it.
enum class FileCheck
{
    Now,
    Later
};
int ensureSchema(CVelADOConnection& connection, SchemaReport* report = nullptr,
                 FileCheck fileCheck = FileCheck::Now);
int ensureSchema(CVelADOConnection& connection, const SchemaPlan& plan, SchemaReport* report,
                 FileCheck fileCheck = FileCheck::Now);

// Checks a current meet file without writing: the engine's quick check, every table's columns
// and their types, and no text in a number column. 1 when sound; else the connection's last
// error says what is damaged ("the meet file is damaged (...)"). ensureSchema runs the same
// check on every current file before it is used.
int checkMeetFile(CVelADOConnection& connection);

} // namespace data
