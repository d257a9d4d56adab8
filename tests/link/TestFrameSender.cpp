/*
 * Tests the send path of the console link. ConsoleWriters build each frame and pass it to
 * FrameSender, which writes it to a fake port. Writers that ask for acknowledgement then wait in
 * slices on a fake wait object, while ReceivePath puts the console's replies into the shared
 * LinkState. rig.wait.script maps a slice index to an action run during that slice, and
 * rig.wait.limits records one limit per slice. Counting slices shows how long a writer waited, and
 * the return value shows whether it saw an acknowledgement.
 */
#include "LinkFakes.h"

#include "link/MessageFrames.h"

#include <gtest/gtest.h>

#include <thread>

using namespace linktest;

namespace {

// The reply the tests feed to ReceivePath as the console's acknowledgement; a waiting writer
// returns 1 after it.
const std::string kAck = "\x01"
                         "000100000\x02"
                         "B3\x04";
// The console's refusal; it ends a waiting writer's slices at once with a return of 0.
const std::string kNak = "\x01"
                         "000000000\x02"
                         "B2\x04";

class SendFrameTest : public testing::Test
{
protected:
    // The two routines get different counts so each frame shows which block the writer read:
    // kTechRoutine gives setJudgesFrame(7) and kFreeRoutine gives setPanelsFrame(1).
    void SetUp() override
    {
        setup.tech.judges = 7;
        setup.tech.panels = 2;
        setup.free.judges = 5;
        setup.free.panels = 1;
    }
    // The console has been heard, so writers that ask for acknowledgement wait.
    void consoleHeard() { rig.state.setFrameReceived(); }

