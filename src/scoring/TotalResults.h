#pragma once
// The overall totals of the "Total Results" report.

#include "data/Records.h"

#include "scoring/AgeGroups.h"

#include <vector>

namespace scoring {

// One line of the report: a technical row with its weighted parts.
struct TotalResultLine
{
    tagDRAWREC row;
    double figures = 0.0;   // FIGURESPct / 100 x FIGURES (a missing score, -1, counts 0)
    double technical = 0.0; // TECHPct / 100 x the technical lookup
    double free = 0.0;      // FREEPct / 100 x the free lookup
    double total = 0.0;     // technical + figures + free: the order

    // The total the report prints: total + TEAM_BONUS of the technical row.
    double printedTotal() const { return total + row.teamBonus; }
};

// One line per technical row (competitors with only a free row are absent), ordered by total,
// highest first, with the exchange sort. Lookups take the FIRST row of the competitor (first name,
// last name, AFFIL_ID, exact) in each list and apply no not-yet-scored rule:
//   technical lookup = B - TEAM_BONUS of the first technical row (bonus subtracted),
//   free lookup      = B + TEAM_BONUS of the first free row (bonus added),
// 0 when the competitor has no such row. techRows are the event's EVENT_TYPE 0 rows in load order
// (by AGE_GROUP), freeRows its EVENT_TYPE 1 rows.
std::vector<TotalResultLine> computeTotalResults(const std::vector<tagDRAWREC>& techRows,
                                                 const std::vector<tagDRAWREC>& freeRows,
                                                 const tagEventSetup& event);

// The ordered lines by their row's AGE_GROUP.
std::vector<AgeGroup> groupByAgeGroup(const std::array<std::string, kAgeGroupCount>& names,
                                      const std::vector<TotalResultLine>& lines);

} // namespace scoring
