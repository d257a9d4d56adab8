/*
 * Drives the receive path through LinkRig with byte deliveries and checks what it hands on in
 * rig.posted, what it writes to rig.port and what it records in rig.state. OnLinkData splits
 * deliveries into frames between start and EOT bytes, posts complete frames in order, and keeps an
 * unfinished tail buffered for the next delivery. Acknowledgements are consumed on the spot, the
 * first frame after six silent heartbeat ticks writes the restored frame, and the buffer stays
 * within kMaxBuffered and shrinks to kKeptCapacity once it empties. Posted frames are validated
 * only later, by OnConsoleFrame.
 */
#include "LinkFakes.h"

#include "link/Frame.h"
#include "link/MessageFrames.h"

#include <gtest/gtest.h>

using namespace linktest;

namespace {

// As these tests use them, 0027 is a mark, 0026 a status, 0001 and 0000 the console's
// acknowledgement and refusal, and 0002 what is written when the link comes back.
const std::string kMark = buildFrame("0027", "03", "5 8.5");
const std::string kStatus = buildFrame("0026", "00", "110000000");
const std::string kAck = buildFrame("0001", "00", "");
const std::string kNak = buildFrame("0000", "00", "");
const std::string kRestored = buildFrame("0002", "00", "");

class ReceivePathTest : public testing::Test
{
protected:
    LinkRig rig;
};

TEST_F(ReceivePathTest, TwoFramesInOneDeliveryArePostedInOrder)
{
    rig.receive.OnLinkData(kMark + kStatus);
    EXPECT_EQ(rig.posted, (std::vector<std::string>{kMark, kStatus}));
    EXPECT_EQ(rig.receive.bufferedSize(), 0u);
    EXPECT_TRUE(rig.state.frameReceived());
}

TEST_F(ReceivePathTest, SplitFrameIsPostedOnceComplete)
{
    rig.receive.OnLinkData(kMark.substr(0, 8));
    EXPECT_TRUE(rig.posted.empty());
    EXPECT_FALSE(rig.state.frameReceived());
    rig.receive.OnLinkData(kMark.substr(8));
    EXPECT_EQ(rig.posted, std::vector<std::string>{kMark});
}

TEST_F(ReceivePathTest, StrayBytesBeforeAFrameGoWithIt)
{
    // Bytes before the frame's start byte are discarded, not posted as part of the frame or on
    // their own.
    rig.receive.OnLinkData("zz" + kMark);
    EXPECT_EQ(rig.posted, std::vector<std::string>{kMark});
    EXPECT_EQ(rig.receive.bufferedSize(), 0u);
}

TEST_F(ReceivePathTest, BytesAfterANulAreDropped)
{
    const std::string delivery = kMark + std::string(1, '\0') + kStatus;
    // The NUL ends the delivery: kStatus after it is neither posted nor buffered, even though the
    // count covers it.
    rig.receive.OnLinkData(delivery.data(), delivery.size());
    EXPECT_EQ(rig.posted, std::vector<std::string>{kMark});
    EXPECT_EQ(rig.receive.bufferedSize(), 0u);
}

TEST_F(ReceivePathTest, NothingPastTheCountIsRead)
{
    const std::string delivery = kMark + kStatus;
    // The count stops three bytes into kStatus; those three stay buffered and nothing beyond them
    // is read.
    rig.receive.OnLinkData(delivery.data(), kMark.size() + 3);
    EXPECT_EQ(rig.posted, std::vector<std::string>{kMark});
    EXPECT_EQ(rig.receive.bufferedSize(), 3u);
}

TEST_F(ReceivePathTest, AcknowledgementsAreConsumedUnvalidated)
{
    // The changed byte sits near the frame's end, yet the reply still counts as an
    // acknowledgement; acknowledgements are not validated, posted or answered, and they set the
    // wake-up event.
    std::string badAck = kAck;
    badAck[badAck.size() - 2] = 'x';
    rig.receive.OnLinkData(badAck);
    EXPECT_TRUE(rig.state.acknowledged());
    EXPECT_TRUE(rig.state.wakeUp().isSet());
    rig.receive.OnLinkData(kNak);
    EXPECT_TRUE(rig.state.refused());
    EXPECT_TRUE(rig.posted.empty());
    EXPECT_TRUE(rig.port.writes.empty());
    EXPECT_TRUE(rig.state.frameReceived());
}

TEST_F(ReceivePathTest, DataTurnsTheLightBrightGreen)
{
    rig.receive.OnLinkData("x");
    EXPECT_EQ(rig.state.LinkIndicator(), kLightDataArrived);
}

struct LostCase
{
    const char* name;
    int silentTicks;
    bool restoredSent;
};

void PrintTo(const LostCase& c, std::ostream* os)
{
    *os << c.name;
}

class LinkRestored : public ReceivePathTest, public testing::WithParamInterface<LostCase>
{
};

TEST_P(LinkRestored, ZeroZeroZeroTwoOnlyAfterTheLinkWasLost)
{
    for (int i = 0; i < GetParam().silentTicks; ++i) {
        rig.heartbeat.tick();
    }
    // Clearing writes after the ticks leaves only what the delivery itself writes.
    rig.port.writes.clear();
    rig.receive.OnLinkData(kMark);
    const std::vector<std::string> expected =
        GetParam().restoredSent ? std::vector<std::string>{kRestored} : std::vector<std::string>{};
    EXPECT_EQ(rig.port.writes, expected);
    EXPECT_EQ(rig.state.MissedHeartbeats(), 0);
    EXPECT_EQ(rig.posted, std::vector<std::string>{kMark});
}

// After five silent ticks the link still counts as up; from six on, the delivery writes 0002.
// Either way, the frame resets the missed count.
INSTANTIATE_TEST_SUITE_P(Ticks, LinkRestored,
                         testing::Values(LostCase{"FiveTicks", 5, false},
                                         LostCase{"SixTicks", 6, true},
                                         LostCase{"NineTicks", 9, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Mended: the tail of a frame whose start was missed used to stop every later scan for good.
TEST_F(ReceivePathTest, EotBeforeTheFirstSohCannotBlockThePath)
{
    // An EOT with no start byte before it drops everything up to it, and the two bytes after it
    // have no start, so they are not kept either.
    rig.receive.OnLinkData("8.5C1\x04"
                           "ab");
    EXPECT_EQ(rig.receive.bufferedSize(), 0u);
    // Scanning still works afterwards: kMark is posted and the first 4 bytes of kStatus wait for
    // the rest.
    rig.receive.OnLinkData("q\x04" + kMark + kStatus.substr(0, 4));
    EXPECT_EQ(rig.posted, std::vector<std::string>{kMark});
    rig.receive.OnLinkData(kStatus.substr(4));
    EXPECT_EQ(rig.posted, (std::vector<std::string>{kMark, kStatus}));
}

// Mended: a console that never sends EOT cannot grow the buffer without end.
TEST_F(ReceivePathTest, BufferIsBoundedAndKeepsTheLastFrameStart)
{
    // A start byte followed by kMaxBuffered bytes overruns the bound; when the buffer is cut, the
    // later start of kMark is kept, so that frame still completes across deliveries.
    rig.receive.OnLinkData("\x01" + std::string(ReceivePath::kMaxBuffered, 'A'));
    EXPECT_LE(rig.receive.bufferedSize(), ReceivePath::kMaxBuffered);
    rig.receive.OnLinkData(std::string(100, 'B') + kMark.substr(0, 6));
    EXPECT_LE(rig.receive.bufferedSize(), ReceivePath::kMaxBuffered);
    rig.receive.OnLinkData(kMark.substr(6));
    EXPECT_EQ(rig.posted, std::vector<std::string>{kMark});
    EXPECT_EQ(rig.receive.bufferedSize(), 0u);
}

TEST_F(ReceivePathTest, BufferWithoutAnySohInRangeIsCleared)
{
    // With no start byte within the bound there is nothing worth keeping, and the buffer empties.
    rig.receive.OnLinkData("\x01" + std::string(ReceivePath::kMaxBuffered + 10, 'A'));
    EXPECT_EQ(rig.receive.bufferedSize(), 0u);
}

// Mended: the memory a long burst took stayed allocated for the rest of the run.
struct Burst
{
    const char* name;
    std::string delivery; // sent whole, and again in 4 KiB pieces
};
void PrintTo(const Burst& b, std::ostream* os)
{
    *os << b.name;
}

class BurstMemory : public testing::TestWithParam<Burst>
{
};

TEST_P(BurstMemory, IsReleasedOnceTheBufferEmpties)
{
    constexpr std::size_t kPiece = 4096;
    // Each delivery runs twice on a fresh rig, first whole and then in 4096-byte pieces; after a
    // closing kMark the capacity must be at most kKeptCapacity.
    for (const std::size_t piece : {GetParam().delivery.size(), kPiece}) {
        LinkRig rig;
        for (std::size_t at = 0; at < GetParam().delivery.size(); at += piece) {
            rig.receive.OnLinkData(GetParam().delivery.substr(at, piece));
        }
        rig.receive.OnLinkData(kMark); // ends any frame start left over; the buffer empties
        EXPECT_EQ(rig.receive.bufferedSize(), 0u);
        EXPECT_LE(rig.receive.bufferCapacity(), ReceivePath::kKeptCapacity) << piece;
    }
}

std::string repeated(const std::string& frame, std::size_t bytes)
{
    std::string out;
    while (out.size() < bytes) {
        out += frame;
    }
    return out;
}

// 16 << 20 bytes, 16 MiB per burst.
constexpr std::size_t kBurst = 16u << 20;
INSTANTIATE_TEST_SUITE_P(
    Bursts, BurstMemory,
    testing::Values(Burst{"NoEotNoSoh", std::string(kBurst, 'A')},
                    Burst{"NoEotAfterAFrameStart", "\x01" + std::string(kBurst, 'A')},
                    Burst{"FrameStartLeftAtTheEnd", std::string(kBurst, 'A') + kMark.substr(0, 9)},
                    Burst{"CompleteFrames", repeated(kStatus, kBurst)}),
    [](const auto& info) { return std::string(info.param.name); });

// A bounded buffer that still holds a frame start gives back what the burst took.
TEST_F(ReceivePathTest, BoundedBufferGivesBackTheBurstsMemory)
{
    // The bytes before the start byte are dropped and the start byte plus 1000 bytes stay, 1001 in
    // all; the capacity shrinks even though the buffer is not empty.
    rig.receive.OnLinkData(std::string(kBurst, 'A') + "\x01" + std::string(1000, 'B'));
    EXPECT_EQ(rig.receive.bufferedSize(), 1001u);
    EXPECT_LE(rig.receive.bufferCapacity(), ReceivePath::kKeptCapacity);
}

// Frames handed on reach OnConsoleFrame: a bad one is answered with "0000".
TEST_F(ReceivePathTest, PostedFramesAreValidatedByTheWindow)
{
    // With byte 7 changed, the receive path still posts the frame, but OnConsoleFrame refuses it,
    // and only the second frame reaches the handler as a mark.
    std::string bad = kMark;
    bad[7] = '9';
    rig.receive.OnLinkData(bad + kMark);
    ASSERT_EQ(rig.posted.size(), 2u);
    EXPECT_EQ(rig.dispatch.OnConsoleFrame(rig.posted[0]), FrameOutcome::Rejected);
    EXPECT_EQ(rig.dispatch.OnConsoleFrame(rig.posted[1]), FrameOutcome::Dispatched);
    EXPECT_EQ(rig.port.writes, std::vector<std::string>{generalFrame("0000", "00")});
    EXPECT_EQ(rig.handler.marks.size(), 1u);
}

} // namespace
