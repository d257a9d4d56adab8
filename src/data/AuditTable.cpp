/*
 * Keeps the change record in AUDIT_LOG as a hash chain, where each row stores the previous row's
 * hash and its own from audit::recordHash, and triggers refuse updates and deletes. appendAudit
 * extends the chain inside the caller's transaction and withdraws the confirmation when results
 * change. The read functions select records by routine, person or id. The verify functions walk
 * the chain in id order and report where it breaks, and checkRecord also replays it against the
 * stored routine rows. chainVerdict, headText and continuesHead turn a check into text and match a
 * printed head against a check's hashes.
 */
#include "data/AuditTable.h"

#include "audit/RecordValues.h"
#include "data/ConfirmationTable.h"
#include "data/DrawOrderTable.h"
#include "data/MeetTable.h"
#include "data/SqlFormat.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"
#include "platform/velado/NameCase.h"

#include <cstdio>
#include <cstdlib>

namespace data {

namespace {

// The statements of this table (texts in quotes take values, as in SqlTemplates.h).
constexpr const char* kCreate =
    "CREATE TABLE AUDIT_LOG (RECORD_ID INTEGER PRIMARY KEY, "
    "TIME_UTC TEXT NOT NULL DEFAULT '', TIME_LOCAL TEXT NOT NULL DEFAULT '', "
    "EVENT_ID INTEGER NOT NULL DEFAULT 0, ROUTINE INTEGER NOT NULL DEFAULT 0, "
    "DRAW_ORDER INTEGER NOT NULL DEFAULT 0, FNAME TEXT NOT NULL DEFAULT '' COLLATE NOCASE, "
    "LNAME TEXT NOT NULL DEFAULT '' COLLATE NOCASE, WHAT TEXT NOT NULL DEFAULT '', "
    "PANEL INTEGER NOT NULL DEFAULT 0, JUDGE INTEGER NOT NULL DEFAULT 0, "
    "OLD_VALUE TEXT NOT NULL DEFAULT '', NEW_VALUE TEXT NOT NULL DEFAULT '', "
    "SOURCE TEXT NOT NULL DEFAULT '', CORRECTION INTEGER NOT NULL DEFAULT 0, "
    "REASON TEXT NOT NULL DEFAULT '', PREV_HASH TEXT NOT NULL DEFAULT '', "
    "HASH TEXT NOT NULL DEFAULT '')";
// Serves kSelectRoutine and kSelectCorrections, which filter on EVENT_ID and ROUTINE and order by
// RECORD_ID.
constexpr const char* kCreateIndex =
    "CREATE INDEX AUDIT_LOG_ENTRY ON AUDIT_LOG (EVENT_ID, ROUTINE, RECORD_ID)";
// RAISE(ABORT) fails the statement, so any UPDATE or DELETE on the table is refused.
constexpr const char* kNoUpdate = "CREATE TRIGGER AUDIT_LOG_NO_UPDATE BEFORE UPDATE ON AUDIT_LOG "
                                  "BEGIN SELECT RAISE(ABORT, 'the change record only grows'); END";
constexpr const char* kNoDelete = "CREATE TRIGGER AUDIT_LOG_NO_DELETE BEFORE DELETE ON AUDIT_LOG "
                                  "BEGIN SELECT RAISE(ABORT, 'the change record only grows'); END";
// The chain's head: the last record's id and hash, as "<id> <hash>".
constexpr const char* kLast =
    "SELECT RECORD_ID || ' ' || HASH FROM AUDIT_LOG ORDER BY RECORD_ID DESC LIMIT 1";
// One record, every column bound: compiled once per connection and reused for each record.
constexpr const char* kInsert =
    "INSERT INTO AUDIT_LOG (RECORD_ID, TIME_UTC, TIME_LOCAL, EVENT_ID, ROUTINE, DRAW_ORDER, "
    "FNAME, LNAME, WHAT, PANEL, JUDGE, OLD_VALUE, NEW_VALUE, SOURCE, CORRECTION, REASON, "
    "PREV_HASH, HASH) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char* kSelectRoutine =
    "SELECT * FROM AUDIT_LOG WHERE EVENT_ID = %d AND ROUTINE = %d ORDER BY RECORD_ID";
constexpr const char* kSelectPerson =
    "SELECT * FROM AUDIT_LOG WHERE EVENT_ID = %d AND ROUTINE = %d AND FNAME = '%s' COLLATE "
    "NAMECASE AND LNAME = '%s' COLLATE NAMECASE ORDER BY RECORD_ID";
constexpr const char* kSelectAll = "SELECT * FROM AUDIT_LOG ORDER BY RECORD_ID";
// A batch of records after one: a recordset holds all its rows, so a long record is read in
// batches to keep only one in memory.
constexpr const char* kSelectAfter =
    "SELECT * FROM AUDIT_LOG WHERE RECORD_ID > ? ORDER BY RECORD_ID LIMIT 4096";
// Must equal the LIMIT in kSelectAfter: forEachAuditAfter takes a batch shorter than this as the
// last one.
constexpr int kBatch = 4096;
constexpr const char* kSelectCorrections = "SELECT * FROM AUDIT_LOG WHERE EVENT_ID = %d AND "
                                           "ROUTINE = %d AND CORRECTION = 1 ORDER BY RECORD_ID";

// The formatted text is 19 characters plus the terminator, well inside the 32-byte buffer.
std::string stamp(const std::tm& t)
{
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &t);
    return text;
}

// && stops at the first column that fails to read, and 1 comes back only when all 18 fields were
// read.
int readRecord(CVelADORecordset& rs, audit::AuditRecord& r)
{
    return rs.GetData("RECORD_ID", r.recordId) && rs.GetData("TIME_UTC", r.timeUtc) &&
           rs.GetData("TIME_LOCAL", r.timeLocal) && rs.GetData("EVENT_ID", r.eventId) &&
           rs.GetData("ROUTINE", r.routine) && rs.GetData("DRAW_ORDER", r.drawOrder) &&
           rs.GetData("FNAME", r.firstName) && rs.GetData("LNAME", r.lastName) &&
           rs.GetData("WHAT", r.what) && rs.GetData("PANEL", r.panel) &&
           rs.GetData("JUDGE", r.judge) && rs.GetData("OLD_VALUE", r.oldValue) &&
           rs.GetData("NEW_VALUE", r.newValue) && rs.GetData("SOURCE", r.source) &&
           rs.GetData("CORRECTION", r.correction) && rs.GetData("REASON", r.reason) &&
           rs.GetData("PREV_HASH", r.prevHash) && rs.GetData("HASH", r.hash);
}

// Reads until EOF or the first unreadable row. `complete` is false when the open failed or a row
// could not be read, and the rows read before that are still returned.
std::vector<audit::AuditRecord> readRecords(CVelADOConnection& c, const std::string& query,
                                            bool* complete = nullptr)
{
    std::vector<audit::AuditRecord> out;
    CVelADORecordset rs;
    bool ok = rs.Open(query, c.GetConnection());
    for (; ok && !rs.GetEOF(); rs.MoveNext()) {
        audit::AuditRecord r;
        if (!(ok = readRecord(rs, r)))
            break;
        out.push_back(std::move(r));
    }
    if (complete)
        *complete = ok;
    return out;
}

// Adds `r` as a new row, every column as given.
int writeRecord(CVelADOConnection& c, const audit::AuditRecord& r)
{
    // Values are bound in the order of kInsert's column list, so a change to one must be made in
    // the other.
    return c.ExecuteBound(kInsert,
                          {r.recordId, r.timeUtc, r.timeLocal, r.eventId, r.routine, r.drawOrder,
                           r.firstName, r.lastName, r.what, r.panel, r.judge, r.oldValue,
                           r.newValue, r.source, r.correction, r.reason, r.prevHash, r.hash});
}

// The id and hash of the last record; id 0 and kFirstPrevHash when there is none.
int readChainHead(CVelADOConnection& c, int& recordId, std::string& hash)
{
    std::vector<std::string> head;
    // A failed query returns 0 before the outputs are touched; an empty table leaves id 0 and
    // kFirstPrevHash.
    if (!c.QueryTexts(kLast, head))
        return 0;
    recordId = 0;
    hash = audit::kFirstPrevHash;
    if (head.empty())
        return 1;
    // The head text comes from kLast as "<id> <hash>"; e.g. "42 ab12" gives id 42 and hash "ab12".
    // A text without a space counts as unreadable.
    const size_t space = head.front().find(' ');
    if (space == std::string::npos) {
        c.setLastError("the last change record cannot be read");
        return 0;
    }
    // atoi stops at the space, reading only the id.
    recordId = std::atoi(head.front().c_str());
    hash = head.front().substr(space + 1);
    return 1;
}

void addIfChanged(std::vector<AuditChange>& out, const std::string& what, int panel, int judge,
                  const std::string& before, const std::string& after, const std::string& source)
{
    // Equal texts add nothing, so two identical rows give an empty list.
    if (before != after)
        out.push_back({what, panel, judge, before, after, source});
}

} // namespace

