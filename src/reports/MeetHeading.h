#pragma once
// The meet's details as they head every page: its name, then its venue and days
// ("Aquatic Centre · 13–15 June 2026"). Pure.

#include "data/Records.h"

#include <functional>
#include <string>
#include <vector>

namespace reports {

// "13 June 2026", "13–15 June 2026", "30 June – 2 July 2026", "30 December 2026 – 2 January
// 2027" from days written "YYYY-MM-DD" (the last one empty for a meet of one day). A day that
// is not written so is shown as it is.
std::string meetDaysText(const std::string& firstDay, const std::string& lastDay);

// How the days are written: meetDaysText, or the same in a report language (ReportDates.h).
using MeetDaysWriter = std::function<std::string(const std::string&, const std::string&)>;

// The heading's lines: the name, then venue and days joined by " · "; a line with nothing to
// show is left out (no details: no lines).
std::vector<std::string> meetHeadingLines(const MeetDetails& details,
                                          const MeetDaysWriter& days = meetDaysText);

} // namespace reports
