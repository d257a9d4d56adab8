#include "scoring/RoutineScore.h"

#include "scoring/Numbers.h"

namespace scoring {

double ComputePenaltySum(std::string_view techPenalty, std::string_view timePenalty,
                         std::string_view teamPenalty)
{
    return ReadLeadingNumber(techPenalty) + ReadLeadingNumber(timePenalty) +
           ReadLeadingNumber(teamPenalty);
}

double ComputeRoutineTotal(double panel1, double panel2, double penaltySum)
{
    return panel1 + panel2 - penaltySum;
}

double ComputeRoutineResult(double technical, double artistic, double techPenalties,
                            double timePenalties, double teamPenalties, double teamBonus)
{
    if (technical == 0.0 && artistic == 0.0)
        return 0.0;
    return technical + artistic - (techPenalties + timePenalties + teamPenalties) + teamBonus;
}

double ComputeRoutineResult(const tagDRAWREC& row)
{
    return ComputeRoutineResult(row.technical, row.artistic, row.techPenalties, row.timePenalties,
                                row.teamPenalties, row.teamBonus);
}

double RoutineBase(const tagDRAWREC& row)
{
    return (row.technical + row.artistic) -
           (row.timePenalties + row.techPenalties + row.teamPenalties);
}

double ReportRoutineScore(const tagDRAWREC& row)
{
    return (row.artistic + row.technical + row.teamBonus) -
           (row.timePenalties + row.techPenalties + row.teamPenalties);
}

std::string CheckScoresComplete(const PanelMarks& panel1, const PanelMarks& panel2, int judges,
                                std::string_view panel1Text, std::string_view panel2Text)
{
    if (judges >= 3 && judges <= kMaxJudges) {
        for (int k = 0; k < judges; ++k) {
            if (!(panel1[k] > 0.0) || !(panel2[k] > 0.0))
                return "All judges scores must be entered!";
        }
    }
    if (panel1Text.empty())
        return "Invalid Technical Total!";
    if (panel2Text.empty())
        return "Invalid Artistic Total!";
    return {};
}

} // namespace scoring
