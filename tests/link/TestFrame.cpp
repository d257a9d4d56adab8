/*
 * Pins the exact bytes of the frames the station sends and the rules of the check characters.
 * Table cases compare builder output (heartbeat, NAK, a judge's score echo, reset, setup packets)
 * with literal frames. Other tests cover ComputeCheckCharacters, the length field and the 999-byte
 * data cut. They also check the order of the TIMER settings packets and that out-of-range
 * parameters stay two bytes.
 */
#include "link/CheckCharacters.h"
#include "link/Frame.h"
#include "link/MessageFrames.h"
#include "link/MessageIds.h"
#include "scoring/MarkText.h"

#include <gtest/gtest.h>

#include <vector>

using namespace consolelink;

namespace {

// Pairs a builder's output with the literal bytes it must equal.
struct Case
{
    const char* name;
    std::string frame;
    std::string expected;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class StationFrames : public testing::TestWithParam<Case>
{
};

TEST_P(StationFrames, ExactBytes)
{
    EXPECT_EQ(GetParam().frame, GetParam().expected);
}

// A score echo has identifier 0066, the judge as a two-digit parameter, and five data bytes: panel
// code, then the mark in four characters with one decimal (" 7.5", "10.0"). Setup packets are
// compared only through STX (substr(0, 11)), so their check characters are not pinned here.
INSTANTIATE_TEST_SUITE_P(
    Messages, StationFrames,
    testing::Values(Case{"HeartbeatCheckB9", heartbeatFrame(),
                         "\x01"
                         "000304000\x02"
                         "B9\x04"},
                    Case{"NakCheckB2", generalFrame(kIdNak, kParamNone),
                         "\x01"
                         "000000000\x02"
                         "B2\x04"},
                    Case{"Judge9Panel6TenCheckC1", judgesScoreFrame(9, 6, 10.0),
                         "\x01"
                         "006609005\x02"
                         "610.0C1\x04"},
                    Case{"MarkGetsLeadingSpace", judgesScoreFrame(3, 5, 7.5),
                         "\x01"
                         "006603005\x02"
                         "5 7.5" +
                             ComputeCheckCharacters("\x01"
                                                    "006603005\x02"
                                                    "5 7.5",
                                                    16) +
                             "\x04"},
                    Case{"ResetConsole", resetConsoleFrame(),
                         "\x01"
                         "000500000\x02" +
                             ComputeCheckCharacters("\x01"
                                                    "000500000\x02",
                                                    11) +
                             "\x04"},
                    Case{"SetJudgesZeroThenDigit", setJudgesFrame(7).substr(0, 11),
                         "\x01"
                         "006007000\x02"},
                    Case{"SetPanels", setPanelsFrame(2).substr(0, 11),
                         "\x01"
                         "006402000\x02"},
                    Case{"TimerPacketTwoDigits", timerPacketFrame(kIdNumLines, 5).substr(0, 11),
                         "\x01"
                         "003005000\x02"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckCharacters, HeartbeatSumIs1B9)
{
    // "0003" + "04" + "000" + STX = 0x1B9: low byte B9.
    EXPECT_EQ(ComputeCheckCharacters("\x01"
                                     "000304000\x02",
                                     11),
              "B9");
}

// The first byte is skipped whatever its value (0xFF here), and the sum stops before index length:
// 0x0A + 0x05 = 0x0F. A length past the end stops at the string's end, and an empty sum gives
// "00".
TEST(CheckCharacters, SkipsSohAndStopsAtLength)
{
    EXPECT_EQ(ComputeCheckCharacters("\xFF"
                                     "\x0A\x05"
                                     "ZZZ",
                                     3),
              "0F");
    EXPECT_EQ(ComputeCheckCharacters("\x01"
                                     "\x0A",
                                     50),
              "0A"); // length past the end
    EXPECT_EQ(ComputeCheckCharacters("", 0), "00");
}

TEST(CheckCharacters, HighBytesKeepLowEightBits)
{
    // 0xFC + 0xFF + 0x10 = 0x20B.
    EXPECT_EQ(ComputeCheckCharacters("\x01\xFC\xFF\x10", 4), "0B");
}

class FrameLength : public testing::TestWithParam<std::size_t>
{
};

TEST_P(FrameLength, IsDataPlusFourteen)
{
    // Framing adds 14 bytes: SOH 1, identifier 4, parameter 2, length 3, STX 1, check 2, EOT 1.
    // The check characters cover the first 11 + n bytes.
    const std::string data(GetParam(), 'x');
    const std::string frame = buildFrame(kIdScoreboard, "11", data);
    ASSERT_EQ(frame.size(), GetParam() + 14);
    EXPECT_EQ(frame.front(), kSOH);
    EXPECT_EQ(frame[10], kSTX);
    EXPECT_EQ(frame.back(), kEOT);
    char length[4];
    std::snprintf(length, sizeof length, "%03zu", GetParam());
    EXPECT_EQ(frame.substr(7, 3), length);
    EXPECT_EQ(frame.substr(11 + GetParam(), 2), ComputeCheckCharacters(frame, 11 + GetParam()));
}

// Zero is empty data, and 999 is the largest length three digits can hold.
INSTANTIATE_TEST_SUITE_P(Sizes, FrameLength, testing::Values(0u, 5u, 149u, 934u, 999u));

TEST(Frame, DataPastThreeDigitsIsCut)
{
    // 1200 bytes are cut to 999 so the length still fits three digits.
    EXPECT_EQ(buildFrame("0067", "00", std::string(1200, 'x')).size(), 999u + 14);
}

// Each TIMER column under its own identifier, in the order the console is given them; a port
// column with nothing selected (-1) goes out as "%02d" writes it.
TEST(ConsoleSettingsPackets, ColumnsUnderTheirIdentifiersInOrder)
{
    TimerSettings settings;
    settings.numLines = 10;
    settings.scorePort = 2;
    settings.rtdPort = 1;
    settings.meetPort = -1;
    settings.logging = 3; // distinct values, so a swapped column shows
    settings.multiDisplay = 4;
    settings.showLead = 5; // never sent
    // substr(1, 9) takes identifier, parameter and length. Order: numLines 0030, scorePort 0038,
    // rtdPort 0039, meetPort 0040, logging 0041, multiDisplay 0059. Each carries no data, and -1
    // goes out as "-1".
    std::vector<std::string> headers;
    for (const SettingsPacket& p : consoleSettingsPackets(settings)) {
        headers.push_back(timerPacketFrame(p.id, p.value).substr(1, 9));
    }
    EXPECT_EQ(headers, (std::vector<std::string>{"003010000", "003802000", "003901000", "0040-1000",
                                                 "004103000", "005904000"}));
}

// The echo never carries "-0.0": the mark rule refuses every signed text ("-1.5", "-0", a lone
// minus), so no mark read from text reaches the echo with a sign; a zero echoes " 0.0".
TEST(Frame, SignedMarkTextsNeverReachTheEcho)
{
    for (const char* text : {"-1.5", "-0", "-"})
        EXPECT_TRUE(scoring::NormalizeMarkText(text).refused()) << text;
    const double mark = scoring::NormalizeMarkText("0").value;
    EXPECT_EQ(judgesScoreFrame(1, 5, mark), "\x01"
                                            "006601005\x02"
                                            "5 0.0A7\x04");
}

TEST(Frame, OutOfRangeParametersStayTwoBytes)
{
    // 12 fits two bytes as it is, while 250 clamps to "99". Size 19 means the 100.0 echo still
    // carries exactly five data bytes.
    EXPECT_EQ(setJudgesFrame(12).substr(5, 2), "12");
    EXPECT_EQ(timerPacketFrame(kIdLogging, 250).substr(5, 2), "99");
    EXPECT_EQ(judgesScoreFrame(1, 5, 100.0).size(), 19u);
}

} // namespace
