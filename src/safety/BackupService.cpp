/*
 * Takes rolling backups of the meet file on a worker thread, and offers copy checks, listing and
 * restore. request() marks a copy pending and wakes the worker. run() waits out the pace's window
 * unless hurried or stopping, calls backupNow outside the lock and posts the outcome to the
 * window's listeners. backupNow checks each copy through velado::backupFile before it takes its
 * finished name, then prunes older copies. m_requested, m_running, m_hurry, m_stop and m_verified
 * are shared under m_mutex, with m_wake signalling changes.
 */
#include "safety/BackupService.h"

#include "data/AuditTable.h"
#include "data/Columns.h"
#include "data/MeetTable.h"
#include "data/Schema.h"
#include "platform/DataPaths.h"
#include "platform/ThreadName.h"
#include "platform/velado/BackupFile.h"
#include "platform/velado/CVelADOConnection.h"
#include "safety/BackupPolicy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSettings>
#include <algorithm>
#include <chrono>
#include <filesystem>

namespace safety {

namespace fs = std::filesystem;

namespace {

// QSettings key of the chosen folder; when it is missing or empty, the folder beside the meet file
// is used.
const char* const kFolderKey = "backup/folder";

// Local wall-clock time, so names and the future-dated checks follow the station's clock; the meet
// id is left empty.
BackupStamp nowStamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec(), {}};
}

// Replaces "Sorv", the first four characters, with the prefix. "Sorv-before-restore" gives a name
// 44 characters long, which parseBackupFileName rejects, so such files are never listed or pruned
// as backups.
std::string stampedName(const char* prefix)
{
    const std::string name = backupFileName(nowStamp());
    return prefix ? std::string(prefix) + name.substr(4) : name; // "Sorv-..." or prefix + "-..."
}

// Entries whose first mark is stored; -1 when the table cannot be read.
int scoredEntries(CVelADOConnection& c)
{
    // Stays -1 when the query fails, so callers can tell an unreadable table from zero scored
    // entries.
    int n = -1;
    if (!c.QueryInt(std::string("SELECT count(*) FROM DRAW_ORDERS WHERE ") +
                        data::kJudgeColumns[0] + " >= 0",
                    n))
        return -1;
    return n;
}

std::int64_t steadyMs()
{
    // A steady clock is unaffected by changes to the wall clock; it is used only for pacing.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

BackupService::BackupService(std::string databasePath, Clock clock, std::int64_t windowMs)
    : m_databasePath(std::move(databasePath)), m_folder(configuredFolder(m_databasePath)),
      m_clock(clock ? std::move(clock) : Clock(steadyMs)), m_pace(windowMs)
{
    // The constructor body runs after every member is initialised, so the worker never sees a
    // half-built service.
    m_worker = std::thread([this] {
        platform::nameThisThread("aquavox-backup");
        run();
    });
}

BackupService::~BackupService()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Setting stop under the lock before notifying means the worker cannot miss the wake-up
        // between its check and its wait.
        m_stop = true;
    }
    m_wake.notify_all();
    // run takes any copy still requested before returning, so destruction may wait for one whole
    // copy.
    m_worker.join();
}

std::string BackupService::defaultFolder(const std::string& databasePath)
{
    // "/meets/a.db" gives "/meets/backups".
    return (fs::path(databasePath).parent_path() / "backups").string();
}

std::string BackupService::configuredFolder(const std::string& databasePath)
{
    const QString folder = QSettings().value(QLatin1String(kFolderKey)).toString();
    return folder.isEmpty() ? defaultFolder(databasePath) : folder.toStdString();
}

void BackupService::saveConfiguredFolder(const std::string& folder)
{
    QSettings().setValue(QLatin1String(kFolderKey), QString::fromStdString(folder));
}

void BackupService::setFolder(std::string folder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_folder = std::move(folder);
}

std::string BackupService::folder() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_folder;
}

