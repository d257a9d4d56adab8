#include "data/Schema.h"

#include "data/Columns.h"
#include "platform/velado/CVelADOConnection.h"

#include <string>

namespace db {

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

} // namespace

int EnsureSchema(CVelADOConnection& c)
{
    if (!c.IsOpen())
        return 0;
    if (!c.BeginTrans())
        return 0;
    // user_version 0 means a file no station has finished setting up.
    bool fresh = false;
    {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(c.raw(), "PRAGMA user_version", -1, &raw, nullptr) == SQLITE_OK) {
            velado::StmtHandle st(raw);
            fresh = sqlite3_step(st.get()) == SQLITE_ROW && sqlite3_column_int(st.get(), 0) == 0;
        }
    }
    if (fresh) {
        // A file that already holds other tables belongs to some other program: leave it alone.
        sqlite3_stmt* raw = nullptr;
        bool foreign = true;
        if (sqlite3_prepare_v2(c.raw(), "SELECT count(*) FROM sqlite_master", -1, &raw, nullptr) ==
            SQLITE_OK) {
            velado::StmtHandle st(raw);
            foreign = sqlite3_step(st.get()) != SQLITE_ROW || sqlite3_column_int(st.get(), 0) > 0;
        }
        if (foreign) {
            c.RollbackTrans();
            c.setLastError("the file is not a meet database");
            return 0;
        }
    }
    const bool ok =
        !fresh ||
        (c.Execute(eventsTable()) && c.Execute(drawOrdersTable()) &&
         c.Execute("CREATE INDEX DRAW_ORDERS_EVENT ON DRAW_ORDERS (EVENT_ID, EVENT_TYPE, "
                   "DRAW_ORDER)") &&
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
         c.Execute("PRAGMA user_version = " + std::to_string(kSchemaVersion)));
    if (!ok) {
        const std::string err = c.GetLastError();
        c.RollbackTrans();
        c.setLastError(err);
        return 0;
    }
    return c.CommitTrans();
}

} // namespace db
