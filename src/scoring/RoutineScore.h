#pragma once
// A routine's total and the results stored rows give: the sums behind the score area, the rank
// tab, the standings panel and the routine reports.

#include "data/Records.h"

#include "scoring/PanelScore.h"

#include <string>
#include <string_view>

namespace scoring {

// One DRAW_ORDERS row with its routine (DRAW_ORDERS.EVENT_TYPE: kTechRoutine or kFreeRoutine),
// which the draw-order record does not carry: the type the rows are read in, weighed as read.
using RoutineRow = data::RoutineDrawRec;

// Sum of the three penalty texts (technical, time, team): each counts its leading number, an
// empty text 0.
double ComputePenaltySum(std::string_view techPenalty, std::string_view timePenalty,
                         std::string_view teamPenalty);

// panel 1 + panel 2 - penalties; not clamped, it may be negative. The team bonus is not in it.
double ComputeRoutineTotal(double panel1, double panel2, double penaltySum);

// Each sum below is written once and called everywhere it is needed (see Weights.h on why the
// order of its operations matters).

// The three stored penalties of a row: TIME_PENALTIES + TECH_PENALTIES + TEAM_PENALTIES.
double rowPenalties(const tagDRAWREC& row);

// B of a stored row: (TECHNICAL + ARTISTIC) - the three penalties, with no bonus and no
// not-yet-scored rule.
double routineBase(const tagDRAWREC& row);

// B + TEAM_BONUS, scored or not.
double routineBaseWithBonus(const tagDRAWREC& row);

// A stored routine is not yet accepted while TECHNICAL and ARTISTIC are both 0.0.
bool isRoutineScored(double technical, double artistic);

// Result of a stored routine: 0.0 while it is not yet accepted, else B + TEAM_BONUS. The rank
// tab, the standings beside the score area and the scoreboard's summary all use it.
double ComputeRoutineResult(double technical, double artistic, double techPenalties,
                            double timePenalties, double teamPenalties, double teamBonus);
double ComputeRoutineResult(const tagDRAWREC& row);

// The routine score printed and ordered by the routine reports: (TECHNICAL + ARTISTIC +
// TEAM_BONUS) - the three penalties, scored or not. Equal in value to B + TEAM_BONUS but summed
// in its own order, which the by-rank report's ties depend on.
double reportRoutineScore(const tagDRAWREC& row);

// The "Accept" check on the score area. Returns the message to show (English; a window shows it
// translated in the context "scoring"), or an empty text when the routine may be stored: every
// mark of judges 1..N of both panels must be greater than 0 (a judge count outside 3..9 passes),
// and neither panel-score text may be empty. The routine's panel count does not enter: a
// one-panel routine still needs its second panel's marks.
std::string checkScoresComplete(const PanelMarks& panel1, const PanelMarks& panel2, int judges,
                                std::string_view panel1Text, std::string_view panel2Text);

} // namespace scoring