void BackupService::request()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The first request of a pending copy dates it; later ones join it.
        if (!m_requested)
            m_requestedAt = m_clock();
        m_requested = true;
    }
    m_wake.notify_all();
}

void BackupService::waitIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Hurry is set only when a copy is pending, and makes run skip its wait. This call returns
    // once nothing is pending and no copy runs.
    m_hurry = m_requested;
    m_wake.notify_all();
    m_wake.wait(lock, [this] { return !m_requested && !m_running; });
}

void BackupService::waitForPendingCopy()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The same wait without hurrying: it returns after the pending copy has been taken at its
    // paced time.
    m_wake.wait(lock, [this] { return !m_requested && !m_running; });
}

std::optional<std::int64_t> BackupService::pendingCopyDue() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_requested)
        return std::nullopt;
    // Asked at 3000 after a start at 1000, with the default window, this gives 9000.
    return m_pace.nextStart(m_requestedAt);
}

std::string BackupService::backupNow(std::string& error)
{
    const std::string dir = folder();
    // A folder the station makes is private; a chosen one (a USB stick) is used as it is.
    if (!platform::makePrivateFolderFor((fs::path(dir) / "x").string())) {
        error = "the backup folder " + dir + " cannot be made";
        return {};
    }
    // Pieces of an earlier copy that was stopped are cleared before a new one is written.
    removeLeftoverPieces(dir);
    // The stamp starts without a meet id; the check fills it in so the finished name carries the
    // copy's own identity.
    BackupStamp stamp = nowStamp();
    std::string path = (fs::path(dir) / backupFileName(stamp)).string();
    // The copy is checked before it takes a name among the finished ones: a damaged or emptied
    // meet file is never copied over the good copies, and the copy is named with its meet.
    const velado::CopyCheck sound = [&](const std::string& part, std::string& dest,
                                        std::string& why) {
        std::string meetId;
        VerifiedChain verified;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            verified = m_verified;
        }
        // With the same meet id, only the records after the saved head are verified.
        const std::string problem = checkCopyContents(part, &meetId, &verified);
        if (problem.empty()) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_verified = verified;
        }
        if (!problem.empty()) {
            why = "the meet file is not sound, so no copy of it was kept: " + problem;
            return false;
        }
        stamp.meetId = meetId;
        // dest is the finished name backupFile gives the checked copy, now with the meet id.
        dest = (fs::path(dir) / backupFileName(stamp)).string();
        return true;
    };
    if (!velado::backupFile(m_databasePath, path, error, sound)) {
        error = "the backup " + path + " cannot be written: " + error;
        return {};
    }
    // Rebuilt from the stamp, which the check filled in with the meet id.
    path = (fs::path(dir) / backupFileName(stamp)).string();
    // Prune the meet's older copies; the new one, sound, always stays.
    std::vector<std::string> names;
    std::error_code ec;
    // With the error_code overload, an unreadable folder yields no names and nothing is pruned.
    for (const auto& e : fs::directory_iterator(dir, ec))
        names.push_back(e.path().filename().string());
    // The new copy is passed as keep, and the current stamp makes future-dated copies neither
    // count nor be removed.
    for (const std::string& n : backupsToRemove(names, nowStamp(), backupFileName(stamp)))
        fs::remove(fs::path(dir) / n, ec);
    return path;
}

