#include "data/Schema.h"

#include "data/AuditTable.h"

#include "data/Columns.h"
#include "data/ConfirmationTable.h"
#include "data/DrawRecordTable.h"
#include "data/MeetTable.h"
#include "data/VerifiedHeadTable.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/Transaction.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <strings.h>
#include <utility>

namespace data {

namespace {

std::string eventsTable()
{
    std::string s = "CREATE TABLE EVENTS (EVENT_ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                    "EVENT_TITLE TEXT NOT NULL DEFAULT '' COLLATE NOCASE, "
                    "EVENT_DATE TEXT NOT NULL DEFAULT '' COLLATE NOCASE, "
                    "EVENT_TIME TEXT NOT NULL DEFAULT '' COLLATE NOCASE, "
                    "EVENT_TYPE INTEGER NOT NULL DEFAULT 0";
    for (const char* age : kAgeColumns)
        s += std::string(", ") + age + " TEXT NOT NULL DEFAULT '' COLLATE NOCASE";
    s += ", FIGURESPct INTEGER NOT NULL DEFAULT 0, TECHPct INTEGER NOT NULL DEFAULT 0, "
         "FREEPct INTEGER NOT NULL DEFAULT 0, EVENT_STATE INTEGER NOT NULL DEFAULT 0, "
         "EVENT_ACTIVE INTEGER NOT NULL DEFAULT 0";
    for (const char* c : kTechRoutineColumns)
        s += std::string(", ") + c + " INTEGER NOT NULL DEFAULT 0";
    for (const char* c : kFreeRoutineColumns)
        s += std::string(", ") + c + " INTEGER NOT NULL DEFAULT 0";
    return s + ")";
}

std::string drawOrdersTable()
{
    std::string s =
        "CREATE TABLE DRAW_ORDERS (EVENT_ID INTEGER NOT NULL DEFAULT 0, "
        "EVENT_TYPE INTEGER NOT NULL DEFAULT 0, DRAW_ORDER INTEGER NOT NULL DEFAULT 0, "
        "DRAW_NUMBER INTEGER NOT NULL DEFAULT 0, "
        "FNAME TEXT NOT NULL DEFAULT '' COLLATE NOCASE, "
        "LNAME TEXT NOT NULL DEFAULT '' COLLATE NOCASE, "
        "AFFIL_ID INTEGER NOT NULL DEFAULT -1, "
        "AGE_GROUP TEXT NOT NULL DEFAULT '' COLLATE NOCASE, "
        "STATUS INTEGER NOT NULL DEFAULT 0, TEAM_BONUS REAL NOT NULL DEFAULT 0, "
        "FIGURES REAL NOT NULL DEFAULT 0, TECHNICAL REAL NOT NULL DEFAULT 0, "
        "ARTISTIC REAL NOT NULL DEFAULT 0, TECH_PENALTIES REAL NOT NULL DEFAULT 0, "
        "TIME_PENALTIES REAL NOT NULL DEFAULT 0, TEAM_PENALTIES REAL NOT NULL DEFAULT 0";
    for (const char* c : kJudgeColumns)
        s += std::string(", ") + c + " REAL NOT NULL DEFAULT -1";
    return s + ")";
}

std::string timerTable()
{
    std::string s = "CREATE TABLE TIMER (";
    for (size_t i = 0; i < 12; ++i)
        s += std::string(i ? ", " : "") + kTimerColumns[i] + " INTEGER NOT NULL DEFAULT 0";
    return s + ")";
}

// The current row of a routine (STATUS 1) and a person's rows are found without reading the
// whole routine. The names compare in a collation of this station, which an index must not
// need: the person's index is searched by team and its names are compared in the index, so
// only the person's own rows are read from the table.
int createDeskIndexes(CVelADOConnection& c)
{
    return c.Execute("CREATE INDEX IF NOT EXISTS DRAW_ORDERS_CURRENT ON DRAW_ORDERS (EVENT_ID, "
                     "EVENT_TYPE, STATUS)") &&
           c.Execute("CREATE INDEX IF NOT EXISTS DRAW_ORDERS_PERSON ON DRAW_ORDERS (EVENT_ID, "
                     "AFFIL_ID, EVENT_TYPE, LNAME, FNAME)");
}

// Version 5 to 6 (and a new file, after its MEET row): the meet's details, empty, and the
// referee's confirmations, none.
int addDetailsAndConfirmations(CVelADOConnection& c)
{
    return addMeetDetails(c) && createConfirmationTable(c);
}

int createStationTables(CVelADOConnection& c)
{
    return c.Execute(eventsTable()) && c.Execute(drawOrdersTable()) &&
           c.Execute("CREATE INDEX DRAW_ORDERS_EVENT ON DRAW_ORDERS (EVENT_ID, EVENT_TYPE, "
                     "DRAW_ORDER)") &&
           createDeskIndexes(c) &&
           c.Execute("CREATE TABLE ROSTERS (SWIMMER_ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                     "AFFIL_ID INTEGER NOT NULL DEFAULT 0, EVENT_TYPE INTEGER NOT NULL DEFAULT 0, "
                     "L_NAME TEXT NOT NULL DEFAULT '' COLLATE NOCASE, "
                     "F_NAME TEXT NOT NULL DEFAULT '' COLLATE NOCASE)") &&
           c.Execute("CREATE TABLE AFFILIATIONS (AFFIL_ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                     "AFFIL_LOC TEXT NOT NULL DEFAULT '' COLLATE NOCASE, "
                     "AFFIL_ABBR TEXT NOT NULL DEFAULT '' COLLATE NOCASE)") &&
           c.Execute(timerTable()) &&
           c.Execute("INSERT INTO AFFILIATIONS (AFFIL_ID, AFFIL_LOC, AFFIL_ABBR) "
                     "VALUES (1, 'UNATTACHED', 'UNATT')") &&
           c.Execute("INSERT INTO TIMER (NUM_LINES) VALUES (10)") &&
           c.Execute(drawRecordsTableSql()) && createAuditTable(c) &&
           createMeetTable(c, {newMeetId(), 1}) && addDetailsAndConfirmations(c) &&
           createVerifiedHeadTable(c);
}

int addDrawRecordsTable(CVelADOConnection& c)
{
    return c.Execute(drawRecordsTableSql());
}

// Version 2 to 3: the record of changes starts empty; every row of the meet is kept.
int addAuditLog(CVelADOConnection& c)
{
    return createAuditTable(c);
}

// Version 4 to 5: the meet gets its identity. The records written so far show their values as
// the pages print them; every record from here on holds them exactly.
int addMeetIdentity(CVelADOConnection& c)
{
    int last = 0;
    if (!c.QueryInt("SELECT coalesce(max(RECORD_ID), 0) FROM AUDIT_LOG", last))
        return 0;
    return createMeetTable(c, {newMeetId(), last + 1}) && recordUnrecordedValues(c, "upgrade");
}

std::string joined(const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

bool holds(const std::vector<std::string>& tables, const std::string& name)
{
    return std::any_of(tables.begin(), tables.end(), [&](const std::string& t) {
        return strcasecmp(t.c_str(), name.c_str()) == 0;
    });
}

// The file's own tables, without the engine's.
int listTables(CVelADOConnection& c, std::vector<std::string>& tables)
{
    return c.QueryTexts("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                        "'sqlite\\_%' ESCAPE '\\'",
                        tables);
}

std::vector<std::string> missingTables(const std::vector<std::string>& present,
                                       const SchemaPlan& plan)
{
    std::vector<std::string> missing;
    for (const std::string& t : plan.tables) {
        if (!holds(present, t))
            missing.push_back(t);
    }
    return missing;
}

int refuse(CVelADOConnection& c, const std::string& reason)
{
    c.setLastError(reason);
    return 0;
}

// A name beside the file that no earlier backup holds: Sorv-v1-backup.db, Sorv-v1-backup-2.db...
std::string backupPathFor(const std::string& path, int version)
{
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string stem =
        (file.parent_path() / file.stem()).string() + "-v" + std::to_string(version) + "-backup";
    const std::string ext = file.extension().string();
    std::string candidate = stem + ext;
    std::error_code ec;
    for (int n = 2; fs::exists(candidate, ec); ++n)
        candidate = stem + "-" + std::to_string(n) + ext;
    return candidate;
}

// Runs the steps from `from` up to the plan's version in one transaction, after a copy of the
// file is written beside it. On failure the file is as it was and the copy is removed.
int upgrade(CVelADOConnection& c, const SchemaPlan& plan, int from, SchemaReport& report)
{
    const std::string backup = backupPathFor(c.path(), from);
    if (!c.BackupTo(backup))
        return 0;
    std::string reason;
    {
        velado::Transaction t(c);
        int ok = t.active();
        for (int v = from; ok && v < plan.version; ++v) {
            auto step = std::find_if(plan.upgrades.begin(), plan.upgrades.end(),
                                     [v](const SchemaUpgrade& u) { return u.from == v; });
            ok = step->apply(c);
            if (!ok)
                reason = "the upgrade from schema version " + std::to_string(v) +
                         " failed: " + c.GetLastError();
        }
        std::vector<std::string> present;
        if (ok && (ok = listTables(c, present))) {
            const std::vector<std::string> missing = missingTables(present, plan);
            if (!missing.empty()) {
                ok = 0;
                reason = "tables missing after the upgrade: " + joined(missing);
            }
        }
        if (ok && c.Execute("PRAGMA user_version = " + std::to_string(plan.version)) &&
            t.commit()) {
            report.upgradedFrom = from;
            report.backupPath = backup;
            return 1;
        }
        if (reason.empty())
            reason = c.GetLastError();
    }
    std::error_code ec;
    std::filesystem::remove(backup, ec);
    return refuse(c, reason);
}

// "NAME TYPE" of each column of `table`, in order.
int columnsOf(CVelADOConnection& c, const std::string& table, std::vector<std::string>& out)
{
    return c.QueryTexts(
        "SELECT upper(name) || ' ' || upper(type) FROM pragma_table_info('" + table + "')", out);
}

// The file is sound when the engine finds no damage, every table of the plan has the plan's
// columns with their types, and no numeric column holds text. The plan's columns come from its
// own create step, run in memory. Reads only. Without `wholeFile` only the tables' columns: the
// engine's check and the search for text read every page of the file.
int checkSound(CVelADOConnection& c, const SchemaPlan& plan, bool wholeFile = true)
{
    std::vector<std::string> check;
    if (wholeFile && !c.QueryTexts("PRAGMA quick_check", check))
        return 0; // the engine's words already say "damaged" when it is
    if (wholeFile && (check.size() != 1 || check[0] != "ok"))
        return refuse(c, "the meet file is damaged (" + (check.empty() ? "" : check[0]) + ")");
    CVelADOConnection expected;
    if (!expected.ConnectMSAccess(":memory:", 0, "") || !plan.create(expected))
        return refuse(c, "the expected tables cannot be made: " + expected.GetLastError());
    for (const std::string& table : plan.tables) {
        std::vector<std::string> want;
        std::vector<std::string> have;
        if (!columnsOf(expected, table, want) || !columnsOf(c, table, have))
            return 0;
        // Each column in the plan's order: its name, the type found (empty when missing).
        std::vector<std::pair<std::string, std::string>> found;
        for (const std::string& column : want) {
            const std::string name = column.substr(0, column.find(' '));
            const auto it = std::find_if(have.begin(), have.end(), [&](const std::string& h) {
                return h.substr(0, h.find(' ')) == name;
            });
            found.emplace_back(name, it == have.end() ? std::string() : *it);
        }
        // Text in the numeric columns before the first wrong column. A number always sorts below
        // any text or blob, so one cheap pass tells whether there is any; only then is each
        // column counted, to name the first one. A big meet opens in a fraction of the time.
        std::string any;
        std::string counts;
        for (std::size_t i = 0; i < want.size() && found[i].second == want[i]; ++i) {
            const std::string type = want[i].substr(want[i].find(' ') + 1);
            if (type != "INTEGER" && type != "REAL")
                continue;
            any += (any.empty() ? "" : " OR ") + found[i].first + " >= ''";
            counts += (counts.empty() ? "" : " || ',' || ") + std::string("coalesce(sum(typeof(") +
                      found[i].first + ") IN ('text', 'blob')), 0)";
        }
        int holdingText = 0;
        if (wholeFile && !any.empty() &&
            !c.QueryInt("SELECT count(*) FROM " + table + " WHERE " + any, holdingText))
            return 0;
        std::vector<std::string> bad;
        if (holdingText > 0 && !c.QueryTexts("SELECT " + counts + " FROM " + table, bad))
            return 0;
        std::size_t next = 0;
        const std::string row = bad.empty() ? std::string() : bad.front();
        for (std::size_t i = 0; i < want.size(); ++i) {
            const std::string& column = want[i];
            const std::string& name = found[i].first;
            if (found[i].second.empty())
                return refuse(c, "the meet file is damaged (column " + table + "." + name +
                                     " is missing)");
            if (found[i].second != column)
                return refuse(c, "the meet file is damaged (column " + table + "." + name +
                                     " has type " +
                                     found[i].second.substr(found[i].second.find(' ') + 1) +
                                     ", not " + column.substr(column.find(' ') + 1) + ")");
            const std::string type = column.substr(column.find(' ') + 1);
            if (type != "INTEGER" && type != "REAL")
                continue;
            const std::size_t comma = row.find(',', next);
            const long long count = std::atoll(row.substr(next, comma - next).c_str());
            next = comma == std::string::npos ? row.size() : comma + 1;
            if (count > 0)
                return refuse(c, "the meet file is damaged (" + std::to_string(count) +
                                     (count == 1 ? " row of " : " rows of ") + table +
                                     " hold text in the number column " + name + ")");
        }
    }
    return 1;
}

bool hasPath(const SchemaPlan& plan, int from)
{
    for (int v = from; v < plan.version; ++v) {
        if (std::none_of(plan.upgrades.begin(), plan.upgrades.end(),
                         [v](const SchemaUpgrade& u) { return u.from == v; }))
            return false;
    }
    return true;
}

} // namespace

const SchemaPlan& stationSchema()
{
    static const SchemaPlan plan{
        kSchemaVersion,
        {kEvents, kDrawOrders, kRosters, kAffiliations, kTimer, kDrawRecords, kAuditLog, kMeet,
         kConfirmations, kVerifiedHead},
        createStationTables,
        {{1, addDrawRecordsTable},
         {2, addAuditLog},
         {3, createDeskIndexes},
         {4, addMeetIdentity},
         {5, addDetailsAndConfirmations},
         {6, createVerifiedHeadTable}},
    };
    return plan;
}

int ensureSchema(CVelADOConnection& c, const SchemaPlan& plan, SchemaReport* report,
                 FileCheck fileCheck)
{
    SchemaReport local;
    SchemaReport& out = report ? *report : local;
    out = SchemaReport{};
    if (!c.IsOpen())
        return refuse(c, "not connected");
    // Examine first, with reads only.
    int version = 0;
    std::vector<std::string> tables;
    if (!c.QueryInt("PRAGMA user_version", version) || !listTables(c, tables))
        return 0;
    if (tables.empty() && version == 0) {
        // A new (empty) file: ours to set up.
        if (!c.UseWriteAheadLog())
            return 0;
        velado::Transaction t(c);
        if (!t.active() || !plan.create(c) ||
            !c.Execute("PRAGMA user_version = " + std::to_string(plan.version)) || !t.commit())
            return 0;
        out.created = true;
        return 1;
    }
    if (std::none_of(plan.tables.begin(), plan.tables.end(),
                     [&](const std::string& t) { return holds(tables, t); }))
        return refuse(c, "it is not a meet database (it has none of the tables " +
                             joined(plan.tables) + ")");
    if (version > plan.version)
        return refuse(c, "it was written by a newer station (schema version " +
                             std::to_string(version) + "; this station knows version " +
                             std::to_string(plan.version) + ")");
    // Every station sets a version with its tables, in one transaction: tables without one
    // were made by something else.
    if (version < 1)
        return refuse(c, "it has meet tables but no schema version (version 0), so it was not "
                         "made by a station");
    if (version < plan.version && !hasPath(plan, version))
        return refuse(c, "its schema version " + std::to_string(version) +
                             " cannot be upgraded to version " + std::to_string(plan.version));
    if (version == plan.version) {
        const std::vector<std::string> missing = missingTables(tables, plan);
        if (!missing.empty())
            return refuse(c, "tables missing: " + joined(missing));
        if (!checkSound(c, plan, fileCheck == FileCheck::Now))
            return 0;
    }
    // Known to be ours from here on.
    if (!c.UseWriteAheadLog())
        return 0;
    return version == plan.version ? 1 : upgrade(c, plan, version, out);
}

int ensureSchema(CVelADOConnection& c, SchemaReport* report, FileCheck fileCheck)
{
    return ensureSchema(c, stationSchema(), report, fileCheck);
}

int checkMeetFile(CVelADOConnection& c)
{
    if (!c.IsOpen())
        return refuse(c, "not connected");
    const SchemaPlan& plan = stationSchema();
    int version = 0;
    if (!c.QueryInt("PRAGMA user_version", version))
        return 0;
    if (version >= plan.version || !hasPath(plan, version))
        return checkSound(c, plan);
    // An older file (a backup taken before an upgrade) is checked on the tables it has; the
    // upgrade adds the others when it is opened.
    std::vector<std::string> present;
    if (!listTables(c, present))
        return 0;
    SchemaPlan older = plan;
    older.tables.clear();
    for (const std::string& t : plan.tables)
        if (holds(present, t))
            older.tables.push_back(t);
    return checkSound(c, older);
}

} // namespace data
