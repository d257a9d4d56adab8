// Arbitrary bytes through the receive path and the validator: no crash, the buffer stays within
// its bound, and the path always recovers.

#include "LinkFakes.h"

#include "link/Frame.h"
#include "link/FrameValidation.h"

#include <gtest/gtest.h>

#include <random>

using namespace linktest;

namespace {

// Bytes weighted towards the framing characters and digits, where the faults hide.
std::string randomBytes(std::mt19937& rng, std::size_t maxLength)
{
    static const char kAlphabet[] = "\x01\x02\x04\x00"
                                    "0123456789ABCDEFabcdef 5";
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    std::uniform_int_distribution<int> pick(0, 9);
    std::uniform_int_distribution<std::size_t> fromAlphabet(0, sizeof kAlphabet - 2);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::string s(length(rng), '\0');
    for (char& c : s) {
        c = pick(rng) < 7 ? kAlphabet[fromAlphabet(rng)] : static_cast<char>(anyByte(rng));
    }
    return s;
}

TEST(RandomBytes, ReceivePathAndValidatorHoldUp)
{
    LinkRig rig;
    rig.handler.panels = 1;
    std::mt19937 rng(4242);
    std::uniform_int_distribution<int> huge(0, 199);
    const std::string probe = buildFrame("0027", "04", "6 9.0");
    for (int round = 0; round < 3000; ++round) {
        const std::size_t maxLength = huge(rng) == 0 ? 3 * ReceivePath::kMaxBuffered / 2 : 300;
        const std::string chunk = randomBytes(rng, maxLength);
        rig.receive.OnLinkData(chunk.data(), chunk.size());
        ASSERT_LE(rig.receive.bufferedSize(), ReceivePath::kMaxBuffered);
        for (const std::string& frame : rig.posted) {
            rig.dispatch.OnConsoleFrame(frame);
        }
        rig.posted.clear();
        validateConsoleFrame(chunk);
        rig.dispatch.OnConsoleFrame(chunk);

        if (round % 50 == 0) {
            // An EOT closes whatever was pending; the next frame then always gets through.
            rig.receive.OnLinkData(std::string("\x04") + probe);
            ASSERT_FALSE(rig.posted.empty());
            EXPECT_EQ(rig.posted.back(), probe);
            EXPECT_EQ(rig.receive.bufferedSize(), 0u);
            rig.posted.clear();
        }
    }
}

// Any single changed byte of a valid frame is refused: the sum, the length, or the framing
// bytes no longer agree.
TEST(RandomBytes, EverySingleByteChangeIsRefused)
{
    std::mt19937 rng(77);
    std::uniform_int_distribution<int> delta(1, 255);
    for (const std::string& data : {std::string(), std::string("5 8.5"), std::string(149, 'x')}) {
        const std::string frame = buildFrame("0065", "05", data);
        ASSERT_EQ(validateConsoleFrame(frame), FrameCheck::Valid);
        for (std::size_t at = 0; at < frame.size(); ++at) {
            std::string changed = frame;
            changed[at] = static_cast<char>(static_cast<unsigned char>(changed[at]) + delta(rng));
            EXPECT_NE(validateConsoleFrame(changed), FrameCheck::Valid) << "byte " << at;
        }
    }
}

} // namespace
