#pragma once
// Whether results are official, in the words every page, PDF and live page uses: "Unofficial"
// until the referee confirms the routine, "Official — confirmed by <name>, <time>" after. A page
// of several routines (the total results) is official only when each of them is confirmed.
// Pure.

#include "i18n/Words.h"

#include <string>
#include <vector>

namespace reports {

inline constexpr const char* kUnofficial = "Unofficial";

// One routine a page depends on, as confirmed (or not).
struct RoutineConfirmation
{
    std::string routine; // "Technical", "Free"
    bool confirmed = false;
    std::string referee;
    std::string timeLocal; // "YYYY-MM-DD HH:MM:SS"
};

// "2026-06-13 17:42" of "2026-06-13 17:42:09": the minute the referee signed.
std::string confirmationTime(const std::string& timeLocal);

// "Unofficial", or "Official — confirmed by Jane Roe, 2026-06-13 17:42"; with several routines,
// each confirmation named with its routine ("...; Jane Roe, 2026-06-14 11:02 (Free)"). No
// routines (a start list): empty. In `words`'s language (the names and times as they are).
std::string resultStatusText(const std::vector<RoutineConfirmation>& routines,
                             const i18n::Words& words = i18n::Words());
// The change record's verdict (data::chainVerdict) in `words`'s language where it is one of the
// plain verdicts; a verdict with details (where the record breaks) stays as written.
std::string verdictText(const std::string& verdict, const i18n::Words& words);
// Whether that text says official.
bool isOfficial(const std::vector<RoutineConfirmation>& routines);

} // namespace reports
