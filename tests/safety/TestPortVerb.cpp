// "aquavox port": the console's port set without the window, read back as the station reads
// it at start; a wrong speed or a running station changes nothing.
#include "platform/InstanceLock.h"
#include "platform/streams/PortConfigFile.h"
#include "safety/CommandLine.h"
#include "support/TempDatabase.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// One run of the port verb: its arguments, the exit code expected, and the path and speed the
// written file must hold.
struct PortCase
{
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    const char* path; // the port kept; null when nothing may be written
    int baud;
};

class PortVerb : public ::testing::TestWithParam<PortCase>
{
protected:
    TempFolder data;
    std::string db() const { return data.path() + "/meet/Sorv.db"; }
    std::string file() const { return data.path() + "/meet/PortCfg.dat"; }
};

TEST_P(PortVerb, KeepsThePortOrNothing)
{
    const PortCase& c = GetParam();
    std::ostringstream out, err;
    EXPECT_EQ(safety::runCommandLine(c.args, db(), out, err), c.exitCode) << err.str();
    streams::PortConfigContents kept;
    // When nothing may be written, the file must not exist and a reason must be on the error
    // output.
    if (!c.path) {
        EXPECT_FALSE(std::filesystem::exists(file()));
        EXPECT_FALSE(err.str().empty());
        return;
    }
    ASSERT_TRUE(streams::readPortConfigFile(file(), kept));
    // The kept state must belong to the serial stream class and decode to the expected path and
    // speed.
    EXPECT_EQ(kept.classId, streams::kSerialStreamClassId);
    const auto settings = streams::decodePortSettings(kept.state);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->path, c.path);
    EXPECT_EQ(settings->baudRate, c.baud);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PortVerb,
    ::testing::Values(
        PortCase{"PathOnly", {"port", "/dev/ttyUSB0"}, 0, "/dev/ttyUSB0", 38400},
        PortCase{"WithSpeed", {"port", "/dev/pts/7", "--baud", "9600"}, 0, "/dev/pts/7", 9600},
        PortCase{"SpeedNotANumber", {"port", "/dev/ttyS0", "--baud", "fast"}, 2, nullptr, 0},
        PortCase{"SpeedZero", {"port", "/dev/ttyS0", "--baud", "0"}, 2, nullptr, 0},
        PortCase{"NoPath", {"port"}, 2, nullptr, 0},
        PortCase{"EmptyPath", {"port", ""}, 2, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PortVerbUnderAStation, ChangesNothing)
{
    TempFolder data;
    const std::string folder = data.path();
    // An InstanceLock on Sorv.db.lock in the meet's folder stands for a running station.
    InstanceLock station(QString::fromStdString(folder), QStringLiteral("Sorv.db.lock"));
    ASSERT_TRUE(station.acquire());
    std::ostringstream out, err;
    // With the lock held, the verb exits 1 and leaves PortCfg.dat unwritten.
    EXPECT_EQ(safety::runCommandLine({"port", "/dev/ttyUSB0"}, folder + "/Sorv.db", out, err), 1);
    EXPECT_FALSE(std::filesystem::exists(folder + "/PortCfg.dat"));
}

} // namespace
