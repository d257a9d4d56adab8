/*
 * Fills the score area from an entry's stored row: both panel scores, a total derived from them,
 * and the three penalty boxes. All values go through the stored-value formatters.
 */
#include "app/StoredScores.h"

#include "app/ScoringView.h"
#include "scoring/MarkText.h"
#include "scoring/Numbers.h"
#include "scoring/RoutineScore.h"

#include <QString>

void showStoredScores(ScoringView& scoring, const tagDRAWREC& r)
{
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    scoring.showPanelScore(0, text(scoring::FormatStoredTotal(r.technical)), r.technical);
    scoring.showPanelScore(1, text(scoring::FormatStoredTotal(r.artistic)), r.artistic);
    // The total is not read from the row but derived: technical plus artistic minus what
    // rowPenalties gives for the row. For example, 80.5 + 81.25 - 1.0 gives 160.75.
    const double total = r.technical + r.artistic - scoring::rowPenalties(r);
    scoring.showTotal(text(scoring::FormatStoredTotal(total)), total);
    scoring.setPenaltyText(Penalty::Time, text(scoring::formatPenalty(r.timePenalties)));
    scoring.setPenaltyText(Penalty::Tech, text(scoring::formatPenalty(r.techPenalties)));
    scoring.setPenaltyText(Penalty::Team, text(scoring::formatPenalty(r.teamPenalties)));
}
