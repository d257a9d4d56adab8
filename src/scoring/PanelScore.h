#pragma once
// A panel's score: the trimmed mean of its judges' marks times 5.

#include "data/Records.h"

#include <array>

namespace scoring {

// Nine marks in judge order; -1.0 (any negative value) is "no mark".
using PanelMarks = std::array<double, kMaxJudges>;

// Trims by the judge count N: N = 3 nothing; 4..7 the highest then the lowest mark once;
// 8..9 the highest twice then the lowest twice. Of equal marks the first in judge order goes,
// and a missing mark is never taken as the lowest. The rest is summed and divided by the fixed
// divisor (3, N - 2 or N - 4), not by the marks present: a missing mark weighs as a 0.
// Marks of judges beyond N never count. Returns 0.0 for N outside 3..9. Not rounded.
double ComputePanelScore(const PanelMarks& marks, int judges);

// Which judges' marks that same trimming removes: true at [judge - 1]. All false for N outside
// 3..9 or N = 3; a missing mark is never dropped.
std::array<bool, kMaxJudges> DroppedMarks(const PanelMarks& marks, int judges);

// The nine marks of a stored row's panel (0 for panel 1, 1 for panel 2).
PanelMarks marksOfPanel(const tagDRAWREC& row, int panel);

} // namespace scoring