int createAuditTable(CVelADOConnection& c)
{
    // Stops at the first statement that fails; the statements before it are not undone here.
    return c.Execute(kCreate) && c.Execute(kCreateIndex) && c.Execute(kNoUpdate) &&
           c.Execute(kNoDelete);
}

std::string auditMark(double mark)
{
    return audit::recordedText(audit::ValueKind::Mark, mark);
}

std::string auditScore(double score)
{
    return audit::recordedText(audit::ValueKind::Score, score);
}

std::string auditPenalty(double penalty)
{
    return audit::recordedText(audit::ValueKind::Penalty, penalty);
}

std::string auditBonus(double bonus)
{
    return audit::recordedText(audit::ValueKind::Bonus, bonus);
}

// Compares the two rows through the same text forms the record stores, so values that format alike
// count as unchanged. Panels are numbered from 1 in the result.
std::vector<AuditChange> rowChanges(const tagDRAWREC& a, const tagDRAWREC& b,
                                    const std::string& source)
{
    std::vector<AuditChange> out;
    for (int panel = 0; panel < kMaxPanels; ++panel) {
        for (int j = 1; j <= kMaxJudges; ++j)
            addIfChanged(out, "Mark", panel + 1, j, auditMark(a.judge(panel, j)),
                         auditMark(b.judge(panel, j)), source);
        // Panel index 0 takes the technical score and every other index the artistic one; judge 0
        // marks a panel-level value.
        addIfChanged(out, "Panel score", panel + 1, 0, auditScore(panel ? a.artistic : a.technical),
                     auditScore(panel ? b.artistic : b.technical), source);
    }
    addIfChanged(out, "Technical penalty", 0, 0, auditPenalty(a.techPenalties),
                 auditPenalty(b.techPenalties), source);
    addIfChanged(out, "Time penalty", 0, 0, auditPenalty(a.timePenalties),
                 auditPenalty(b.timePenalties), source);
    addIfChanged(out, "Team penalty", 0, 0, auditPenalty(a.teamPenalties),
                 auditPenalty(b.teamPenalties), source);
    addIfChanged(out, "Figures score", 0, 0, auditScore(a.figures), auditScore(b.figures), source);
    addIfChanged(out, "Team bonus", 0, 0, auditBonus(a.teamBonus), auditBonus(b.teamBonus), source);
    return out;
}

