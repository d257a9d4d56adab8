/*
 * Checks how computeTotalResults weighs each technical row, together with the first free row for
 * the same entry, into one line of figures, technical, free and total, with the highest total
 * first. It also checks how groupByAgeGroup splits those lines into age groups. Each test sets the
 * phase percentages, fills tech and free from row(), then reads the lines.
 */
#include "scoring/TotalResults.h"

#include "scoring/MarkText.h"

#include <gtest/gtest.h>

using namespace scoring;

namespace {

class TotalResults : public testing::Test
{
protected:
    // Splits `sum` evenly over technical and artistic, so the routine's mark sum is `sum`. Only
    // the first name tells rows apart.
    static tagDRAWREC row(const std::string& first, double sum, double penalties = 0.0,
                          double bonus = 0.0, const std::string& age = "")
    {
        tagDRAWREC r;
        r.firstName = first;
        r.lastName = "L";
        r.affilId = 2;
        r.technical = sum / 2;
        r.artistic = sum / 2;
        r.timePenalties = penalties;
        r.teamBonus = bonus;
        r.ageGroup = age;
        return r;
    }

    void setWeights(int figures, int tech, int free)
    {
        event.figuresPct = figures;
        event.techPct = tech;
        event.freePct = free;
    }

    tagEventSetup event;
    std::vector<tagDRAWREC> tech;
    std::vector<tagDRAWREC> free;
};

TEST_F(TotalResults, BonusIsTakenOffTechnicalAndAddedToFree)
{
    // Technical is 50% of (80 - 1) = 39.5, free is 50% of (90 + 1) = 45.5, and the total is 85.0,
    // while printedTotal is 86.0.
    setWeights(0, 50, 50);
    tech = {row("Ann", 80.0, 0.0, 1.0)};
    free = {row("Ann", 90.0, 0.0, 1.0)};
    const std::vector<TotalResultLine> lines = computeTotalResults(tech, free, event);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].technical, 39.5);
    EXPECT_DOUBLE_EQ(lines[0].free, 45.5);
    EXPECT_DOUBLE_EQ(lines[0].total, 85.0);
    EXPECT_DOUBLE_EQ(lines[0].printedTotal(), 86.0);
}

TEST_F(TotalResults, WeightsEveryPhase)
{
    // Figures are 20% of 70 = 14, technical is 40% of (80 - 1 penalty) = 31.6, and free is 40% of
    // 90 = 36.
    setWeights(20, 40, 40);
    tech = {row("Ann", 80.0, 1.0)};
    tech[0].figures = 70.0;
    free = {row("Ann", 90.0)};
    const TotalResultLine line = computeTotalResults(tech, free, event).at(0);
    EXPECT_DOUBLE_EQ(line.figures, 14.0);
    EXPECT_DOUBLE_EQ(line.technical, 31.6);
    EXPECT_DOUBLE_EQ(line.free, 36.0);
    EXPECT_EQ(FormatScore(line.total), "81.600");
}

TEST_F(TotalResults, OnlyTechnicalRowsAppearAndFirstRowsAreLookedUp)
{
    setWeights(0, 50, 50);
    tech = {row("Ann", 80.0)};
    // Only Ann's first free row counts, so free is 50% of 60 = 30. Bea has no technical row and
    // gets no line.
    free = {row("Ann", 60.0), row("Ann", 100.0), row("Bea", 100.0)};
    const std::vector<TotalResultLine> lines = computeTotalResults(tech, free, event);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].free, 30.0);
}

TEST_F(TotalResults, NoNotScoredRuleAndNoNegativeZero)
{
    // A zero sum is still weighed, so free is 100% of (0 - 1) = -1.
    setWeights(0, 0, 100);
    tech = {row("Ann", 0.0, 2.0)};
    free = {row("Ann", 0.0, 1.0)};
    const TotalResultLine line = computeTotalResults(tech, free, event).at(0);
    EXPECT_DOUBLE_EQ(line.free, -1.0);
    EXPECT_EQ(FormatScore(line.technical), "0.000"); // 0 % of -2: no "-0.000"
    EXPECT_EQ(FormatScore(line.figures), "0.000");
}

TEST_F(TotalResults, OnlyTheMissingFiguresMarkWeighsZero)
{
    setWeights(20, 80, 0);
    tech = {row("Ann", 80.0), row("Bea", 80.0)};
    // Only -1 means no figures mark. Bea's -5 weighs 20% of -5 = -1, which gives her 63, below
    // Ann's 64.
    tech[0].figures = -1.0;
    tech[1].figures = -5.0;
    const std::vector<TotalResultLine> lines = computeTotalResults(tech, free, event);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].row.firstName, "Ann");
    EXPECT_EQ(FormatScore(lines[0].figures), "0.000");
    EXPECT_DOUBLE_EQ(lines[1].figures, -1.0);
    EXPECT_DOUBLE_EQ(lines[1].total, 63.0);
}

TEST_F(TotalResults, EqualTotalsKeepTheExchangeOrder)
{
    setWeights(0, 100, 0);
    // On a tie the later technical row, Bea, comes first.
    tech = {row("Ann", 80.5), row("Bea", 80.5), row("Cat", 79.0)};
    const std::vector<TotalResultLine> lines = computeTotalResults(tech, free, event);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].row.firstName, "Bea");
    EXPECT_EQ(lines[1].row.firstName, "Ann");
    EXPECT_EQ(lines[2].row.firstName, "Cat");
}

TEST_F(TotalResults, GroupsByTheTechnicalRowsAgeGroup)
{
    setWeights(0, 100, 0);
    event.ageGroups[0] = "Junior";
    // Lines sort to Bea, Cat, Ann. Groups hold indices into those lines, and the group for the
    // empty age group comes last.
    tech = {row("Ann", 70.0, 0.0, 0.0, "Junior"), row("Bea", 90.0, 0.0, 0.0, ""),
            row("Cat", 80.0, 0.0, 0.0, "Junior")};
    const std::vector<TotalResultLine> lines = computeTotalResults(tech, free, event);
    const std::vector<AgeGroup> groups = groupByAgeGroup(event.ageGroups, lines);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].rows, (std::vector<std::size_t>{1, 2})); // Cat, Ann
    EXPECT_EQ(lines[groups[0].rows[0]].row.firstName, "Cat");
    EXPECT_EQ(groups[1].rows, (std::vector<std::size_t>{0})); // Bea in the open group
}

TEST_F(TotalResults, NoRows)
{
    setWeights(0, 50, 50);
    free = {row("Ann", 80.0)};
    EXPECT_TRUE(computeTotalResults(tech, free, event).empty());
}

} // namespace
