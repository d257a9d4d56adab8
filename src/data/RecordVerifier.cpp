#include "data/RecordVerifier.h"

#include "audit/RecordReplay.h"
#include "data/DrawOrderTable.h"
#include "data/MeetTable.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/NameCase.h"

namespace data {

RecordVerifier::RecordVerifier() = default;
RecordVerifier::~RecordVerifier() = default;

ChainCheck RecordVerifier::check(CVelADOConnection& c)
{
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
    if (full || !m_replay || identity.meetId != m_meetId ||
        identity.exactFromRecord != m_exactFrom || !lastStillHolds(c))
        forget(identity.exactFromRecord);
    m_meetId = identity.meetId;

    ChainCheck check;
    std::string prev = m_hash;
    int lastId = m_lastId;
    int added = 0;
    check.readable = forEachAuditAfter(c, m_lastId, [&](const audit::AuditRecord& r) {
        if (!chainFollows(r, prev, check))
            return false;
        m_replay->apply(r);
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
        if (check.brokenAt != 0) {
            // The head as the file holds it, as the whole check reports it.
            int count = 0;
            std::vector<std::string> last;
            if (c.QueryInt("SELECT count(*) FROM AUDIT_LOG", count) &&
                c.QueryTexts("SELECT HASH FROM AUDIT_LOG ORDER BY RECORD_ID DESC LIMIT 1", last) &&
                !last.empty()) {
                check.records = count;
                check.headHash = last.front();
            }
        }
        return check;
    }
    m_lastId = lastId;
    m_records = check.records;
    m_hash = prev;
    std::vector<audit::RoutineRows> routines;
    if (!readAllRoutineRows(c, routines)) {
        check.readable = false;
        return check;
    }
    check.replayed = true;
    check.mismatches = m_replay->compare(routines);
    return check;
}

} // namespace data
