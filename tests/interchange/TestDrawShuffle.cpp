// The draw from a seed, without a meet: repeatable, a true permutation, fair, and the two
// orders that follow the technical routine.
#include "interchange/DrawShuffle.h"
#include "support/TableName.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace interchange;

namespace {

TEST(DrawShuffle, SameSeedSameOrderAndEveryEntryOnce)
{
    const auto a = shuffledIndices(40, 20260704);
    EXPECT_EQ(a, shuffledIndices(40, 20260704));
    auto sorted = a;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        EXPECT_EQ(sorted[i], i);
    EXPECT_NE(a, shuffledIndices(40, 20260705));
}

// A seed printed on a Draw Record must give its order again with any later build: the order of
// these seeds is pinned. (Found with this code once; a change here breaks stored records.)
TEST(DrawShuffle, StoredSeedsKeepTheirOrder)
{
    EXPECT_EQ(shuffledIndices(6, 1), (std::vector<std::size_t>{1, 3, 0, 4, 5, 2}));
    EXPECT_EQ(shuffledIndices(6, 18446744073709551615ull),
              (std::vector<std::size_t>{5, 0, 1, 4, 3, 2}));
}

TEST(DrawShuffle, EveryOrderOfThreeAboutEquallyOften)
{
    std::map<std::vector<std::size_t>, int> seen;
    for (std::uint64_t seed = 0; seed < 6000; ++seed)
        ++seen[shuffledIndices(3, seed)];
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen)
        EXPECT_NEAR(count, 1000, 150);
}

TEST(DrawShuffle, KeepTechnicalOrderPutsTheRestAfter)
{
    std::vector<DrawEntry> e(4);
    e[0].technicalOrder = 3;
    e[1].technicalOrder = 1;
    e[3].technicalOrder = 2; // e[2] swims only the free routine
    for (std::uint64_t seed : {1u, 2u, 3u})
        EXPECT_EQ(drawOrder(e, DrawMethod::KeepTechnicalOrder, seed),
                  (std::vector<std::size_t>{1, 3, 0, 2}));
}

TEST(DrawShuffle, ReverseStandingsUnscoredFirstBestLast)
{
    std::vector<DrawEntry> e(5);
    e[0].technicalTotal = 70.0;
    e[1].technicalTotal = 85.5;
    e[3].technicalTotal = 60.25;
    e[4].technicalTotal = 70.0; // tied with e[0]: the random draw decides
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        const auto order = drawOrder(e, DrawMethod::ReverseTechnicalStandings, seed);
        ASSERT_EQ(order.size(), 5u);
        EXPECT_EQ(order[0], 2u);
        EXPECT_EQ(order[1], 3u);
        EXPECT_TRUE((order[2] == 0 && order[3] == 4) || (order[2] == 4 && order[3] == 0));
        EXPECT_EQ(order[4], 1u);
        EXPECT_EQ(order, drawOrder(e, DrawMethod::ReverseTechnicalStandings, seed));
    }
}

struct SeedCase
{
    std::string name;
    std::string text;
    bool ok;
};

class SeedTextTest : public testing::TestWithParam<SeedCase>
{
};

TEST_P(SeedTextTest, Parses)
{
    EXPECT_EQ(parseSeed(GetParam().text).has_value(), GetParam().ok);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeedTextTest,
                         testing::Values(SeedCase{"Zero", "0", true},
                                         SeedCase{"Blanks", " 42 ", true},
                                         SeedCase{"Largest", "18446744073709551615", true},
                                         SeedCase{"TooLarge", "18446744073709551616", false},
                                         SeedCase{"Negative", "-1", false},
                                         SeedCase{"Text", "12a", false},
                                         SeedCase{"Empty", "", false}),
                         TableName());

} // namespace
