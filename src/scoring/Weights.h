#pragma once
// Phase weights: an event's integer percentages applied to a phase's value.

namespace scoring {

// percent / 100.0 x value. Adding 0.0 turns a -0.0 (a 0 % weight on a negative value) into 0.0,
// so a weighted part never prints as "-0.000".
inline double WeightedPart(int percent, double value)
{
    return percent / 100.0 * value + 0.0;
}

// The weighted figures part. A FIGURES of -1.0 is the "no figures score" mark and weighs as 0
// instead of taking a point fraction off the total. Any other value, a negative one typed into
// the figures entry box included, is weighted as it stands.
inline constexpr double kNoFiguresScore = -1.0;
inline double WeightedFigures(int figuresPct, double figures)
{
    return figures == kNoFiguresScore ? 0.0 : WeightedPart(figuresPct, figures);
}

} // namespace scoring
