#pragma once
// The meet's days in a report language's own order and month names ("14 décembre 2026",
// "14 декабря 2026 г.", "2026年12月14日"), from the language's long date form without its
// weekday. English keeps meetDaysText's words ("13–15 June 2026").

#include <string>

namespace reports {

// The meet's days for the heading in the language `code` (Languages.h): one day, or the first
// and the last joined by " – ". Days not written "YYYY-MM-DD" are shown as they are.
std::string meetDaysIn(const std::string& code, const std::string& firstDay,
                       const std::string& lastDay);

} // namespace reports
