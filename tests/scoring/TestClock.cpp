/*
 * Table tests for the clock text helpers. advanceClock takes the shown clock text and returns it
 * one second later, formatClockDigits puts the colon into a string of digits, clockTimeCode reads
 * shown text back as a number with the colon dropped, and TimeCodeToSeconds turns that number into
 * seconds. Each table row carries a name that PrintTo and TableName use to label the generated
 * test.
 */
#include "scoring/Clock.h"

#include "support/TableName.h"

using namespace scoring;

namespace {

// One row of the advanceClock table: the text before the tick and the text expected after it.
struct ClockCase
{
    std::string name;
    std::string before;
    std::string after;
};
// Prints only the row name, so a failing row is reported by name rather than as a dump of the
// struct's bytes.
void PrintTo(const ClockCase& c, std::ostream* os)
{
    *os << c.name;
}

class AdvanceClockRule : public testing::TestWithParam<ClockCase>
{
};

TEST_P(AdvanceClockRule, AddsOneSecond)
{
    EXPECT_EQ(scoring::advanceClock(GetParam().before), GetParam().after);
}

// The rows pin the edges: "59:59" stays put and anything past it falls back to "59:59", "0:70"
// comes out as "1:01", short text such as "05" is read as seconds, and empty, non-digit or
// over-long text counts from zero to "0:01".
INSTANTIATE_TEST_SUITE_P(Table, AdvanceClockRule,
                         testing::Values(ClockCase{"from_reset", "00:00", "0:01"},
                                         ClockCase{"tens_of_seconds", "0:09", "0:10"},
                                         ClockCase{"minute", "0:59", "1:00"},
                                         ClockCase{"ten_minutes", "9:59", "10:00"},
                                         ClockCase{"two_minute_digits", "10:30", "10:31"},
                                         ClockCase{"stops_at_59_59", "59:59", "59:59"},
                                         ClockCase{"seconds_past_range_carry", "0:70", "1:01"},
                                         ClockCase{"past_59_59_stops", "60:00", "59:59"},
                                         ClockCase{"short_text_right_aligned", "05", "0:06"},
                                         ClockCase{"empty_counts_from_zero", "", "0:01"},
                                         ClockCase{"not_a_time", "ab:cd", "0:01"},
                                         ClockCase{"too_long", "123:456", "0:01"}),
                         TableName());

// The colon goes before the last two digits, with zeros filled in for one or two digits ("5" gives
// "0:05"); empty text and five digits give empty text.
TEST(ClockText, ColonByDigitCount)
{
    EXPECT_EQ(formatClockDigits("5"), "0:05");
    EXPECT_EQ(formatClockDigits("35"), "0:35");
    EXPECT_EQ(formatClockDigits("235"), "2:35");
    EXPECT_EQ(formatClockDigits("1030"), "10:30");
    EXPECT_EQ(formatClockDigits(kClockResetDigits), "00:00");
    EXPECT_EQ(formatClockDigits(""), "");
    EXPECT_EQ(formatClockDigits("12345"), "");
}

// Only digits count: "x:10" reads as 0, just as empty text does.
TEST(ClockText, TimeCodeDropsTheColon)
{
    EXPECT_EQ(clockTimeCode("2:35"), 235);
    EXPECT_EQ(clockTimeCode("10:30"), 1030);
    EXPECT_EQ(clockTimeCode("00:00"), 0);
    EXPECT_EQ(clockTimeCode(""), 0);
    EXPECT_EQ(clockTimeCode("x:10"), 0);
}

// The last two digits are seconds and the rest minutes, so 235 is 2 * 60 + 35 = 155; 75 has no
// minute part and stays 75 seconds, and a negative code mirrors its positive.
TEST(TimeCodeToSeconds, LastTwoDigitsAreSeconds)
{
    EXPECT_EQ(TimeCodeToSeconds(235), 155);
    EXPECT_EQ(TimeCodeToSeconds(1030), 630);
    EXPECT_EQ(TimeCodeToSeconds(100), 60);
    EXPECT_EQ(TimeCodeToSeconds(75), 75);
    EXPECT_EQ(TimeCodeToSeconds(5), 5);
    EXPECT_EQ(TimeCodeToSeconds(0), 0);
    EXPECT_EQ(TimeCodeToSeconds(-235), -155);
}

} // namespace
