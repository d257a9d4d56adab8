#pragma once
// The cells the marks-and-corrections pages share: a judge's mark with the dropped ones marked,
// a penalty, and what a correction changed.

#include "audit/AuditRecord.h"
#include "i18n/Words.h"

#include <string>
#include <vector>

struct tagDRAWREC;

namespace reports {

// A mark as printed: "--" when not given, in parentheses when the trimmed mean dropped it.
std::string markCellText(double mark, bool dropped);
// A penalty as "%.1f".
std::string penaltyCellText(double penalty);
// What a correction changed, with the panel named as the routine names it: "Execution, judge
// 4", "Technical Merit score", "Time penalty". The panel's words in `words`'s language; what
// the change record names otherwise stays as it wrote it.
std::string correctedWhat(const audit::AuditRecord& r, int routine,
                          const i18n::Words& words = i18n::Words());
// "Correction, <time>": the caption of a correction's line.
inline constexpr const char* kCorrectionAt = AQ_TRANSLATE_NOOP("reports", "Correction, %1");
// A correction as the pages print it, in `words`'s language: "Execution, judge 4: 7.5 → 8.0
// (desk; reason: typo)"; an empty value reads "none". `what` comes from correctedWhat.
std::string correctionText(const std::string& what, const std::string& oldValue,
                           const std::string& newValue, const std::string& source,
                           const std::string& reason, const i18n::Words& words);
// The corrections among `records` (one event and routine, in the order written) of each of
// `rows`, those made under names the entry had before a rename included.
std::vector<std::vector<const audit::AuditRecord*>>
correctionsOfRows(const std::vector<tagDRAWREC>& rows,
                  const std::vector<audit::AuditRecord>& records);

} // namespace reports