// Builds a record with only what, panel and judge set, so fieldOf can say whether the change hits
// a scored field (index 0 or more); renames and draw-order removals count as well.
bool changesResults(const AuditChange& change)
{
    audit::AuditRecord r;
    r.what = change.what;
    r.panel = change.panel;
    r.judge = change.judge;
    return audit::fieldOf(r) >= 0 || change.what == audit::kRenamed ||
           (change.what == kDrawOrderWhat && change.newValue == kRemovedValue);
}

int appendAudit(CVelADOConnection& c, int eventId, int routine, const tagDRAWREC& row,
                const std::vector<AuditChange>& changes, int correction, const std::string& reason,
                std::time_t at)
{
    // Outside a transaction nothing is written and 0 is returned.
    if (c.TransDepth() == 0) {
        c.setLastError("a change record is written only with its change");
        return 0;
    }
    // No changes writes no records and withdraws no confirmation.
    if (changes.empty())
        return 1;
    audit::AuditRecord r;
    if (!readChainHead(c, r.recordId, r.prevHash))
        return 0;
    // at == 0 stamps the current time; any other value is used as given.
    const std::time_t when = at ? at : std::time(nullptr);
    std::tm utc{};
    std::tm local{};
    gmtime_r(&when, &utc);
    localtime_r(&when, &local);
    r.timeUtc = stamp(utc);
    r.timeLocal = stamp(local);
    r.eventId = eventId;
    r.routine = routine;
    r.drawOrder = row.drawOrder;
    r.firstName = row.firstName;
    r.lastName = row.lastName;
    r.correction = correction;
    r.reason = reason;
    // Each change becomes one record with the next id, hashed over its prevHash, and that hash
    // becomes the next record's prevHash. E.g. a head at id 10 and two changes write ids 11 and
    // 12, and 12's prevHash is 11's hash.
    for (const AuditChange& change : changes) {
        ++r.recordId;
        r.what = change.what;
        r.panel = change.panel;
        r.judge = change.judge;
        r.oldValue = change.oldValue;
        r.newValue = change.newValue;
        r.source = change.source;
        r.hash = audit::recordHash(r);
        if (!writeRecord(c, r))
            return 0;
        r.prevHash = r.hash;
    }
    // Results that changed are no longer the ones the referee confirmed.
    for (const AuditChange& change : changes)
        if (changesResults(change))
            return withdrawConfirmation(c, eventId, routine, change.source, reason);
    return 1;
}

