#pragma once
// The penalties filled in when the routine clock stops.

#include "data/Records.h"

#include <string>
#include <string_view>

namespace scoring {

struct TimePenalties
{
    bool computed = false; // false for a routine state other than technical or free
    int timePenalty = 0;   // routine penalty + deck penalty, whole points
    int teamPenalty = 0;
    std::string timeText; // through the mark rule: 2 -> "2.0", 10 -> "10.0", 12 -> "1.2"
    std::string teamText;
};

// With the limits of the routine in force:
// - routine: with a limit above 0, a time outside limit +/- allowance (in seconds) is penalised;
//   with a limit of 0 or less, a time above allowance + limit (codes added, then read as seconds);
// - deck: a deck code above the deck limit code;
// - team, only for "Combination" events: a team code below the team limit code.
// Clock texts are read as time codes (clockTimeCode).
TimePenalties ComputeTimePenalties(const tagEventSetup& event, int routineState,
                                   std::string_view routineClock, std::string_view deckClock,
                                   std::string_view teamClock);

} // namespace scoring
