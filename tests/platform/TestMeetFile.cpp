// Which files the station takes as its meet database. A file that is not ours is refused with
// its fault named and stays byte for byte as it was; an empty one becomes a new meet; an older
// one is upgraded in one transaction after a copy is written beside it.
#include "data/Schema.h"
#include "platform/velado/CVelADOConnection.h"
#include "support/TempDatabase.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class MeetFile : public ::testing::Test
{
protected:
    std::string path() const { return m_dir.path() + "/Sorv.db"; }

    // A meet file made by the station, with one event, then changed by `sql` through a plain
    // connection (as another program or a damaged copy would).
    void makeMeetFile(const std::string& sql)
    {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(path(), 0, ""));
        ASSERT_TRUE(data::ensureSchema(c));
        ASSERT_TRUE(c.Execute("INSERT INTO EVENTS (EVENT_TITLE) VALUES ('Spring Meet')"));
        if (!sql.empty()) {
            ASSERT_TRUE(c.Execute(sql)) << c.GetLastError();
        }
    }

    // Opens the file as the station does; returns the refusal reason ("" when accepted).
    std::string open(const data::SchemaPlan& plan = data::stationSchema(),
                     data::SchemaReport* report = nullptr)
    {
        CVelADOConnection c;
        if (!c.ConnectMSAccess(path(), 0, ""))
            return "connect: " + c.GetLastError();
        return data::ensureSchema(c, plan, report) ? "" : c.GetLastError();
    }

    int queryFile(const std::string& file, const std::string& sql)
    {
        CVelADOConnection c;
        int v = -1;
        return c.ConnectMSAccess(file, 0, "") && c.QueryInt(sql, v) ? v : -1;
    }

    TempFolder m_dir;
};

struct Refusal
{
    const char* name;
    const char* change; // applied to a good meet file
    std::vector<std::string> reasonMentions;
};

void PrintTo(const Refusal& r, std::ostream* os)
{
    *os << r.name;
}

