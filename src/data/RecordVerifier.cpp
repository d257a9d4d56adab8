#include "data/RecordVerifier.h"

#include "audit/RecordReplay.h"
#include "data/DrawOrderTable.h"
#include "data/MeetTable.h"
#include "data/StoredEntries.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/NameCase.h"

#include <cstdlib>
#include <set>
#include <utility>

namespace data {

namespace {

// A broken chain is reported with the head as the file holds it, as the whole check does.
void headAsStored(CVelADOConnection& c, ChainCheck& check)
{
    int count = 0;
    std::vector<std::string> last;
    if (c.QueryInt("SELECT count(*) FROM AUDIT_LOG", count) &&
        c.QueryTexts("SELECT HASH FROM AUDIT_LOG ORDER BY RECORD_ID DESC LIMIT 1", last) &&
        !last.empty()) {
        check.records = count;
        check.headHash = last.front();
    }
}

} // namespace

namespace {

// The stored rows of the routines in `which`, each by DRAW_ORDER. False when a row cannot be read.
bool readRoutines(CVelADOConnection& c, const std::set<std::pair<int, int>>& which,
                  std::vector<audit::RoutineRows>& out)
{
    out.clear();
    for (const auto& [eventId, routine] : which) {
        audit::RoutineRows rows{eventId, routine, {}};
        if (!readStoredEntries(c, eventId, routine, rows.rows))
            return false;
        out.push_back(std::move(rows));
    }
    return true;
}

// Every event and routine that has stored rows, in order.
bool listRoutines(CVelADOConnection& c, std::set<std::pair<int, int>>& out)
{
    std::vector<std::string> pairs;
    if (!c.QueryTexts("SELECT DISTINCT EVENT_ID || ' ' || EVENT_TYPE FROM DRAW_ORDERS", pairs))
        return false;
    out.clear();
    for (const std::string& p : pairs) {
        const size_t space = p.find(' ');
        if (space == std::string::npos)
            return false;
        out.insert({std::atoi(p.c_str()), std::atoi(p.c_str() + space + 1)});
    }
    return true;
}

} // namespace

ChainCheck checkRecordSinceVerified(CVelADOConnection& c, int* verifiedFrom)
{
    if (verifiedFrom)
        *verifiedFrom = 0;
    const std::optional<VerifiedHead> head = readVerifiedHead(c);
    // Without a head the whole check, read in batches rather than held whole.
    const auto whole = [&c] { return RecordVerifier().checkFull(c); };
    if (!head)
        return whole();
    const MeetIdentity identity = readMeetIdentity(c);
    audit::RecordReplayer replay(identity.exactFromRecord, &velado::foldNameCase);
    std::set<std::pair<int, int>> touched;
    ChainCheck check;
    bool known = false;
    std::string prev = head->hash;
    int lastId = head->recordId;
    int added = 0;
    check.readable = forEachAuditAfter(c, head->recordId - 1, [&](const audit::AuditRecord& r) {
        if (!known) {
            // The head is trusted only while its record still holds its hash over its fields.
            known = r.recordId == head->recordId && r.hash == head->hash &&
                    audit::recordHash(r) == head->hash;
            return known;
        }
        if (!chainFollows(r, prev, check))
            return false;
        replay.apply(r);
        touched.insert({r.eventId, r.routine});
        prev = r.hash;
        lastId = r.recordId;
        ++added;
        return true;
    });
    if (!known)
        return whole();
    if (verifiedFrom)
        *verifiedFrom = head->recordId;
    check.records = head->records + added;
    check.headHash = prev;
    if (!check.readable)
        return check;
    if (check.brokenAt != 0) {
        headAsStored(c, check);
        return check;
    }
    check.headRecordId = lastId;
    // Only the routines the new records touched are read.
    std::vector<audit::RoutineRows> routines;
    if (!readRoutines(c, touched, routines)) {
        check.readable = false;
        return check;
    }
    check.replayed = true;
    check.mismatches = replay.compareRecorded(routines);
    return check;
}

std::optional<VerifiedHead> verifiedHeadOf(const ChainCheck& check)
{
    if (!check.readable || check.brokenAt != 0 || !check.replayed || !check.mismatches.empty() ||
        check.headRecordId <= 0)
        return std::nullopt;
    return VerifiedHead{check.headRecordId, check.records, check.headHash};
}

RecordVerifier::RecordVerifier() = default;
RecordVerifier::~RecordVerifier() = default;

ChainCheck RecordVerifier::check(CVelADOConnection& c)
{
    {
        std::unique_lock<std::mutex> busy(m_mutex, std::try_to_lock);
        if (!busy.owns_lock())
            return checkRecordSinceVerified(c); // the start-up's whole check is running
    }
    return run(c, false);
}

ChainCheck RecordVerifier::checkFull(CVelADOConnection& c)
{
    return run(c, true);
}

int RecordVerifier::verifiedRecords() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_replay ? m_records : 0;
}

