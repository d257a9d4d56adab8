/*
 * Orders report rows in place with the shared exchange sort, either by reportRoutineScore from
 * highest down or by DRAW_ORDER from lowest up.
 */
#include "scoring/ReportOrder.h"

#include "scoring/ExchangeSort.h"
#include "scoring/RoutineScore.h"

namespace scoring {

void orderByRoutineScore(std::vector<tagDRAWREC>& rows)
{
    exchangeSortDescending(rows, reportRoutineScore);
}

void orderByDraw(std::vector<tagDRAWREC>& rows)
{
    exchangeSortAscending(rows, [](const tagDRAWREC& row) { return row.drawOrder; });
}

} // namespace scoring
