// The frame log: readable bytes both ways, log lines, the inbound frames a replay sends, and
// one file per day with old days removed.
#include "link/FrameCutter.h"
#include "link/FrameLog.h"
#include "link/MessageFrames.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace consolelink;

struct ReadableCase
{
    const char* name;
    std::string bytes;
    std::string readable;
};

class Readable : public ::testing::TestWithParam<ReadableCase>
{
};

TEST_P(Readable, ShowsControlBytesByNameAndReadsBack)
{
    EXPECT_EQ(readableBytes(GetParam().bytes), GetParam().readable);
    EXPECT_EQ(bytesFromReadable(GetParam().readable), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, Readable,
    ::testing::Values(ReadableCase{"Heartbeat", heartbeatFrame(), "<SOH>000304000<STX>B9<EOT>"},
                      ReadableCase{"LessThanIsEscaped", "a<b", "a<LT>b"},
                      ReadableCase{"NulAndHighBytesInHex", std::string("\0\x7f\xe9", 3),
                                   "<NUL><x7F><xE9>"},
                      ReadableCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameLog, EveryByteSurvivesTheReadableForm)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(bytesFromReadable(readableBytes(all)), all);
}

TEST(FrameLog, ReadableTextItDidNotWriteIsRefused)
{
    for (const char* bad : {"<SOH", "<ZZZ>", "<x4>", "<xG1>"})
        EXPECT_FALSE(bytesFromReadable(bad).has_value()) << bad;
}

TEST(FrameLog, LineCarriesTimeDirectionAndFrame)
{
    FrameLogRecord r;
    r.monotonicMs = 1234.5;
    r.wallTime = "10:11:12.013";
    r.direction = FrameDirection::Out;
    r.frame = resetConsoleFrame();
    const std::string line = formatFrameLogLine(r);
    EXPECT_EQ(line, "1234.500\t10:11:12.013\tout\t<SOH>000500000<STX>B7<EOT>");
    const auto back = parseFrameLogLine(line + "\r");
    ASSERT_TRUE(back.has_value());
    EXPECT_DOUBLE_EQ(back->monotonicMs, 1234.5);
    EXPECT_EQ(back->direction, FrameDirection::Out);
    EXPECT_EQ(back->frame, r.frame);
    for (const char* bad : {"", "x\t1\tin\t<SOH>", "1\t1\tsideways\ta", "1\t1\tin", "-1\t1\tin\ta"})
        EXPECT_FALSE(parseFrameLogLine(bad).has_value()) << bad;
}

TEST(FrameLog, ReplayTakesOnlyInboundFramesInOrder)
{
    const std::string text = "1.000\tt\tin\t<SOH>A<EOT>\n"
                             "2.000\tt\tout\t<SOH>B<EOT>\n"
                             "garbage\n"
                             "3.500\tt\tin\t<SOH>C<EOT>\n";
    const std::vector<FrameLogRecord> in = inboundFrames(text);
    ASSERT_EQ(in.size(), 2u);
    EXPECT_EQ(in[0].frame, "\x01"
                           "A\x04");
    EXPECT_EQ(in[1].frame, "\x01"
                           "C\x04");
    EXPECT_DOUBLE_EQ(in[1].monotonicMs, 3.5);
}

TEST(FrameLog, OneFilePerDayAndOnlyTheNewestDaysKept)
{
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) /
        ("aquavox-framelog-" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "unrelated.txt") << "kept";
    FrameLogFiles log(dir.string(), 2);
    FrameLogRecord r;
    r.frame = heartbeatFrame();
    for (const char* day : {"2026-01-01", "2026-01-02", "2026-01-02", "2026-01-03"})
        ASSERT_TRUE(log.append(day, r));
    const std::vector<std::string> files = log.files();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(std::filesystem::path(files[0]).filename(), "Frames-2026-01-02.log");
    EXPECT_EQ(std::filesystem::path(files[1]).filename(), "Frames-2026-01-03.log");
    std::ifstream day2(files[0]);
    std::stringstream text;
    text << day2.rdbuf();
    EXPECT_EQ(inboundFrames(text.str()).size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(dir / "unrelated.txt"));
    std::filesystem::remove_all(dir);
}

TEST(FrameCutter, CutsFramesAcrossDeliveriesAndDropsStrayBytes)
{
    FrameCutter cut;
    const std::string hb = heartbeatFrame();
    EXPECT_TRUE(cut.feed("xx" + hb.substr(0, 5)).empty());
    const std::vector<std::string> frames = cut.feed(hb.substr(5) + "\x04junk" + hb);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], hb);
    EXPECT_EQ(frames[1], hb);
    // A frame cut short by a new SOH yields the complete one only.
    const std::vector<std::string> again = cut.feed(hb.substr(0, 6) + hb);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0], hb);
}

} // namespace
