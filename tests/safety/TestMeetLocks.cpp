// The verbs of the safety folder take the meet's lock where the meet file really is.
#include "platform/MeetLock.h"
#include "safety/CommandLine.h"
#include "support/TempDatabase.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

TEST(MeetLocks, RestoreAndPortThroughALinkAreRefusedWhileTheStationHasTheMeet)
{
    TempDatabase db;
    const std::string linked = db.folder() + "/linked";
    fs::create_directories(linked);
    // The symlink gives a second path to the same meet file while the station holds the lock on
    // the real path.
    fs::create_symlink(db.path(), linked + "/Sorv.db");
    platform::MeetLock station(db.path());
    ASSERT_TRUE(station.acquire().isEmpty());
    std::ostringstream out, err;
    // Through the link, port must exit 1 and write no PortCfg.dat, and restore must exit 1 naming
    // the open station, so the lock follows the link.
    EXPECT_EQ(safety::runCommandLine({"port", "/dev/ttyUSB0"}, linked + "/Sorv.db", out, err), 1);
    EXPECT_FALSE(fs::exists(linked + "/PortCfg.dat"));
    EXPECT_EQ(safety::runCommandLine({"restore", db.path()}, linked + "/Sorv.db", out, err), 1);
    EXPECT_NE(err.str().find("already open in another Aquavox station"), std::string::npos)
        << err.str();
}

} // namespace
