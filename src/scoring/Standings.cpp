/*
 * Computes and formats an entry's standing over the event. Each phase is clamped at 0, weighted by
 * the event's percentage and added with overallTotal, as the rank tab does. The row-based overload
 * picks the figures source and the routine results, then delegates to the numeric one.
 * standingTexts then decides which of those values to show, from the event's weights and whether
 * each row exists and is accepted.
 */
#include "scoring/Standings.h"

#include "scoring/MarkText.h"
#include "scoring/RoutineScore.h"
#include "scoring/Weights.h"

namespace scoring {

namespace {

double weighted(double value, int percent)
{
    // A result at or below 0 is taken as 0 before weighting: a routine at -2.0 after penalties
    // contributes 0.0.
    return value > 0.0 ? weightedPart(percent, value) : 0.0;
}

} // namespace

Standings computeStandings(double figures, double techResult, double freeResult,
                           const tagEventSetup& event)
{
    Standings standings;
    // A missing figures score of -1 counts 0 instead of lowering the total.
    standings.figures = figures > 0.0 ? weightedFigures(event.figuresPct, figures) : 0.0;
    standings.technical = weighted(techResult, event.techPct);
    standings.free = weighted(freeResult, event.freePct);
    standings.total = overallTotal(standings.figures, standings.technical, standings.free);
    return standings;
}

Standings computeStandings(const tagDRAWREC* techRow, const tagDRAWREC* freeRow,
                           const tagEventSetup& event)
{
    // The technical row's figures win whenever that row exists, even if the free row also has
    // figures.
    const tagDRAWREC* figuresRow = techRow ? techRow : freeRow;
    return computeStandings(figuresRow ? figuresRow->figures : 0.0,
                            techRow ? ComputeRoutineResult(*techRow) : 0.0,
                            freeRow ? ComputeRoutineResult(*freeRow) : 0.0, event);
}

StandingTexts standingTexts(const tagDRAWREC* techRow, const tagDRAWREC* freeRow,
                            const tagEventSetup& event)
{
    const Standings s = computeStandings(techRow, freeRow, event);
    const tagDRAWREC* figuresRow = techRow ? techRow : freeRow;
    const bool figures = event.figuresPct > 0 && figuresRow && hasFiguresScore(figuresRow->figures);
    const auto swum = [](const tagDRAWREC* r, int percent) {
        // An accepted routine is shown even when its weighted value is clamped to 0.
        return percent > 0 && r && isRoutineScored(r->technical, r->artistic);
    };
    const bool technical = swum(techRow, event.techPct);
    const bool free = swum(freeRow, event.freePct);
    StandingTexts t;
    if (figures)
        t.figures = FormatScore(s.figures);
    if (technical)
        t.technical = FormatScore(s.technical);
    if (free)
        t.free = FormatScore(s.free);
    // The total is shown once any phase is shown.
    if (figures || technical || free)
        t.total = FormatScore(s.total);
    return t;
}

} // namespace scoring
