#pragma once
// Phase weights: an event's integer percentages applied to a phase's value, and the overall total
// of the weighted parts. The rank tab, the total results, the standings beside the score area and
// the scoreboard's summary all weigh and add through these, in these orders of operations: the
// rank tab and the reports order by exact comparison under the exchange sort, so a part or total
// summed another way could break a tie, or show a total one thousandth off the rank tab's.

namespace scoring {

// percent / 100.0 x value. Adding 0.0 turns a -0.0 (a 0 % weight on a negative value) into 0.0,
// so a weighted part never prints as "-0.000".
inline double weightedPart(int percent, double value)
{
    return percent / 100.0 * value + 0.0;
}

// A FIGURES of -1.0 is the "no figures score" mark: it weighs 0 wherever figures are weighted
// (rank tab, total results, the standings and the scoreboard) and the figures results show it as
// empty cells.
inline constexpr double kNoFiguresScore = -1.0;
inline bool hasFiguresScore(double figures)
{
    return figures != kNoFiguresScore;
}

// The weighted figures part: 0 for a missing score instead of a point fraction off the total.
// Any other value, a negative one stored by an older station included, is weighted as it stands.
inline double weightedFigures(int figuresPct, double figures)
{
    return hasFiguresScore(figures) ? weightedPart(figuresPct, figures) : 0.0;
}

// The overall total S = figures + technical + free of weighted parts, added in this order.
inline double overallTotal(double figures, double technical, double free)
{
    return figures + technical + free;
}

// Percentages of an event's three phases together; 100 for a valid event.
inline long long percentTotal(int figuresPct, int techPct, int freePct)
{
    return static_cast<long long>(figuresPct) + techPct + freePct;
}

} // namespace scoring
