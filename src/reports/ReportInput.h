#pragma once
// What the report builders take: the event and the team names, as plain records. Builders know
// nothing of widgets, files or the database.

#include "data/Records.h"

#include <string>
#include <unordered_map>

namespace reports {

// AFFIL_LOC by AFFIL_ID.
using AffiliationNames = std::unordered_map<int, std::string>;

// The team name of an id; empty when the id names no affiliation.
const std::string& affiliationName(const AffiliationNames& names, int affilId);

// The event a report is built for: its title as the reports dialog shows it, and its setup.
struct ReportEvent
{
    std::string title;
    tagEventSetup setup;
};

} // namespace reports
