#pragma once
// One record of the meet's change record: a change of one scored value of one entry, with the
// hash that chains it to the record before it. Plain values only.

#include <string>
#include <vector>

namespace audit {

// The hash the first record of a meet chains to.
inline const std::string kFirstPrevHash(64, '0');

struct AuditRecord
{
    int recordId = 0;      // 1, 2, 3 ... in the order of writing
    std::string timeUtc;   // "YYYY-MM-DD HH:MM:SS"
    std::string timeLocal; // the station's local time of the same instant, same form
    int eventId = -1;
    int routine = 0; // DRAW_ORDERS.EVENT_TYPE: 0 technical, 1 free
    int drawOrder = 0;
    std::string firstName;
    std::string lastName;
    std::string what;     // "Mark", "Panel score", "Time penalty", "Accept" ...
    int panel = 0;        // 1 or 2 for a mark or a panel score; 0 otherwise
    int judge = 0;        // 1..9 for a mark; 0 otherwise
    std::string oldValue; // as shown; empty for no value
    std::string newValue;
    std::string source;   // "console of judge 3", "typed at the desk", "Edit Score" ...
    int correction = 0;   // 1 for a change made after Accept
    std::string reason;   // the operator's reason of a correction; may be empty
    std::string prevHash; // the hash of the record before it (kFirstPrevHash for the first)
    std::string hash;     // recordHash of this record
};

// What changed, as the history and the reports name it: "Mark, panel 1, judge 2",
// "Panel score 2", "Time penalty", "Accept" ...
std::string describeWhat(const AuditRecord& r);

// What a rename of an entry records: the names before it in the record's own fields, the old and
// the new names as namesText in its values.
inline constexpr const char* kRenamed = "Names";
std::string namesText(const std::string& firstName, const std::string& lastName);

// What the referee's confirmation of a routine's results and its withdrawal record. Such a
// record names the routine only (no entry, draw order 0); the referee's name is its value.
inline constexpr const char* kResultsConfirmed = "Results confirmed";
inline constexpr const char* kConfirmationWithdrawn = "Confirmation withdrawn";
bool isConfirmationRecord(const AuditRecord& r);

// An entry of one event and routine as it is named now.
struct EntryNames
{
    std::string firstName;
    std::string lastName;
};

// For each of `records` (one event and routine, in the order written) the index in `entries` of
// the entry it belongs to, or -1. A record belongs to the entry that carried its names when it
// was written: a rename hands the records before it, under the old names, to the entry that
// holds the new ones. `fold` gives the form in which names compare (none: byte for byte).
using NameFold = std::string (*)(const std::string&);
std::vector<int> recordOwners(const std::vector<AuditRecord>& records,
                              const std::vector<EntryNames>& entries, NameFold fold = nullptr);

// The text a record's hash is taken over: every field but `hash`, prevHash first, each as
// "<byte length>:<text>;" (numbers in decimal), so no two different records share a text.
std::string hashedText(const AuditRecord& r);
// SHA-256 of hashedText, 64 lower-case hex digits.
std::string recordHash(const AuditRecord& r);

} // namespace audit
