/*
 * Checks how draw rows are grouped by age group. Named groups follow the order of the name slots
 * and empty slots are skipped. Names must match exactly. Rows with no age group go to an open
 * group placed last, and rows whose group matches no name are left out.
 */
#include "scoring/AgeGroups.h"

#include <gtest/gtest.h>

using namespace scoring;

namespace {

// A draw row with only its age group set, so grouping depends on that field alone.
tagDRAWREC inGroup(const std::string& ageGroup)
{
    tagDRAWREC row;
    row.ageGroup = ageGroup;
    return row;
}

TEST(AgeGroups, NamedGroupsInOrderSkippingGapsThenOpen)
{
    std::array<std::string, kAgeGroupCount> names;
    names[0] = "10-12";
    names[2] = "13-15";
    // Row 5 differs from "13-15" only by a trailing space, and row 3 matches no slot, so both are
    // dropped. Row 1 has no group and goes to the open group.
    const std::vector<tagDRAWREC> rows{inGroup("13-15"),   inGroup(""),      inGroup("10-12"),
                                       inGroup("Masters"), inGroup("10-12"), inGroup("13-15 ")};
    const std::vector<AgeGroup> groups = groupByAgeGroup(names, rows);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].name, "10-12");
    EXPECT_EQ(groups[0].rows, (std::vector<std::size_t>{2, 4}));
    EXPECT_EQ(groups[1].name, "13-15");
    EXPECT_EQ(groups[1].rows, (std::vector<std::size_t>{0}));
    EXPECT_TRUE(groups[2].isOpen());
    EXPECT_EQ(groups[2].rows, (std::vector<std::size_t>{1})); // "Masters" and "13-15 " left out
}

TEST(AgeGroups, NamesCompareExactly)
{
    std::array<std::string, kAgeGroupCount> names;
    names[8] = "Junior";
    const std::vector<AgeGroup> groups = makeAgeGroups(names);
    EXPECT_EQ(findAgeGroup(groups, "Junior"), 0);
    EXPECT_EQ(findAgeGroup(groups, "junior"), -1);
    // The empty name finds the open group, which comes after the one named group, at index 1.
    EXPECT_EQ(findAgeGroup(groups, ""), 1);
}

TEST(AgeGroups, NoNamesOnlyTheOpenGroupIsKept)
{
    const std::vector<AgeGroup> groups =
        groupByAgeGroup({}, std::vector<tagDRAWREC>{inGroup(""), inGroup("Senior")});
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_TRUE(groups[0].isOpen());
    EXPECT_EQ(groups[0].rows, (std::vector<std::size_t>{0}));
}

} // namespace
