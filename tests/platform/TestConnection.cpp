// Opening the meet database file: created when missing, refused (and left alone) when it is not
// a database, is read-only or is held by another program.
#include "data/Schema.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"
#include "support/TempDatabase.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Connection, FreshFileGetsTheSchemaOnceAndKeepsItsRows)
{
    TempFolder dir;
    const std::string path = dir.path() + "/Sorv.db";
    {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(path, 0, "pw"));
        data::SchemaReport report;
        ASSERT_TRUE(data::ensureSchema(c, &report));
        EXPECT_TRUE(report.created);
        ASSERT_TRUE(c.Execute("INSERT INTO EVENTS (EVENT_TITLE) VALUES ('Kept')"));
    }
    CVelADOConnection c;
    ASSERT_TRUE(c.ConnectMSAccess(path, 0, "pw"));
    data::SchemaReport report;
    ASSERT_TRUE(data::ensureSchema(c, &report));
    EXPECT_FALSE(report.created);
    ASSERT_TRUE(
        c.Execute("DELETE FROM EVENTS WHERE EVENT_TITLE = 'kept'")); // found regardless of case
    EXPECT_EQ(c.Changes(), 1);
}

TEST(Connection, NotADatabaseIsRefusedAndLeftAsItWas)
{
    TempFolder dir;
    const std::string path = dir.path() + "/Sorv.db";
    const std::string junk = "this is a letter, not a database\n";
    std::ofstream(path) << junk;
    CVelADOConnection c;
    EXPECT_FALSE(c.ConnectMSAccess(path, 0, ""));
    EXPECT_FALSE(c.GetLastError().empty());
    EXPECT_EQ(readAll(path), junk);
}

TEST(Connection, ReadOnlyFileIsRefused)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes to read-only files";
    TempFolder dir;
    const std::string path = dir.path() + "/Sorv.db";
    {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(path, 0, ""));
        ASSERT_TRUE(data::ensureSchema(c));
    }
    ::chmod(path.c_str(), 0444);
    CVelADOConnection c;
    EXPECT_FALSE(c.ConnectMSAccess(path, 0, ""));
}

TEST(Connection, FileLockedByAnotherProgramIsRefused)
{
    TempFolder dir;
    const std::string path = dir.path() + "/Sorv.db";
    {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(path, 0, ""));
        ASSERT_TRUE(data::ensureSchema(c));
        ASSERT_TRUE(c.Execute("PRAGMA journal_mode=DELETE"));
    }
    // Another program holding an exclusive lock on the file.
    CVelADOConnection holder;
    ASSERT_TRUE(holder.ConnectMSAccess(path, 0, ""));
    ASSERT_TRUE(holder.Execute("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"));
    CVelADOConnection c;
    EXPECT_FALSE(c.ConnectMSAccess(path, 0, ""));
    EXPECT_FALSE(c.GetLastError().empty());
}

} // namespace

namespace {

// A file whose middle page was overwritten after it was opened: the first statement that meets
// it makes the connection check the file; from then on writes are refused with the reason, in
// every form a write takes, while reads and undoing go on.
TEST(Connection, FileFoundDamagedRefusesEveryWriteAndIsHeardOnce)
{
    TempFolder dir;
    const std::string path = dir.path() + "/Sorv.db";
    {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(path, 0, ""));
        ASSERT_TRUE(c.Execute("CREATE TABLE T (ID INTEGER PRIMARY KEY, NAME TEXT)"));
        ASSERT_TRUE(c.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < 600) INSERT INTO T (NAME) SELECT printf('%0200d', i) "
                              "FROM n"));
    }
    CVelADOConnection c;
    ASSERT_TRUE(c.ConnectMSAccess(path, 0, ""));
    int heard = 0;
    std::string reason;
    c.setDamageListener([&](const std::string& r) {
        ++heard;
        reason = r;
    });
    {
        const auto size = static_cast<long>(readAll(path).size());
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(size / 4096 / 2 * 4096);
        f.write(std::string(32, '\xA5').data(), 32);
    }
    int n = 0;
    EXPECT_FALSE(c.QueryInt("SELECT count(*) FROM T WHERE NAME LIKE '%7'", n));
    ASSERT_EQ(heard, 1);
    EXPECT_NE(reason.find("the meet file is damaged"), std::string::npos) << reason;
    EXPECT_EQ(c.damage(), reason);

    const std::string before = readAll(path);
    EXPECT_FALSE(c.Execute("INSERT INTO T (NAME) VALUES ('late')"));
    EXPECT_EQ(c.GetLastError(), reason);
    EXPECT_FALSE(c.BeginTrans());
    CVelADORecordset rs;
    ASSERT_TRUE(rs.Open("SELECT * FROM T WHERE ID = 1", c.GetConnection()));
    ASSERT_FALSE(rs.GetEOF());
    EXPECT_TRUE(rs.SetData("NAME", std::string("changed")));
    EXPECT_FALSE(rs.Update());
    EXPECT_NE(rs.GetLastError().find(reason), std::string::npos) << rs.GetLastError();
    rs.Close();
    EXPECT_EQ(readAll(path), before);
    // Reads of sound pages go on; the damage is heard once.
    EXPECT_TRUE(c.QueryInt("SELECT count(*) FROM sqlite_master", n));
    EXPECT_FALSE(c.QueryInt("SELECT count(*) FROM T WHERE NAME LIKE '%7'", n));
    EXPECT_EQ(heard, 1);
}

} // namespace
