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

// Raw bytes and the readable text for them. Each case is checked in both directions, so the form
// must round-trip.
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

// Control bytes appear by name in angle brackets. '<' itself becomes <LT>, so every '<' in
// readable text opens a tag. NUL is named, and 0x7F and high bytes become uppercase <xHH>.
INSTANTIATE_TEST_SUITE_P(
    Frames, Readable,
    ::testing::Values(ReadableCase{"Heartbeat", heartbeatFrame(), "<SOH>000304000<STX>B9<EOT>"},
                      ReadableCase{"LessThanIsEscaped", "a<b", "a<LT>b"},
                      ReadableCase{"NulAndHighBytesInHex", std::string("\0\x7f\xe9", 3),
                                   "<NUL><x7F><xE9>"},
                      ReadableCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// All 256 byte values survive readableBytes followed by bytesFromReadable.
TEST(FrameLog, EveryByteSurvivesTheReadableForm)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(bytesFromReadable(readableBytes(all)), all);
}

TEST(FrameLog, ReadableTextItDidNotWriteIsRefused)
{
    // An unclosed tag, an unknown name, a hex tag with one digit, and a non-hex digit all give
    // nullopt.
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
    // Tab-separated fields: monotonic milliseconds to three decimals, wall time, direction word,
    // readable frame.
    const std::string line = formatFrameLogLine(r);
    EXPECT_EQ(line, "1234.500\t10:11:12.013\tout\t<SOH>000500000<STX>B7<EOT>");
    // A trailing "\r" still parses, so CRLF log files read back. The bad lines cover an empty
    // line, a non-numeric time, an unknown direction, a missing frame field and a negative time.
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
    // The "out" line and the unparsable line are skipped. Inbound records keep file order and
    // their parsed times.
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
    // A folder under gtest's temp dir named from the steady clock count, so repeated runs do not
    // share files.
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) /
        ("aquavox-framelog-" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(dir);
    // A file not named like a log must survive pruning.
    std::ofstream(dir / "unrelated.txt") << "kept";
    // Keeping 2 days: after appends over three days, only the two newest day files remain.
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
    // Two inbound records show that both appends of that day landed in the one file.
    EXPECT_EQ(inboundFrames(text.str()).size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(dir / "unrelated.txt"));
    std::filesystem::remove_all(dir);
}

class FrameLogFolder : public ::testing::Test
{
protected:
    FrameLogFolder()
        : m_dir(std::filesystem::path(::testing::TempDir()) /
                ("aquavox-framelog-" +
                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())))
    {
        std::filesystem::create_directories(m_dir);
    }
    ~FrameLogFolder() override { std::filesystem::remove_all(m_dir); }
    // Reads the whole file for a date through FrameLogFiles::fileName. A missing file gives an
    // empty string.
    std::string text(const std::string& date) const
    {
        std::ifstream f(m_dir / FrameLogFiles::fileName(date));
        std::stringstream t;
        t << f.rdbuf();
        return t.str();
    }
    // Keeps only the lines that parseFrameLogLine accepts.
    static std::vector<FrameLogRecord> lines(const std::string& text)
    {
        std::vector<FrameLogRecord> out;
        std::stringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (auto r = parseFrameLogLine(line))
                out.push_back(*r);
        return out;
    }
    // Empty discarded means a normal frame. A reason makes it a discarded frame, and a reason with
    // empty bytes makes it a note.
    static FrameLogRecord frame(std::string bytes, std::string discarded = {})
    {
        FrameLogRecord r;
        r.frame = std::move(bytes);
        r.discarded = std::move(discarded);
        return r;
    }
    std::filesystem::path m_dir;
};

// Future-dated files (a clock set wrong once) used to count among the newest days, and today's
// file was pruned.
TEST_F(FrameLogFolder, PruningKeepsTodayAndDatedLaterFilesAndRemovesOnlyOldDays)
{
    for (const char* day : {"2026-03-01", "2026-02-20", "2026-02-19", "2026-02-01", "2027-01-01",
                            "2027-01-02", "2027-01-03", "2030-12-31"})
        std::ofstream(m_dir / FrameLogFiles::fileName(day)) << "x\n";
    // The 10 counts calendar days back from the append date, not files. A file nine days older
    // stays, one ten days older and one about a month older go, and every file dated after the
    // append date stays.
    FrameLogFiles log(m_dir.string(), 10);
    ASSERT_TRUE(log.append("2026-03-01", frame(heartbeatFrame())));
    std::vector<std::string> names;
    for (const std::string& f : log.files())
        names.push_back(std::filesystem::path(f).filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"Frames-2026-02-20.log", "Frames-2026-03-01.log",
                                               "Frames-2027-01-01.log", "Frames-2027-01-02.log",
                                               "Frames-2027-01-03.log", "Frames-2030-12-31.log"}));
}

