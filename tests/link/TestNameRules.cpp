/*
 * Checks the naming helpers: entryName orders an entry's names by a display code, teamName picks
 * an affiliation's name or its abbreviation, and findAffiliation searches a list by id.
 */
#include "link/NameRules.h"

#include <gtest/gtest.h>

using namespace consolelink;

namespace {

struct Case
{
    const char* name;
    std::string first;
    std::string last;
    int display;
    std::string expected;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class EntryName : public testing::TestWithParam<Case>
{
};

TEST_P(EntryName, FollowsNameDisplay)
{
    const Case& c = GetParam();
    EXPECT_EQ(entryName(c.first, c.last, c.display), c.expected);
}

// Code 0 gives first then last, 1 gives last comma first, and 2 gives last comma plus the first
// whole character of the first name, or nothing after the comma when that name is empty; 3 and
// unknown codes such as 9 give the last name only.
INSTANTIATE_TEST_SUITE_P(
    Rules, EntryName,
    testing::Values(Case{"FirstLast", "Anna", "Lee", 0, "Anna Lee"},
                    Case{"LastCommaFirst", "Anna", "Lee", 1, "Lee, Anna"},
                    Case{"LastInitial", "Anna", "Lee", 2, "Lee, A"},
                    Case{"LastInitialEmptyFirstHasNoInitial", "", "Lee", 2, "Lee, "},
                    Case{"LastInitialIsAWholeCharacter", "\xC3\x89mile", "Roy", 2, "Roy, \xC3\x89"},
                    Case{"LastOnly", "Anna", "Lee", 3, "Lee"},
                    Case{"UnknownValueIsLastOnly", "Anna", "Lee", 9, "Lee"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TeamName, FollowsTeamDisplay)
{
    const tagAFFILREC club{4, "Toronto Synchro", "TSC"};
    EXPECT_EQ(teamName(&club, 0), "Toronto Synchro");
    EXPECT_EQ(teamName(&club, 1), "TSC");
    // A null record gives an empty string rather than failing.
    EXPECT_EQ(teamName(nullptr, 0), "");
}

TEST(FindAffiliation, ById)
{
    const std::vector<tagAFFILREC> all{{1, "UNATTACHED", "UNA"}, {4, "Toronto Synchro", "TSC"}};
    ASSERT_NE(findAffiliation(all, 4), nullptr);
    EXPECT_EQ(findAffiliation(all, 4)->abbreviation, "TSC");
    // An id that is not in the list, here 7, gives nullptr.
    EXPECT_EQ(findAffiliation(all, 7), nullptr);
}

} // namespace