class RefusedFile : public MeetFile, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(RefusedFile, IsNamedAndLeftByteForByte)
{
    makeMeetFile(GetParam().change);
    const std::string before = readAll(path());
    ASSERT_FALSE(before.empty());
    const std::string reason = open();
    EXPECT_FALSE(reason.empty());
    for (const std::string& m : GetParam().reasonMentions)
        EXPECT_NE(reason.find(m), std::string::npos) << reason;
    EXPECT_EQ(readAll(path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    MeetFile, RefusedFile,
    ::testing::Values(Refusal{"EventsMissing", "DROP TABLE EVENTS", {"EVENTS"}},
                      Refusal{"DrawOrdersMissing", "DROP TABLE DRAW_ORDERS", {"DRAW_ORDERS"}},
                      Refusal{"TimerMissing", "DROP TABLE TIMER", {"TIMER"}},
                      Refusal{"TwoMissing",
                              "DROP TABLE ROSTERS; DROP TABLE AFFILIATIONS",
                              {"ROSTERS", "AFFILIATIONS"}},
                      Refusal{"NewerVersion",
                              "PRAGMA user_version = 99",
                              {"99", "knows version " + std::to_string(data::kSchemaVersion)}},
                      Refusal{"NoVersion", "PRAGMA user_version = 0", {"version 0"}},
                      // A value the columns cannot hold would hide rows from every list.
                      Refusal{"TextInANumberColumn",
                              "INSERT INTO DRAW_ORDERS (EVENT_ID, DRAW_ORDER) VALUES (1, 'abc')",
                              {"the meet file is damaged", "DRAW_ORDERS", "DRAW_ORDER"}},
                      // Counted per column in one pass: the count and the column it names
                      // must be the later column's own.
                      Refusal{"TextInALaterNumberColumn",
                              "INSERT INTO DRAW_ORDERS (EVENT_ID, TECHNICAL) VALUES (1, 'x'); "
                              "INSERT INTO DRAW_ORDERS (EVENT_ID, TECHNICAL) VALUES (2, 'y')",
                              {"(2 rows of DRAW_ORDERS hold text in the number column TECHNICAL)"}},
                      // The first fault in column order is named, text before a missing column.
                      Refusal{"TextBeforeAMissingColumn",
                              "INSERT INTO DRAW_ORDERS (EVENT_ID, AFFIL_ID) VALUES (1, 'x'); "
                              "ALTER TABLE DRAW_ORDERS DROP COLUMN TEAM_PENALTIES",
                              {"(1 row of DRAW_ORDERS hold text in the number column AFFIL_ID)"}},
                      Refusal{"MissingColumnBeforeText",
                              "INSERT INTO DRAW_ORDERS (EVENT_ID, TEAM_PENALTIES) VALUES (1, 'x'); "
                              "DROP INDEX DRAW_ORDERS_PERSON; "
                              "ALTER TABLE DRAW_ORDERS DROP COLUMN AFFIL_ID",
                              {"(column DRAW_ORDERS.AFFIL_ID is missing)"}},
                      Refusal{"ColumnOfAnotherType",
                              "ALTER TABLE ROSTERS RENAME TO R2; CREATE TABLE ROSTERS "
                              "(SWIMMER_ID INTEGER PRIMARY KEY, AFFIL_ID TEXT, EVENT_TYPE "
                              "INTEGER, L_NAME TEXT, F_NAME TEXT); DROP TABLE R2",
                              {"the meet file is damaged", "ROSTERS.AFFIL_ID", "TEXT"}},
                      Refusal{"ColumnMissing",
                              "DROP INDEX DRAW_ORDERS_CURRENT; "
                              "ALTER TABLE DRAW_ORDERS DROP COLUMN STATUS",
                              {"the meet file is damaged", "DRAW_ORDERS.STATUS"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeetFile, ForeignDatabaseIsRefusedUntouched)
{
    {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(path(), 0, ""));
        ASSERT_TRUE(
            c.Execute("CREATE TABLE invoices (n INTEGER); INSERT INTO invoices VALUES (4)"));
    }
    const std::string before = readAll(path());
    const std::string reason = open();
    EXPECT_NE(reason.find("not a meet database"), std::string::npos) << reason;
    // Bytes 18 and 19 are the journal format: a switch to the write-ahead log shows there.
    EXPECT_EQ(readAll(path()), before);
}

TEST_F(MeetFile, NewerFileWithAnUnfoldedLogKeepsBothAsTheyWere)
{
    makeMeetFile("");
    {
        // A newer station stopped before folding its log into the file.
        CVelADOConnection newer;
        ASSERT_TRUE(newer.ConnectMSAccess(path(), 0, ""));
        ASSERT_TRUE(newer.Execute("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0"));
        ASSERT_TRUE(newer.Execute("PRAGMA user_version = 9"));
    }
    const std::string log = path() + "-wal";
    ASSERT_TRUE(std::filesystem::exists(log));
    const std::string before = readAll(path());
    const std::string logBefore = readAll(log);
    EXPECT_NE(open().find("9"), std::string::npos); // the version is read through the log
    EXPECT_EQ(readAll(path()), before);
    EXPECT_EQ(readAll(log), logBefore);
}

TEST_F(MeetFile, ZeroByteFileBecomesANewMeet)
{
    std::ofstream(path()).flush();
    ASSERT_EQ(std::filesystem::file_size(path()), 0u);
    data::SchemaReport report;
    EXPECT_EQ(open(data::stationSchema(), &report), "");
    EXPECT_TRUE(report.created);
    EXPECT_EQ(queryFile(path(), "SELECT AFFIL_ID FROM AFFILIATIONS WHERE AFFIL_LOC = 'UNATTACHED'"),
              1);
    EXPECT_EQ(queryFile(path(), "PRAGMA user_version"), data::kSchemaVersion);
}

// A station one version ahead: the step adds a column and fills it.
int addEventNote(CVelADOConnection& c)
{
    return c.Execute("ALTER TABLE EVENTS ADD COLUMN EVENT_NOTE TEXT NOT NULL DEFAULT ''") &&
           c.Execute("UPDATE EVENTS SET EVENT_NOTE = 'from v1'");
}
int failHalfway(CVelADOConnection& c)
{
    c.Execute("UPDATE EVENTS SET EVENT_TITLE = 'half done'");
    return c.Execute("ALTER TABLE NO_SUCH_TABLE ADD COLUMN X");
}

data::SchemaPlan nextVersion(int (*step)(CVelADOConnection&))
{
    data::SchemaPlan plan = data::stationSchema();
    plan.version = data::kSchemaVersion + 1;
    plan.upgrades = {{data::kSchemaVersion, step}};
    return plan;
}

TEST_F(MeetFile, OlderVersionIsUpgradedAfterABackupBesideIt)
{
    makeMeetFile("");
    data::SchemaReport report;
    ASSERT_EQ(open(nextVersion(addEventNote), &report), "");
    EXPECT_EQ(report.upgradedFrom, data::kSchemaVersion);
    EXPECT_EQ(report.backupPath,
              m_dir.path() + "/Sorv-v" + std::to_string(data::kSchemaVersion) + "-backup.db");
    EXPECT_EQ(queryFile(path(), "PRAGMA user_version"), data::kSchemaVersion + 1);
    EXPECT_EQ(queryFile(path(), "SELECT count(*) FROM EVENTS WHERE EVENT_NOTE = 'from v1'"), 1);
    // The copy is the file as it was: old version, same rows, no new column.
    EXPECT_EQ(queryFile(report.backupPath, "PRAGMA user_version"), data::kSchemaVersion);
    EXPECT_EQ(queryFile(report.backupPath, "SELECT count(*) FROM EVENTS"), 1);
    EXPECT_EQ(
        queryFile(report.backupPath,
                  "SELECT count(*) FROM pragma_table_info('EVENTS') WHERE name = 'EVENT_NOTE'"),
        0);
    // Opened again, the upgraded file is current: no second upgrade, no second copy.
    data::SchemaReport again;
    ASSERT_EQ(open(nextVersion(addEventNote), &again), "");
    EXPECT_EQ(again.upgradedFrom, 0);
}

TEST_F(MeetFile, VersionOneFileGainsTheDrawRecords)
{
    // A meet file as the first station wrote it: no record of draws.
    makeMeetFile("DROP TABLE DRAW_RECORDS; DROP TABLE AUDIT_LOG; PRAGMA user_version = 1");
    data::SchemaReport report;
    ASSERT_EQ(open(data::stationSchema(), &report), "");
    EXPECT_EQ(report.upgradedFrom, 1);
    EXPECT_EQ(queryFile(path(), "PRAGMA user_version"), data::kSchemaVersion);
    EXPECT_EQ(queryFile(path(), "SELECT count(*) FROM DRAW_RECORDS"), 0);
    EXPECT_EQ(queryFile(path(), "SELECT count(*) FROM EVENTS WHERE EVENT_TITLE = 'Spring Meet'"),
              1);
}

TEST_F(MeetFile, FailedUpgradeLeavesTheFileAsItWas)
{
    makeMeetFile("");
    const std::string before = readAll(path());
    const std::string reason = open(nextVersion(failHalfway));
    EXPECT_NE(reason.find("upgrade"), std::string::npos) << reason;
    EXPECT_EQ(readAll(path()), before);
    EXPECT_EQ(queryFile(path(), "SELECT count(*) FROM EVENTS WHERE EVENT_TITLE = 'Spring Meet'"),
              1);
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() + "/Sorv-v" +
                                         std::to_string(data::kSchemaVersion) + "-backup.db"));
}

TEST_F(MeetFile, VersionWithoutAnUpgradePathIsRefused)
{
    makeMeetFile("");
    data::SchemaPlan plan = data::stationSchema();
    plan.version = data::kSchemaVersion + 2;
    plan.upgrades = {{data::kSchemaVersion, addEventNote}}; // no step from the next version on
    const std::string before = readAll(path());
    EXPECT_NE(open(plan).find("cannot be upgraded"), std::string::npos);
    EXPECT_EQ(readAll(path()), before);
}

} // namespace
