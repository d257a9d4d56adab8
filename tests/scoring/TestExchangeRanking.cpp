#include "scoring/ExchangeRanking.h"
#include "scoring/ExchangeSort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

using scoring::ExchangeRanking;

namespace {

std::vector<std::size_t> fullOrder(const std::vector<double>& keys)
{
    return scoring::exchangeOrderDescending(keys);
}

// After each change: the order is the loop's, places outside the change hold the items they held
// (renumbered), and a change said to be one move is that move.
void expectChange(const std::vector<std::size_t>& before, const ExchangeRanking& r,
                  const ExchangeRanking::Change& c, const std::string& what)
{
    const std::vector<std::size_t>& after = r.order();
    for (std::size_t p = 0; p < after.size(); ++p)
        ASSERT_EQ(r.placeOf()[after[p]], p) << what;
    if (!c.any) {
        ASSERT_EQ(before, after) << what;
        return;
    }
    // Outside [first, last] nothing moved, counting places from either end.
    for (std::size_t p = 0; p < c.first && p < before.size(); ++p)
        ASSERT_EQ(before[p], after[p]) << what << " at place " << p;
    for (std::size_t k = 1; c.last + k < after.size() && k <= before.size(); ++k)
        ASSERT_EQ(before[before.size() - k], after[after.size() - k]) << what;
    if (!c.moved)
        return;
    std::vector<std::size_t> replay = before;
    std::size_t item = 0;
    if (c.from >= 0) {
        item = replay[static_cast<std::size_t>(c.from)];
        replay.erase(replay.begin() + c.from);
    }
    if (c.to >= 0)
        replay.insert(replay.begin() + c.to,
                      c.from >= 0 ? item : after[static_cast<std::size_t>(c.to)]);
    ASSERT_EQ(replay, after) << what << " is not the move it says";
}

struct Shape
{
    const char* name;
    int size;
    int distinct; // how many different keys: few means long runs of ties
    int steps;
};

void PrintTo(const Shape& s, std::ostream* os)
{
    *os << s.name;
}

class ExchangeRankingRandom : public ::testing::TestWithParam<Shape>
{
};

// Random keys, random changes: key changes, inserts and erases, each checked against the loop
// run over the keys as they are then.
TEST_P(ExchangeRankingRandom, KeepsTheLoopsOrderThroughEveryChange)
{
    const Shape shape = GetParam();
    std::mt19937 random(static_cast<unsigned>(shape.size * 31 + shape.distinct));
    std::uniform_int_distribution<int> value(0, shape.distinct - 1);
    std::vector<double> keys;
    for (int i = 0; i < shape.size; ++i)
        keys.push_back(value(random) * 0.5);
    ExchangeRanking r(keys);
    ASSERT_EQ(r.order(), fullOrder(keys));
    for (int step = 0; step < shape.steps; ++step) {
        const int op = keys.size() < 3 ? 1 : static_cast<int>(random() % 4);
        const std::vector<std::size_t> before = r.order();
        ExchangeRanking::Change c;
        std::string what;
        if (op == 1) {
            const std::size_t at = random() % (keys.size() + 1);
            const double k = value(random) * 0.5;
            keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(at), k);
            c = r.insert(at, k);
            what = "insert " + std::to_string(at) + " key " + std::to_string(k);
            // Compared by the items they are: the ones after `at` were renumbered.
            std::vector<std::size_t> renumbered = before;
            for (std::size_t& item : renumbered)
                item += item >= at ? 1 : 0;
            ASSERT_EQ(r.order(), fullOrder(keys)) << what << " at step " << step;
            expectChange(renumbered, r, c, what);
        } else if (op == 2) {
            const std::size_t at = random() % keys.size();
            keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(at));
            c = r.erase(at);
            what = "erase " + std::to_string(at);
            std::vector<std::size_t> renumbered;
            for (std::size_t item : before)
                if (item != at)
                    renumbered.push_back(item - (item > at ? 1 : 0));
            ASSERT_EQ(r.order(), fullOrder(keys)) << what << " at step " << step;
            // The erased item's place is the change's `from`.
            std::vector<std::size_t> withGap = renumbered;
            if (c.moved) {
                withGap = before;
                for (std::size_t& item : withGap)
                    item = item == at ? keys.size() : item - (item > at ? 1 : 0);
                std::vector<std::size_t> replay = withGap;
                replay.erase(replay.begin() + c.from);
                ASSERT_EQ(replay, r.order()) << what;
            }
        } else {
            const std::size_t at = random() % keys.size();
            const double k = value(random) * 0.5;
            keys[at] = k;
            c = r.setKey(at, k);
            what = "key of " + std::to_string(at) + " to " + std::to_string(k);
            ASSERT_EQ(r.order(), fullOrder(keys)) << what << " at step " << step;
            expectChange(before, r, c, what);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ExchangeRankingRandom,
    ::testing::Values(Shape{"Tiny", 4, 2, 400}, Shape{"FewKeysLongTies", 40, 3, 400},
                      Shape{"SomeTies", 200, 40, 300}, Shape{"AlmostNoTies", 300, 100000, 200},
                      Shape{"AllEqual", 30, 1, 200}),
    [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

// A total that rises above every other moves to the top in one move; the places between shift
// down one.
TEST(ExchangeRanking, ARisingKeyIsOneMoveToItsPlace)
{
    ExchangeRanking r({50.0, 40.0, 30.0, 20.0, 10.0});
    const ExchangeRanking::Change c = r.setKey(3, 60.0);
    EXPECT_EQ(r.order(), (std::vector<std::size_t>{3, 0, 1, 2, 4}));
    ASSERT_TRUE(c.moved);
    EXPECT_EQ(c.from, 3);
    EXPECT_EQ(c.to, 0);
    EXPECT_EQ(c.first, 0u);
    EXPECT_EQ(c.last, 3u);
}

// Ties come out as the loop leaves them, not in the order of the items: a change that lands in
// a run of equal keys takes the loop's place in it.
TEST(ExchangeRanking, TiesComeOutAsTheLoopLeavesThem)
{
    std::vector<double> keys{80.5, 80.5, 79.0, 80.5, 70.0};
    ExchangeRanking r(keys);
    keys[4] = 80.5;
    r.setKey(4, 80.5);
    EXPECT_EQ(r.order(), fullOrder(keys));
}

// A key that compares false both ways sends the whole loop to run, as the full sort does.
TEST(ExchangeRanking, ANanKeyIsRankedAsTheWholeLoopRanksIt)
{
    std::vector<double> keys{3.0, 1.0, 2.0, 5.0};
    ExchangeRanking r(keys);
    keys[1] = std::nan("");
    r.setKey(1, keys[1]);
    EXPECT_EQ(r.order(), fullOrder(keys));
    keys[1] = 4.0;
    r.setKey(1, 4.0);
    EXPECT_EQ(r.order(), fullOrder(keys));
}

} // namespace
