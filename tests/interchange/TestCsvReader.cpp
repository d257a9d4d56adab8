// The CSV reader on its own: bytes in, records or a refusal with its line out.
#include "interchange/CsvReader.h"
#include "support/TableName.h"

#include <gtest/gtest.h>

using interchange::readCsv;

namespace {

struct CsvCase
{
    std::string name;
    std::string bytes;
    // errorLine 0 marks a case that must read; any other value is the line the refusal must name,
    // counting the first as 1.
    std::vector<std::vector<std::string>> records; // expected when `errorLine` is 0
    int errorLine = 0;
};

class CsvTableTest : public testing::TestWithParam<CsvCase>
{
};

TEST_P(CsvTableTest, ReadsOrRefuses)
{
    const CsvCase& c = GetParam();
    const interchange::CsvTable t = readCsv(c.bytes);
    // A refusal must carry its line both in errorLine and as the "Line N: " prefix of the text,
    // and keep none of the records read before it.
    if (c.errorLine > 0) {
        EXPECT_FALSE(t.ok());
        EXPECT_EQ(t.errorLine, c.errorLine) << t.error;
        EXPECT_EQ(t.error.rfind("Line " + std::to_string(c.errorLine) + ": ", 0), 0u) << t.error;
        EXPECT_TRUE(t.records.empty());
        return;
    }
    ASSERT_TRUE(t.ok()) << t.error;
    std::vector<std::vector<std::string>> got;
    for (const auto& r : t.records)
        got.push_back(r.fields);
    EXPECT_EQ(got, c.records);
}

const std::string kLong = [] {
    std::string s = "a";
    for (int i = 0; i < 10000; ++i)
        s += ",x";
    return s + "\n";
}();

INSTANTIATE_TEST_SUITE_P(
    Csv, CsvTableTest,
    testing::Values(CsvCase{"CommaWithCrlf", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
                    CsvCase{"ByteOrderMarkDropped",
                            "\xEF\xBB\xBF"
                            "a,b\n1,2",
                            {{"a", "b"}, {"1", "2"}}},
                    CsvCase{"SemicolonFromHeader", "a;b\n1,5;2\n", {{"a", "b"}, {"1,5", "2"}}},
                    CsvCase{"QuotedSeparatorQuoteAndBreak",
                            "a,b\n\"x, \"\"y\"\"\",\"l1\nl2\"\n",
                            {{"a", "b"}, {"x, \"y\"", "l1\nl2"}}},
                    CsvCase{"BlankLinesSkipped", "a\n\n1\n\n", {{"a"}, {"1"}}},
                    CsvCase{"UnicodeKept", "a\nØdegaard\n", {{"a"}, {"Ødegaard"}}},
                    CsvCase{"Latin1IsNotUtf8",
                            "a\nok\n\xD8"
                            "degaard\n",
                            {},
                            3},
                    CsvCase{"Utf16Refused",
                            std::string("\xFF\xFE"
                                        "a\0",
                                        4),
                            {},
                            1},
                    CsvCase{"NulRefused", std::string("a\nx\0y\n", 6), {}, 2},
                    CsvCase{"UnclosedQuoteNamesItsLine", "a\n1\n\"open\nmore\n", {}, 3},
                    CsvCase{"TextAfterClosingQuote", "a,b\n\"x\"y,1\n", {}, 2},
                    CsvCase{"QuoteInsidePlainField", "a\nO\"Brien\n", {}, 2},
                    CsvCase{"LineAfterQuotedBreakCounts", "a\n\"1\n2\"\nO\"B\n", {}, 4},
                    CsvCase{"TenThousandColumnsRefused", "h\n" + kLong, {}, 2}),
    TableName());

// Seeking to one byte before kMaxImportBytes and writing a byte makes a file of exactly that size;
// loadImportFile must refuse it as too large and leave the output string empty.
TEST(CsvFile, FileOfFiftyMegabytesIsRefusedUnread)
{
    const std::string path = testing::TempDir() + "aquavox-big.csv";
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // A sparse file of the limit's size: refused by its size alone.
        ASSERT_EQ(std::fseek(f, static_cast<long>(interchange::kMaxImportBytes) - 1, SEEK_SET), 0);
        std::fputc('\n', f);
        std::fclose(f);
    }
    std::string bytes;
    const std::string error = interchange::loadImportFile(path, bytes);
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
    EXPECT_TRUE(bytes.empty());
    std::remove(path.c_str());
}

} // namespace
