#pragma once
// "Technical Results" and "Free Results": each competitor's judges' awards of both panels, the
// routine score R = TECHNICAL + ARTISTIC + TEAM_BONUS - penalties and R weighted by the routine's
// percentage, by draw (one table in swimming order) or by rank (a table per age group).

#include "reports/CGenericPrintOut.h"
#include "reports/ReportCatalogue.h"

namespace reports {

enum class RoutineOrder
{
    ByDraw,
    ByRank
};

// The catalogue entry of a routine (kTechRoutine or kFreeRoutine) and order.
ReportKind routineReportKind(int routine, RoutineOrder order);

class CSorvPOFreeResults : public CGenericPrintOut
{
public:
    // routine: kTechRoutine or kFreeRoutine. rows: the routine's rows as loaded (by draw: table
    // order; by rank: by AGE_GROUP). When the routine's percentage is not 0 they are first ordered
    // by R, highest first; by draw they are then ordered by DRAW_ORDER and numbered by position.
    // By rank, with a percentage of 0, the rows stay in load order and their scores print as
    // 0.000. Judge columns appear only for 3 to 9 judges.
    CSorvPOFreeResults(const ReportEvent& event, int routine, RoutineOrder order,
                       std::vector<tagDRAWREC> rows, const AffiliationNames& affiliations,
                       const i18n::Words& words = i18n::Words());
};

} // namespace reports
