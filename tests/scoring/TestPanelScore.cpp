/*
 * Checks the trimmed panel score against hand-worked tables. ComputePanelScore drops the highest
 * and lowest of the first N judges' marks and returns the mean of the rest times 5. DroppedMarks
 * flags the judges whose marks that trimming removes, and marksOfPanel reads one panel of a draw
 * row in judge order. A missing mark is -1: it is never dropped, yet it weighs 0 in a divisor
 * fixed by N minus the drops, and any N outside 3..9 gives 0 and no flags.
 */
#include "scoring/PanelScore.h"

#include "support/TableName.h"

using namespace scoring;

namespace {

// 0.0 is a real mark, so only -1 stands for an empty slot.
constexpr double X = -1.0; // no mark

struct PanelCase
{
    std::string name;
    PanelMarks marks;
    // Only the first `judges` slots are read; a stale value in a later slot is ignored.
    int judges;
    double expected;
};
// gtest calls PrintTo to name a failing parameter by its case name.
void PrintTo(const PanelCase& c, std::ostream* os)
{
    *os << c.name;
}

class PanelScore : public testing::TestWithParam<PanelCase>
{
};

TEST_P(PanelScore, TrimsAndAverages)
{
    // Five judges: 9 and 7 go, (8 + 7.5 + 8.5) / 3 = 8, and 8 x 5 = 40.
    EXPECT_DOUBLE_EQ(ComputePanelScore(GetParam().marks, GetParam().judges), GetParam().expected);
}

// Three judges drop nothing, four and five drop one each way, eight and nine drop two each way. In
// nine_judges_four_missing two 9s go high and two go low, so the kept 9 and four zeros give 9 / 5
// x 5 = 9.
INSTANTIATE_TEST_SUITE_P(
    Table, PanelScore,
    testing::Values(
        PanelCase{"five_judges_drop_high_and_low", {8.0, 7.5, 9.0, 8.5, 7.0, X, X, X, X}, 5, 40.0},
        PanelCase{"three_judges_drop_nothing", {8.0, 8.5, 9.0, X, X, X, X, X, X}, 3, 42.5},
        PanelCase{"nine_judges_drop_two_each_way", {6, 7, 7, 8, 8, 8, 9, 9, 9.5}, 9, 40.0},
        PanelCase{"four_equal_marks", {8, 8, 8, 8, X, X, X, X, X}, 4, 40.0},
        PanelCase{"eight_equal_marks", {7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, X}, 8, 37.5},
        // The divisor is fixed: a missing mark weighs as 0.
        PanelCase{"three_judges_one_missing", {9, 9, X, X, X, X, X, X, X}, 3, 30.0},
        // The lowest search skips the missing mark and still removes a real one (6).
        PanelCase{"five_judges_one_missing", {8, X, 9, 7, 6, X, X, X, X}, 5, 25.0},
        PanelCase{"nine_judges_four_missing", {9, 9, 9, 9, 9, X, X, X, X}, 9, 9.0},
        // 0.0 is a real mark: it is the lowest and goes.
        PanelCase{"zero_is_a_mark", {0, 8, 9, 7, X, X, X, X, X}, 4, 37.5},
        PanelCase{"all_missing", {X, X, X, X, X, X, X, X, X}, 7, 0.0},
        // A stale mark beyond N must not enter the mean.
        PanelCase{
            "marks_beyond_judge_count_ignored", {8.0, 8.5, 9.0, 10, 10, 10, 10, 10, 10}, 3, 42.5},
        PanelCase{"two_judges_out_of_range", {8, 8, 8, 8, 8, 8, 8, 8, 8}, 2, 0.0},
        PanelCase{"ten_judges_out_of_range", {8, 8, 8, 8, 8, 8, 8, 8, 8}, 10, 0.0},
        PanelCase{"negative_judges_out_of_range", {8, 8, 8, 8, 8, 8, 8, 8, 8}, -1, 0.0}),
    TableName());

TEST(PanelScore, HighestTwiceThenLowestTwiceOverTheShrinkingList)
{
    // 9.5 and 9.0 go as highest, 5.0 and 6.0 as lowest: (7 + 7.5 + 8 + 8.5 + 8.5) / 5 x 5.
    const PanelMarks marks{9.0, 5.0, 7.0, 9.5, 6.0, 7.5, 8.0, 8.5, 8.5};
    // After 9.5 is removed the second highest search finds 9.0, not an 8.5, because it runs over
    // what is left.
    EXPECT_DOUBLE_EQ(ComputePanelScore(marks, 9), 39.5);
}

TEST(MarksOfPanel, ReadsTheRowsPanelInJudgeOrder)
{
    // judge() takes a zero-based panel and a one-based judge number, so judge 9 lands in slot 8.
    tagDRAWREC row;
    row.judge(0, 1) = 7.5;
    row.judge(0, 9) = 8.0;
    row.judge(1, 1) = 6.5;
    const PanelMarks panel1 = marksOfPanel(row, 0);
    const PanelMarks panel2 = marksOfPanel(row, 1);
    EXPECT_EQ(panel1[0], 7.5);
    EXPECT_EQ(panel1[8], 8.0);
    // A judge never set reads back as -1, the no-mark value.
    EXPECT_EQ(panel1[1], -1.0);
    EXPECT_EQ(panel2[0], 6.5);
    EXPECT_EQ(panel2[8], -1.0);
}

} // namespace