void RecordVerifier::forget(int exactFromRecord)
{
    m_replay = std::make_unique<audit::RecordReplayer>(exactFromRecord, &velado::foldNameCase);
    m_exactFrom = exactFromRecord;
    m_lastId = 0;
    m_records = 0;
    m_hash = audit::kFirstPrevHash;
}

bool RecordVerifier::lastStillHolds(CVelADOConnection& c) const
{
    if (m_lastId == 0)
        return true;
    bool holds = false;
    forEachAuditAfter(c, m_lastId - 1, [&](const audit::AuditRecord& r) {
        holds = r.recordId == m_lastId && r.hash == m_hash && audit::recordHash(r) == m_hash;
        return false;
    });
    return holds;
}

ChainCheck RecordVerifier::run(CVelADOConnection& c, bool full)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const MeetIdentity identity = readMeetIdentity(c);
    // What was verified holds only for the same meet, compared the same way, ending in the same
    // record (a restored or replaced file may not).
    const bool afresh = full || !m_replay || identity.meetId != m_meetId ||
                        identity.exactFromRecord != m_exactFrom || !lastStillHolds(c);
    if (afresh)
        forget(identity.exactFromRecord);
    m_meetId = identity.meetId;

    ChainCheck check;
    std::string prev = m_hash;
    int lastId = m_lastId;
    int added = 0;
    std::set<std::pair<int, int>> touched;
    check.readable = forEachAuditAfter(c, m_lastId, [&](const audit::AuditRecord& r) {
        if (!chainFollows(r, prev, check))
            return false;
        m_replay->apply(r);
        touched.insert({r.eventId, r.routine});
        prev = r.hash;
        lastId = r.recordId;
        ++added;
        return true;
    });
    check.records = m_records + added;
    check.headHash = prev;
    if (!check.readable || check.brokenAt != 0) {
        // Records were applied that the next check must not build on.
        m_replay.reset();
        if (check.brokenAt != 0)
            headAsStored(c, check);
        return check;
    }
    m_lastId = lastId;
    m_records = check.records;
    m_hash = prev;
    check.headRecordId = m_lastId;
    // Every stored row when the replay was built afresh or the last check found values the
    // record does not give; else only the routines the records added since touched, each
    // compared whole with the replay of every record.
    std::set<std::pair<int, int>> which = touched;
    if ((afresh || m_mismatched) && !listRoutines(c, which)) {
        check.readable = false;
        return check;
    }
    // One routine's rows at a time: a big meet's rows are never all held at once.
    for (const std::pair<int, int>& routine : which) {
        std::vector<audit::RoutineRows> rows;
        if (!readRoutines(c, {routine}, rows)) {
            check.readable = false;
            check.mismatches.clear();
            return check;
        }
        for (audit::ReplayMismatch& m : m_replay->compare(rows))
            check.mismatches.push_back(std::move(m));
    }
    check.replayed = true;
    m_mismatched = !check.mismatches.empty();
    return check;
}

} // namespace data
