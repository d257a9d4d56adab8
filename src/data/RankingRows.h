#pragma once
// Fast reads of DRAW_ORDERS for the rankings and the total results: one compiled statement per
// read (values bound), stepped row by row, only the columns they weigh read and converted once,
// nothing buffered beside the rows returned. The rows and their order are those of the recordset
// reads in DrawOrderTable.h (same conditions and sort keys; rows of equal keys stay in the order
// the engine finds them, on which the rankings' ties depend). Marks and STATUS are not read and
// keep their defaults; a row counts as unreadable when a column read here is.

#include "data/DrawOrderTable.h"
#include "data/Records.h"

#include <optional>
#include <vector>

class CVelADOConnection;

namespace data {

// Every row of the event, both routines, by last name, first name and affiliation: the order the
// overall ranking pairs them in. False, with no rows, when the table or any row cannot be read.
bool readRankedRows(CVelADOConnection& c, int eventId, std::vector<RoutineDrawRec>& rows);

// The row at `drawOrder` of one event and routine; nullopt when there is none, there are
// several, or it cannot be read.
std::optional<tagDRAWREC> readRankedRow(CVelADOConnection& c, int eventId, int routine,
                                        int drawOrder);

// How readRankedRows orders two rows whose names are plain texts: by last name, then first name
// (A-Z folded, bytes compared), then AFFIL_ID; negative when (lastA, firstA, affilA) comes first,
// 0 when the keys are equal (the engine's own order decides then).
int compareRankingKeys(const std::string& lastA, const std::string& firstA, int affilA,
                       const std::string& lastB, const std::string& firstB, int affilB);

// The rows of one event and routine by AGE_GROUP (letter case ignored), as the total results
// load them. A row that cannot be read is left out; a read that fails part way keeps the rows
// read before.
std::vector<tagDRAWREC> readRowsByAgeGroup(CVelADOConnection& c, int eventId, int routine);

} // namespace data
