/*
 * Checks the two report orderings of draw rows: orderByRoutineScore puts the highest routine score
 * first, and orderByDraw sorts by drawOrder ascending.
 */
#include "scoring/ReportOrder.h"

#include <gtest/gtest.h>

using namespace scoring;

namespace {

tagDRAWREC entry(int drawOrder, double sum, double bonus, double penalty)
{
    tagDRAWREC row;
    row.drawOrder = drawOrder;
    // The sum is split evenly over the panels; a sum of 0 leaves both at 0, the unscored case.
    row.technical = sum / 2;
    row.artistic = sum / 2;
    row.teamBonus = bonus;
    row.teamPenalties = penalty;
    return row;
}

std::vector<int> drawOrders(const std::vector<tagDRAWREC>& rows)
{
    std::vector<int> out;
    for (const tagDRAWREC& row : rows)
        out.push_back(row.drawOrder);
    return out;
}

TEST(ReportOrder, ByRoutineScoreCountsBonusAndUnscoredRows)
{
    // R: 80, 80.5 (bonus), -1 (unscored, penalty), 79.
    std::vector<tagDRAWREC> rows{entry(1, 80.0, 0.0, 0.0), entry(2, 79.5, 1.0, 0.0),
                                 entry(3, 0.0, 0.0, 1.0), entry(4, 79.0, 0.0, 0.0)};
    // 79.5 + 1 bonus = 80.5 leads, then 80 and 79. The unscored row still loses its penalty, 0 - 1
    // = -1, and comes last.
    orderByRoutineScore(rows);
    EXPECT_EQ(drawOrders(rows), (std::vector<int>{2, 1, 4, 3}));
}

TEST(ReportOrder, ByDrawAscending)
{
    std::vector<tagDRAWREC> rows{entry(3, 0, 0, 0), entry(1, 0, 0, 0), entry(2, 0, 0, 0)};
    orderByDraw(rows);
    EXPECT_EQ(drawOrders(rows), (std::vector<int>{1, 2, 3}));
}

} // namespace
