#include "reports/MarkCells.h"

#include "audit/RecordValues.h"
#include "data/Records.h"
#include "scoring/Numbers.h"
#include "scoring/PanelCaptions.h"

namespace reports {

std::string markCellText(double mark, bool dropped)
{
    if (mark < 0.0)
        return "--";
    const std::string shown = scoring::formatFixed(mark, 0, 1);
    return dropped ? "(" + shown + ")" : shown;
}

std::string penaltyCellText(double penalty)
{
    return scoring::formatFixed(penalty, 0, 1);
}

std::string correctedWhat(const audit::AuditRecord& r, int routine)
{
    if (r.panel < 1 || r.panel > kMaxPanels)
        return audit::describeWhat(r);
    const std::string panel = scoring::panelCaption(routine, r.panel - 1);
    if (r.judge > 0)
        return panel + ", judge " + std::to_string(r.judge);
    return r.what == "Panel score" ? panel + " score" : audit::describeWhat(r);
}

} // namespace reports
