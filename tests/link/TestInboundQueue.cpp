// The bound between the reader thread and the window: garbage goes first, then status and other
// routine frames; a judge's mark and a settings report are always let through.
#include "link/Frame.h"
#include "link/InboundQueue.h"

#include <gtest/gtest.h>

namespace {

using namespace consolelink;

const std::string kGarbage = "\x01zz\x04";
const std::string kStatus = buildFrame("0026", "00", "000000000000000000");
const std::string kMark = buildFrame("0027", "03", "5 8.5");
const std::string kSettings = buildFrame("0028", "00", "0010001212001000");

// One admission step: how many frames are already queued, the frame offered, and whether the queue
// must take it.
struct Step
{
    const char* name;
    std::size_t waiting; // frames already queued (limit 8)
    std::string frame;
    bool admitted;
};

class InboundBound : public ::testing::TestWithParam<Step>
{
};

// The queue is filled with marks, which are admitted at any depth. Each refusal adds one to
// dropped(), and an admitted frame adds one to waiting().
TEST_P(InboundBound, AdmitsByPriority)
{
    InboundQueue q(8);
    for (std::size_t i = 0; i < GetParam().waiting; ++i)
        ASSERT_TRUE(q.admit(kMark));
    EXPECT_EQ(q.admit(GetParam().frame), GetParam().admitted);
    EXPECT_EQ(q.waiting(), GetParam().waiting + (GetParam().admitted ? 1 : 0));
    EXPECT_EQ(q.dropped(), GetParam().admitted ? 0u : 1u);
}

// With a limit of 8, garbage is taken below half (3 waiting) but refused from 4 on. Status frames
// are taken up to 7 and refused at 8. Marks and settings reports are taken at 8 and even at 40.
INSTANTIATE_TEST_SUITE_P(Table, InboundBound,
                         ::testing::Values(Step{"GarbageWhileQuiet", 3, kGarbage, true},
                                           Step{"GarbageFromHalfFull", 4, kGarbage, false},
                                           Step{"StatusWhileNotFull", 7, kStatus, true},
                                           Step{"StatusWhenFull", 8, kStatus, false},
                                           Step{"MarkWhenFull", 8, kMark, true},
                                           Step{"MarkFarBeyond", 40, kMark, true},
                                           Step{"SettingsWhenFull", 8, kSettings, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// taken() gives room back. After 8 status frames and 5 taken, 3 are waiting, which is below half,
// so garbage is admitted and the count reaches 4.
TEST(InboundQueue, RoomComesBackAsTheWindowTakesFrames)
{
    InboundQueue q(8);
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(q.admit(kStatus));
    EXPECT_FALSE(q.admit(kStatus));
    for (int i = 0; i < 5; ++i)
        q.taken();
    EXPECT_TRUE(q.admit(kGarbage));
    EXPECT_EQ(q.waiting(), 4u);
}

} // namespace
