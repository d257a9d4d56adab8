#pragma once
// A routine's total and the results stored rows give: the sums behind the score area, the rank
// tab, the standings panel and the routine reports.

#include "data/Records.h"

#include "scoring/PanelScore.h"

#include <string>
#include <string_view>

namespace scoring {

// Sum of the three penalty texts (technical, time, team): each counts its leading number, an
// empty text 0.
double ComputePenaltySum(std::string_view techPenalty, std::string_view timePenalty,
                         std::string_view teamPenalty);

// panel 1 + panel 2 - penalties; not clamped, it may be negative. The team bonus is not in it.
double ComputeRoutineTotal(double panel1, double panel2, double penaltySum);

// Result of a stored routine: 0.0 while TECHNICAL and ARTISTIC are both 0.0 (not yet accepted),
// else TECHNICAL + ARTISTIC - (the three penalties) + TEAM_BONUS.
double ComputeRoutineResult(double technical, double artistic, double techPenalties,
                            double timePenalties, double teamPenalties, double teamBonus);
double ComputeRoutineResult(const tagDRAWREC& row);

// B of a stored row: TECHNICAL + ARTISTIC - (the three penalties), with no bonus and no
// not-yet-scored rule.
double RoutineBase(const tagDRAWREC& row);

// The routine score printed by the routine reports: B + TEAM_BONUS, scored or not.
double ReportRoutineScore(const tagDRAWREC& row);

// The "Accept" check on the score area. Returns the message to show, or an empty text when the
// routine may be stored: every mark of judges 1..N of both panels must be greater than 0 (a judge
// count outside 3..9 passes), and neither panel-score text may be empty.
std::string CheckScoresComplete(const PanelMarks& panel1, const PanelMarks& panel2, int judges,
                                std::string_view panel1Text, std::string_view panel2Text);

} // namespace scoring
