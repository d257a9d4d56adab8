/*
 * Table tests for readFiguresScore, the one rule the entry box and the grid cell share. Text is
 * accepted only as a plain decimal number from 0 to 100, with a comma read as a point, surrounding
 * blanks dropped and empty text read as zero. An accepted entry holds the value as typed and its
 * text rewritten with three decimals; a refused one keeps the typed text and carries kInvalid as
 * its message.
 */
#include "scoring/FiguresRules.h"

#include "support/TableName.h"

using namespace scoring;

namespace {

// Expected message on every refused row; the comparison is exact, so it must match the library's
// wording character for character.
const std::string kInvalid = "Invalid score, please re-enter";

struct FiguresCase
{
    std::string name;
    std::string in;
    double value;
    std::string text; // the typed text again when refused
    std::string message;
};
void PrintTo(const FiguresCase& c, std::ostream* os)
{
    *os << c.name;
}

// The entry box and the grid cell read a figures score by this one rule.
class FiguresScore : public testing::TestWithParam<FiguresCase>
{
};

TEST_P(FiguresScore, IsTheNumberTypedFromZeroToOneHundred)
{
    // The value is checked only for accepted entries; the 0.0 on refused rows is never compared.
    const FiguresEntry entry = readFiguresScore(GetParam().in);
    EXPECT_EQ(entry.text, GetParam().text);
    EXPECT_EQ(entry.message, GetParam().message);
    if (entry.accepted()) {
        EXPECT_DOUBLE_EQ(entry.value, GetParam().value);
    }
}

// "72.12345" keeps its full value but shows "72.123", so only the text is rounded; "100.001" is
// refused, so the upper bound is exact; exponents and "nan" are refused although a C number reader
// would take them.
INSTANTIATE_TEST_SUITE_P(
    Table, FiguresScore,
    testing::Values(FiguresCase{"whole", "85", 85.0, "85.000", ""},
                    FiguresCase{"one_decimal_zero", "85.0", 85.0, "85.000", ""},
                    FiguresCase{"one_decimal", "72.5", 72.5, "72.500", ""},
                    FiguresCase{"two_decimals", "9.25", 9.25, "9.250", ""},
                    FiguresCase{"three_decimals_not_thousandths", "4.125", 4.125, "4.125", ""},
                    FiguresCase{"value_is_the_number_typed", "72.12345", 72.12345, "72.123", ""},
                    FiguresCase{"comma_is_a_point", "72,5", 72.5, "72.500", ""},
                    FiguresCase{"blanks_dropped", " 85 ", 85.0, "85.000", ""},
                    FiguresCase{"leading_point", ".5", 0.5, "0.500", ""},
                    FiguresCase{"empty_is_zero", "", 0.0, "0.000", ""},
                    FiguresCase{"zero", "0", 0.0, "0.000", ""},
                    FiguresCase{"hundred", "100", 100.0, "100.000", ""},
                    FiguresCase{"above_hundred_refused", "100.5", 0.0, "100.5", kInvalid},
                    FiguresCase{"just_above_hundred_refused", "100.001", 0.0, "100.001", kInvalid},
                    FiguresCase{"negative_refused", "-2", 0.0, "-2", kInvalid},
                    FiguresCase{"letters_refused", "abc", 0.0, "abc", kInvalid},
                    FiguresCase{"trailing_letters_refused", "85x", 0.0, "85x", kInvalid},
                    FiguresCase{"exponent_refused", "1e3", 0.0, "1e3", kInvalid},
                    FiguresCase{"nan_refused", "nan", 0.0, "nan", kInvalid}),
    TableName());

// formatFiguresCell applies no range check: a stored -1.0 shows as "-1.000".
TEST(FiguresGridCell, StoredScoreShowsThreeDecimals)
{
    EXPECT_EQ(formatFiguresCell(85.0), "85.000");
    EXPECT_EQ(formatFiguresCell(0.0), "0.000");
    EXPECT_EQ(formatFiguresCell(-1.0), "-1.000");
}

} // namespace
