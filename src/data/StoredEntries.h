#pragma once
// The stored rows of one routine as the change record is replayed over them, read row by row
// from the engine: only the entries are held, never a snapshot of every column beside them.

#include "audit/RecordReplay.h"

#include <vector>

class CVelADOConnection;

namespace data {

// The rows of one event and routine (DRAW_ORDERS.EVENT_TYPE) by DRAW_ORDER, each as
// storedEntry gives it. False, with no entries, when the table or any row cannot be read (every
// column a row holds must read, as readDrawRec reads it).
bool readStoredEntries(CVelADOConnection& c, int eventId, int routine,
                       std::vector<audit::StoredEntry>& entries);

} // namespace data
