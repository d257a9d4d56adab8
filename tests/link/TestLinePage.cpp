// Lines read backwards from a file's end, a page at a time, held against a plain forward split of
// the same bytes: every block size, line ends inside and across blocks, CRLF, a line being
// written, lines too long to keep, and a file past 4 GiB.
#include "link/LinePage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using consolelink::kFileEnd;
using consolelink::LinePage;
using consolelink::PageLine;
using consolelink::readLinePage;

namespace {

// The complete lines of `bytes` read forwards, and whether bytes follow the last line end.
struct Split
{
    std::vector<PageLine> lines;
    bool unfinished = false;
};

Split splitForwards(const std::string& bytes)
{
    Split s;
    std::size_t start = 0;
    for (std::size_t nl; (nl = bytes.find('\n', start)) != std::string::npos; start = nl + 1) {
        std::string text = bytes.substr(start, nl - start);
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        s.lines.push_back({start, text});
    }
    s.unfinished = start < bytes.size();
    return s;
}

std::vector<std::string> texts(const std::vector<PageLine>& lines)
{
    std::vector<std::string> out;
    for (const PageLine& l : lines)
        out.push_back(l.text);
    return out;
}

std::vector<std::uint64_t> offsets(const std::vector<PageLine>& lines)
{
    std::vector<std::uint64_t> out;
    for (const PageLine& l : lines)
        out.push_back(l.offset);
    return out;
}

std::string numberedLines(int n, const std::string& end = "\n")
{
    std::string out;
    for (int k = 1; k <= n; ++k)
        out += "line " + std::to_string(k) + end;
    return out;
}

class TempFile
{
public:
    TempFile()
        : m_path((std::filesystem::temp_directory_path() /
                  ("aquavox-lines-" + std::to_string(std::random_device{}()) + "-" +
                   std::to_string(std::random_device{}()) + ".log"))
                     .string())
    {
    }
    ~TempFile() { std::remove(m_path.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& write(const std::string& bytes)
    {
        std::ofstream(m_path, std::ios::binary | std::ios::trunc) << bytes;
        return m_path;
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

struct PageCase
{
    const char* name;
    std::string bytes;
    std::size_t count;
    std::size_t block;
};

std::string caseName(const ::testing::TestParamInfo<PageCase>& info)
{
    return info.param.name;
}

std::string longLines()
{
    std::string out;
    for (int k = 0; k < 5; ++k)
        out += std::string(100 + k, static_cast<char>('a' + k)) + "\n";
    return out;
}

class LinePageOf : public ::testing::TestWithParam<PageCase>
{
protected:
    TempFile file;
};

// The newest page is the last `count` lines of the forward split, starting where its first line
// starts (the file's start when every line fits).
TEST_P(LinePageOf, NewestPageIsTheLastLinesOfTheFile)
{
    const PageCase& c = GetParam();
    const Split all = splitForwards(c.bytes);
    const std::optional<LinePage> page =
        readLinePage(file.write(c.bytes), kFileEnd, c.count, c.block);
    ASSERT_TRUE(page);
    const std::size_t first = all.lines.size() > c.count ? all.lines.size() - c.count : 0;
    const std::vector<PageLine> expected(all.lines.begin() + static_cast<std::ptrdiff_t>(first),
                                         all.lines.end());
    EXPECT_EQ(texts(page->lines), texts(expected));
    EXPECT_EQ(offsets(page->lines), offsets(expected));
    EXPECT_EQ(page->begin, first == 0 ? 0u : expected.front().offset);
    EXPECT_EQ(page->unfinished, all.unfinished);
    EXPECT_EQ(page->overlong, 0u);
}

// Page after page back to the start gives every line once, in order.
TEST_P(LinePageOf, EarlierPagesGiveEveryLineOnce)
{
    const PageCase& c = GetParam();
    const std::string& path = file.write(c.bytes);
    std::vector<PageLine> read;
    std::uint64_t end = kFileEnd;
    for (int pages = 0;; ++pages) {
        ASSERT_LE(pages, static_cast<int>(c.bytes.size()) + 1) << "no progress";
        const std::optional<LinePage> page = readLinePage(path, end, c.count, c.block);
        ASSERT_TRUE(page);
        EXPECT_LE(page->lines.size(), c.count);
        read.insert(read.begin(), page->lines.begin(), page->lines.end());
        if (page->begin == 0)
            break;
        ASSERT_LT(page->begin, end);
        end = page->begin;
    }
    const Split all = splitForwards(c.bytes);
    EXPECT_EQ(texts(read), texts(all.lines));
    EXPECT_EQ(offsets(read), offsets(all.lines));
}

INSTANTIATE_TEST_SUITE_P(
    Files, LinePageOf,
    ::testing::Values(
        PageCase{"EmptyFile", "", 5, 64}, PageCase{"OneLine", "only\n", 5, 64},
        PageCase{"NoTrailingLineEnd", "first\nsecond\nhalf writ", 5, 64},
        PageCase{"NothingButAHalfLine", "half writ", 5, 4},
        PageCase{"Crlf", numberedLines(12, "\r\n"), 5, 7},
        PageCase{"BlankLines", "a\n\n\nb\n\n", 3, 2},
        PageCase{"LinesLongerThanTheBlock", longLines(), 2, 16},
        PageCase{"BlockBoundaryInsideLines", numberedLines(40), 7, 5},
        PageCase{"LineEndOnTheBlockBoundary", "abc\ndef\nghi\n", 2, 4},
        PageCase{"BlockOfOneByte", numberedLines(9), 4, 1},
        PageCase{"ExactlyAPage", numberedLines(5000), 5000, consolelink::kPageBlockBytes},
        PageCase{"OneLineMoreThanAPage", numberedLines(5001), 5000, consolelink::kPageBlockBytes},
        PageCase{"ManyPages", numberedLines(23456), 5000, consolelink::kPageBlockBytes}),
    caseName);

TEST(LinePage, RandomLinesAndBlocksAgreeWithTheForwardSplit)
{
    std::mt19937 random(24);
    for (int round = 0; round < 200; ++round) {
        std::string bytes;
        const int lines = static_cast<int>(random() % 30);
        for (int k = 0; k < lines; ++k) {
            bytes += std::string(random() % 12, static_cast<char>('a' + k % 26));
            bytes += random() % 4 == 0 ? "\r\n" : "\n";
        }
        if (random() % 2)
            bytes += "tail";
        const std::size_t count = 1 + random() % 6;
        const std::size_t block = 1 + random() % 20;
        TempFile file;
        const std::optional<LinePage> page =
            readLinePage(file.write(bytes), kFileEnd, count, block);
        ASSERT_TRUE(page);
        const Split all = splitForwards(bytes);
        const std::size_t first = all.lines.size() > count ? all.lines.size() - count : 0;
        EXPECT_EQ(texts(page->lines),
                  texts({all.lines.begin() + static_cast<std::ptrdiff_t>(first), all.lines.end()}))
            << "round " << round;
        EXPECT_EQ(page->unfinished, all.unfinished) << "round " << round;
    }
}

TEST(LinePage, MissingFileCannotBeRead)
{
    EXPECT_FALSE(readLinePage("/nonexistent/Frames-2026-01-01.log", kFileEnd, 10));
}

// A line longer than allowed stops its page; the page before starts inside it, skips its rest
// without counting it again, and goes on with the lines before it.
TEST(LinePage, OverlongLineIsLeftOutAndCountedOnce)
{
    TempFile file;
    const std::string bytes = "one\ntwo\n" + std::string(50, 'x') + "\nthree\n";
    const std::size_t maxLine = 8;
    const std::string& path = file.write(bytes);
    std::vector<std::string> read;
    std::size_t overlong = 0;
    std::uint64_t end = kFileEnd;
    for (int pages = 0; pages < 100; ++pages) {
        const std::optional<LinePage> page = readLinePage(path, end, 10, 4, maxLine);
        ASSERT_TRUE(page);
        const std::vector<std::string> t = texts(page->lines);
        read.insert(read.begin(), t.begin(), t.end());
        overlong += page->overlong;
        if (page->begin == 0)
            break;
        end = page->begin;
    }
    EXPECT_EQ(read, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(overlong, 1u);
}

// The station writing a line without end for ever: the newest page still comes, bounded.
TEST(LinePage, OverlongUnfinishedTailIsSaidAndLeftOut)
{
    TempFile file;
    const std::optional<LinePage> page =
        readLinePage(file.write("one\n" + std::string(50, 'x')), kFileEnd, 10, 4, 8);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->lines.empty());
    EXPECT_TRUE(page->unfinished);
    EXPECT_EQ(page->overlong, 0u);
    EXPECT_GT(page->begin, 0u);
}

// Past 4 GiB (a sparse file): offsets keep their high bits and only the end is read.
TEST(LinePage, HugeFileGivesItsLastLinesAtTheirOffsets)
{
    TempFile file;
    file.write("");
    const std::uint64_t hole = 5ull << 30;
    std::error_code ec;
    std::filesystem::resize_file(file.path(), hole, ec);
    if (ec)
        GTEST_SKIP() << "no sparse file here: " << ec.message();
    std::ofstream(file.path(), std::ios::binary | std::ios::app) << "\n" << numberedLines(3);
    const std::optional<LinePage> page = readLinePage(file.path(), kFileEnd, 3);
    ASSERT_TRUE(page);
    EXPECT_EQ(texts(page->lines), (std::vector<std::string>{"line 1", "line 2", "line 3"}));
    EXPECT_EQ(page->lines.front().offset, hole + 1);
    EXPECT_EQ(page->begin, hole + 1);
    // The page before runs into the hole: one overlong piece, never the whole 5 GiB.
    const std::optional<LinePage> earlier = readLinePage(file.path(), page->begin, 3);
    ASSERT_TRUE(earlier);
    EXPECT_TRUE(earlier->lines.empty());
    EXPECT_EQ(earlier->overlong, 1u);
    EXPECT_LT(earlier->begin, page->begin);
}

} // namespace
