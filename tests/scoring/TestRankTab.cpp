#include "scoring/RankTab.h"

#include "scoring/MarkText.h"

#include <gtest/gtest.h>

using namespace scoring;

namespace {

class RankTab : public testing::Test
{
protected:
    // A scored routine row: panels split evenly so that TECHNICAL + ARTISTIC = sum.
    static RoutineRow row(const std::string& first, const std::string& last, int affil, int routine,
                          double sum, double penalties = 0.0, double bonus = 0.0)
    {
        RoutineRow r;
        r.routine = routine;
        r.draw.firstName = first;
        r.draw.lastName = last;
        r.draw.affilId = affil;
        r.draw.technical = sum / 2;
        r.draw.artistic = sum / 2;
        r.draw.techPenalties = penalties;
        r.draw.teamBonus = bonus;
        r.draw.figures = -1.0;
        return r;
    }

    void setWeights(int figures, int tech, int free)
    {
        event.figuresPct = figures;
        event.techPct = tech;
        event.freePct = free;
    }

    std::vector<tagRankRec> build() const { return buildRankRecords(rows, event); }

    tagEventSetup event;
    std::vector<RoutineRow> rows;
};

TEST_F(RankTab, EqualTotalsShareARank)
{
    setWeights(0, 50, 50);
    rows = {row("Ann", "A", 1, kTechRoutine, 161.0), row("Bea", "B", 1, kTechRoutine, 161.0),
            row("Cat", "C", 1, kTechRoutine, 158.0)};
    const std::vector<tagRankRec> ranked = build();
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(FormatScore(rankTotal(ranked[0])), "80.500");
    EXPECT_EQ(ranked[0].firstName, "Bea"); // the exchange loop puts the second of a tie first
    EXPECT_EQ(ranked[1].firstName, "Ann");
    EXPECT_EQ(sharedRanks(ranked), (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(ranked[2].total, rankTotal(ranked[2]));
}

TEST_F(RankTab, SharedRanksSkipPositions)
{
    std::vector<tagRankRec> ordered(4);
    const double totals[] = {90.0, 80.0, 80.0, 70.0};
    for (std::size_t k = 0; k < ordered.size(); ++k)
        ordered[k].technical = totals[k];
    EXPECT_EQ(sharedRanks(ordered), (std::vector<int>{1, 2, 2, 4}));
}

TEST_F(RankTab, PairsBothRoutinesOfACompetitor)
{
    setWeights(20, 40, 40);
    RoutineRow tech = row("Ann", "A", 3, kTechRoutine, 80.0, 1.0, 0.5);
    tech.draw.figures = 70.0;
    tech.draw.drawNumber = 12;
    tech.draw.ageGroup = "13-15";
    rows = {tech, row("Ann", "A", 3, kFreeRoutine, 90.0)};
    const std::vector<tagRankRec> ranked = build();
    ASSERT_EQ(ranked.size(), 1u);
    EXPECT_DOUBLE_EQ(ranked[0].figures, 14.0);
    EXPECT_DOUBLE_EQ(ranked[0].technical, (80.0 - 1.0 + 0.5) * 0.4);
    EXPECT_DOUBLE_EQ(ranked[0].free, 36.0);
    EXPECT_EQ(ranked[0].drawNumber, 12);
    EXPECT_EQ(ranked[0].ageGroup, "13-15");
    EXPECT_EQ(ranked[0].affilId, 3);
}

TEST_F(RankTab, EarlierRowsRoutineDecidesTheParts)
{
    setWeights(0, 50, 50);
    rows = {row("Ann", "A", 3, kFreeRoutine, 90.0), row("Ann", "A", 3, kTechRoutine, 80.0)};
    const std::vector<tagRankRec> ranked = build();
    ASSERT_EQ(ranked.size(), 1u);
    EXPECT_DOUBLE_EQ(ranked[0].technical, 40.0);
    EXPECT_DOUBLE_EQ(ranked[0].free, 45.0);
}

TEST_F(RankTab, LastLaterRowOfTheSameCompetitorIsThePartner)
{
    setWeights(0, 50, 50);
    rows = {row("Ann", "A", 3, kTechRoutine, 80.0), row("Ann", "A", 3, kFreeRoutine, 70.0),
            row("Ann", "A", 3, kFreeRoutine, 60.0)};
    const std::vector<tagRankRec> ranked = build();
    ASSERT_EQ(ranked.size(), 2u);
    EXPECT_DOUBLE_EQ(ranked[0].technical, 40.0);
    EXPECT_DOUBLE_EQ(ranked[0].free, 30.0);
    EXPECT_DOUBLE_EQ(ranked[1].technical, 0.0);
    EXPECT_DOUBLE_EQ(ranked[1].free, 35.0);
}

TEST_F(RankTab, UnscoredRoutineCountsZeroEvenWithPenaltiesAndBonus)
{
    setWeights(0, 50, 50);
    rows = {row("Ann", "A", 3, kTechRoutine, 80.0), row("Ann", "A", 3, kFreeRoutine, 0.0, 1.0, 1.0),
            row("Bea", "B", 3, kTechRoutine, 70.0)};
    const std::vector<tagRankRec> ranked = build();
    ASSERT_EQ(ranked.size(), 2u);
    EXPECT_EQ(FormatScore(ranked[0].free), "0.000");
    EXPECT_EQ(FormatScore(ranked[1].free), "0.000");
    EXPECT_EQ(ranked[1].firstName, "Bea");
}

TEST_F(RankTab, SingleRoutineModeCountsEveryRowUnweighted)
{
    setWeights(0, 0, 100);
    rows = {row("Ann", "A", 3, kFreeRoutine, 0.0, 1.0, 0.75),
            row("Ann", "A", 3, kFreeRoutine, 80.0, 0.0, 0.25)};
    rows[1].draw.drawNumber = 4;
    const std::vector<tagRankRec> ranked = build();
    ASSERT_EQ(ranked.size(), 2u);
    EXPECT_DOUBLE_EQ(ranked[0].free, 80.0);
    EXPECT_DOUBLE_EQ(ranked[0].teamBonus, 0.25);
    EXPECT_EQ(ranked[0].drawNumber, 4);
    EXPECT_DOUBLE_EQ(ranked[1].free, -1.0); // B of an unscored row: minus its penalties
    EXPECT_DOUBLE_EQ(ranked[1].technical, 0.0);

    setWeights(0, 100, 0);
    const std::vector<tagRankRec> technical = build();
    EXPECT_DOUBLE_EQ(technical[0].technical, 80.0);
    EXPECT_DOUBLE_EQ(technical[0].free, 0.0);
}

TEST_F(RankTab, BlankRowsAndCaseDifferencesAreNotPaired)
{
    setWeights(0, 50, 50);
    RoutineRow blank = row("", "", -1, kTechRoutine, 99.0);
    RoutineRow noNames = row("", "", 5, kTechRoutine, 10.0);
    rows = {blank, row("Ann", "A", 3, kTechRoutine, 80.0), row("ann", "A", 3, kFreeRoutine, 60.0),
            noNames};
    const std::vector<tagRankRec> ranked = build();
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(ranked[0].firstName, "Ann");
    EXPECT_EQ(ranked[1].firstName, "ann");
    EXPECT_EQ(ranked[2].affilId, 5);

    setWeights(0, 100, 0);
    EXPECT_EQ(build().size(), 3u);
}

TEST_F(RankTab, MissingFiguresScoreWeighsZero)
{
    setWeights(0, 50, 50);
    rows = {row("Ann", "A", 3, kTechRoutine, 80.0)};
    EXPECT_EQ(FormatScore(build()[0].figures), "0.000");
    setWeights(20, 40, 40);
    EXPECT_DOUBLE_EQ(build()[0].figures, 0.0);
}

TEST_F(RankTab, NegativeFiguresOtherThanMissingAreWeighted)
{
    // The entry box accepts a negative score as typed; only -1 means "no score".
    setWeights(20, 40, 40);
    rows = {row("Ann", "A", 3, kTechRoutine, 80.0)};
    rows[0].draw.figures = -5.0;
    const tagRankRec record = build().at(0);
    EXPECT_DOUBLE_EQ(record.figures, -1.0);
    EXPECT_DOUBLE_EQ(rankTotal(record), 31.0);
}

TEST_F(RankTab, NoRowsNoRecords)
{
    setWeights(0, 50, 50);
    EXPECT_TRUE(build().empty());
    EXPECT_TRUE(sharedRanks({}).empty());
}

} // namespace
