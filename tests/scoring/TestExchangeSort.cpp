#include "scoring/ExchangeSort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

using namespace scoring;

namespace {

struct Item
{
    double key;
    std::string name;
};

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
    for (std::size_t a = 0; a < v.size(); ++a)
        for (std::size_t b = 0; b < v.size(); ++b)
            if (v[b].key < v[a].key)
                std::swap(v[a], v[b]);
}

void literalAscending(std::vector<Item>& v)
{
    for (std::size_t a = 0; a < v.size(); ++a)
        for (std::size_t b = 0; b < v.size(); ++b)
            if (v[a].key < v[b].key)
                std::swap(v[a], v[b]);
}

TEST(ExchangeSort, EqualKeysTakeTheLoopsOrder)
{
    std::vector<Item> first{{80.5, "A"}, {80.5, "B"}, {79.0, "C"}};
    exchangeSortDescending(first, keyOf);
    EXPECT_EQ(names(first), "BAC");

    std::vector<Item> second{{79.0, "C"}, {80.5, "A"}, {80.5, "B"}};
    exchangeSortDescending(second, keyOf);
    EXPECT_EQ(names(second), "ABC");

    std::vector<Item> mixed{{5, "a"}, {1, "b"}, {5, "c"}, {1, "d"}, {5, "e"}};
    exchangeSortDescending(mixed, keyOf);
    EXPECT_EQ(names(mixed), "acedb");
}

TEST(ExchangeSort, SameOrderAsTheLiteralLoopOnManyTies)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> keys(0, 5);
    for (int round = 0; round < 400; ++round) {
        std::vector<Item> items(1 + round % 61);
        for (std::size_t k = 0; k < items.size(); ++k)
            items[k] = {keys(random) * 0.5, std::to_string(k) + ","};
        std::vector<Item> descending = items, expectedDescending = items;
        exchangeSortDescending(descending, keyOf);
        literalDescending(expectedDescending);
        ASSERT_EQ(names(descending), names(expectedDescending));
        std::vector<Item> ascending = items, expectedAscending = items;
        exchangeSortAscending(ascending, keyOf);
        literalAscending(expectedAscending);
        ASSERT_EQ(names(ascending), names(expectedAscending));
    }
}

TEST(ExchangeSort, EmptySingleAndNanKeys)
{
    std::vector<Item> empty;
    exchangeSortDescending(empty, keyOf);
    EXPECT_TRUE(empty.empty());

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
