#include "safety/BackupService.h"

#include "data/Columns.h"
#include "data/Schema.h"
#include "platform/DataPaths.h"
#include "platform/velado/BackupFile.h"
#include "platform/velado/CVelADOConnection.h"
#include "safety/BackupPolicy.h"

#include <QDateTime>
#include <QSettings>
#include <algorithm>
#include <filesystem>

namespace safety {

namespace fs = std::filesystem;

namespace {

const char* const kFolderKey = "backup/folder";

std::string stampedName(const char* prefix)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    const std::string name =
        backupFileName({d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()});
    return prefix ? std::string(prefix) + name.substr(4) : name; // "Sorv-..." or prefix + "-..."
}

} // namespace

BackupService::BackupService(std::string databasePath)
    : m_databasePath(std::move(databasePath)), m_folder(configuredFolder(m_databasePath))
{
    m_worker = std::thread([this] { run(); });
}

BackupService::~BackupService()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_worker.join();
}

std::string BackupService::defaultFolder(const std::string& databasePath)
{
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
        m_requested = true;
    }
    m_wake.notify_all();
}

void BackupService::waitIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wake.wait(lock, [this] { return !m_requested && !m_running; });
}

std::string BackupService::backupNow(std::string& error)
{
    const std::string dir = folder();
    // A folder the station makes is private; a chosen one (a USB stick) is used as it is.
    if (!platform::makePrivateFolderFor((fs::path(dir) / "x").string())) {
        error = "the backup folder " + dir + " cannot be made";
        return {};
    }
    const std::string path = (fs::path(dir) / stampedName(nullptr)).string();
    if (!velado::backupFile(m_databasePath, path, error)) {
        error = "the backup " + path + " cannot be written: " + error;
        return {};
    }
    // Prune, and clear what a killed copy left.
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string n = e.path().filename().string();
        names.push_back(n);
        // "<copy>.db.part" and its engine files, as a killed copy leaves them.
        if (n.find(".db.part") != std::string::npos)
            fs::remove(e.path(), ec);
    }
    for (const std::string& n : backupsToRemove(names))
        fs::remove(fs::path(dir) / n, ec);
    return path;
}

void BackupService::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_requested; });
        if (m_stop)
            return;
        m_requested = false;
        m_running = true;
        lock.unlock();
        std::string error;
        const bool ok = !backupNow(error).empty();
        m_window.post([this, ok, error] {
            if (!ok && !m_failing && m_noticeListener)
                m_noticeListener("A backup of the meet could not be taken (" + error +
                                 "). Scoring goes on; check the backup folder in File > Backup "
                                 "Settings...");
            m_failing = !ok;
            if (m_finishedListener)
                m_finishedListener(ok);
        });
        lock.lock();
        m_running = false;
        m_wake.notify_all();
    }
}

std::vector<BackupInfo> BackupService::list() const
{
    return listBackups(folder());
}

std::vector<BackupInfo> listBackups(const std::string& folder)
{
    std::vector<BackupInfo> out;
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
        CVelADOConnection c;
        if (c.ConnectMSAccess(info.path, 0, "")) {
            c.QueryInt("SELECT count(*) FROM EVENTS", info.events);
            c.QueryInt(std::string("SELECT count(*) FROM DRAW_ORDERS WHERE ") +
                           data::kJudgeColumns[0] + " >= 0",
                       info.scored);
        }
        out.push_back(std::move(info));
    }
    std::sort(out.begin(), out.end(),
              [](const BackupInfo& a, const BackupInfo& b) { return a.path > b.path; });
    return out;
}

std::string latestBackup(const std::string& databasePath)
{
    std::string newest;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(BackupService::configuredFolder(databasePath), ec))
        if (parseBackupFileName(e.path().filename().string()) && e.path().string() > newest)
            newest = e.path().string();
    return newest;
}

std::string checkMeetFileAt(const std::string& databasePath)
{
    std::error_code ec;
    if (!fs::is_regular_file(databasePath, ec))
        return "there is no meet file " + databasePath;
    std::string error;
    if (!velado::quickCheckFile(databasePath, error))
        return error;
    CVelADOConnection c;
    if (!c.ConnectMSAccess(databasePath, 0, "") || !data::checkMeetFile(c))
        return c.GetLastError();
    return {};
}

namespace {

// Puts a whole copy of `backup` in the place of the file at `databasePath`. The replaced file's
// write-ahead log belongs to it, never to the copy: it goes aside with it ("<aside>-wal").
bool replaceWholeFile(const std::string& backup, const std::string& databasePath,
                      const std::string& savedAside, std::string& error)
{
    const std::string part = databasePath + ".restoring";
    if (!velado::backupFile(backup, part, error)) {
        error = "the copy could not be put in place: " + error;
        return false;
    }
    std::error_code ec;
    if (fs::exists(databasePath + "-wal", ec))
        fs::rename(databasePath + "-wal", savedAside + "-wal", ec);
    if (!ec)
        fs::remove(databasePath + "-shm", ec); // an index of that log, rebuilt on open
    if (!ec)
        fs::rename(part, databasePath, ec);
    if (ec) {
        error = "the copy could not be put in place: " + ec.message();
        fs::remove(part, ec);
        return false;
    }
    return true;
}

} // namespace

bool restoreFromBackup(const std::string& backup, const std::string& databasePath,
                       const std::string& folder, std::string& savedAside, std::string& error)
{
    const std::string problem = checkMeetFileAt(backup);
    if (!problem.empty()) {
        error = "the copy " + backup + " is not sound: " + problem;
        return false;
    }
    if (!platform::makePrivateFolderFor((fs::path(folder) / "x").string())) {
        error = "the backup folder " + folder + " cannot be made";
        return false;
    }
    std::error_code ec;
    // A file whose first page is damaged is no database to the engine: it can neither be
    // copied by it nor written over page by page. It is not open anywhere during a restore, so
    // its bytes are saved aside as they are and the copy replaces the whole file.
    bool wholeFile = false;
    if (fs::exists(databasePath, ec)) {
        savedAside = (fs::path(folder) / stampedName("Sorv-before-restore")).string();
        if (!velado::backupFile(databasePath, savedAside, error)) {
            std::string unreadable;
            wholeFile = !velado::quickCheckFile(databasePath, unreadable) &&
                        fs::copy_file(databasePath, savedAside, ec) && !ec;
            if (!wholeFile) {
                error = "the current meet file could not be saved aside first: " + error;
                savedAside.clear();
                return false;
            }
        }
    }
    if (wholeFile)
        return replaceWholeFile(backup, databasePath, savedAside, error);
    if (!velado::restoreFile(backup, databasePath, error)) {
        error = "the copy could not be put in place: " + error;
        return false;
    }
    return true;
}

} // namespace safety
