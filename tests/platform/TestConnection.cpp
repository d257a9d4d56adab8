// Opening the meet database file: created when missing, refused (and left alone) when it is not
// a database, is read-only or is held by another program.
#include "data/Schema.h"
#include "platform/velado/CVelADOConnection.h"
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
