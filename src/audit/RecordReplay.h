#pragma once
// Replays the change record over the meet's rows: the last value the record gives each scored
// field of each entry must be the value its row holds, and a field the record never set must
// hold nothing (no mark, 0). Records follow an entry through its moves, renames and removal,
// so the entry a record belongs to is the one that carried its names and place at the time.
// Linear in the records and rows. Pure.

#include "audit/AuditRecord.h"
#include "audit/RecordValues.h"

#include <string>
#include <vector>

namespace audit {

// One stored row: its place, its names and its values in field order (RecordValues.h).
struct StoredEntry
{
    int drawOrder = 0;
    std::string firstName;
    std::string lastName;
    RowValues values{};
};

// The rows of one event and routine (DRAW_ORDERS.EVENT_TYPE) as stored.
struct RoutineRows
{
    int eventId = -1;
    int routine = 0;
    std::vector<StoredEntry> rows;
};

// One stored value that the record does not give.
struct ReplayMismatch
{
    int eventId = -1;
    int routine = 0;
    int drawOrder = 0;
    std::string firstName;
    std::string lastName;
    int fieldIndex = 0;          // audit::RecordValues' field
    std::string field;           // "Mark, panel 1, judge 3", "Panel score 2" ...
    std::string stored;          // the row's value as the pages print it
    std::string recorded;        // the record's last value ("" for none), as the pages print it
    int recordId = 0;            // the record that set it; 0 when none did
    std::string recordedExactly; // the record's own text of it ("" for none)
    double storedValue = 0.0;
};

// `records` in the order written; records from `exactFromRecord` on hold exact values, older
// ones are compared as printed. `fold` gives the form in which names compare.
std::vector<ReplayMismatch> replayRecord(const std::vector<AuditRecord>& records,
                                         const std::vector<RoutineRows>& routines,
                                         int exactFromRecord, NameFold fold);

} // namespace audit
