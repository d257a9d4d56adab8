#include "scoring/ReportOrder.h"

#include "scoring/ExchangeSort.h"
#include "scoring/RoutineScore.h"

namespace scoring {

void OrderByRoutineScore(std::vector<tagDRAWREC>& rows)
{
    ExchangeSortDescending(rows, ReportRoutineScore);
}

void OrderByDraw(std::vector<tagDRAWREC>& rows)
{
    ExchangeSortAscending(rows, [](const tagDRAWREC& row) { return row.drawOrder; });
}

} // namespace scoring
