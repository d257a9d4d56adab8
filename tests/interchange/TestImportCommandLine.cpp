// `aquavox import FILE` on the meet of $AQUAVOX_DATA_DIR, under its own lock folder.
#include "ImportTestSupport.h"
#include "data/Schema.h"
#include "interchange/CommandLine.h"
#include "platform/DataPaths.h"

#include <cstdlib>
#include <sstream>
#include <sys/stat.h>

namespace {

// Each test gets its own runtime and data folders. SetUp builds the database with its schema and a
// small meet, and the command under test then opens that same database through the environment.
class ImportCommandLine : public testing::Test
{
protected:
    void SetUp() override
    {
        ::chmod(m_runtime.path().c_str(), 0700);
        // The runtime folder is made private just above, as XDG runtime folders are required to
        // be, before the lock is placed under it.
        setenv("XDG_RUNTIME_DIR", m_runtime.path().c_str(), 1);
        setenv("AQUAVOX_DATA_DIR", m_data.path().c_str(), 1);
        CVelADOConnection c;
        // The data folder is set one line above, so that the database path is asked for after it
        // and the database is built in the test's folder.
        ASSERT_TRUE(c.ConnectMSAccess(platform::databasePath(), 0, ""));
        ASSERT_TRUE(data::ensureSchema(c));
        m_meet = makeSmallMeet(c);
    }
    void TearDown() override
    {
        unsetenv("AQUAVOX_DATA_DIR");
        unsetenv("XDG_RUNTIME_DIR");
    }
    // The program name is put first as argv[0]. Each argv entry points into an args string that
    // lives until the call returns. out and err are emptied first, so each check sees only its own
    // run. No result from runCommandLine becomes -1.
    int run(std::vector<std::string> args)
    {
        args.insert(args.begin(), "aquavox");
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        out.str({});
        err.str({});
        return interchange::runCommandLine(static_cast<int>(argv.size()), argv.data(), out, err)
            .value_or(-1);
    }
    int soloRows()
    {
        // A fresh connection reads the solo's free routine draw order as the command left it.
        CVelADOConnection c;
        EXPECT_TRUE(c.ConnectMSAccess(platform::databasePath(), 0, ""));
        return static_cast<int>(data::readDrawOrders(c, m_meet.soloId, kFreeRoutine).size());
    }

    TempFolder m_runtime;
    TempFolder m_data;
    SmallMeet m_meet;
    std::ostringstream out, err;
};

TEST_F(ImportCommandLine, ImportsAndReportsThePlan)
{
    const std::string file = m_data.path() + "/club.csv";
    // The file begins with the same three-byte prefix as the empty-file case and uses semicolons.
    writeFile(file, "\xEF\xBB\xBF"
                    "event;routine;last_name;first_name;team\n"
                    "Solo 13-15;free;Kim;Jo;Orcas\n");
    EXPECT_EQ(run({"import", "--dry-run", file}), 0) << err.str();
    // A dry run exits 0 and writes nothing.
    EXPECT_EQ(soloRows(), 0);
    EXPECT_EQ(run({"import", file}), 0) << err.str();
    EXPECT_NE(out.str().find("Line 2: Add"), std::string::npos) << out.str();
    EXPECT_EQ(soloRows(), 1);
    // Importing the same file again reports the line as already existing and adds no second row.
    EXPECT_EQ(run({"import", file}), 0) << err.str();
    EXPECT_NE(out.str().find("Line 2: Already exists"), std::string::npos) << out.str();
    EXPECT_EQ(soloRows(), 1);
}

// A club's list names neither event nor routine: both are given for the whole file.
TEST_F(ImportCommandLine, ClubListTakesTheEventAndRoutineGiven)
{
    const std::string file = m_data.path() + "/club.csv";
    writeFile(file, "Last name;First name;Club;Birth year\nKim;Jo;Orcas;2012\n");
    // Without an event or a routine, the club list is refused, and the error lists the known
    // columns.
    EXPECT_NE(run({"import", file}), 0);
    EXPECT_NE(err.str().find("the known columns are"), std::string::npos) << err.str();
    EXPECT_EQ(run({"import", "--event", "Solo 13-15", "--routine", "free", file}), 0) << err.str();
    EXPECT_NE(out.str().find("\"Club\" as team"), std::string::npos) << out.str();
    // The age group 13-15 in the plan line is derived from the birth year, since the file has no
    // age group column.
    EXPECT_NE(out.str().find("Line 2: Add: Solo 13-15 (Free) Jo Kim, Orcas, 13-15"),
              std::string::npos)
        << out.str();
    EXPECT_EQ(soloRows(), 1);
    // A routine that is not known ends in the usage text and a non-zero exit.
    EXPECT_NE(run({"import", "--routine", "final", file}), 0);
    EXPECT_NE(err.str().find("usage: aquavox import"), std::string::npos) << err.str();
}

TEST_F(ImportCommandLine, RefusedLineExitsNonZeroAndWritesNothing)
{
    const std::string file = m_data.path() + "/club.csv";
    writeFile(file, "event,routine,last_name,draw_number\n"
                    "Solo 13-15,free,Kim,1\n"
                    "Solo 13-15,free,Ray,two\n");
    EXPECT_EQ(run({"import", file}), 1);
    EXPECT_NE(out.str().find("Line 3: Refused"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("draw number \"two\""), std::string::npos) << out.str();
    EXPECT_EQ(soloRows(), 0);
}

TEST_F(ImportCommandLine, OtherVerbsAreNotTaken)
{
    // -1 means runCommandLine returned no result for --help, so it does not handle that argument.
    // A bare "import" with no file gives the usage exit, 2.
    EXPECT_EQ(run({"--help"}), -1);
    EXPECT_EQ(run({"import"}), 2);
}

} // namespace
