// Where the station looks for its files, by the environment it starts in.
#include "platform/DataPaths.h"
#include "support/TempDatabase.h"

#include <QByteArray>
#include <QtGlobal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// One row of the folder table. Its name is printed for the case and also becomes the test's suffix
// in the instantiation below. A null directory means the variable is removed; this is kept apart
// from an empty string.
struct FolderCase
{
    const char* name;
    const char* dataDir; // AQUAVOX_DATA_DIR, null when unset
    const char* xdgHome; // XDG_DATA_HOME, null when unset
    const char* expected;
};

// Lets gtest print a case by its name, rather than as raw bytes, when an expectation fails.
void PrintTo(const FolderCase& c, std::ostream* os)
{
    *os << c.name;
}

// A null value removes the variable entirely. An empty string is still set, which the
// EmptyFolderIsUnset case relies on.
void setOrUnset(const char* name, const char* value)
{
    if (value)
        qputenv(name, QByteArray(value));
    else
        qunsetenv(name);
}

class DataFolder : public ::testing::TestWithParam<FolderCase>
{
protected:
    // HOME is fixed so the home-based expectations are the same on every machine.
    void SetUp() override { qputenv("HOME", QByteArray("/home/meet")); }
    // Both variables are cleared so that neither the next case nor a later test starts with them
    // set.
    void TearDown() override
    {
        qunsetenv("AQUAVOX_DATA_DIR");
        qunsetenv("XDG_DATA_HOME");
    }
};

TEST_P(DataFolder, FollowsTheEnvironment)
{
    setOrUnset("AQUAVOX_DATA_DIR", GetParam().dataDir);
    setOrUnset("XDG_DATA_HOME", GetParam().xdgHome);
    EXPECT_EQ(platform::dataFolder(), GetParam().expected);
    // In every case the database path is the data folder plus "/Sorv.db".
    EXPECT_EQ(platform::databasePath(), std::string(GetParam().expected) + "/Sorv.db");
}

// Together the cases show precedence. AQUAVOX_DATA_DIR wins over XDG_DATA_HOME, which wins over
// HOME. An empty AQUAVOX_DATA_DIR falls through exactly as if it were unset.
INSTANTIATE_TEST_SUITE_P(
    Platform, DataFolder,
    ::testing::Values(
        FolderCase{"ExplicitFolderWins", "/srv/pool", "/xdg", "/srv/pool"},
        FolderCase{"XdgDataHome", nullptr, "/xdg", "/xdg/velmora/Aquavox"},
        FolderCase{"HomeDefault", nullptr, nullptr, "/home/meet/.local/share/velmora/Aquavox"},
        FolderCase{"EmptyFolderIsUnset", "", nullptr, "/home/meet/.local/share/velmora/Aquavox"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolderCreation, MakesEveryMissingParentAndRefusesAFileInTheWay)
{
    TempFolder dir;
    const std::string file = dir.path() + "/velmora/Aquavox/Sorv.db";
    // The argument is the file's path, and the folders made are its parents.
    EXPECT_TRUE(platform::makeFolderFor(file));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/velmora/Aquavox"));
    EXPECT_TRUE(platform::makeFolderFor(file)); // already there

    const std::string blocker = dir.path() + "/plain";
    std::ofstream(blocker) << "x";
    // "plain" is an ordinary file, so no folder can be made beneath it.
    EXPECT_FALSE(platform::makeFolderFor(blocker + "/Sorv.db"));
}

} // namespace