void BackupService::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_requested; });
        // A copy still asked for is taken before stopping: the newest change is never left out.
        if (!m_requested)
            return;
        // Due from the first request's time: asked at 3000 after a start at 1000, the worker waits
        // 6000 ms.
        const std::int64_t due = m_pace.nextStart(m_requestedAt);
        const std::int64_t now = m_clock();
        // Stop or hurry skips the wait. wait_for may wake early on a new request or spuriously, so
        // the loop works the due time out again.
        if (!m_stop && !m_hurry && now < due) {
            m_wake.wait_for(lock, std::chrono::milliseconds(due - now));
            continue;
        }
        // Flags are cleared before unlocking, so a request made during the copy starts a new
        // pending copy dated then.
        m_requested = false;
        m_hurry = false;
        m_running = true;
        m_pace.copyStarted(now);
        // The mutex is not recursive, and backupNow locks it through folder() and the check, so it
        // must be released here. This also keeps request and the folder calls from blocking during
        // a copy.
        lock.unlock();
        std::string error;
        const bool ok = !backupNow(error).empty();
        // The outcome and reason go to the window by value. m_failing makes the notice appear once
        // per run of failures, while the finished listener hears every outcome.
        m_window.post([this, ok, error] {
            if (!ok && !m_failing && m_noticeListener)
                // Said in the window, in the language installed (the reason stays as found).
                m_noticeListener(QCoreApplication::translate(
                                     "safety::BackupService",
                                     "A backup of the meet could not be taken (%1). Scoring goes "
                                     "on; check the backup folder in File > Backup Settings...")
                                     .arg(QString::fromStdString(error))
                                     .toStdString());
            m_failing = !ok;
            if (m_finishedListener)
                m_finishedListener(ok);
        });
        lock.lock();
        // Clearing running and notifying lets waitIdle and waitForPendingCopy return.
        m_running = false;
        m_wake.notify_all();
    }
}

std::vector<BackupInfo> BackupService::list() const
{
    // Only copies of the live meet, or with no known identity, are listed.
    return listBackups(folder(), meetIdAt(m_databasePath));
}

std::vector<BackupInfo> listBackups(const std::string& folder, const std::string& meetId)
{
    std::vector<BackupInfo> out;
    // Taken once, so every copy is compared with the same instant.
    const std::string now = stampKey(nowStamp());
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string n = e.path().filename().string();
        const std::optional<BackupStamp> s = parseBackupFileName(n);
        if (!s)
            continue;
        BackupInfo info;
        info.path = e.path().string();
        char time[32];
        std::snprintf(time, sizeof time, "%04d-%02d-%02d %02d:%02d:%02d", s->year, s->month, s->day,
                      s->hour, s->minute, s->second);
        info.time = time;
        info.future = stampKey(*s) > now;
        info.meetId = s->meetId;
        CVelADOConnection c;
        // A copy that does not open keeps the meet id of its name and the counts BackupInfo starts
        // with.
        if (c.ConnectMSAccess(info.path, 0, "")) {
            c.QueryInt("SELECT count(*) FROM EVENTS", info.events);
            info.scored = scoredEntries(c);
            // The identity inside the copy, not the name's, says whose it is.
            info.meetId = data::readMeetIdentity(c).meetId;
        }
        // A copy is dropped only when both identities are known and differ.
        if (!meetId.empty() && !info.meetId.empty() && info.meetId != meetId)
            continue;
        out.push_back(std::move(info));
    }
    // Newest first; copies dated in the future (a wrong clock) after the present ones.
    std::sort(out.begin(), out.end(), [](const BackupInfo& a, const BackupInfo& b) {
        if (a.future != b.future)
            return !a.future;
        return fs::path(a.path).filename() > fs::path(b.path).filename();
    });
    return out;
}

std::string newestSoundCopy(const std::vector<BackupInfo>& copies)
{
    // Checked in the given order, so with listBackups' order this is the newest copy that passes
    // checkCopy. It is empty when none passes.
    for (const BackupInfo& b : copies)
        if (checkCopy(b.path).empty())
            return b.path;
    return {};
}

int scoredEntriesAt(const std::string& path)
{
    std::error_code ec;
    // A missing or empty file gives -1 without being opened.
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) == 0)
        return -1;
    CVelADOConnection c;
    return c.ConnectMSAccess(path, 0, "") ? scoredEntries(c) : -1;
}

std::string meetIdAt(const std::string& databasePath)
{
    std::error_code ec;
    // A missing or empty file gives no identity without a connection being made.
    if (!fs::is_regular_file(databasePath, ec) || fs::file_size(databasePath, ec) == 0)
        return {};
    CVelADOConnection c;
    if (!c.ConnectMSAccess(databasePath, 0, ""))
        return {};
    return data::readMeetIdentity(c).meetId;
}