TEST(FrameLog, DiscardedFrameCarriesItsReasonAndARunItsCount)
{
    FrameLogRecord r;
    r.monotonicMs = 2;
    r.wallTime = "t";
    r.frame = "\x01zz\x04";
    r.discarded = "check characters differ";
    r.count = 12;
    // The discard reason and run count follow the frame as extra tab fields. count=0 is refused
    // when a line is parsed.
    const std::string line = formatFrameLogLine(r);
    EXPECT_EQ(line, "2.000\tt\tin\t<SOH>zz<EOT>\tdiscarded=check characters differ\tcount=12");
    const auto back = parseFrameLogLine(line);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->frame, r.frame);
    EXPECT_EQ(back->discarded, r.discarded);
    EXPECT_EQ(back->count, 12u);
    EXPECT_FALSE(parseFrameLogLine("1\tt\tin\ta\tcount=0").has_value());
}

// A flood of noise or of one repeated frame writes two lines, not one per frame.
TEST_F(FrameLogFolder, RunsOfIdenticalOrDiscardedFramesCollapseIntoACount)
{
    {
        // Scoped so the log object is gone before its file is read.
        FrameLogFiles log(m_dir.string());
        for (int i = 0; i < 1000; ++i)
            log.append("2026-03-01", frame(heartbeatFrame()));
        for (int i = 0; i < 500; ++i)
            log.append("2026-03-01", frame("\x01" + std::to_string(i) + "\x04", "no EOT"));
        log.append("2026-03-01", frame(resetConsoleFrame()));
    }
    const std::vector<FrameLogRecord> l = lines(text("2026-03-01"));
    // Five lines: the first heartbeat (count 1), one line for the other 999, the first discarded
    // frame with its reason, one line for the other 499, then the reset. Discarded frames fold
    // even though their bytes differ, and the run line keeps the last frame, "499".
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0].count, 1u);
    EXPECT_EQ(l[1].count, 999u);
    EXPECT_EQ(l[1].frame, heartbeatFrame());
    EXPECT_EQ(l[2].discarded, "no EOT");
    EXPECT_EQ(l[3].count, 499u);
    EXPECT_EQ(l[3].frame, "\x01"
                          "499\x04");
    EXPECT_EQ(l[4].frame, resetConsoleFrame());
}

// Notes (no frame, only their reason: a dropped mark, an overload) each keep their own line, even
// one after another or after a run of dropped frames.
TEST_F(FrameLogFolder, NotesAreNeverFoldedIntoARun)
{
    {
        FrameLogFiles log(m_dir.string());
        // The second no-EOT frame becomes a run line of count 1. Each note after it still gets its
        // own line.
        log.append("2026-03-01", frame("\x01zz\x04", "no EOT"));
        log.append("2026-03-01", frame("\x01yy\x04", "no EOT"));
        log.append("2026-03-01", frame("", "dropped mark: judge 2"));
        log.append("2026-03-01", frame("", "dropped mark: judge 3"));
    }
    const std::vector<FrameLogRecord> l = lines(text("2026-03-01"));
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[1].count, 1u);
    EXPECT_EQ(l[2].discarded, "dropped mark: judge 2");
    EXPECT_EQ(l[3].discarded, "dropped mark: judge 3");
}

// Limits, the free space the probe reports, and how many log lines must be written.
struct LogStop
{
    const char* name;
    FrameLogLimits limits;
    std::uint64_t free;
    std::size_t linesWritten;
};

class FrameLogStops : public FrameLogFolder, public ::testing::WithParamInterface<LogStop>
{
};

// The log stops, and says so once, at its daily cap or when free space runs under the reserve.
TEST_P(FrameLogStops, AtTheLimitAndSaysSoOnce)
{
    std::vector<std::string> said;
    // Keeps 30 days. The free-space probe ignores the path and returns the case's fixed value.
    FrameLogFiles log(m_dir.string(), 30, GetParam().limits,
                      [&](const std::string&) { return GetParam().free; });
    log.setStopListener([&](const std::string& text) { said.push_back(text); });
    // Each frame is different, so nothing folds into a run. DailyCap leaves room for ten 24-byte
    // lines plus five bytes.
    for (int i = 0; i < 200; ++i)
        log.append("2026-03-01", frame("\x01" + std::to_string(100 + i) + "\x04"));
    EXPECT_EQ(lines(text("2026-03-01")).size(), GetParam().linesWritten);
    // The stop is announced once, although the appends keep coming after it.
    EXPECT_EQ(said.size(), 1u);
    EXPECT_LE(text("2026-03-01").size(), GetParam().limits.dailyCap);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, FrameLogStops,
    ::testing::Values(LogStop{"DailyCap", FrameLogLimits{10 * 24 + 5, 100}, 1000, 10},
                      LogStop{"FreeSpaceUnderTheReserve", FrameLogLimits{1 << 20, 1000}, 999, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameCutter, CutsFramesAcrossDeliveriesAndDropsStrayBytes)
{
    FrameCutter cut;
    const std::string hb = heartbeatFrame();
    // Bytes before an SOH ("xx") are dropped, and a partial frame is held until a later feed
    // brings its EOT.
    EXPECT_TRUE(cut.feed("xx" + hb.substr(0, 5)).empty());
    // After the first frame, the extra "\x04junk" lies outside any SOH and is dropped before the
    // next frame.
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
