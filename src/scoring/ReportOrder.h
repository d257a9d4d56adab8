#pragma once
// Row orders of the routine reports.

#include "data/Records.h"

#include <vector>

namespace scoring {

// By rank: highest ReportRoutineScore (B + TEAM_BONUS) first, with the exchange sort.
void OrderByRoutineScore(std::vector<tagDRAWREC>& rows);

// By draw: lowest DRAW_ORDER first, with the exchange sort.
void OrderByDraw(std::vector<tagDRAWREC>& rows);

} // namespace scoring
