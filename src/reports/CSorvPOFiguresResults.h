#pragma once
// "Figures Results": every competitor's figures score, raw and weighted by FIGURESPct, in the
// swimming order of one routine. Not sorted by score.

#include "reports/CGenericPrintOut.h"

namespace reports {

// The question asked when both routines are weighed.
inline constexpr const char* kAskTechnicalDrawOrder =
    AQ_TRANSLATE_NOOP("reports::ReportRun", "Use Technical draw order?");

// Whose draw order the figures page follows: the operator's choice when both routines weigh
// (askTechnical is called only then), else the technical routine unless TECHPct is 0.
template <typename AskTechnical> int figuresRoutine(const tagEventSetup& setup, AskTechnical ask)
{
    if (setup.techPct > 0 && setup.freePct > 0)
        return ask() ? kTechRoutine : kFreeRoutine;
    return setup.techPct == 0 ? kFreeRoutine : kTechRoutine;
}

class CSorvPOFiguresResults : public CGenericPrintOut
{
public:
    // rows: the chosen routine's rows by DRAW_ORDER. A stored -1.0 (no figures score) prints as
    // -1.000 and is weighted as it stands, as the figures grid stores it.
    CSorvPOFiguresResults(const ReportEvent& event, const std::vector<tagDRAWREC>& rows,
                          const AffiliationNames& affiliations,
                          const i18n::Words& words = i18n::Words());
};

} // namespace reports
