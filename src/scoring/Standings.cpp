#include "scoring/Standings.h"

#include "scoring/RoutineScore.h"
#include "scoring/Weights.h"

namespace scoring {

namespace {

double weighted(double value, int percent)
{
    return value > 0.0 ? weightedPart(percent, value) : 0.0;
}

} // namespace

Standings computeStandings(double figures, double techResult, double freeResult,
                           const tagEventSetup& event)
{
    Standings standings;
    standings.figures = figures > 0.0 ? weightedFigures(event.figuresPct, figures) : 0.0;
    standings.technical = weighted(techResult, event.techPct);
    standings.free = weighted(freeResult, event.freePct);
    standings.total = overallTotal(standings.figures, standings.technical, standings.free);
    return standings;
}

Standings computeStandings(const tagDRAWREC* techRow, const tagDRAWREC* freeRow,
                           const tagEventSetup& event)
{
    const tagDRAWREC* figuresRow = techRow ? techRow : freeRow;
    return computeStandings(figuresRow ? figuresRow->figures : 0.0,
                            techRow ? ComputeRoutineResult(*techRow) : 0.0,
                            freeRow ? ComputeRoutineResult(*freeRow) : 0.0, event);
}

} // namespace scoring
