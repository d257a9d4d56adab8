/*
 * Checks the routine score helpers on typed texts and stored rows: penalty texts are summed, the
 * routine total is computed, and so are the ranking result and the base and report scores.
 * ComputeRoutineResult counts a row with both panels at 0 as 0. routineBase and reportRoutineScore
 * have no such rule and differ only by the team bonus. checkScoresComplete returns "" to accept,
 * or else the message the user sees.
 */
#include "scoring/RoutineScore.h"

#include "scoring/MarkText.h"

#include "support/TableName.h"

using namespace scoring;

namespace {

tagDRAWREC storedRow(double technical, double artistic, double techPen, double timePen,
                     double teamPen, double bonus)
{
    tagDRAWREC row;
    row.technical = technical;
    row.artistic = artistic;
    row.techPenalties = techPen;
    row.timePenalties = timePen;
    row.teamPenalties = teamPen;
    row.teamBonus = bonus;
    return row;
}

TEST(RoutineTotal, PenaltyTextsAreSummedAndDeducted)
{
    // Empty text counts as 0, and so does "abc" in the third check.
    const double penalties = ComputePenaltySum("0.5", "", "2");
    EXPECT_DOUBLE_EQ(penalties, 2.5);
    // 40 + 41.5 - 2.5 = 79.
    EXPECT_DOUBLE_EQ(ComputeRoutineTotal(40.0, 41.5, penalties), 79.0);
    EXPECT_DOUBLE_EQ(ComputePenaltySum("10", "1.5", "abc"), 11.5);
}

TEST(RoutineTotal, MayBeNegative)
{
    // 1 + 0.5 - 4 = -2.5; the total is kept negative and printed with three decimals.
    const double total = ComputeRoutineTotal(1.0, 0.5, ComputePenaltySum("4", "", ""));
    EXPECT_EQ(FormatScore(total), "-2.500");
}

TEST(RoutineResult, NotYetAcceptedCountsZeroWhateverIsStored)
{
    EXPECT_EQ(ComputeRoutineResult(storedRow(0.0, 0.0, 1.0, 0.5, 0.5, 0.75)), 0.0);
}

TEST(RoutineResult, AddsBonusAndDeductsPenalties)
{
    // 40 + 41 - (1 + 0.5 + 0.5) + 0.75 = 79.75.
    EXPECT_DOUBLE_EQ(ComputeRoutineResult(storedRow(40.0, 41.0, 1.0, 0.5, 0.5, 0.75)), 79.75);
    // One panel at 0 is still a scored routine.
    EXPECT_DOUBLE_EQ(ComputeRoutineResult(storedRow(0.0, 40.0, 1.0, 0.0, 0.0, 0.0)), 39.0);
}

TEST(RoutineBase, HasNoBonusAndNoNotScoredRule)
{
    const tagDRAWREC unscored = storedRow(0.0, 0.0, 1.0, 1.0, 0.0, 0.5);
    // 0 + 0 - 1 - 1 = -2 with no bonus; the report score adds the 0.5 bonus to give -1.5.
    EXPECT_DOUBLE_EQ(routineBase(unscored), -2.0);
    EXPECT_DOUBLE_EQ(reportRoutineScore(unscored), -1.5);
}

struct AcceptCase
{
    std::string name;
    PanelMarks panel1;
    PanelMarks panel2;
    int judges;
    std::string panel1Text;
    std::string panel2Text;
    std::string message;
};
void PrintTo(const AcceptCase& c, std::ostream* os)
{
    *os << c.name;
}

class Acceptance : public testing::TestWithParam<AcceptCase>
{
};

TEST_P(Acceptance, RefusesIncompleteScores)
{
    const AcceptCase& c = GetParam();
    // The judge count is passed apart from the marks, so an out-of-range count lets even empty
    // panels through.
    EXPECT_EQ(checkScoresComplete(c.panel1, c.panel2, c.judges, c.panel1Text, c.panel2Text),
              c.message);
}

// kFive holds five 8s for a five-judge panel, and kNone holds no marks at all.
constexpr double X = -1.0;
const PanelMarks kFive{8, 8, 8, 8, 8, X, X, X, X};
const PanelMarks kNone{X, X, X, X, X, X, X, X, X};
// Here a 0 mark counts as not entered, unlike in the panel score. Texts of "1" pass beside marks
// that give 40, so these cases never compare texts with marks.
const std::string kMissing = "All judges scores must be entered!";

// The routine's panel count is not an input: a routine of one panel needs its second panel's
// marks and score as well (the consoles send them with panel code 6).
INSTANTIATE_TEST_SUITE_P(
    Table, Acceptance,
    testing::Values(
        AcceptCase{"complete", kFive, kFive, 5, "40.000", "40.000", ""},
        AcceptCase{
            "zero_mark_is_not_entered", {8, 8, 0, 8, 8, X, X, X, X}, kFive, 5, "1", "1", kMissing},
        AcceptCase{"panel_two_last_judge_missing",
                   kFive,
                   {8, 8, 8, 8, X, X, X, X, X},
                   5,
                   "1",
                   "1",
                   kMissing},
        AcceptCase{"panel_two_without_any_mark", kFive, kNone, 5, "40.000", "0.000", kMissing},
        AcceptCase{"judge_count_out_of_range_passes_marks", kNone, kNone, 2, "1", "1", ""},
        AcceptCase{"empty_panel_one_score", kFive, kFive, 5, "", "1", "Invalid Technical Total!"},
        AcceptCase{"empty_panel_two_score", kFive, kFive, 5, "1", "", "Invalid Artistic Total!"}),
    TableName());

} // namespace
