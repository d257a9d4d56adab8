#pragma once
// File > "Export Results...": one CSV per event for spreadsheets, its standings as the standings
// pages show them (by age group, ranked within it, the place over the whole event beside), with
// each routine's result. Cells go through the report CSV rules
// (a cell that would run as a formula is kept as text).

#include "data/Records.h"

#include "i18n/Words.h"

#include <string>
#include <vector>

class CVelADOConnection;
class QWidget;

namespace interchange {

// The event's overall standings by the rank page's rules (records in order, their ranks).
void eventStandings(CVelADOConnection& c, int eventId, const tagEventSetup& setup,
                    std::vector<tagRankRec>& records, std::vector<int>& ranks);

// The CSV text of one event's results: by age group, each ranked within itself.
std::string resultsCsv(CVelADOConnection& c, int eventId, const tagEventSetup& setup);

// Writes "<event> Results.csv" for every event into `folder`. Empty on success, else the reason
// in the words' language (files written before a failure stay).
std::string writeResultsCsvFiles(CVelADOConnection& c, const std::string& folder,
                                 std::vector<std::string>* written = nullptr,
                                 const i18n::Words& words = i18n::Words());

void exportResultsCommand(QWidget* parent, CVelADOConnection& connection);

} // namespace interchange
