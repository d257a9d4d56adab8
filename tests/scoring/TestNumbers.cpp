/*
 * Tests for the number helpers. formatFixed must match C printf with "%*.*f" for every width and
 * precision the station uses, and formatFixedNoNegativeZero drops the minus only from a result
 * that prints as zero. readLeadingNumber reads the number at the start of a text like the C reader
 * but yields 0 for "inf", "nan" and hex, and never a signed zero; readLeadingInt reads leading
 * digits and clamps at the int limits.
 */
#include "scoring/Numbers.h"

#include "support/TableName.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

using namespace scoring;

namespace {

// printf in the C locale is the oracle for every width and precision the station uses.
TEST(FormatFixed, MatchesCPrintf)
{
    // printf is a valid oracle only in the C numeric locale, where the decimal point is '.'; the
    // test stops if the process runs in another locale.
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    const double values[] = {0.0,
                             -0.0,
                             40.0,
                             42.5,
                             -2.5,
                             0.05,
                             0.25,
                             8.25,
                             9.995,
                             1e-7,
                             1e20,
                             123.4567,
                             -0.0004,
                             99.9999,
                             7.0 / 3,
                             1e300,
                             std::numeric_limits<double>::infinity()};
    // Width and precision pairs; {0, 0} prints with no decimal point at all.
    const int formats[][2] = {{0, 3}, {2, 1}, {3, 1}, {5, 3}, {3, 3}, {8, 3}, {0, 0}};
    for (double value : values) {
        for (const auto& f : formats) {
            // 512 bytes holds 1e300 printed in full by %f, which runs to over 300 digits.
            char expected[512];
            std::snprintf(expected, sizeof expected, "%*.*f", f[0], f[1], value);
            EXPECT_EQ(formatFixed(value, f[0], f[1]), expected)
                << value << " with %" << f[0] << "." << f[1] << "f";
        }
    }
}

TEST(FormatFixed, NoNegativeZeroDropsOnlyTheSignOfAZero)
{
    // printf would show -0.01 at one decimal as "-0.0"; here the minus goes but the width is kept
    // with a blank, while -0.06 rounds to -0.1 and keeps it.
    EXPECT_EQ(formatFixedNoNegativeZero(-0.01, 4, 1), " 0.0");
    EXPECT_EQ(formatFixedNoNegativeZero(-0.0, 4, 1), " 0.0");
    EXPECT_EQ(formatFixedNoNegativeZero(-0.0004, 7, 3), "  0.000");
    EXPECT_EQ(formatFixedNoNegativeZero(-0.0004, 0, 3), "0.000");
    EXPECT_EQ(formatFixedNoNegativeZero(-0.06, 4, 1), "-0.1");
    EXPECT_EQ(formatFixedNoNegativeZero(-2.5, 4, 1), "-2.5");
    EXPECT_EQ(formatFixedNoNegativeZero(0.04, 4, 1), " 0.0");
}

struct NumberCase
{
    std::string name;
    std::string text;
    double expected;
};
void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << c.name;
}

class LeadingNumber : public testing::TestWithParam<NumberCase>
{
};

TEST_P(LeadingNumber, ReadsLikeTheCReader)
{
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign needs its own check.
    const double value = readLeadingNumber(GetParam().text);
    EXPECT_EQ(value, GetParam().expected);
    // A zero read from text never carries a sign, so it can never print as "-0.0".
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().expected));
}

// "8,5" stops at the comma and reads 8, unlike the mark rules; "1e999" overflows to infinity
// although a spelled-out "inf" reads 0; "0x10" reads only its leading "0"; "-0", "-." and
// "-1e-999" all give positive zero.
INSTANTIATE_TEST_SUITE_P(
    Table, LeadingNumber,
    testing::Values(
        NumberCase{"empty", "", 0.0}, NumberCase{"integer", "10", 10.0},
        NumberCase{"trailing_point", "7.", 7.0}, NumberCase{"leading_point", ".5", 0.5},
        NumberCase{"blanks_and_tail", "  8.5x", 8.5}, NumberCase{"lone_minus", "-", 0.0},
        NumberCase{"minus_zero", "-0", 0.0}, NumberCase{"minus_zero_point_zero", "-0.0", 0.0},
        NumberCase{"minus_point", "-.", 0.0}, NumberCase{"minus_tiny_exponent", "-1e-999", 0.0},
        NumberCase{"negative", "-2.5", -2.5}, NumberCase{"plus", "+3", 3.0},
        NumberCase{"comma_stops", "8,5", 8.0}, NumberCase{"exponent", "1e2", 100.0},
        NumberCase{"bare_exponent_letter", "1e", 1.0}, NumberCase{"letters", "abc", 0.0},
        NumberCase{"inf_is_not_a_number", "inf", 0.0},
        NumberCase{"nan_is_not_a_number", "nan", 0.0},
        NumberCase{"hex_reads_its_zero", "0x10", 0.0},
        NumberCase{"huge_exponent", "1e999", std::numeric_limits<double>::infinity()},
        NumberCase{"tiny_exponent", "1e-999", 0.0}),
    TableName());

// Leading blanks and zeros are skipped and reading stops at the first non-digit; values beyond int
// clamp to INT_MAX or INT_MIN instead of wrapping.
TEST(LeadingInt, ReadsDigitsAndSaturates)
{
    EXPECT_EQ(readLeadingInt("235"), 235);
    EXPECT_EQ(readLeadingInt("0026"), 26);
    EXPECT_EQ(readLeadingInt("-01"), -1);
    EXPECT_EQ(readLeadingInt(" 12ab"), 12);
    EXPECT_EQ(readLeadingInt("-5"), -5);
    EXPECT_EQ(readLeadingInt("x1"), 0);
    EXPECT_EQ(readLeadingInt(""), 0);
    EXPECT_EQ(readLeadingInt("99999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(readLeadingInt("-99999999999"), std::numeric_limits<int>::min());
}

} // namespace