    LinkRig rig;
    tagEventSetup setup;
};

// A closed port stops every writer before the write, so nothing reaches port.writes and each
// writer returns 0, including the ones that would wait.
TEST_F(SendFrameTest, ClosedPortBuildsAndSendsNothing)
{
    rig.port.open = false;
    EXPECT_EQ(rig.writers.WriteHeartbeat(), 0);
    EXPECT_EQ(rig.writers.WriteSetJudges(setup, kTechRoutine), 0);
    EXPECT_EQ(rig.writers.WriteEventToScore(5, EventToScoreInput{}), 0);
    EXPECT_EQ(rig.writers.WriteScoreboardPacket(11, ScoreboardInput{}), 0);
    EXPECT_TRUE(rig.port.writes.empty());
}

// failWrites makes that many writes fail. With 1, the second attempt succeeds and both attempts
// are recorded. With 5, the sender still stops after two attempts and drops the frame.
TEST_F(SendFrameTest, FailedWriteIsRetriedOnce)
{
    rig.port.failWrites = 1;
    EXPECT_EQ(rig.writers.WriteHeartbeat(), 0);
    ASSERT_EQ(rig.port.writes.size(), 2u);
    EXPECT_EQ(rig.port.writes[1], heartbeatFrame());

    rig.port.writes.clear();
    rig.port.failWrites = 5;
    EXPECT_EQ(rig.writers.WriteHeartbeat(), 0);
    EXPECT_EQ(rig.port.writes.size(), 2u); // then dropped
}

// Until LinkState has seen any incoming frame, a waiting writer sends once and returns 0 without a
// single wait slice.
TEST_F(SendFrameTest, NoWaitBeforeAnyFrameWasReceived)
{
    EXPECT_EQ(rig.writers.WriteSetJudges(setup, kTechRoutine), 0);
    EXPECT_TRUE(rig.wait.limits.empty());
    EXPECT_EQ(rig.port.writes, std::vector<std::string>{setJudgesFrame(7)});
}

// The scripted acknowledgement arrives in slice index 2, so the sender stops after three slices of
// 100 ms each. It consumes both the flag and the wake-up event, so the next writer cannot see a
// stale acknowledgement.
TEST_F(SendFrameTest, AcknowledgedDuringTheThirdWait)
{
    consoleHeard();
    rig.wait.script[2] = [&] { rig.receive.OnLinkData(kAck); };
    EXPECT_EQ(rig.writers.WriteSetPanels(setup, kFreeRoutine), 1);
    EXPECT_EQ(rig.wait.limits.size(), 3u);
    EXPECT_EQ(rig.wait.limits[0], std::chrono::milliseconds(100));
    EXPECT_EQ(rig.port.writes, std::vector<std::string>{setPanelsFrame(1)});
    EXPECT_FALSE(rig.state.acknowledged()); // consumed
    EXPECT_FALSE(rig.state.wakeUp().isSet());
}

TEST_F(SendFrameTest, RefusalEndsTheWaitWithZero)
{
    consoleHeard();
    rig.wait.script[0] = [&] { rig.receive.OnLinkData(kNak); };
    EXPECT_EQ(rig.writers.WriteEventToScore(15, EventToScoreInput{}), 0);
    EXPECT_EQ(rig.wait.limits.size(), 1u);
}

// With no reply the sender gives up after 31 slices and returns 0.
TEST_F(SendFrameTest, SilenceWaitsThirtyOneSlices)
{
    consoleHeard();
    EXPECT_EQ(rig.writers.WriteSetJudges(setup, kTechRoutine), 0);
    EXPECT_EQ(rig.wait.limits.size(), 31u);
}

// An acknowledgement already set before the write is cleared first, so it cannot end this wait,
// and all 31 slices pass.
TEST_F(SendFrameTest, StaleAcknowledgementIsClearedBeforeTheWrite)
{
    consoleHeard();
    rig.state.setAcknowledged();
    EXPECT_EQ(rig.writers.WriteSetJudges(setup, kTechRoutine), 0);
    EXPECT_EQ(rig.wait.limits.size(), 31u);
}

// onWrite sets the acknowledgement after every write, yet these three writers return without any
// wait slice.
TEST_F(SendFrameTest, WritersThatDoNotAskNeverWait)
{
    consoleHeard();
    rig.port.onWrite = [&](const std::string&) { rig.state.setAcknowledged(); };
    EXPECT_EQ(rig.writers.WriteJudgesScore(3, 5, 8.5), 0);
    EXPECT_EQ(rig.writers.WriteScoreboardPacket(0, ScoreboardInput{}), 0);
    EXPECT_EQ(rig.writers.GeneralNoWait("0054", "00"), 0);
    EXPECT_TRUE(rig.wait.limits.empty());
    EXPECT_EQ(rig.port.writes.size(), 3u);
}

// The mark written inside the wait clears the acknowledgement that arrived just before it. The
// outer writer therefore keeps waiting all 31 slices, and the port records both frames.
TEST_F(SendFrameTest, NestedWriterClearsTheOuterAcknowledgement)
{
    consoleHeard();
    rig.wait.script[0] = [&] {
        rig.receive.OnLinkData(kAck);
        rig.writers.WriteJudgesScore(2, 6, 9.0); // a mark committed during the wait
    };
    EXPECT_EQ(rig.writers.WriteSetJudges(setup, kTechRoutine), 0);
    EXPECT_EQ(rig.wait.limits.size(), 31u);
    EXPECT_EQ(rig.port.writes.size(), 2u);
}

// After the nested mark clears the first acknowledgement, a second one in slice index 4 ends the
// wait after five slices with a return of 1.
TEST_F(SendFrameTest, NestedWriterThenFreshAcknowledgement)
{
    consoleHeard();
    rig.wait.script[0] = [&] {
        rig.receive.OnLinkData(kAck);
        rig.writers.WriteJudgesScore(2, 6, 9.0);
    };
    rig.wait.script[4] = [&] { rig.receive.OnLinkData(kAck); };
    EXPECT_EQ(rig.writers.WriteSetJudges(setup, kTechRoutine), 1);
    EXPECT_EQ(rig.wait.limits.size(), 5u);
}

// The arguments are judge, panel code and mark. Panel code 7, judge 0 and judge 10 are each
// refused before anything is built.
TEST_F(SendFrameTest, JudgesScoreRefusesControlsOutsideThePanels)
{
    EXPECT_EQ(rig.writers.WriteJudgesScore(3, 7, 8.0), 0);
    EXPECT_EQ(rig.writers.WriteJudgesScore(0, 5, 8.0), 0);
    EXPECT_EQ(rig.writers.WriteJudgesScore(10, 6, 8.0), 0);
    EXPECT_TRUE(rig.port.writes.empty());
}

// The real cross-thread path: the reader's thread delivers the acknowledgement while the main
// thread blocks on the wake-up event.
TEST(SendFrameThreads, AcknowledgementFromTheReaderThread)
{
    // BlockingAckWait really blocks on the wake-up event, so the acknowledgement must cross
    // threads through LinkState.
    FakePort port;
    BlockingAckWait wait;
    LinkState state;
    FrameSender sender(port, wait, state);
    ConsoleWriters writers(sender);
    ReceivePath receive(state, writers, nullptr);
    // Without a received frame the sender would not wait at all, as
    // NoWaitBeforeAnyFrameWasReceived shows.
    state.setFrameReceived();
    std::thread reader;
    // The reader starts from inside the write, so the acknowledgement may arrive before or after
    // the sender starts blocking; both orders must give 1.
    port.onWrite = [&](const std::string&) {
        reader = std::thread([&] { receive.OnLinkData(kAck); });
    };
    tagEventSetup setup;
    setup.tech.judges = 5;
    EXPECT_EQ(writers.WriteSetJudges(setup, kTechRoutine), 1);
    // The thread must be joined before `reader` is destroyed, or std::thread ends the program.
    reader.join();
}

// A successful wait clears the signal. reset clears it without a wait. waitFor(0) on an unset
// event returns false at once.
TEST(AutoResetEventTest, AWaitConsumesTheSignal)
{
    AutoResetEvent event;
    EXPECT_FALSE(event.waitFor(std::chrono::milliseconds(0)));
    event.set();
    EXPECT_TRUE(event.waitFor(std::chrono::milliseconds(0)));
    EXPECT_FALSE(event.isSet());
    event.set();
    event.reset();
    EXPECT_FALSE(event.waitFor(std::chrono::milliseconds(0)));
}

} // namespace
