#pragma once
// The current entry's standing over the event, shown beside the score area.

#include "data/Records.h"

#include <string>

namespace scoring {

struct Standings
{
    // Weighted and added as the rank tab does (weightedPart, overallTotal), so a scored entry
    // shows the same parts and total here as on the rank tab.
    double figures = 0.0;   // FIGURESPct / 100 x figures
    double technical = 0.0; // TECHPct / 100 x technical routine result
    double free = 0.0;      // FREEPct / 100 x free routine result
    double total = 0.0;     // overallTotal of the three
};

// Each value below 0 (a missing figures score, a routine whose penalties exceed its score)
// counts 0 before it is weighted.
Standings computeStandings(double figures, double techResult, double freeResult,
                           const tagEventSetup& event);

// From the entry's rows in the open event (either may be null when the entry has no row for that
// routine): routine results by ComputeRoutineResult, figures from the technical row when there is
// one, else from the free row, else 0.
Standings computeStandings(const tagDRAWREC* techRow, const tagDRAWREC* freeRow,
                           const tagEventSetup& event);

// The four standings as the entry panel shows them ("%.3f"). A phase without a score shows
// empty, as the draw list shows a routine not yet swum: figures when the event weighs none or
// the entry has no figures score (-1), a routine when the event weighs none or the entry has no
// accepted row for it. The total, of the phases shown, is empty while none is.
struct StandingTexts
{
    std::string figures, technical, free, total;
};
StandingTexts standingTexts(const tagDRAWREC* techRow, const tagDRAWREC* freeRow,
                            const tagEventSetup& event);

} // namespace scoring
