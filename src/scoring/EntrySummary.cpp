/*
 * Folds an entry's routine rows into one score summary, weighting each part by the event's
 * percentages.
 */
#include "scoring/EntrySummary.h"

#include "scoring/Weights.h"

namespace scoring {

EntrySummary computeEntrySummary(const std::vector<RoutineRow>& rows, int routineState,
                                 const tagEventSetup& event)
{
    double technical = 0.0;
    double free = 0.0;
    double figures = 0.0;
    const tagDRAWREC* current = nullptr;
    // A routine value other than kTechRoutine fills the free part, and a later row of a routine
    // overwrites an earlier one.
    for (const RoutineRow& row : rows) {
        (row.routine == kTechRoutine ? technical : free) = ComputeRoutineResult(row.draw);
        figures = row.draw.figures;
        if (row.routine == routineState)
            current = &row.draw;
    }
    EntrySummary s;
    if (current) {
        s.bonus = current->teamBonus;
        s.current = routineBase(*current);
        // With a base of 0 no bonus is added, so current stays 0.
        if (s.current != 0.0)
            s.current += current->teamBonus;
    }
    // With no rows the figures weighting is skipped and the part stays 0.
    s.figures = rows.empty() ? 0.0 : weightedFigures(event.figuresPct, figures);
    s.technical = weightedPart(event.techPct, technical);
    s.free = weightedPart(event.freePct, free);
    s.total = overallTotal(s.figures, s.technical, s.free);
    return s;
}

} // namespace scoring