std::string latestBackup(const std::string& databasePath)
{
    return newestSoundCopy(
        listBackups(BackupService::configuredFolder(databasePath), meetIdAt(databasePath)));
}

void removeLeftoverPieces(const std::string& folder)
{
    std::error_code ec;
    std::vector<fs::path> pieces;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (isLeftoverPiece(e.path().filename().string()) && e.is_regular_file(ec))
            pieces.push_back(e.path());
    for (const fs::path& p : pieces)
        fs::remove(p, ec);
}

std::string checkMeetFileAt(const std::string& databasePath)
{
    std::error_code ec;
    if (!fs::is_regular_file(databasePath, ec))
        return "there is no meet file " + databasePath;
    std::string error;
    // The engine's quick check runs before the file is opened for the meet check; either failure
    // returns its own text.
    if (!velado::quickCheckFile(databasePath, error))
        return error;
    CVelADOConnection c;
    if (!c.ConnectMSAccess(databasePath, 0, "") || !data::checkMeetFile(c))
        return c.GetLastError();
    return {};
}

std::string checkCopy(const std::string& path, std::string* meetId)
{
    // The name is checked before the contents, so a piece is refused even when its contents would
    // pass.
    if (isLeftoverPiece(fs::path(path).filename().string()))
        return "it is not a finished backup (a piece left by a copy that was stopped)";
    return checkCopyContents(path, meetId);
}

std::string checkCopyContents(const std::string& path, std::string* meetId, VerifiedChain* verified)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return "there is no file " + path;
    if (fs::file_size(path, ec) == 0)
        return "it is an empty file";
    // The meet-file check below runs the engine's quick check too.
    CVelADOConnection c;
    int version = 0;
    std::vector<std::string> tables;
    // A failure to open the file or to run either query returns the connection's error text.
    if (!c.ConnectMSAccess(path, 0, "") || !c.QueryInt("PRAGMA user_version", version) ||
        !c.QueryTexts("SELECT name FROM sqlite_master WHERE type = 'table' AND name IN "
                      "('EVENTS', 'DRAW_ORDERS')",
                      tables))
        return c.GetLastError();
    // Both EVENTS and DRAW_ORDERS must exist for the file to count as a meet.
    if (tables.size() != 2)
        return "it is not a meet database";
    // Newer schemas are refused. An older schema passes checkMeetFile but skips the chain check
    // and leaves meetId untouched.
    if (version > data::kSchemaVersion)
        return "it was written by a newer station (schema version " + std::to_string(version) +
               "; this station knows version " + std::to_string(data::kSchemaVersion) + ")";
    if (!data::checkMeetFile(c))
        return c.GetLastError();
    if (version == data::kSchemaVersion) {
        const std::string id = data::readMeetIdentity(c).meetId;
        // The check resumes from the verified head only for the same, known meet; otherwise the
        // whole chain is verified.
        const bool sameMeet = verified && !id.empty() && verified->meetId == id;
        const data::ChainCheck chain =
            sameMeet ? data::verifyAuditChainFrom(c, verified->recordId, verified->hash)
                     : data::verifyAuditChain(c);
        if (!chain.readable || chain.brokenAt != 0)
            return "its change record does not verify (" + data::chainVerdict(chain) + ")";
        // The new head is handed back so the next check can start from it.
        if (verified)
            *verified = {id, chain.headRecordId, chain.headHash};
        if (meetId)
            *meetId = id;
    }
    return {};
}

