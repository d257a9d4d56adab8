// The link's state in words, one row per state the light and the port can be in.
#include "app/StatusTexts.h"
#include "link/LinkState.h"

#include <gtest/gtest.h>

namespace {

struct LinkCase
{
    const char* name;
    status::LinkFacts facts;
    const char* text;
};

status::LinkFacts facts(bool setUp, bool open, int light, int missed, bool heard)
{
    status::LinkFacts f;
    f.portSetUp = setUp;
    f.portPath = "/dev/ttyUSB0";
    f.portOpen = open;
    f.light = light;
    f.missedHeartbeats = missed;
    f.heard = heard;
    return f;
}

class LinkStatusText : public ::testing::TestWithParam<LinkCase>
{
};

TEST_P(LinkStatusText, SaysWhatTheLinkIsDoing)
{
    EXPECT_EQ(status::linkStatusText(GetParam().facts), GetParam().text);
}

using namespace consolelink;
INSTANTIATE_TEST_SUITE_P(
    States, LinkStatusText,
    ::testing::Values(
        LinkCase{"NoPort", facts(false, false, kLightLost, 0, false),
                 "No port set up: Options > Communications... > Setup"},
        LinkCase{"PortMissing", facts(true, false, kLightLost, 0, false),
                 "Port /dev/ttyUSB0 cannot be opened: Options > Communications... > Setup"},
        LinkCase{"JustOpened", facts(true, true, kLightLost, 0, false),
                 "Waiting for the console on /dev/ttyUSB0"},
        LinkCase{"NeverAnswered", facts(true, true, kLightWaiting, 3, false),
                 "Waiting for the console on /dev/ttyUSB0"},
        LinkCase{"Answering", facts(true, true, kLightDataArrived, 0, true), "Console answering"},
        LinkCase{"BetweenBeats", facts(true, true, kLightWaiting, 1, true), "Console answering"},
        LinkCase{"Silent", facts(true, true, kLightLost, 6, true), "No answer for 6 s"},
        LinkCase{"NeverHeardThenSilent", facts(true, true, kLightLost, 6, false),
                 "No answer for 6 s"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
