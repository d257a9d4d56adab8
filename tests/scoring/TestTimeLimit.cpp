/*
 * Checks formatTimeLimit, which prints a limit code as its digits with a colon before the last
 * two, so 230 prints as 2:30.
 */
#include "scoring/TimeLimit.h"

#include "support/TableName.h"

using namespace scoring;

namespace {

struct LimitCase
{
    std::string name;
    long long code;
    std::string text;
};
void PrintTo(const LimitCase& c, std::ostream* os)
{
    *os << c.name;
}

class TimeLimit : public testing::TestWithParam<LimitCase>
{
};

TEST_P(TimeLimit, ColonBeforeTheLastTwoDigits)
{
    EXPECT_EQ(formatTimeLimit(GetParam().code), GetParam().text);
}

// The digits are not converted: 75 prints 0:75, not 1:15, 1030 gives 10:30, and -5 gives -0:05.
INSTANTIATE_TEST_SUITE_P(
    Table, TimeLimit,
    testing::Values(LimitCase{"one_digit", 5, "0:05"}, LimitCase{"zero", 0, "0:00"},
                    LimitCase{"two_digits_are_not_seconds", 75, "0:75"},
                    LimitCase{"ten_seconds", 10, "0:10"}, LimitCase{"minutes", 230, "2:30"},
                    LimitCase{"whole_minutes", 200, "2:00"},
                    LimitCase{"ten_minutes", 1030, "10:30"}, LimitCase{"negative", -5, "-0:05"}),
    TableName());

} // namespace
