#pragma once
// Replays the change record over the meet's rows: the last value the record gives each scored
// field of each entry must be the value its row holds, and a field the record never set must
// hold nothing (no mark, 0). Records follow an entry through its moves, renames and removal,
// so the entry a record belongs to is the one that carried its names and place at the time.
// Linear in the records and rows. Pure.

#include "audit/AuditRecord.h"
#include "audit/RecordValues.h"

#include <memory>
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

// The replay fed one record at a time in the order written (so a record of any length is
// replayed without holding it), then asked routine by routine: each stored row against the last
// value the record gave each of its fields. It keeps per entry the last value of each field,
// not the records. Records from `exactFromRecord` on hold exact values, older ones are compared
// as printed; `fold` gives the form in which names compare.
class RecordReplayer
{
public:
    RecordReplayer(int exactFromRecord, NameFold fold);
    ~RecordReplayer();
    RecordReplayer(const RecordReplayer&) = delete;
    RecordReplayer& operator=(const RecordReplayer&) = delete;

    void apply(const AuditRecord& r);
    // The stored values of the routines the record does not give. Leaves the replay as it was,
    // so records added later can be applied and the rows compared again.
    std::vector<ReplayMismatch> compare(const std::vector<RoutineRows>& routines);
    // Only the values the records applied set, each against its stored row: what records added
    // after a verified point say, when the replay holds only those records. A row the replay
    // never named, and a field it never set, are not compared.
    std::vector<ReplayMismatch> compareRecorded(const std::vector<RoutineRows>& routines);

    struct Value;
    struct Slot;
    class Replay;

private:
    std::vector<ReplayMismatch> compareRows(const std::vector<RoutineRows>& routines,
                                            bool recordedOnly);
    void compareRoutine(const RoutineRows& routine, bool recordedOnly,
                        std::vector<ReplayMismatch>& out);

    std::unique_ptr<Replay> m_replay;
    int m_exactFrom;
};

// `records` in the order written, replayed over `routines` (see RecordReplayer).
std::vector<ReplayMismatch> replayRecord(const std::vector<AuditRecord>& records,
                                         const std::vector<RoutineRows>& routines,
                                         int exactFromRecord, NameFold fold);

} // namespace audit
