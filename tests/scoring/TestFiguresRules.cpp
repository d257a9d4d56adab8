#include "scoring/FiguresRules.h"

#include "support/TableName.h"

using namespace scoring;

namespace {

const std::string kTooHigh = "ERROR: Score cannot be greater then 100.000!";
const std::string kInvalid = "Invalid score, please re-enter";

struct FiguresCase
{
    std::string name;
    std::string in;
    double value;
    std::string text;
    std::string message;
};
void PrintTo(const FiguresCase& c, std::ostream* os)
{
    *os << c.name;
}

class FiguresEntryBox : public testing::TestWithParam<FiguresCase>
{
};

TEST_P(FiguresEntryBox, RefusesOnlyAboveOneHundred)
{
    const FiguresEntry entry = checkFiguresEntry(GetParam().in);
    EXPECT_DOUBLE_EQ(entry.value, GetParam().value);
    EXPECT_EQ(entry.text, GetParam().text);
    EXPECT_EQ(entry.message, GetParam().message);
    EXPECT_EQ(entry.accepted(), GetParam().message.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, FiguresEntryBox,
                         testing::Values(FiguresCase{"hundred", "100", 100.0, "100", ""},
                                         FiguresCase{"above_hundred", "100.001", 100.001, "100.001",
                                                     kTooHigh},
                                         FiguresCase{"negative_passes", "-5", -5.0, "-5", ""},
                                         FiguresCase{"empty_reads_zero", "", 0.0, "", ""},
                                         FiguresCase{"exponent", "1e3", 1000.0, "1e3", kTooHigh}),
                         TableName());

class FiguresGridCell : public testing::TestWithParam<FiguresCase>
{
};

TEST_P(FiguresGridCell, NormalisesAndChecksTheRange)
{
    const FiguresEntry entry = normalizeFiguresCell(GetParam().in);
    EXPECT_DOUBLE_EQ(entry.value, GetParam().value);
    EXPECT_EQ(entry.message, GetParam().message);
    if (entry.accepted()) {
        EXPECT_EQ(entry.text, GetParam().text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FiguresGridCell,
    testing::Values(FiguresCase{"whole", "85", 85.0, "85.000", ""},
                    FiguresCase{"one_decimal_zero", "85.0", 85.0, "85.000", ""},
                    FiguresCase{"one_decimal", "85.5", 85.5, "85.5", ""},
                    FiguresCase{"two_decimals", "9.25", 9.25, "9.25", ""},
                    FiguresCase{"empty_is_zero", "", 0.0, "0.000", ""},
                    FiguresCase{"letters_are_zero", "abc", 0.0, "0.000", ""},
                    FiguresCase{"hundred", "100", 100.0, "100.000", ""},
                    FiguresCase{"negative_refused", "-2", -2.0, "", kInvalid},
                    FiguresCase{"above_hundred_refused", "100.5", 100.5, "", kInvalid}),
    TableName());

TEST(FiguresGridCell, StoredScoreShowsThreeDecimals)
{
    EXPECT_EQ(formatFiguresCell(85.0), "85.000");
    EXPECT_EQ(formatFiguresCell(0.0), "0.000");
    EXPECT_EQ(formatFiguresCell(-1.0), "-1.000");
}

} // namespace
