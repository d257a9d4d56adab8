#pragma once
// "Start List": the swimming order of each routine the event weighs.

#include "reports/ReportPage.h"

namespace reports {

// techRows and freeRows are the event's rows of each routine by DRAW_ORDER. A routine with a
// percentage of 0 gets no section; a section without rows shows its heading and column heads.
ReportPage BuildStartList(const ReportEvent& event, const std::vector<tagDRAWREC>& techRows,
                          const std::vector<tagDRAWREC>& freeRows,
                          const AffiliationNames& affiliations);

} // namespace reports
