#pragma once
// DRAW_ORDERS reads and removals. A read that fails part way returns the rows read before the
// failure (a list shown from it is short, never wrong); the connection keeps the reason.

#include "data/Records.h"

#include <vector>

class CVelADOConnection;
class CVelADORecordset;

namespace data {

// The rows of one event and routine, by DRAW_ORDER.
std::vector<tagDRAWREC> readDrawOrders(CVelADOConnection& c, int eventId, int routine);

// Reads every column of the recordset's current row into `rec`. 0 when a column cannot be read.
int readDrawRec(CVelADORecordset& rs, tagDRAWREC& rec);

// Removes every row of the event, both routines. Callers that remove the event too run both in
// one transaction.
int deleteEventDrawOrders(CVelADOConnection& c, int eventId);

} // namespace data
