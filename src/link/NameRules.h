#pragma once
// How an entry's name and team appear on the consoles and the scoreboard, after the TIMER row's
// NAME_DISPLAY and TEAM_DISPLAY. Results are UTF-8 and uncut; the payloads convert and cut them.

#include "data/Records.h"

#include <string>
#include <vector>

namespace consolelink {

// NAME_DISPLAY 0 "First Last", 1 "Last, First", 2 "Last, F" (first character of the first
// name; nothing after the comma and space when it is empty), any other value "Last".
std::string entryName(const std::string& firstName, const std::string& lastName, int nameDisplay);

// TEAM_DISPLAY 0 the affiliation's full name (AFFIL_LOC), any other value its abbreviation;
// empty when `affiliation` is null (it could not be read).
std::string teamName(const tagAFFILREC* affiliation, int teamDisplay);

// The affiliation with `affilId` in `affiliations`, or null.
const tagAFFILREC* findAffiliation(const std::vector<tagAFFILREC>& affiliations, int affilId);

} // namespace consolelink
