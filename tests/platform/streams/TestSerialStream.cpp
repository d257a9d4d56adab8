// The stream component over a real pseudo-terminal: bytes both ways, delivery on the reader
// thread as event 1503, a port that cannot open, and the far end vanishing.
#include "platform/streams/PseudoTerminal.h"
#include "platform/streams/SerialStream.h"

#include "support/WaitFor.h"
#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>

#include <gtest/gtest.h>
#include <mutex>

namespace {

using namespace streams;

// The stream's port is the slave end of a pseudo-terminal, and the test talks to it from the other
// end. The callback runs on the stream's reader thread, so every field it touches is guarded by
// the mutex.
class SerialStreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.isValid());
        PortSettings s;
        s.path = pty.slavePath();
        stream.setSettings(s);
        stream.registerCallback(
            [this](int event, const char* data, std::size_t n) {
                std::lock_guard<std::mutex> lock(mutex);
                events.push_back(event);
                received.append(data, n);
                // The flag is sticky, so a single delivery on the application's main thread is
                // enough to fail the test.
                onMainThread = onMainThread || QThread::currentThread() == qApp->thread();
                return 0;
            },
            cookie);
    }
    // The copy is returned under the lock, so waitFor's polling never reads while the reader
    // thread appends.
    std::string receivedSoFar()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return received;
    }

    PseudoTerminal pty;
    SerialStream stream;
    int cookie = 0;
    std::mutex mutex;
    std::vector<int> events;
    std::string received;
    bool onMainThread = false;
};

TEST_F(SerialStreamTest, BytesTravelBothWaysAndArriveAsEvent1503OnTheReaderThread)
{
    ASSERT_EQ(stream.open(), kStatusOk) << stream.lastError();
    EXPECT_TRUE(stream.isOpen());
    ASSERT_EQ(stream.write("\x01station\x04"), kStatusOk);
    std::string atConsole;
    // Reads are repeated, up to 50 times, until all 9 bytes arrive: the two control bytes plus the
    // seven letters.
    for (int i = 0; i < 50 && atConsole.size() < 9; ++i)
        atConsole += pty.read(100);
    EXPECT_EQ(atConsole, "\x01station\x04");

    // The string is built with an explicit length of 8, so the NUL and the bytes after it are
    // sent. The stream must deliver by length, not as a C string.
    ASSERT_TRUE(pty.write(std::string("con\0sole", 8)));
    ASSERT_TRUE(waitFor([&] { return receivedSoFar().size() == std::size_t{8}; }, 5000));
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(received, std::string("con\0sole", 8));
    EXPECT_FALSE(onMainThread);
    for (int e : events)
        EXPECT_EQ(e, kEventDataReceived);
}

TEST_F(SerialStreamTest, PortThatCannotOpenSaysWhyAndTakesNoWrites)
{
    // An absent device gives a negative status, a closed port, a reason in lastError, and writes
    // refused with a negative status; an empty name also fails to open.
    stream.setPortName("/dev/does-not-exist-aquavox");
    EXPECT_LT(stream.open(), 0);
    EXPECT_FALSE(stream.isOpen());
    EXPECT_FALSE(stream.lastError().empty());
    EXPECT_LT(stream.write("x"), 0);
    stream.setPortName("");
    EXPECT_LT(stream.open(), 0);
}

TEST_F(SerialStreamTest, FarEndVanishingClosesThePortAndAReopenWorks)
{
    // A second pseudo-terminal is used, so destroying it removes the far end while the fixture's
    // one stays available for the reopen.
    auto far = std::make_unique<PseudoTerminal>();
    PortSettings s = stream.settings();
    s.path = far->slavePath();
    stream.setSettings(s);
    ASSERT_EQ(stream.open(), kStatusOk);
    far.reset();
    // The stream must notice the loss by itself within five seconds and record it as lostByError,
    // which a successful reopen clears.
    ASSERT_TRUE(waitFor([&] { return !stream.isOpen(); }, 5000));
    EXPECT_TRUE(stream.lostByError());
    stream.setPortName(pty.slavePath());
    ASSERT_EQ(stream.open(), kStatusOk);
    EXPECT_FALSE(stream.lostByError());
}

TEST(PortState, StreamSavesAndLoadsItsSettings)
{
    SerialStream a;
    a.setSettings({"/dev/ttyS3", 4800, 7, Parity::Odd, StopBits::Two, FlowControl::None});
    SerialStream b;
    // The state saved by one stream restores the same settings in another; a garbage blob returns
    // a negative status.
    EXPECT_EQ(b.loadState(a.saveState()), kStatusOk);
    EXPECT_EQ(b.settings(), a.settings());
    EXPECT_LT(b.loadState("garbage"), 0);
    EXPECT_EQ(b.settings(), a.settings()); // a failed load changes nothing
}

} // namespace