std::vector<audit::AuditRecord> readAudit(CVelADOConnection& c, int eventId, int routine)
{
    return readRecords(c, formatSql(kSelectRoutine, {eventId, routine}));
}

std::vector<audit::AuditRecord> readAudit(CVelADOConnection& c, int eventId, int routine,
                                          const std::string& firstName, const std::string& lastName)
{
    return readRecords(c, formatSql(kSelectPerson, {eventId, routine, firstName, lastName}));
}

std::vector<audit::AuditRecord> readEntryAudit(CVelADOConnection& c, int eventId, int routine,
                                               const std::string& firstName,
                                               const std::string& lastName)
{
    // Reads the routine's whole record and keeps those records recordOwners gives owner 0, the
    // index of the single name passed.
    std::vector<audit::AuditRecord> records = readAudit(c, eventId, routine);
    const std::vector<int> owners =
        audit::recordOwners(records, {{firstName, lastName}}, &velado::foldNameCase);
    std::vector<audit::AuditRecord> out;
    for (size_t i = 0; i < records.size(); ++i)
        if (owners[i] == 0)
            out.push_back(std::move(records[i]));
    return out;
}

std::vector<audit::AuditRecord> readAllAudit(CVelADOConnection& c, bool* complete)
{
    return readRecords(c, kSelectAll, complete);
}

bool forEachAuditAfter(CVelADOConnection& c, int afterRecordId,
                       const std::function<bool(const audit::AuditRecord&)>& each)
{
    int after = afterRecordId;
    for (;;) {
        CVelADORecordset rs;
        if (!rs.Open(kSelectAfter, VelValues{static_cast<int64_t>(after)}, c.GetConnection()))
            return false;
        int read = 0;
        for (; !rs.GetEOF(); rs.MoveNext()) {
            audit::AuditRecord r;
            if (!readRecord(rs, r))
                return false;
            ++read;
            // The next batch starts after the last id read.
            after = r.recordId;
            // A false from `each` stops the walk and still counts as success.
            if (!each(r))
                return true;
        }
        // A full batch may be followed by more rows, so another query runs. With an exact multiple
        // of kBatch rows, one more empty query ends the walk.
        if (read < kBatch)
            return true;
    }
}

int insertAuditRecords(CVelADOConnection& c, const std::vector<audit::AuditRecord>& records)
{
    if (c.TransDepth() == 0) {
        c.setLastError("change records are added only inside a transaction");
        return 0;
    }
    // Records are written as given, ids and hashes included, without checking that they continue
    // the chain.
    for (const audit::AuditRecord& r : records) {
        if (!writeRecord(c, r))
            return 0;
    }
    return 1;
}

std::vector<audit::AuditRecord> readCorrections(CVelADOConnection& c, int eventId, int routine)
{
    return readRecords(c, formatSql(kSelectCorrections, {eventId, routine}));
}

bool chainFollows(const audit::AuditRecord& r, const std::string& prev, ChainCheck& check)
{
    // The link to the previous hash is tested before the record's own hash; the first failure sets
    // problem and brokenAt.
    if (r.prevHash != prev)
        check.problem = "it does not follow the record before it";
    else if (audit::recordHash(r) != r.hash)
        check.problem = "its fields do not match its hash";
    if (check.problem.empty())
        return true;
    check.brokenAt = r.recordId;
    return false;
}

ChainCheck verifyAuditChain(CVelADOConnection& c)
{
    ChainCheck check;
    std::string prev = audit::kFirstPrevHash;
    int lastId = 0;
    // Walks from id 0, counting every record read, the one that breaks the chain included.
    check.readable = forEachAuditAfter(c, 0, [&](const audit::AuditRecord& r) {
        ++check.records;
        if (!chainFollows(r, prev, check))
            return false;
        prev = r.hash;
        lastId = r.recordId;
        return true;
    });
    // Head fields are filled only for a whole, readable chain.
    if (check.readable && check.brokenAt == 0) {
        check.headHash = prev;
        check.headRecordId = lastId;
    }
    return check;
}

