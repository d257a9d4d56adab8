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

std::vector<std::vector<const audit::AuditRecord*>>
correctionsOfRows(const std::vector<tagDRAWREC>& rows,
                  const std::vector<audit::AuditRecord>& records)
{
    std::vector<audit::EntryNames> names;
    names.reserve(rows.size());
    for (const tagDRAWREC& row : rows)
        names.push_back({row.firstName, row.lastName});
    const std::vector<int> owners = audit::recordOwners(records, names);
    std::vector<std::vector<const audit::AuditRecord*>> corrections(rows.size());
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].correction && owners[i] >= 0)
            corrections[static_cast<size_t>(owners[i])].push_back(&records[i]);
    return corrections;
}

} // namespace reports
