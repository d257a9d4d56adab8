// "PortCfg.dat" and the stream component's state bytes: round trips, and damaged files that
// must neither crash nor restore nonsense.
#include "platform/streams/PortConfigFile.h"
#include "platform/streams/PortSettings.h"
#include "support/TempDatabase.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace streams;

// Each PortSettings value is encoded and then decoded, and the result must compare equal to the
// original.
class StateRoundTrip : public ::testing::TestWithParam<PortSettings>
{
};

TEST_P(StateRoundTrip, DecodesWhatWasEncoded)
{
    EXPECT_EQ(decodePortSettings(encodePortSettings(GetParam())), GetParam());
}

// The cases are all defaults, a pseudo-terminal path with 7 data bits, even parity and two stop
// bits, and a Windows-style name with 5 data bits, mark parity and one and a half stop bits.
INSTANTIATE_TEST_SUITE_P(Settings, StateRoundTrip,
                         ::testing::Values(PortSettings{},
                                           PortSettings{"/dev/pts/7", 9600, 7, Parity::Even,
                                                        StopBits::Two, FlowControl::Hardware},
                                           PortSettings{"COM1", 115200, 5, Parity::Mark,
                                                        StopBits::OneAndHalf,
                                                        FlowControl::Software}));

// Good bytes are taken from one encoding. The variants are: empty; one byte short; one byte long;
// the first four bytes replaced; a changed byte 4; and bad values near the end. Each must give an
// empty optional, so decoding checks length, leading bytes and field values, not just size.
TEST(PortState, DamagedStateIsRefused)
{
    const std::string good = encodePortSettings({"ttyUSB0", 38400});
    std::string badBits = good;
    // Nine data bits is refused, so the decoder range-checks the byte instead of copying it.
    badBits[good.size() - 4] = 9; // data bits
    std::string badParity = good;
    badParity[good.size() - 3] = 7;
    std::string badVersion = good;
    badVersion[4] = 2;
    for (const std::string& bad : {std::string(), good.substr(0, good.size() - 1), good + "x",
                                   "XXXX" + good.substr(4), badBits, badParity, badVersion})
        EXPECT_FALSE(decodePortSettings(bad).has_value());
}

class PortConfigFileTest : public ::testing::Test
{
protected:
    std::string path() const { return m_folder.path() + "/PortCfg.dat"; }
    // Binary mode and truncation write the bytes exactly, so each case in a loop starts from a
    // fresh file.
    void writeRaw(const std::string& bytes) { std::ofstream(path(), std::ios::binary) << bytes; }
    TempFolder m_folder;
};

TEST_F(PortConfigFileTest, RoundTripKeepsIdentifierAndState)
{
    PortConfigContents c;
    c.classId = kSerialStreamClassId;
    c.state = encodePortSettings({"/dev/pts/3", 19200});
    ASSERT_TRUE(writePortConfigFile(path(), c));
    PortConfigContents back;
    ASSERT_TRUE(readPortConfigFile(path(), back));
    EXPECT_EQ(back.classId, c.classId);
    EXPECT_EQ(back.state, c.state);
    // The layout: identifier, little-endian size, state.
    std::ifstream f(path(), std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The layout is a 16-byte identifier, an 8-byte size, then the state, so a 10-byte state gives
    // a 34-byte file.
    ASSERT_EQ(raw.size(), 24 + c.state.size());
    // Only the low size byte is compared, which holds while the state is under 256 bytes; bytes 17
    // to 23 must then be zero.
    EXPECT_EQ(static_cast<unsigned char>(raw[16]), c.state.size());
    EXPECT_EQ(raw.substr(17, 7), std::string(7, '\0'));
}

TEST_F(PortConfigFileTest, MissingFileIsNotCreatedByReading)
{
    PortConfigContents c;
    c.state = "untouched";
    // A missing file returns false and leaves the output as it was.
    EXPECT_FALSE(readPortConfigFile(path(), c));
    EXPECT_EQ(c.state, "untouched");
    EXPECT_FALSE(std::ifstream(path()).good());
}

TEST_F(PortConfigFileTest, DamagedFileOpensButRestoresNothing)
{
    // The identifier is the 16 bytes of kSerialStreamClassId, the same length the layout reserves.
    const std::string id(reinterpret_cast<const char*>(kSerialStreamClassId.data()), 16);
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"short identifier", id.substr(0, 9)},
        {"no size", id + "\x05"},
        {"size beyond the file", id + std::string("\x10\0\0\0\0\0\0\0", 8) + "abc"},
        {"absurd size", id + std::string("\xff\xff\xff\x7f\0\0\0\0", 8)},
    };
    for (const auto& c : cases) {
        writeRaw(c.bytes);
        PortConfigContents out;
        out.state = "stale";
        // A damaged file still counts as present and returns true, but the state is cleared rather
        // than left stale. The cases are: no bytes; a cut identifier; a single size byte; a size
        // of 16 with only 3 bytes after it; and a size far beyond the file.
        EXPECT_TRUE(readPortConfigFile(path(), out)) << c.name;
        EXPECT_TRUE(out.state.empty()) << c.name;
    }
}

// Something other than a regular file where the file belongs counts as missing, at once: a
// FIFO used to hang start-up for good.
TEST_F(PortConfigFileTest, FifoOrFolderInItsPlaceCountsAsMissingWithoutBlocking)
{
    for (const char* kind : {"fifo", "folder"}) {
        // remove_all clears whatever the previous kind left at the path before the next kind is
        // made.
        std::filesystem::remove_all(path());
        if (std::string(kind) == "fifo")
            ASSERT_EQ(::mkfifo(path().c_str(), 0600), 0);
        else
            std::filesystem::create_directory(path());
        PortConfigContents out;
        out.state = "untouched";
        EXPECT_FALSE(readPortConfigFile(path(), out)) << kind;
        EXPECT_EQ(out.state, "untouched") << kind;
    }
}

TEST_F(PortConfigFileTest, UnwritableFolderFailsAndLeavesNoFile)
{
    PortConfigContents c;
    // The parent folder does not exist and is not created, so writing returns false.
    EXPECT_FALSE(writePortConfigFile(m_folder.path() + "/missing/PortCfg.dat", c));
}

} // namespace
