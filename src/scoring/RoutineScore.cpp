/*
 * Builds routine sums in layers: rowPenalties feeds routineBase, routineBase feeds
 * routineBaseWithBonus, and ComputeRoutineResult gates that on isRoutineScored. The six-value
 * overload builds a temporary row so that both overloads add in exactly the same order.
 * reportRoutineScore adds in its own order, and checkScoresComplete validates marks and panel
 * texts before storing.
 */
#include "scoring/RoutineScore.h"

#include "i18n/Words.h"

#include "scoring/Numbers.h"

namespace scoring {

double ComputePenaltySum(std::string_view techPenalty, std::string_view timePenalty,
                         std::string_view teamPenalty)
{
    return readLeadingNumber(techPenalty) + readLeadingNumber(timePenalty) +
           readLeadingNumber(teamPenalty);
}

double ComputeRoutineTotal(double panel1, double panel2, double penaltySum)
{
    return panel1 + panel2 - penaltySum;
}

double rowPenalties(const tagDRAWREC& row)
{
    return row.timePenalties + row.techPenalties + row.teamPenalties;
}

double routineBase(const tagDRAWREC& row)
{
    // The parentheses fix the order of the adds: the two panels first, then the penalties.
    return (row.technical + row.artistic) - rowPenalties(row);
}

double routineBaseWithBonus(const tagDRAWREC& row)
{
    return routineBase(row) + row.teamBonus;
}

bool isRoutineScored(double technical, double artistic)
{
    // One nonzero panel is enough: technical 0 with artistic 5 counts as scored.
    return !(technical == 0.0 && artistic == 0.0);
}

double ComputeRoutineResult(double technical, double artistic, double techPenalties,
                            double timePenalties, double teamPenalties, double teamBonus)
{
    // Routing the values through a row makes this result equal, bit for bit, to the stored-row
    // overload's.
    tagDRAWREC row;
    row.technical = technical;
    row.artistic = artistic;
    row.techPenalties = techPenalties;
    row.timePenalties = timePenalties;
    row.teamPenalties = teamPenalties;
    row.teamBonus = teamBonus;
    return ComputeRoutineResult(row);
}

double ComputeRoutineResult(const tagDRAWREC& row)
{
    return isRoutineScored(row.technical, row.artistic) ? routineBaseWithBonus(row) : 0.0;
}

double reportRoutineScore(const tagDRAWREC& row)
{
    // The bonus is added before the penalties are taken off, so the last bit can differ from
    // routineBaseWithBonus.
    return (row.artistic + row.technical + row.teamBonus) - rowPenalties(row);
}

std::string checkScoresComplete(const PanelMarks& panel1, const PanelMarks& panel2, int judges,
                                std::string_view panel1Text, std::string_view panel2Text)
{
    if (judges >= 3 && judges <= kMaxJudges) {
        for (int k = 0; k < judges; ++k) {
            // !(x > 0.0) rejects 0, any negative "no mark" value and NaN; judges beyond N are not
            // checked.
            if (!(panel1[k] > 0.0) || !(panel2[k] > 0.0))
                return AQ_TRANSLATE_NOOP("scoring", "All judges scores must be entered!");
        }
    }
    // The texts are checked only after the marks, so a missing mark's message wins.
    if (panel1Text.empty())
        return AQ_TRANSLATE_NOOP("scoring", "Invalid Technical Total!");
    if (panel2Text.empty())
        return AQ_TRANSLATE_NOOP("scoring", "Invalid Artistic Total!");
    return {};
}

} // namespace scoring
