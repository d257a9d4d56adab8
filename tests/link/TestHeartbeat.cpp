/*
 * Drives the heartbeat tick and checks what each tick does to the link indicator in LinkState and
 * to the fake port. kSilentConsole gives the expected light and heartbeat write for each tick with
 * no console answering. The light follows the count of missed heartbeats, not whether the write
 * succeeded, as the closed-port run shows.
 */
#include "LinkFakes.h"

#include "link/Frame.h"
#include "link/MessageFrames.h"

#include <gtest/gtest.h>

using namespace linktest;

namespace {

struct Tick
{
    int light;
    bool heartbeatSent;
};

// No console attached: red at start, dark green for five ticks, red from the sixth on, a
// heartbeat every tick but the sixth.
const std::vector<Tick> kSilentConsole = {
    {kLightWaiting, true}, {kLightWaiting, true}, {kLightWaiting, true}, {kLightWaiting, true},
    {kLightWaiting, true}, {kLightLost, false},   {kLightLost, true},    {kLightLost, true}};

// Before any tick the light already reads lost. Eight unanswered ticks give eight missed
// heartbeats, including the sixth, which writes nothing.
TEST(Heartbeat, NoConsoleSequence)
{
    LinkRig rig;
    EXPECT_EQ(rig.state.LinkIndicator(), kLightLost);
    for (std::size_t i = 0; i < kSilentConsole.size(); ++i) {
        rig.port.writes.clear();
        rig.heartbeat.tick();
        EXPECT_EQ(rig.state.LinkIndicator(), kSilentConsole[i].light) << "tick " << i + 1;
        const auto expected = kSilentConsole[i].heartbeatSent
                                  ? std::vector<std::string>{heartbeatFrame()}
                                  : std::vector<std::string>{};
        EXPECT_EQ(rig.port.writes, expected) << "tick " << i + 1;
    }
    EXPECT_EQ(rig.state.MissedHeartbeats(), 8);
}

TEST(Heartbeat, ClosedPortSameLightsNoFrames)
{
    LinkRig rig;
    rig.port.open = false;
    for (std::size_t i = 0; i < kSilentConsole.size(); ++i) {
        rig.heartbeat.tick();
        EXPECT_EQ(rig.state.LinkIndicator(), kSilentConsole[i].light) << "tick " << i + 1;
    }
    EXPECT_TRUE(rig.port.writes.empty());
}

// Each answer after a tick makes the listener see waiting then data arrived. The missed count
// stays at 0, and each of the three ticks writes one heartbeat.
TEST(Heartbeat, AnsweringConsoleFlickers)
{
    LinkRig rig;
    std::vector<int> lights;
    rig.state.setIndicatorListener([&](int light) { lights.push_back(light); });
    for (int i = 0; i < 3; ++i) {
        rig.heartbeat.tick();
        rig.receive.OnLinkData(buildFrame("0003", "00", ""));
    }
    EXPECT_EQ(lights, (std::vector<int>{kLightWaiting, kLightDataArrived, kLightWaiting,
                                        kLightDataArrived, kLightWaiting, kLightDataArrived}));
    EXPECT_EQ(rig.state.MissedHeartbeats(), 0);
    EXPECT_EQ(rig.port.writes.size(), 3u);
}

} // namespace
