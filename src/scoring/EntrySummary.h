#pragma once
// The score summary of one entry on the scoreboard page: its bonus and current routine, and its
// weighted parts and overall total by the rank tab's rules, so the page's summary and its
// standings line for the entry show the same total.

#include "data/Records.h"

#include "scoring/RoutineScore.h"

#include <vector>

namespace scoring {

struct EntrySummary
{
    double bonus = 0.0;     // TEAM_BONUS of the row of the routine being run
    double current = 0.0;   // that row's B, plus its bonus when B is not 0
    double figures = 0.0;   // WeightedFigures: a missing figures score (-1) weighs 0
    double technical = 0.0; // TECHPct of the technical row's ComputeRoutineResult
    double free = 0.0;      // FREEPct of the free row's ComputeRoutineResult
    double total = 0.0;     // overallTotal of the three parts
};

// `rows`: every DRAW_ORDERS row of the entry in its event, in read order. Of several rows of one
// routine the last read wins, and FIGURES is that of the last row read; a routine without a row
// counts 0. `routineState` is the routine being run.
EntrySummary computeEntrySummary(const std::vector<RoutineRow>& rows, int routineState,
                                 const tagEventSetup& event);

} // namespace scoring
