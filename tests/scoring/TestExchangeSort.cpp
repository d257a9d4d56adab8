/*
 * Checks exchangeSortDescending and exchangeSortAscending against the literal nested exchange loop
 * they must reproduce. That loop is not stable: equal keys end in an order that depends on where
 * they started and on the other keys, so the tests compare whole name sequences, not just keys.
 * Random lists with few or many distinct keys, lists presorted either way, integer keys and NaN
 * keys are run through both the fast sort and the loop and must come out identical.
 */
#include "scoring/ExchangeSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

using namespace scoring;

namespace {

// The name records the item's starting position, so where equal keys end up is visible in the
// result.
struct Item
{
    double key;
    std::string name;
};

// Joins the names in order, turning an ordering into one string that a single comparison can
// check.
std::string names(const std::vector<Item>& items)
{
    std::string out;
    for (const Item& item : items)
        out += item.name;
    return out;
}

double keyOf(const Item& item)
{
    return item.key;
}

// The loop exactly as written, moving whole items: the reference for the fast version.
void literalDescending(std::vector<Item>& v)
{
    // b runs over the whole list, including places before a, and only a strict less-than swaps, so
    // two equal keys are never swapped with each other but shift when either is swapped with a
    // third item.
    for (std::size_t a = 0; a < v.size(); ++a)
        for (std::size_t b = 0; b < v.size(); ++b)
            if (v[b].key < v[a].key)
                std::swap(v[a], v[b]);
}

// The same loop with the comparison reversed, giving ascending order with the loop's own tie
// order.
void literalAscending(std::vector<Item>& v)
{
    for (std::size_t a = 0; a < v.size(); ++a)
        for (std::size_t b = 0; b < v.size(); ++b)
            if (v[a].key < v[b].key)
                std::swap(v[a], v[b]);
}

TEST(ExchangeSort, EqualKeysTakeTheLoopsOrder)
{
    // Traced through the loop: C swaps to the front, then B swaps with C, then A swaps with C,
    // leaving B ahead of A although A started first.
    std::vector<Item> first{{80.5, "A"}, {80.5, "B"}, {79.0, "C"}};
    exchangeSortDescending(first, keyOf);
    EXPECT_EQ(names(first), "BAC");

    // The same three keys starting from a different order put A ahead of B, so tie order depends
    // on the whole starting list.
    std::vector<Item> second{{79.0, "C"}, {80.5, "A"}, {80.5, "B"}};
    exchangeSortDescending(second, keyOf);
    EXPECT_EQ(names(second), "ABC");

    std::vector<Item> mixed{{5, "a"}, {1, "b"}, {5, "c"}, {1, "d"}, {5, "e"}};
    exchangeSortDescending(mixed, keyOf);
    EXPECT_EQ(names(mixed), "acedb");
}

// Lists full of equal totals: few distinct keys, many, and lists already ordered either way.
struct TieShape
{
    const char* name;
    int distinctKeys;
    int presorted; // 0 random, 1 ascending, -1 descending
};

void PrintTo(const TieShape& shape, std::ostream* out)
{
    *out << shape.name;
}

class ExchangeSortTies : public ::testing::TestWithParam<TieShape>
{
};

TEST_P(ExchangeSortTies, SameOrderAsTheLiteralLoop)
{
    const TieShape shape = GetParam();
    // Seeding by the shape gives every shape a fixed but different sequence; the sizes 1 + (round
    // * 37) % 257 run through every length from 1 to 257 over the 300 rounds.
    std::mt19937 random(7 + shape.distinctKeys);
    std::uniform_int_distribution<int> keys(0, shape.distinctKeys - 1);
    for (int round = 0; round < 300; ++round) {
        std::vector<Item> items(1 + (round * 37) % 257);
        for (std::size_t k = 0; k < items.size(); ++k)
            items[k] = {keys(random) * 0.5, std::to_string(k) + ","};
        if (shape.presorted != 0) {
            // stable_sort keeps index order within equal keys, so a presorted input is fully
            // determined by its keys.
            std::stable_sort(items.begin(), items.end(), [&](const Item& x, const Item& y) {
                return shape.presorted > 0 ? x.key < y.key : y.key < x.key;
            });
        }
        std::vector<Item> descending = items, expectedDescending = items;
        exchangeSortDescending(descending, keyOf);
        literalDescending(expectedDescending);
        ASSERT_EQ(names(descending), names(expectedDescending)) << "round " << round;
        std::vector<Item> ascending = items, expectedAscending = items;
        exchangeSortAscending(ascending, keyOf);
        literalAscending(expectedAscending);
        ASSERT_EQ(names(ascending), names(expectedAscending)) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ExchangeSortTies,
                         ::testing::Values(TieShape{"AllEqual", 1, 0}, TieShape{"TwoKeys", 2, 0},
                                           TieShape{"SixKeys", 6, 0}, TieShape{"ManyKeys", 1000, 0},
                                           TieShape{"SixKeysAscending", 6, 1},
                                           TieShape{"SixKeysDescending", 6, -1},
                                           TieShape{"FortyKeysAscending", 40, 1}),
                         [](const ::testing::TestParamInfo<TieShape>& info) {
                             return std::string(info.param.name);
                         });

// The second member holds the starting index, and whole pairs are compared, so int keys must give
// the loop's tie order too.
TEST(ExchangeSort, IntegerKeysTakeTheLoopsOrder)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> keys(0, 9);
    for (int round = 0; round < 100; ++round) {
        std::vector<std::pair<int, int>> items(1 + round);
        for (std::size_t k = 0; k < items.size(); ++k)
            items[k] = {keys(random), static_cast<int>(k)};
        std::vector<std::pair<int, int>> fast = items, expected = items;
        exchangeSortAscending(fast, [](const std::pair<int, int>& item) { return item.first; });
        for (std::size_t a = 0; a < expected.size(); ++a)
            for (std::size_t b = 0; b < expected.size(); ++b)
                if (expected[a].first < expected[b].first)
                    std::swap(expected[a], expected[b]);
        ASSERT_EQ(fast, expected) << "round " << round;
    }
}

TEST(ExchangeSort, EmptySingleAndNanKeys)
{
    std::vector<Item> empty;
    exchangeSortDescending(empty, keyOf);
    EXPECT_TRUE(empty.empty());

    // NaN compares false both ways, so the literal loop never swaps the NaN item and it keeps its
    // place; the fast sort must give the same whole order with NaN at each of the five positions.
    for (std::size_t nanAt = 0; nanAt < 5; ++nanAt) {
        std::vector<Item> withNan{{1.0, "a"}, {3.0, "b"}, {1.0, "c"}, {2.0, "d"}, {0.5, "e"}};
        withNan[nanAt].key = std::nan("");
        std::vector<Item> expected = withNan;
        exchangeSortDescending(withNan, keyOf);
        literalDescending(expected);
        EXPECT_EQ(names(withNan), names(expected)) << "NaN at " << nanAt;
    }
}

} // namespace
