/*
 * Checks computeStandings, which weighs figures, technical and free by the event percents and adds
 * them, from three raw scores or from the entry's tech and free rows. It also checks
 * standingTexts, which prints those parts with three decimals and leaves any part without a score
 * empty. Negative parts count 0. With rows, figures come from the tech row when there is one and
 * from the free row otherwise, and a row with both panels at 0 gives 0.
 */
#include "scoring/Standings.h"

#include "scoring/RankTab.h"

#include <gtest/gtest.h>

using namespace scoring;

namespace {

class Standings : public testing::Test
{
protected:
    // 20 + 40 + 40 = 100.
    void SetUp() override
    {
        event.figuresPct = 20;
        event.techPct = 40;
        event.freePct = 40;
    }
    tagEventSetup event;
};

TEST_F(Standings, WeightsEachPartByItsPercent)
{
    // 70 x 20% = 14, 80 x 40% = 32 and 90 x 40% = 36, which add to 82.
    const auto s = computeStandings(70.0, 80.0, 90.0, event);
    EXPECT_DOUBLE_EQ(s.figures, 14.0);
    EXPECT_DOUBLE_EQ(s.technical, 32.0);
    EXPECT_DOUBLE_EQ(s.free, 36.0);
    EXPECT_DOUBLE_EQ(s.total, 82.0);
}

TEST_F(Standings, NegativePartsCountZero)
{
    // -1 and -2.5 become 0, leaving only 90 x 40% = 36.
    const auto s = computeStandings(-1.0, -2.5, 90.0, event);
    EXPECT_EQ(s.figures, 0.0);
    EXPECT_EQ(s.technical, 0.0);
    EXPECT_DOUBLE_EQ(s.total, 36.0);
}

TEST_F(Standings, FromTheEntrysRows)
{
    tagDRAWREC tech;
    tech.figures = 50.0;
    tech.technical = 40.0;
    tech.artistic = 40.0;
    tech.teamBonus = 1.0;
    tagDRAWREC unscoredFree;
    unscoredFree.figures = 60.0;
    unscoredFree.timePenalties = 2.0;
    // 50 x 20% = 10, and (40 + 40 + 1) x 40% = 32.4 with the bonus. The free row has both panels
    // at 0, so its time penalty cannot make it negative.
    const auto both = computeStandings(&tech, &unscoredFree, event);
    EXPECT_DOUBLE_EQ(both.figures, 10.0);
    EXPECT_DOUBLE_EQ(both.technical, 32.4);
    EXPECT_EQ(both.free, 0.0);

    // Without a tech row the figures come from the free row: 60 x 20% = 12.
    const auto freeOnly = computeStandings(nullptr, &unscoredFree, event);
    EXPECT_DOUBLE_EQ(freeOnly.figures, 12.0);
    EXPECT_EQ(freeOnly.technical, 0.0);

    EXPECT_EQ(computeStandings(nullptr, nullptr, event).total, 0.0);
}

// The running display beside the score area and the rank tab weigh and add alike: for a scored
// competitor they hold the very same doubles, so they print the same thousandths. Summed in its
// own order the display once showed 72.994 where the rank tab showed 72.995.
TEST_F(Standings, ScoredPartsEqualTheRankTabsExactly)
{
    event.figuresPct = 35;
    event.techPct = 25;
    event.freePct = 40;
    tagDRAWREC tech;
    tech.firstName = "Anna";
    tech.figures = 74.645;
    tech.technical = 34.25;
    tech.artistic = 40.875;
    tech.timePenalties = 2.0;
    tech.teamBonus = 0.75;
    // The free row copies the tech row's names, so the rank build pairs both rows into one record.
    tagDRAWREC free = tech;
    free.technical = 34.375;
    free.artistic = 36.625;
    free.timePenalties = 1.0;
    free.teamBonus = 1.0;
    const auto shown = computeStandings(&tech, &free, event);
    // EXPECT_EQ rather than EXPECT_DOUBLE_EQ: the doubles must be identical, not just within a few
    // ULPs.
    const auto ranked = buildRankRecords({{tech, kTechRoutine}, {free, kFreeRoutine}}, event);
    ASSERT_EQ(ranked.size(), 1u);
    EXPECT_EQ(shown.figures, ranked[0].figures);
    EXPECT_EQ(shown.technical, ranked[0].technical);
    EXPECT_EQ(shown.free, ranked[0].free);
    EXPECT_EQ(shown.total, rankTotal(ranked[0]));
}

// What the entry panel shows of each phase: empty without a score, the weighted part with one.
struct TextsCase
{
    const char* name;
    int figuresPct;
    double figures;
    bool techScored;
    bool freeRow; // the entry has a free row (not yet scored)
    StandingTexts shown;
};

class StandingTextsTable : public testing::TestWithParam<TextsCase>
{
};

TEST_P(StandingTextsTable, EmptyWithoutAScore)
{
    const TextsCase& c = GetParam();
    tagEventSetup event;
    event.figuresPct = c.figuresPct;
    event.techPct = 40;
    // Figures plus 40 plus free always makes 100.
    event.freePct = 60 - c.figuresPct;
    tagDRAWREC tech;
    tech.figures = c.figures;
    if (c.techScored)
        tech.technical = tech.artistic = 40.0;
    tagDRAWREC free = tech;
    // The free row stays unscored, so its part and text stay empty in every case.
    free.technical = free.artistic = 0.0;
    const StandingTexts t = standingTexts(&tech, c.freeRow ? &free : nullptr, event);
    EXPECT_EQ(t.figures, c.shown.figures);
    EXPECT_EQ(t.technical, c.shown.technical);
    EXPECT_EQ(t.free, c.shown.free);
    EXPECT_EQ(t.total, c.shown.total);
}

// 75 x 20% = 15, and the total prints the sum of the shown parts, 15 + 32 = 47. The total is empty
// when no part has a score, and figures of -1 leave the figures text empty.
INSTANTIATE_TEST_SUITE_P(
    Table, StandingTextsTable,
    testing::Values(
        TextsCase{"nothing_yet", 20, -1.0, false, true, {"", "", "", ""}},
        TextsCase{"figures_only", 20, 75.0, false, true, {"15.000", "", "", "15.000"}},
        TextsCase{
            "missing_figures_weighs_nothing", 20, -1.0, true, true, {"", "32.000", "", "32.000"}},
        TextsCase{"event_without_figures", 0, 0.0, true, false, {"", "32.000", "", "32.000"}},
        TextsCase{
            "all_but_the_free_routine", 20, 75.0, true, true, {"15.000", "32.000", "", "47.000"}}),
    [](const testing::TestParamInfo<TextsCase>& i) { return std::string(i.param.name); });

} // namespace
