#include "app/ScoringControls.h"

#include "data/Records.h"

#include <algorithm>

ScoringControls scoringControls(const ScoringInputs& in)
{
    ScoringControls out;
    const bool on = in.scoringOpen;
    const bool judgesValid = in.judges >= 3 && in.judges <= 9;
    out.entry = on;
    out.team = on && in.eventType == kCombination;
    // A routine without weight in the event cannot be chosen.
    out.tech = in.eventOpen && in.techPct != 0;
    out.free = in.eventOpen && in.freePct != 0;
    // Judges 1 to 3 are always shown; a count outside 3..9 enables no box at all.
    out.shownMarks = std::clamp(in.judges, 3, 9);
    out.enabledMarks = on && judgesValid ? in.judges : 0;
    out.clearEntryPanel = !on;
    return out;
}
