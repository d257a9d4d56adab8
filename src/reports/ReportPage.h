#pragma once
// What a report builder takes and gives: records in, page body and CSV table out. Builders know
// nothing of widgets, files or the database.

#include "data/Records.h"

#include "reports/CsvText.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace reports {

// AFFIL_LOC by AFFIL_ID.
using AffiliationNames = std::unordered_map<int, std::string>;

// The team name of an id; empty when the id names no affiliation.
const std::string& AffiliationName(const AffiliationNames& names, int affilId);

// The event a report is built for: its title as the reports dialog shows it, and its setup.
struct ReportEvent
{
    std::string title;
    tagEventSetup setup;
};

struct ReportPage
{
    std::string title;       // the page's H1
    std::string body;        // the HTML between the frame's header and footer
    std::vector<CsvRow> csv; // the same table for the CSV file, heading row first
};

} // namespace reports
