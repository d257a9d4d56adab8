#pragma once
// Row orders of the routine reports.

#include "data/Records.h"

#include <vector>

namespace scoring {

// By rank: highest reportRoutineScore (B + TEAM_BONUS) first, with the exchange sort.
void orderByRoutineScore(std::vector<tagDRAWREC>& rows);

// By draw: lowest DRAW_ORDER first, with the exchange sort.
void orderByDraw(std::vector<tagDRAWREC>& rows);

} // namespace scoring
