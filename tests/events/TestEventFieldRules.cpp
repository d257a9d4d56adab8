// The wizard's text rules and validation orders, as tables.
#include "events/EventFieldRules.h"

#include <climits>
#include <gtest/gtest.h>

using namespace events;

namespace {

// One row of a text-to-number table: the row's name, the input text and the integer the function
// under test must return. The same row type serves all three text functions below.
struct TextCase
{
    const char* name;
    std::string text;
    int expected;
};

// Names the row in test output instead of dumping its bytes.
inline void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

// Gives each instantiated test the row's name as its suffix, so a failure reads as
// TimeTextToCode/MinutesSeconds rather than an index. gtest requires these names to be unique
// within one instantiation and made only of letters, digits and underscores.
std::string caseName(const testing::TestParamInfo<TextCase>& info)
{
    return info.param.name;
}

} // namespace

class TimeTextToCode : public testing::TestWithParam<TextCase>
{
};
// Colons are dropped before the digits are read, so "2:30" gives 230 and "00:10" gives 10. Reading
// stops at the first non-digit, so "2:3x" gives 23, and text with no leading digits ("", "ab")
// gives 0.
TEST_P(TimeTextToCode, DeletesColonsAndReadsDigits)
{
    EXPECT_EQ(timeTextToCode(GetParam().text), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(EventRules, TimeTextToCode,
                         testing::Values(TextCase{"MinutesSeconds", "2:30", 230},
                                         TextCase{"LeadingZeroes", "00:10", 10},
                                         TextCase{"NoColon", "215", 215},
                                         TextCase{"Negative", "-0:10", -10},
                                         TextCase{"Empty", "", 0}, TextCase{"Letters", "ab", 0},
                                         TextCase{"TrailingJunk", "2:3x", 23}),
                         caseName);

class PenaltyTextToPoints : public testing::TestWithParam<TextCase>
{
};
// Only the leading integer counts: "2.5" gives 2 and "3,5" gives 3. The fraction is cut off, not
// rounded, whichever decimal separator is typed.
TEST_P(PenaltyTextToPoints, ReadsLeadingDigits)
{
    EXPECT_EQ(penaltyTextToPoints(GetParam().text), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(EventRules, PenaltyTextToPoints,
                         testing::Values(TextCase{"Default", "1.0", 1},
                                         TextCase{"FractionDropped", "2.5", 2},
                                         TextCase{"Whole", "10", 10},
                                         TextCase{"Negative", "-1.0", -1}, TextCase{"Empty", "", 0},
                                         TextCase{"DecimalComma", "3,5", 3}),
                         caseName);

class PercentFromText : public testing::TestWithParam<TextCase>
{
};
// A percent sign is removed wherever it stands, so "85%" and "%40" both read as numbers. A word
// such as "None" reads as 0, and a value past the int range is expected to clamp to INT_MAX rather
// than wrap.
TEST_P(PercentFromText, RemovesEveryPercentSign)
{
    EXPECT_EQ(percentFromText(GetParam().text), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(EventRules, PercentFromText,
                         testing::Values(TextCase{"Plain", "15", 15},
                                         TextCase{"WithSign", "85%", 85},
                                         TextCase{"SignFirst", "%40", 40},
                                         TextCase{"None", "None", 0},
                                         TextCase{"Huge", "99999999999", INT_MAX}),
                         caseName);

// List index i shows i*5 percent, except index 0, which shows "None". The last index,
// kPercentSteps - 1, must land on exactly 100%, which ties kPercentSteps - 1 to 20.
TEST(EventPercentRules, ListEntriesAreIndexTimesFive)
{
    EXPECT_EQ(percentItemText(0), "None");
    EXPECT_EQ(percentItemText(1), "5%");
    EXPECT_EQ(percentItemText(kPercentSteps - 1), "100%");
}

// Only an exact 100 is shown plain. Any other total, including 0, gets the " ERROR" suffix.
TEST(EventPercentRules, TotalFlagsAnythingButHundred)
{
    EXPECT_EQ(percentTotalText(100), "100%");
    EXPECT_EQ(percentTotalText(95), "95% ERROR");
    EXPECT_EQ(percentTotalText(0), "0% ERROR");
}

// Whole points are always shown with one decimal place.
TEST(EventPenaltyText, WholePointsWithATenth)
{
    EXPECT_EQ(penaltyText(1), "1.0");
    EXPECT_EQ(penaltyText(0), "0.0");
}

namespace {

// One row for parseEventTime: whether the text should parse and, if it does, the 24-hour fields it
// must yield.
struct TimeCase
{
    const char* name;
    std::string text;
    bool ok;
    int hour, minute, second;
};

// Names the row in test output instead of dumping its bytes.
inline void PrintTo(const TimeCase& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

class ParseEventTime : public testing::TestWithParam<TimeCase>
{
};
TEST_P(ParseEventTime, TwelveHourClock)
{
    const TimeCase& c = GetParam();
    // The outputs start at -1, so a parse that reported success without writing them fails the
    // comparisons. On an expected failure the outputs are not checked at all.
    int h = -1, m = -1, s = -1;
    ASSERT_EQ(parseEventTime(c.text, h, m, s), c.ok);
    if (c.ok) {
        EXPECT_EQ(h, c.hour);
        EXPECT_EQ(m, c.minute);
        EXPECT_EQ(s, c.second);
    }
}
// 12 PM maps to hour 12 and 12 AM to hour 0, while other PM hours add 12 (3 PM gives 15). Text
// without AM/PM, an hour of 0, and text with no digits are all refused.
INSTANTIATE_TEST_SUITE_P(
    EventRules, ParseEventTime,
    testing::Values(TimeCase{"HalfPastNoon", "12:30:00 PM", true, 12, 30, 0},
                    TimeCase{"HalfPastMidnight", "12:30:00 AM", true, 0, 30, 0},
                    TimeCase{"Afternoon", "3:05:09 PM", true, 15, 5, 9},
                    TimeCase{"Morning", "9:15:00 AM", true, 9, 15, 0},
                    TimeCase{"NoSuffix", "9:15:00", false, 0, 0, 0},
                    TimeCase{"HourZero", "0:15:00 AM", false, 0, 0, 0},
                    TimeCase{"Garbage", "noon", false, 0, 0, 0}),
    [](const testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

TEST(EventDateText, MonthDayYear)
{
    int y = 0, m = 0, d = 0;
    ASSERT_TRUE(parseEventDate("7/4/2024", y, m, d));
    EXPECT_EQ(y, 2024);
    EXPECT_EQ(m, 7);
    EXPECT_EQ(d, 4);
    // Only slash-separated month/day/year is accepted. The ISO dash form and a date with no year
    // are refused.
    EXPECT_FALSE(parseEventDate("2024-07-04", y, m, d));
    EXPECT_FALSE(parseEventDate("7/4", y, m, d));
}

namespace {

struct PageCase
{
    const char* name;
    EventPageValues values;
    bool creating;
    bool nameTaken;
    const char* expected; // nullptr: the page may be left
};

// Names the row in test output instead of dumping its bytes.
inline void PrintTo(const PageCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fifth argument is the flag whose false value brings kMsgNoType.
EventPageValues page(int figures, int tech, int free, const char* name, bool typed)
{
    return EventPageValues{figures, tech, free, name, typed};
}

} // namespace

class CheckEventPage : public testing::TestWithParam<PageCase>
{
};
TEST_P(CheckEventPage, FirstFailureInOrder)
{
    const PageCase& c = GetParam();
    // The lambda stands in for the name lookup and answers c.nameTaken whatever name it is given.
    // Null results are turned into "" on both sides so EXPECT_STREQ can compare them.
    const char* got =
        checkEventPage(c.values, c.creating, [&](const std::string&) { return c.nameTaken; });
    EXPECT_STREQ(got ? got : "", c.expected ? c.expected : "");
}
// The rows trace the check order. A percentage total of 10 fails before the empty name is looked
// at. Figures at 100% is refused next, then the empty name, then the missing type. The taken name
// is checked only when creating.
INSTANTIATE_TEST_SUITE_P(
    EventRules, CheckEventPage,
    testing::Values(
        PageCase{"TotalBeforeEverything", page(10, 0, 0, "", false), true, true, kMsgPercentTotal},
        PageCase{"FiguresOnlyEvenAtHundred", page(100, 0, 0, "", false), true, true,
                 kMsgFiguresOnly},
        PageCase{"NameBeforeType", page(0, 0, 100, "", false), true, true, kMsgNoName},
        PageCase{"TypeBeforeDuplicate", page(0, 50, 50, "Solo A", false), true, true, kMsgNoType},
        PageCase{"DuplicateWhenCreating", page(20, 40, 40, "Solo A", true), true, true,
                 kMsgNameTaken},
        PageCase{"DuplicateIgnoredWhenEditing", page(20, 40, 40, "Solo A", true), false, true,
                 nullptr},
        PageCase{"DefaultsPass", page(0, 0, 100, "Solo A", true), true, false, nullptr}),
    [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// Row k makes the k-th checked limit and every later one negative: the k-th message must win.
class CheckRoutineLimits : public testing::TestWithParam<int>
{
};
TEST_P(CheckRoutineLimits, FirstNegativeInPageOrder)
{
    // Pointers to members, in the order the routine limits are checked; messages[] runs parallel
    // to this array.
    int tagRoutineSetup::*const order[] = {
        &tagRoutineSetup::deckTime,    &tagRoutineSetup::deckPenalty,
        &tagRoutineSetup::allowance,   &tagRoutineSetup::routinePenalty,
        &tagRoutineSetup::routineTime, &tagRoutineSetup::teamTime,
        &tagRoutineSetup::teamPenalty};
    const char* messages[] = {kMsgDeckTime,    kMsgDeckPenalty, kMsgAllowance,  kMsgRoutinePenalty,
                              kMsgRoutineTime, kMsgTeamTime,    kMsgTeamPenalty};
    const int k = GetParam();
    // Every starting value is non-negative, so the row that changes nothing expects no message.
    tagRoutineSetup r{10, 1, 200, 1, 15, 230, 1, 5, 2};
    // Setting every limit from k onward negative makes each later check fail too. messages[k]
    // therefore comes back only if the first failure in check order is the one reported.
    for (int i = k; i < 7; ++i)
        r.*order[i] = -1;
    const char* got = checkRoutineLimits(r);
    EXPECT_STREQ(got ? got : "", k < 7 ? messages[k] : "");
}
// Range(0, 8) gives k = 0..7. k = 7 touches no field and expects no message.
INSTANTIATE_TEST_SUITE_P(EventRules, CheckRoutineLimits, testing::Range(0, 8));
