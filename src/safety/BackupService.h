#pragma once
// Rolling backups of the meet: consistent copies taken with the engine's online backup into a
// backup folder (by default "backups" beside the meet file), on a worker thread of their own,
// each from one snapshot of the file, so a copy never delays the operator. Copies asked for in
// quick succession share one (BackupPace): the newest change is copied within the window plus
// one copy's time, and any copy still asked for is taken before the service stops. The newest
// copies and one per hour are kept (BackupPolicy). A copy that cannot be written is said once,
// and scoring goes on.

#include "platform/streams/ThreadInbox.h"
#include "safety/BackupPace.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace safety {

struct BackupInfo
{
    std::string path;
    std::string time;    // "2026-03-01 14:15:03"
    int events = -1;     // -1 when the copy cannot be read
    int scored = -1;     // rows with stored marks
    std::string meetId;  // the identity the copy holds; empty for a copy older than identities
    bool future = false; // dated after now (taken while the clock was wrong)
};

// How far a meet's change record was verified in a copy: its records up to `recordId` (0: none)
// end in `hash`. A later copy of the same meet needs its chain checked only from there.
struct VerifiedChain
{
    std::string meetId;
    int recordId = 0;
    std::string hash;
};

class BackupService
{
public:
    // A monotonic clock in ms; the default is the steady clock (tests move one of their own).
    using Clock = std::function<std::int64_t()>;

    explicit BackupService(std::string databasePath, Clock clock = {},
                           std::int64_t windowMs = kBackupWindowMs);
    ~BackupService();
    BackupService(const BackupService&) = delete;
    BackupService& operator=(const BackupService&) = delete;

    static std::string defaultFolder(const std::string& databasePath);
    // The folder in the settings store ("backup/folder"), else the default.
    static std::string configuredFolder(const std::string& databasePath);
    static void saveConfiguredFolder(const std::string& folder);

    void setFolder(std::string folder);
    std::string folder() const;
    const std::string& databasePath() const { return m_databasePath; }

    // Window's thread: a copy is taken on the worker, at once when none started within the
    // window, else at the window's end; requests made meanwhile share that one copy.
    void request();
    // Any thread: takes a copy here and now and prunes old ones; the new copy's path, or empty
    // with `error` set.
    std::string backupNow(std::string& error);
    // Blocks until no copy is running or asked for; a copy asked for is taken now, not at the
    // end of its window (before Back Up Now, a restore, or closing).
    void waitIdle();
    // Blocks until the copy asked for is taken at its time (never sooner) and no copy runs.
    void waitForPendingCopy();
    // When the copy asked for will start (the clock's ms); empty when none is waiting.
    std::optional<std::int64_t> pendingCopyDue() const;
    // The clock moved by other means than time passing (tests): the worker looks again.
    void clockMoved() { m_wake.notify_all(); }

    // Called on the window's thread: once when copies start failing (a sentence for the
    // operator; said again only after one succeeded), and after each background copy.
    void setNoticeListener(std::function<void(const std::string&)> listener)
    {
        m_noticeListener = std::move(listener);
    }
    void setFinishedListener(std::function<void(bool ok)> listener)
    {
        m_finishedListener = std::move(listener);
    }

    // The open meet's copies in the folder, newest first (see listBackups).
    std::vector<BackupInfo> list() const;

private:
    void run();

    const std::string m_databasePath;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_folder;
    const Clock m_clock;
    BackupPace m_pace;              // under m_mutex
    std::int64_t m_requestedAt = 0; // the clock when the pending copy was first asked for
    bool m_requested = false;
    bool m_hurry = false; // the pending copy is taken without waiting for its window
    bool m_running = false;
    bool m_stop = false;
    bool m_failing = false;   // window's thread only
    VerifiedChain m_verified; // the last sound copy's, under m_mutex
    std::function<void(const std::string&)> m_noticeListener;
    std::function<void(bool)> m_finishedListener;
    streams::ThreadInbox m_window; // results cross to the window's thread here
    std::thread m_worker;
};

// Why a copy cannot be restored, or "" when it is a sound copy of a meet: a piece a killed copy
// left ("not a finished backup"), not a database, a newer station's file, damage, a record that
// does not verify. `meetId` gets the copy's identity.
std::string checkCopy(const std::string& path, std::string* meetId = nullptr);
// The same without looking at the name (a copy being made, under its ".part" name). With
// `verified`, a copy of the same meet has its change record checked only from the record
// verified in an earlier copy (data::verifyAuditChainFrom), and `verified` moves to its head.
std::string checkCopyContents(const std::string& path, std::string* meetId = nullptr,
                              VerifiedChain* verified = nullptr);

// Restore: checks `backup` (checkCopy), refuses a copy of another meet than the one at
// `databasePath` unless `allowOtherMeet` (`otherMeet` then says why it was refused), saves the
// current meet file aside into `folder` as "Sorv-before-restore-....db" (nothing is deleted),
// then puts the copy's contents in place; a missing or empty meet file simply gets them. No
// connection may be open on the meet file. False with `error`.
bool restoreFromBackup(const std::string& backup, const std::string& databasePath,
                       const std::string& folder, std::string& savedAside, std::string& error,
                       bool allowOtherMeet = false, bool* otherMeet = nullptr);

// The copies in `folder`, newest first and those dated in the future after the rest; with a
// `meetId`, only that meet's copies (and copies older than identities, which cannot tell).
std::vector<BackupInfo> listBackups(const std::string& folder,
                                    const std::string& meetId = std::string());
// The first copy of `copies` (in their order) that checkCopy finds sound; empty when none is.
std::string newestSoundCopy(const std::vector<BackupInfo>& copies);

// Rows with stored marks in the meet file at `path`; -1 when there is no such file or it cannot
// be read (a damaged meet). Never creates the file.
int scoredEntriesAt(const std::string& path);

// The identity of the meet file at `databasePath`; empty when it has none or cannot be read.
std::string meetIdAt(const std::string& databasePath);

// The newest sound copy of the meet in its configured backup folder; empty when there is none.
std::string latestBackup(const std::string& databasePath);

// Removes the pieces killed copies, restores and exports left in `folder` (isLeftoverPiece).
void removeLeftoverPieces(const std::string& folder);

// The meet file's soundness, reading only: "" when sound, else the reason.
std::string checkMeetFileAt(const std::string& databasePath);

} // namespace safety