namespace {

// The marks the trimming removes, as the marks report shows them: judges by number.
struct DroppedCase
{
    std::string name;
    PanelMarks marks;
    int judges;
    // One-based judge numbers in ascending order, the order the test loop builds them in.
    std::vector<int> dropped;
};
void PrintTo(const DroppedCase& c, std::ostream* os)
{
    *os << c.name;
}

class PanelDropped : public testing::TestWithParam<DroppedCase>
{
};

TEST_P(PanelDropped, NamesTheJudgesWhoseMarksTheTrimmingRemoves)
{
    // One flag per slot; the loop turns set flags into one-based judge numbers to match the
    // report.
    const std::array<bool, kMaxJudges> flags = DroppedMarks(GetParam().marks, GetParam().judges);
    std::vector<int> dropped;
    for (int j = 1; j <= kMaxJudges; ++j)
        if (flags[static_cast<size_t>(j - 1)])
            dropped.push_back(j);
    EXPECT_EQ(dropped, GetParam().dropped);
}

// Among equal marks the first by judge number goes. In nine_judges_first_of_equals judge 7 is the
// 9 removed as second highest and judge 2 is the 7 removed as second lowest. With all marks equal
// the earliest judges go: 1 and 2 for four judges, 1 to 4 for eight.
INSTANTIATE_TEST_SUITE_P(
    Table, PanelDropped,
    testing::Values(
        DroppedCase{"five_judges", {8.0, 7.5, 9.0, 8.5, 7.0, X, X, X, X}, 5, {3, 5}},
        DroppedCase{"nine_judges_first_of_equals",
                    {6.0, 7.0, 7.0, 8.0, 8.0, 8.0, 9.0, 9.0, 9.5},
                    9,
                    {1, 2, 7, 9}},
        DroppedCase{"four_equal", {8.0, 8.0, 8.0, 8.0, X, X, X, X, X}, 4, {1, 2}},
        DroppedCase{"eight_equal", {7.0, 7.0, 7.0, 7.0, 7.0, 7.0, 7.0, 7.0, X}, 8, {1, 2, 3, 4}},
        DroppedCase{"missing_mark_never_dropped", {8.0, X, 9.0, 8.5, 7.0, X, X, X, X}, 5, {3, 5}},
        DroppedCase{"three_judges_keep_all", {8.0, 8.5, 9.0, X, X, X, X, X, X}, 3, {}},
        DroppedCase{"old_value_beyond_n", {8.0, 8.5, 9.0, 7.0, 1.0, X, X, X, X}, 4, {3, 4}},
        DroppedCase{"judge_count_out_of_range", {8.0, 8.5, 9.0, X, X, X, X, X, X}, 2, {}}),
    TableName());

} // namespace
