#pragma once
// "Total Results": the overall standings of an event, a table per age group, each line with the
// weighted figures, technical and free parts and the total (with the technical row's team bonus).

#include "reports/CGenericPrintOut.h"

namespace reports {

class CSorvPOFinalResults : public CGenericPrintOut
{
public:
    // techRows and freeRows: the event's rows of each routine by AGE_GROUP. Competitors without a
    // technical row are absent; ranks are positions inside the age group.
    CSorvPOFinalResults(const ReportEvent& event, const std::vector<tagDRAWREC>& techRows,
                        const std::vector<tagDRAWREC>& freeRows,
                        const AffiliationNames& affiliations,
                        const i18n::Words& words = i18n::Words());
};

} // namespace reports
