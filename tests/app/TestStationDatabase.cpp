// The station's first contact with its meet file, as seen from a terminal: a refusal is printed
// on standard error as well as returned, an empty file is announced as a new meet, and a normal
// start says nothing.
#include "app/Station.h"
#include "platform/velado/CVelADOConnection.h"
#include "support/TempDatabase.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

struct StartCase
{
    const char* name;
    void (*prepare)(const std::string& path);
    bool connects;
    const char* stderrMentions; // "" when nothing may be printed
};

void nothing(const std::string&) {}
void emptyFile(const std::string& path)
{
    std::ofstream(path).flush();
}
void foreignDatabase(const std::string& path)
{
    CVelADOConnection c;
    c.ConnectMSAccess(path, 0, "");
    c.Execute("CREATE TABLE invoices (n INTEGER)");
}

void PrintTo(const StartCase& c, std::ostream* os)
{
    *os << c.name;
}

class StationStart : public ::testing::TestWithParam<StartCase>
{
};

TEST_P(StationStart, SaysOnStandardErrorWhatBecameOfTheFile)
{
    TempFolder dir;
    const std::string path = dir.path() + "/Sorv.db";
    GetParam().prepare(path);
    Station station(path);
    ::testing::internal::CaptureStderr();
    const bool connected = station.connectDatabase();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(connected, GetParam().connects);
    const std::string mention = GetParam().stderrMentions;
    if (mention.empty()) {
        EXPECT_EQ(printed, "");
    } else {
        EXPECT_NE(printed.find(path), std::string::npos) << printed;
        EXPECT_NE(printed.find(mention), std::string::npos) << printed;
    }
    if (!connected) {
        EXPECT_NE(printed.find(station.databaseError()), std::string::npos) << printed;
    }
}

INSTANTIATE_TEST_SUITE_P(Station, StationStart,
                         ::testing::Values(StartCase{"FirstStartIsQuiet", nothing, true, ""},
                                           StartCase{"EmptyFileBecomesANewMeet", emptyFile, true,
                                                     "new meet"},
                                           StartCase{"ForeignFileIsRefused", foreignDatabase, false,
                                                     "not a meet database"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
