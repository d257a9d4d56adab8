#pragma once
// The cells the marks-and-corrections pages share: a judge's mark with the dropped ones marked,
// a penalty, and what a correction changed.

#include "audit/AuditRecord.h"

#include <string>
#include <vector>

struct tagDRAWREC;

namespace reports {

// A mark as printed: "--" when not given, in parentheses when the trimmed mean dropped it.
std::string markCellText(double mark, bool dropped);
// A penalty as "%.1f".
std::string penaltyCellText(double penalty);
// What a correction changed, with the panel named as the routine names it: "Execution, judge
// 4", "Technical Merit score", "Time penalty".
std::string correctedWhat(const audit::AuditRecord& r, int routine);
// The corrections among `records` (one event and routine, in the order written) of each of
// `rows`, those made under names the entry had before a rename included.
std::vector<std::vector<const audit::AuditRecord*>>
correctionsOfRows(const std::vector<tagDRAWREC>& rows,
                  const std::vector<audit::AuditRecord>& records);

} // namespace reports
