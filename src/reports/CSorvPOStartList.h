#pragma once
// "Start List": the swimming order of each routine the event weighs.

#include "reports/CGenericPrintOut.h"

namespace reports {

class CSorvPOStartList : public CGenericPrintOut
{
public:
    // techRows and freeRows are the event's rows of each routine by DRAW_ORDER. A routine with a
    // percentage of 0 gets no section; a section without rows shows its heading and column heads.
    // In a team event each entry shows its team's members under its name.
    CSorvPOStartList(const ReportEvent& event, const std::vector<tagDRAWREC>& techRows,
                     const std::vector<tagDRAWREC>& freeRows, const AffiliationNames& affiliations,
                     const TeamMembers& members = TeamMembers(),
                     const i18n::Words& words = i18n::Words());

private:
    // `routine` is the CSV's (English) name of the routine, `heading` its table's heading.
    void appendDrawTable(const char* routine, const char* heading,
                         const std::vector<tagDRAWREC>& rows, const AffiliationNames& affiliations,
                         const TeamMembers& members, bool teamEvent, const i18n::Words& words);
};

} // namespace reports