namespace {

// Puts a whole copy of `backup` in the place of the file at `databasePath`. The replaced file's
// write-ahead log belongs to it, never to the copy: it goes aside with it ("<aside>-wal").
bool replaceWholeFile(const std::string& backup, const std::string& databasePath,
                      const std::string& savedAside, std::string& error)
{
    // The copy is written under a ".restoring" name, which isLeftoverPiece recognises, so a
    // stopped restore leaves a piece that is removed later.
    const std::string part = databasePath + ".restoring";
    if (!velado::backupFile(backup, part, error)) {
        error = "the copy could not be put in place: " + error;
        return false;
    }
    std::error_code ec;
    // The live file's log is moved next to the saved-aside bytes. Each later step runs only if
    // every earlier one succeeded.
    if (fs::exists(databasePath + "-wal", ec))
        fs::rename(databasePath + "-wal", savedAside + "-wal", ec);
    if (!ec)
        fs::remove(databasePath + "-shm", ec); // an index of that log, rebuilt on open
    if (!ec)
        fs::rename(part, databasePath, ec);
    if (ec) {
        error = "the copy could not be put in place: " + ec.message();
        // The message is taken before ec is reused for removing the piece.
        fs::remove(part, ec);
        return false;
    }
    return true;
}

} // namespace

bool restoreFromBackup(const std::string& backup, const std::string& databasePath,
                       const std::string& folder, std::string& savedAside, std::string& error,
                       bool allowOtherMeet, bool* otherMeet)
{
    // Cleared first, so false afterwards means no mismatch was found.
    if (otherMeet)
        *otherMeet = false;
    std::string copyId;
    const std::string problem = checkCopy(backup, &copyId);
    if (!problem.empty()) {
        error = "the copy " + backup + " is not sound: " + problem;
        return false;
    }
    const std::string liveId = meetIdAt(databasePath);
    // The meets count as different only when both identities are known; allowOtherMeet lifts the
    // check.
    if (!allowOtherMeet && !copyId.empty() && !liveId.empty() && copyId != liveId) {
        if (otherMeet)
            *otherMeet = true;
        error = "the copy " + backup + " is of another meet (" + copyId + ", not " + liveId + ")";
        return false;
    }
    if (!platform::makePrivateFolderFor((fs::path(folder) / "x").string())) {
        error = "the backup folder " + folder + " cannot be made";
        return false;
    }
    removeLeftoverPieces(folder);
    // The meet file's folder is cleared too, since ".restoring" pieces are written beside the meet
    // file.
    removeLeftoverPieces(fs::path(databasePath).parent_path().string());
    std::error_code ec;
    // No meet file at all: the copy simply becomes it.
    if (!fs::exists(databasePath, ec)) {
        // With no meet file there is nothing to save aside, and savedAside is left as passed.
        if (!velado::backupFile(backup, databasePath, error)) {
            error = "the copy could not be put in place: " + error;
            return false;
        }
        return true;
    }
    // A file whose first page is damaged is no database to the engine: it can neither be
    // copied by it nor written over page by page. It is not open anywhere during a restore, so
    // its bytes are saved aside as they are and the copy replaces the whole file.
    bool wholeFile = false;
    // The saved-aside name does not parse as a backup, so pruning never removes it.
    savedAside = (fs::path(folder) / stampedName("Sorv-before-restore")).string();
    if (!velado::backupFile(databasePath, savedAside, error)) {
        std::string unreadable;
        // Only a file failing the quick check is copied byte for byte. A readable file the engine
        // could not copy stops the restore, with savedAside cleared.
        wholeFile = !velado::quickCheckFile(databasePath, unreadable) &&
                    fs::copy_file(databasePath, savedAside, ec) && !ec;
        if (!wholeFile) {
            error = "the current meet file could not be saved aside first: " + error;
            savedAside.clear();
            return false;
        }
    }
    if (wholeFile)
        return replaceWholeFile(backup, databasePath, savedAside, error);
    // A readable meet file is written over by the engine's restore, while its saved-aside copy
    // stays in the backup folder.
    if (!velado::restoreFile(backup, databasePath, error)) {
        error = "the copy could not be put in place: " + error;
        return false;
    }
    return true;
}

} // namespace safety