ChainCheck verifyAuditChainFrom(CVelADOConnection& c, int fromRecordId, const std::string& fromHash)
{
    if (fromRecordId <= 0)
        return verifyAuditChain(c);
    ChainCheck check;
    std::string prev = fromHash;
    bool known = false;
    int records = 0;
    // The first record read must be fromRecordId itself, its stored and recomputed hash both equal
    // to fromHash; only the records after it are checked. If it differs, or no record is at or
    // past that id, the whole chain is verified instead.
    check.readable = forEachAuditAfter(c, fromRecordId - 1, [&](const audit::AuditRecord& r) {
        if (!known) {
            known = r.recordId == fromRecordId && r.hash == fromHash &&
                    audit::recordHash(r) == fromHash;
            // records follows ids: it starts at fromRecordId and adds one per later record, so it
            // equals the last id only when ids have no gaps.
            records = r.recordId;
            return known;
        }
        if (!chainFollows(r, prev, check))
            return false;
        prev = r.hash;
        ++records;
        return true;
    });
    if (!known)
        return verifyAuditChain(c);
    check.records = records;
    check.headHash = prev;
    // headHash holds the last hash that followed, even when the chain breaks; headRecordId is set
    // only when the chain is whole.
    if (check.readable && check.brokenAt == 0)
        check.headRecordId = records;
    return check;
}

// Reads every record into memory and checks the chain. It collects all hashes for continuesHead
// and replays against the routine rows only when the chain is readable and unbroken.
ChainCheck checkRecord(CVelADOConnection& c)
{
    ChainCheck check;
    bool complete = false;
    const std::vector<audit::AuditRecord> records = readAllAudit(c, &complete);
    check.readable = complete;
    // The count covers every row read, rows past a break included.
    check.records = static_cast<int>(records.size());
    std::string prev = audit::kFirstPrevHash;
    for (const audit::AuditRecord& r : records) {
        if (!chainFollows(r, prev, check))
            break;
        prev = r.hash;
    }
    // headHash is the last row's stored hash, whether or not the chain holds.
    check.headHash = records.empty() ? audit::kFirstPrevHash : records.back().hash;
    check.chainHashes.reserve(records.size());
    for (const audit::AuditRecord& r : records)
        check.chainHashes.push_back(r.hash);
    if (!check.readable || check.brokenAt != 0)
        return check;
    check.headRecordId = records.empty() ? 0 : records.back().recordId;
    std::vector<audit::RoutineRows> routines;
    if (!readAllRoutineRows(c, routines)) {
        check.readable = false;
        return check;
    }
    check.replayed = true;
    check.mismatches = audit::replayRecord(records, routines, readMeetIdentity(c).exactFromRecord,
                                           &velado::foldNameCase);
    return check;
}

// For each value the replay found not covered, appends a record from the recorded value to the
// stored one. Each append goes through appendAudit, so an open transaction is needed, and the
// first failure returns 0.
int recordUnrecordedValues(CVelADOConnection& c, const std::string& source)
{
    const ChainCheck check = checkRecord(c);
    if (!check.readable)
        return 0;
    for (const audit::ReplayMismatch& m : check.mismatches) {
        const int f = m.fieldIndex;
        AuditChange change;
        change.source = source;
        change.oldValue = m.recordedExactly;
        if (f < audit::kMarkFields) {
            change.what = "Mark";
            // Mark fields run panel by panel, kMaxJudges to a panel: were kMaxJudges 7, field 9
            // would give panel 2, judge 3.
            change.panel = f / kMaxJudges + 1;
            change.judge = f % kMaxJudges + 1;
        } else if (f < audit::kTechPenaltyField) {
            change.what = "Panel score";
            // Panel scores follow the marks, one field per panel, numbered from 1.
            change.panel = f - audit::kPanelScoreField + 1;
        } else {
            change.what = audit::fieldName(f);
        }
        change.newValue = audit::recordedText(audit::kindOf(f), m.storedValue);
        tagDRAWREC row;
        row.drawOrder = m.drawOrder;
        row.firstName = m.firstName;
        row.lastName = m.lastName;
        // Correction 0: these records are not marked as corrections.
        if (!appendAudit(c, m.eventId, m.routine, row, {change}, 0,
                         "the value the meet held before its record covered it"))
            return 0;
    }
    return 1;
}

