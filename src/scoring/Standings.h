#pragma once
// The current entry's standing over the event, shown beside the score area.

#include "data/Records.h"

namespace scoring {

struct Standings
{
    double figures = 0.0;   // figures x FIGURESPct / 100
    double technical = 0.0; // technical routine result x TECHPct / 100
    double free = 0.0;      // free routine result x FREEPct / 100
    double total = 0.0;     // their sum
};

// Each value below 0 (a missing figures score, a routine whose penalties exceed its score)
// counts 0 before it is weighted.
Standings ComputeStandings(double figures, double techResult, double freeResult,
                           const tagEventSetup& event);

// From the entry's rows in the open event (either may be null when the entry has no row for that
// routine): routine results by ComputeRoutineResult, figures from the technical row when there is
// one, else from the free row, else 0.
Standings ComputeStandings(const tagDRAWREC* techRow, const tagDRAWREC* freeRow,
                           const tagEventSetup& event);

} // namespace scoring
