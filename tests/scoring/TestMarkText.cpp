/*
 * Tests for the mark and total text rules. NormalizeMarkText reshapes a typed mark from 0 to 10 by
 * its digit count and point, and returns a BoxText holding the shown text, the value, and a
 * refusal reason; a value of -1.0 means no mark. NormalizeTotalText does the same for totals,
 * which show three decimals and may have their point moved. FormatStoredMark, FormatStoredTotal,
 * FormatScore and formatPenalty turn stored doubles back into box text in the same shapes.
 */
#include "scoring/MarkText.h"

#include "support/TableName.h"

using namespace scoring;

namespace {

// Shared by the mark and the score tables: the typed input, the text the box should show and the
// value it should hold.
struct TextCase
{
    std::string name;
    std::string in;
    std::string text;
    double value;
};
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class MarkRule : public testing::TestWithParam<TextCase>
{
};

TEST_P(MarkRule, ShowsAndReads)
{
    const BoxText box = NormalizeMarkText(GetParam().in);
    EXPECT_EQ(box.text, GetParam().text);
    EXPECT_DOUBLE_EQ(box.value, GetParam().value);
}

// Digit count decides the reading: one digit gains ".0", two undotted digits are tenths ("85" is
// 8.5, and "12" is 1.2 with no range check), "10" stays ten, three undotted digits all become
// "10.0", and four or more characters keep only the first, except "10.0"; a leading or trailing
// point stays as typed.
INSTANTIATE_TEST_SUITE_P(Table, MarkRule,
                         testing::Values(TextCase{"empty_is_no_mark", "", "", -1.0},
                                         TextCase{"blanks_only_are_no_mark", "  ", "", -1.0},
                                         TextCase{"one_digit", "7", "7.0", 7.0},
                                         TextCase{"two_digits_are_tenths", "85", "8.5", 8.5},
                                         TextCase{"twelve_is_not_range_checked", "12", "1.2", 1.2},
                                         TextCase{"ten", "10", "10.0", 10.0},
                                         TextCase{"digit_and_point", "7.", "7.", 7.0},
                                         TextCase{"leading_point", ".5", ".5", 0.5},
                                         TextCase{"three_with_point", "9.5", "9.5", 9.5},
                                         TextCase{"three_without_point", "100", "10.0", 10.0},
                                         TextCase{"three_digits_are_ten", "999", "10.0", 10.0},
                                         TextCase{"comma_is_a_point", "8,5", "8.5", 8.5},
                                         TextCase{"comma_in_ten", "10,0", "10.0", 10.0},
                                         TextCase{"blanks_around_are_dropped", " 7 ", "7.0", 7.0},
                                         TextCase{"four_ten", "10.0", "10.0", 10.0},
                                         TextCase{"four_keeps_first_char", "8.25", "8", 8.0},
                                         TextCase{"five_keeps_first_char", "12345", "1", 1.0}),
                         TableName());

// Texts that are not a mark from 0 to 10: the box keeps the text as typed and holds no value.
struct RefusedCase
{
    std::string name;
    std::string in;
    std::string reason;
};
void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class MarkRefused : public testing::TestWithParam<RefusedCase>
{
};

// The box text must equal the input exactly, so a refused entry is never reshaped.
TEST_P(MarkRefused, KeepsTheTextAndNoValue)
{
    const BoxText box = NormalizeMarkText(GetParam().in);
    EXPECT_EQ(box.text, GetParam().in);
    EXPECT_DOUBLE_EQ(box.value, -1.0);
    EXPECT_EQ(box.refusal, GetParam().reason);
}

// kMarkNotANumber covers anything but digits with at most one point or comma, including signs,
// exponents, "inf" and "NaN"; kMarkOutOfRange covers well-formed numbers below zero or above ten,
// so "12,5" is out of range even though undotted "12" reads as 1.2.
INSTANTIATE_TEST_SUITE_P(Table, MarkRefused,
                         testing::Values(RefusedCase{"nan", "NaN", kMarkNotANumber},
                                         RefusedCase{"inf", "inf", kMarkNotANumber},
                                         RefusedCase{"exponent", "1e5", kMarkNotANumber},
                                         RefusedCase{"letters", "ab", kMarkNotANumber},
                                         RefusedCase{"lone_minus", "-", kMarkNotANumber},
                                         RefusedCase{"lone_point", ".", kMarkNotANumber},
                                         RefusedCase{"two_points", "1.2.", kMarkNotANumber},
                                         RefusedCase{"point_and_comma", "9.5,", kMarkNotANumber},
                                         RefusedCase{"plus_sign", "+5", kMarkNotANumber},
                                         RefusedCase{"utf8_letter", "\xC3\xA9", kMarkNotANumber},
                                         RefusedCase{"utf8_letter_and_digit",
                                                     "\xC3\xA9"
                                                     "5",
                                                     kMarkNotANumber},
                                         RefusedCase{"negative", "-5", kMarkOutOfRange},
                                         RefusedCase{"negative_pointed", "-0.5", kMarkOutOfRange},
                                         RefusedCase{"pointed_above_ten", "10.5", kMarkOutOfRange},
                                         RefusedCase{"comma_above_ten", "12,5", kMarkOutOfRange}),
                         TableName());

// Reuses the TextCase rows, run through NormalizeTotalText instead.
class ScoreRule : public testing::TestWithParam<TextCase>
{
};

TEST_P(ScoreRule, ShowsAndReads)
{
    const BoxText box = NormalizeTotalText(GetParam().in);
    EXPECT_EQ(box.text, GetParam().text);
    EXPECT_DOUBLE_EQ(box.value, GetParam().value);
}

// Without a point, up to three digits gain ".000", four or five digits become thousandths ("4125"
// is 4.125) and six or more stay whole; signed or lettered text stays whole, with "12ab" valued
// 12. With a point, the digits are joined and the point set before the last three, so "4." becomes
// "0.004", "4.1250" becomes "41.250" and "1.2.3" becomes "0.123"; a leading point stays as typed.
INSTANTIATE_TEST_SUITE_P(
    Table, ScoreRule,
    testing::Values(TextCase{"no_point_appends_zeros", "41", "41.000", 41.0},
                    TextCase{"no_point_four_digits", "4125", "4.125", 4.125},
                    TextCase{"no_point_five_digits", "41250", "41.250", 41.25},
                    TextCase{"no_point_six_digits", "412500", "412500.000", 412500.0},
                    TextCase{"no_point_signed_is_whole", "-412", "-412.000", -412.0},
                    TextCase{"no_point_letters_are_whole", "12ab", "12ab.000", 12.0},
                    TextCase{"empty_stays_empty", "", "", -1.0},
                    TextCase{"leading_point", ".5", ".5", 0.5},
                    TextCase{"one_digit", "4.", "0.004", 0.004},
                    TextCase{"two_digits", "4.5", "0.045", 0.045},
                    TextCase{"three_digits", "4.05", "0.405", 0.405},
                    TextCase{"four_digits", "8.500", "8.500", 8.5},
                    TextCase{"four_digits_moved", "41.25", "4.125", 4.125},
                    TextCase{"five_digits", "41.250", "41.250", 41.25},
                    TextCase{"five_digits_moved", "4.1250", "41.250", 41.25},
                    TextCase{"six_digits_unchanged", "100.000", "100.000", 100.0},
                    TextCase{"negative", "-2.500", "-2.500", -2.5},
                    TextCase{"several_points", "1.2.3", "0.123", 0.123}),
    TableName());

// 9.0 keeps its ".0" and 10.0 shows "10.0", so a stored mark comes back in the same shape
// NormalizeMarkText gives a typed one.
TEST(StoredValues, MarksGoThroughTheMarkRule)
{
    EXPECT_EQ(FormatStoredMark(7.5), "7.5");
    EXPECT_EQ(FormatStoredMark(10.0), "10.0");
    EXPECT_EQ(FormatStoredMark(9.0), "9.0");
    EXPECT_EQ(FormatStoredMark(8.25), "8.2"); // "%2.1f" rounds the tie to even first
    EXPECT_EQ(FormatStoredMark(-1.0), "");    // a missing mark shows an empty box
}

// Stored totals always show three decimals, so 79 + 1/3 rounds to "79.333".
TEST(StoredValues, ScoresGoThroughTheScoreRule)
{
    EXPECT_EQ(FormatStoredTotal(40.0), "40.000");
    EXPECT_EQ(FormatStoredTotal(8.5), "8.500");
    EXPECT_EQ(FormatStoredTotal(0.405), "0.405");
    EXPECT_EQ(FormatStoredTotal(-2.5), "-2.500");
    EXPECT_EQ(FormatStoredTotal(100.0), "100.000");
    EXPECT_EQ(FormatStoredTotal(79.0 + 1.0 / 3), "79.333");
}

// Any value that rounds to zero at three decimals shows "0.000" without the minus that C printf
// would give, while -0.0006 rounds to -0.001 and keeps its sign.
TEST(StoredValues, ScoresRoundingToZeroShowNoSign)
{
    // 0.3 - (0.1 + 0.2) is a hair below 0 in doubles.
    const double values[] = {-0.0, -0.0004, -1e-14, 0.3 - (0.1 + 0.2)};
    for (double value : values) {
        EXPECT_EQ(FormatScore(value), "0.000") << value;
        EXPECT_EQ(FormatStoredTotal(value), "0.000") << value;
    }
    EXPECT_EQ(FormatScore(-0.0006), "-0.001");
    EXPECT_EQ(FormatStoredTotal(-0.01), "-0.010");
}

// Penalties show one decimal and scores three, whatever the value.
TEST(StoredValues, ScoresAndPenaltiesUseFixedFormats)
{
    EXPECT_EQ(FormatScore(40.0), "40.000");
    EXPECT_EQ(FormatScore(-2.5), "-2.500");
    EXPECT_EQ(FormatScore(42.0 + 1.0 / 3), "42.333");
    EXPECT_EQ(formatPenalty(1.5), "1.5");
    EXPECT_EQ(formatPenalty(10.0), "10.0");
}

} // namespace
