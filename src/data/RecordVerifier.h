#pragma once
// The change record verified once per meet file: the replay of the records checked so far is
// kept, so a later check hashes and replays only the records added since and compares the
// stored rows with it. A check of the whole record (checkRecord, `check --full`, the start-up
// check) also sees an older record changed in place; this one sees it only when the last record
// it verified changed, and then checks everything again. One check at a time: the window and
// the start-up check's thread share it; while the start-up check runs, a check asked for
// meanwhile takes the quick path (checkRecordSinceVerified) instead of waiting for it.

#include "data/AuditTable.h"
#include "data/VerifiedHeadTable.h"

#include <memory>
#include <mutex>
#include <string>

class CVelADOConnection;

namespace audit {
class RecordReplayer;
}

namespace data {

// The quick check of a file: when the file keeps a verified head (VerifiedHeadTable.h) whose
// record still holds its hash, only the records after it are read, each checked to follow the
// one before it, and the values they set are compared with the stored rows of the routines they
// touched. It trusts the records up to that head and the stored values no later record set: an
// older record or a stored value edited in place is seen by the whole check (checkRecord).
// Without such a head, the whole check. `verifiedFrom`, when given, says which record the check
// started after (0: it checked everything).
ChainCheck checkRecordSinceVerified(CVelADOConnection& c, int* verifiedFrom = nullptr);

// The head to store after `check` held (every record and every stored row); none otherwise.
std::optional<VerifiedHead> verifiedHeadOf(const ChainCheck& check);

class RecordVerifier
{
public:
    RecordVerifier();
    ~RecordVerifier();
    RecordVerifier(const RecordVerifier&) = delete;
    RecordVerifier& operator=(const RecordVerifier&) = delete;

    // The records added since the last check, then the stored rows of the routines they
    // touched, against the replay of every record (as checkRecord says, without `chainHashes`).
    // Every stored row when the replay is built afresh or the last check found a value the
    // record does not give: a stored value changed behind the station's back in a routine no
    // later record touched is left to the whole check.
    ChainCheck check(CVelADOConnection& c);
    // The same from the first record: what is remembered is dropped first.
    ChainCheck checkFull(CVelADOConnection& c);

    // Records verified so far (0 before the first check, and after a broken one).
    int verifiedRecords() const;

private:
    ChainCheck run(CVelADOConnection& c, bool full);
    void forget(int exactFromRecord);
    // Whether the last record verified is still there as it was (hash and fields).
    bool lastStillHolds(CVelADOConnection& c) const;

    mutable std::mutex m_mutex;
    std::unique_ptr<audit::RecordReplayer> m_replay; // the records up to m_lastId applied
    std::string m_meetId;
    int m_exactFrom = 1;
    int m_lastId = 0;
    int m_records = 0;
    std::string m_hash;        // record m_lastId's
    bool m_mismatched = false; // the last check found stored values the record does not give
};

} // namespace data