std::string chainVerdict(const ChainCheck& check, const i18n::Words& words)
{
    constexpr const char* kContext = "record";
    // The words' text with "%1" and "%2" put in, in one pass (a fault may hold a "%").
    const auto filled = [&](const char* source, const std::string& first,
                            const std::string& second = {}) {
        const std::string text = words.translate(kContext, source);
        std::string out;
        // E.g. a text "at record %1 (%2)" with 12 and "a %1 b" gives "at record 12 (a %1 b)", the
        // inserted text left as it is.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '%' && i + 1 < text.size() &&
                (text[i + 1] == '1' || text[i + 1] == '2')) {
                out += text[i + 1] == '1' ? first : second;
                ++i;
            } else {
                out += text[i];
            }
        }
        return out;
    };
    // Unreadable is reported before a break, and a break before mismatches.
    if (!check.readable)
        return words.translate(kContext, AQ_TRANSLATE_NOOP("record", "record unreadable"));
    if (check.brokenAt != 0)
        return filled(AQ_TRANSLATE_NOOP("record", "record broken at record %1 (%2)"),
                      std::to_string(check.brokenAt), check.problem);
    if (!check.mismatches.empty())
        return filled(
            check.mismatches.size() == 1
                ? AQ_TRANSLATE_NOOP("record", "record does not match the stored scores (%1 value)")
                : AQ_TRANSLATE_NOOP("record",
                                    "record does not match the stored scores (%1 values)"),
            std::to_string(check.mismatches.size()));
    return words.translate(kContext, AQ_TRANSLATE_NOOP("record", "record verified"));
}

std::string headText(int records, const std::string& hash)
{
    // E.g. 120 records give "120:" followed by the hash's first kHeadDigits characters; a shorter
    // hash is kept whole.
    return std::to_string(records) + ":" + hash.substr(0, kHeadDigits);
}

std::string recordHeadText(CVelADOConnection& c)
{
    int records = 0;
    std::string hash;
    // The hash comes from the highest id, and the count is the number of rows, which continuesHead
    // reads as a position in the chain.
    if (!readChainHead(c, records, hash))
        return {};
    int count = 0;
    // Either query failing gives an empty text.
    if (!c.QueryInt("SELECT count(*) FROM AUDIT_LOG", count))
        return {};
    return headText(count, hash);
}

// Parses "count:digits". The count must be at most 9 decimal digits, so stoul takes it, and the
// digits must be 1 to 64 hex characters. They are lowercased and must begin the count-th chain
// hash. E.g. "3:AB" continues a chain whose third hash starts with "ab"; a count of 0 is matched
// against kFirstPrevHash.
HeadCheck continuesHead(const ChainCheck& check, const std::string& head)
{
    HeadCheck out;
    const size_t colon = head.find(':');
    // With no colon, count is the whole text and digits is empty, which fails the hex test.
    const std::string count = head.substr(0, colon);
    const std::string digits = colon == std::string::npos ? std::string() : head.substr(colon + 1);
    const bool numeric = !count.empty() && count.size() <= 9 &&
                         count.find_first_not_of("0123456789") == std::string::npos;
    const bool hex = digits.size() >= 1 && digits.size() <= 64 &&
                     digits.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (!numeric || !hex) {
        out.problem = "\"" + head + "\" is not a head (records:hex digits, as the pages print it)";
        return out;
    }
    out.understood = true;
    const size_t n = static_cast<size_t>(std::stoul(count));
    std::string want = digits;
    for (char& ch : want)
        if (ch >= 'A' && ch <= 'F')
            ch = static_cast<char>(ch - 'A' + 'a');
    // A head counting more records than this check read cannot be continued.
    if (n > check.chainHashes.size()) {
        out.problem = "the file holds " + std::to_string(check.chainHashes.size()) +
                      " records, fewer than the " + std::to_string(n) + " of the head";
        return out;
    }
    const std::string& at = n == 0 ? audit::kFirstPrevHash : check.chainHashes[n - 1];
    if (at.compare(0, want.size(), want) != 0) {
        out.problem = "record " + std::to_string(n) + " has hash " + at.substr(0, kHeadDigits) +
                      ", not " + want;
        return out;
    }
    out.continues = true;
    return out;
}

} // namespace data
