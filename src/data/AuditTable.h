#pragma once
// AUDIT_LOG: the meet's record of every change of a scored value, one row per change, each
// hashed over its fields and the row before it (audit::recordHash). Rows are only ever
// appended, always inside the transaction of the change they describe, so no change lands
// without its record; triggers refuse any UPDATE or DELETE of the table.

#include "audit/AuditRecord.h"
#include "audit/RecordReplay.h"
#include "data/Records.h"
#include "i18n/Words.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

class CVelADOConnection;

namespace data {

inline constexpr const char* kAuditLog = "AUDIT_LOG";

// Creates the table, its index and its triggers (schema version 2).
int createAuditTable(CVelADOConnection& c);

// The source recorded for scored values that a file import writes.
inline constexpr const char* kImportSource = "import";

// One change of a scored value of an entry.
struct AuditChange
{
    std::string what;
    int panel = 0; // 1 or 2
    int judge = 0; // 1..9
    std::string oldValue;
    std::string newValue;
    std::string source;
};

// How a correction is recorded: where it came from and the operator's reason.
struct AuditSource
{
    std::string source;
    std::string reason;
};

// The values as they are recorded: as shown when that reads back as the same number, else
// exactly (audit::recordedText).
std::string auditMark(double mark);       // "8.5"; empty for no mark (negative)
std::string auditScore(double score);     // "40.000", "35.833333333333336"
std::string auditPenalty(double penalty); // "1.5"
std::string auditBonus(double bonus);     // "0.25"

// The changes between two states of one row: every mark, panel score, penalty, figures score
// and team bonus that differs, as `source` made it.
std::vector<AuditChange> rowChanges(const tagDRAWREC& before, const tagDRAWREC& after,
                                    const std::string& source);

// What a move or removal of an entry records ("Draw order", new value the place or "removed").
inline constexpr const char* kDrawOrderWhat = "Draw order";
inline constexpr const char* kRemovedValue = "removed";

// Whether a change alters the routine's results: a scored value, an entry's names, an entry
// removed. A move does not.
bool changesResults(const AuditChange& change);

// Appends one record per change for the entry `row` of the event and routine, chained to the
// last record of the file. Must run inside the caller's transaction (refused otherwise);
// `at` is the instant recorded (0: now). When a change alters the routine's results, the
// routine's confirmation is withdrawn with them (ConfirmationTable.h), with `reason`.
int appendAudit(CVelADOConnection& c, int eventId, int routine, const tagDRAWREC& row,
                const std::vector<AuditChange>& changes, int correction, const std::string& reason,
                std::time_t at = 0);

// The records of an event and routine in the order written; with `person` only that
// competitor's (names compared as names).
std::vector<audit::AuditRecord> readAudit(CVelADOConnection& c, int eventId, int routine);
std::vector<audit::AuditRecord> readAudit(CVelADOConnection& c, int eventId, int routine,
                                          const std::string& firstName,
                                          const std::string& lastName);

// The records of the entry now named `firstName` `lastName` in an event and routine, in the order
// written, those written under the names it had before a rename included (names compared as
// names).
std::vector<audit::AuditRecord> readEntryAudit(CVelADOConnection& c, int eventId, int routine,
                                               const std::string& firstName,
                                               const std::string& lastName);

// Every record of the meet in the order written; `complete` false when the table could not be
// read to its end.
std::vector<audit::AuditRecord> readAllAudit(CVelADOConnection& c, bool* complete = nullptr);

// The records after `afterRecordId` in the order written, handed to `each` one at a time and not
// held; `each` returns false to stop. False when the table could not be read to its end.
bool forEachAuditAfter(CVelADOConnection& c, int afterRecordId,
                       const std::function<bool(const audit::AuditRecord&)>& each);

// Adds records exactly as given, hashes included (a meet read back from its document keeps the
// record it had, checked or broken). Must run inside the caller's transaction.
int insertAuditRecords(CVelADOConnection& c, const std::vector<audit::AuditRecord>& records);

// Only the corrections (records made after Accept) of an event and routine, in the order written.
std::vector<audit::AuditRecord> readCorrections(CVelADOConnection& c, int eventId, int routine);

// The whole chain checked from the first record to the last.
struct ChainCheck
{
    bool readable = true; // false: the table could not be read (the connection says why)
    int records = 0;
    int brokenAt = 0;     // the first record that does not fit; 0 when the chain holds
    std::string problem;  // what is wrong with it
    std::string headHash; // the last record's hash (64 zeros for none)
    int headRecordId = 0; // the last record's id, when the chain holds (0 for none)
    std::vector<std::string> chainHashes;          // every record's hash, in order
    bool replayed = false;                         // the replay ran (the chain held)
    std::vector<audit::ReplayMismatch> mismatches; // stored values the record does not give
};
// Whether `r` follows the record whose hash is `prev` and holds its own hash; else `check` says
// where and why the chain breaks.
bool chainFollows(const audit::AuditRecord& r, const std::string& prev, ChainCheck& check);
ChainCheck verifyAuditChain(CVelADOConnection& c);
// The chain checked from record `fromRecordId` on, that record included, when it still holds
// `fromHash` as its hash and over its fields: a later copy of a file whose chain was verified up
// to there. Else (or for record 0) the whole chain, as verifyAuditChain.
ChainCheck verifyAuditChainFrom(CVelADOConnection& c, int fromRecordId,
                                const std::string& fromHash);
// The chain checked, then replayed over every stored row (audit::replayRecord): the record
// proves the stored scores only when both hold.
ChainCheck checkRecord(CVelADOConnection& c);
// Makes the record give every stored value: one record for each value the replay finds it does
// not give (a file from before the record covered every value, or a document read in from such
// a file), with the record's last value as the old one. Nothing when the chain is broken (that
// is for the operator to see). Must run inside the caller's transaction.
int recordUnrecordedValues(CVelADOConnection& c, const std::string& source);
// "record verified", "record broken at record N (...)" or "record does not match the stored
// scores (N values)" for the reports' footers and check, in the words' language (English by
// default, as the command line prints it; the fault found in a broken record stays English).
std::string chainVerdict(const ChainCheck& check, const i18n::Words& words = i18n::Words());

// The record's head, as printed on the pages so that it leaves the machine: the number of
// records and the first 16 hex digits of the last one's hash ("1234:0123456789abcdef"; a meet
// without records "0:0000000000000000"). Later heads of the same meet continue it: the same
// hash at that record.
inline constexpr size_t kHeadDigits = 16;
std::string headText(int records, const std::string& hash);
// The head of the file's record as it stands, without checking the chain (cheap: two reads).
// Empty when the table cannot be read.
std::string recordHeadText(CVelADOConnection& c);

// Whether the chain of `check` continues a head printed earlier: the file holds at least its
// number of records and the record at that number has a hash that starts with its digits.
struct HeadCheck
{
    bool understood = false; // the text is a head
    bool continues = false;
    std::string problem;
};
HeadCheck continuesHead(const ChainCheck& check, const std::string& head);

} // namespace data
