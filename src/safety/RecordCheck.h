#pragma once
// The start-up checks of the meet file: on a thread of its own, through a connection of its
// own, first the quick check of the change record from the head verified earlier (the records
// added since), then the file's every page (the engine's check, no text in a number column),
// then the whole record, its chain replayed over every stored row, so a big meet never holds
// the window. Each verdict comes back on the window's thread.

#include "data/AuditTable.h"
#include "data/VerifiedHeadTable.h"
#include "i18n/Words.h"
#include "platform/streams/ThreadInbox.h"

#include <functional>
#include <optional>
#include <string>
#include <thread>

class CVelADOConnection;

namespace data {
class RecordVerifier;
}

namespace safety {

struct RecordCheckResult
{
    bool holds = false; // the chain holds and gives every stored value
    // For the status line, in `words`'s language: "Change record: record verified, head ...".
    // Built from what the check found each time, so the line follows a change of language.
    std::string status(const i18n::Words& words = i18n::Words()) const;
    bool opened = true;     // false: the meet file could not be opened for the check
    std::string unchecked;  // why not, in the connection's words
    data::ChainCheck check; // what the check found (without the chain's every hash)
    std::string problem;    // when it does not hold: what the operator is told, in a sentence
    bool whole = true;      // the whole check; false for the quick one from the verified head
    // After a whole check that held: the head to keep in the meet file for the next quick check.
    std::optional<data::VerifiedHead> verified;
    bool refutesHead = false; // the whole check read the record and found it not holding
    // The file's every page checked and found wanting: why, in the words of a refused start
    // ("the meet file is damaged (...)"). The record is not checked then.
    std::string fileProblem;
};

// After a whole check: keeps its head in the meet file when it held, and forgets the head kept
// earlier when it found a fault, so that the quick check no longer trusts it.
void keepVerifiedHead(CVelADOConnection& c, const RecordCheckResult& whole);

class RecordCheck
{
public:
    // Starts the checks of the file at `databasePath`; `done` runs on the thread that made this
    // object after the quick check and again after the file's check when it fails, else after
    // the whole one, unless the object is gone first.
    // With a `verifier` (which must outlive this object) the whole check is done through it, so
    // later checks in the window start from the records it verified.
    RecordCheck(std::string databasePath, std::function<void(const RecordCheckResult&)> done,
                data::RecordVerifier* verifier = nullptr);
    ~RecordCheck();
    RecordCheck(const RecordCheck&) = delete;
    RecordCheck& operator=(const RecordCheck&) = delete;

    // The whole check itself, on the calling thread.
    static RecordCheckResult run(const std::string& databasePath,
                                 data::RecordVerifier* verifier = nullptr);
    // The quick check from the verified head, on the calling thread; none without a head.
    static std::optional<RecordCheckResult> runQuick(const std::string& databasePath);

private:
    streams::ThreadInbox m_window;
    std::thread m_worker;
};

} // namespace safety
