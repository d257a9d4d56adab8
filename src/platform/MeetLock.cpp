/*
 * Works out the lock file's path for a meet file from where the file really is, and takes a kernel
 * lock there through an InstanceLock. A refusal becomes a translated message for the operator.
 * Symbolic links are followed, so two paths to one meet share one lock.
 */
#include "platform/MeetLock.h"

#include "platform/DataPaths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <filesystem>

namespace platform {

namespace fs = std::filesystem;

std::string meetLockPath(const std::string& databasePath)
{
    std::error_code ec;
    fs::path path = fs::absolute(databasePath, ec);
    // Follow the links, a dangling one too (the meet file it names is made later).
    for (int hops = 0; hops < 40 && fs::is_symlink(path, ec); ++hops) {
        const fs::path target = fs::read_symlink(path, ec);
        if (ec)
            break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    // weakly_canonical accepts a folder that does not exist yet; on an error, the unresolved
    // parent is used instead.
    const fs::path folder = fs::weakly_canonical(path.parent_path(), ec);
    return ((ec ? path.parent_path() : folder) / path.filename()).string() + ".lock";
}

MeetLock::MeetLock(const std::string& databasePath)
    : m_databasePath(databasePath),
      m_lock(QString::fromStdString(fs::path(meetLockPath(databasePath)).parent_path().string()),
             QString::fromStdString(fs::path(meetLockPath(databasePath)).filename().string()))
{
}

QString MeetLock::acquire()
{
    const std::string lockPath = meetLockPath(m_databasePath);
    // The folder must exist before the lock file can be created in it.
    makePrivateFolderFor(lockPath);
    if (m_lock.acquire())
        return QString();
    const QString folder = QFileInfo(QString::fromStdString(m_databasePath)).absolutePath();
    if (!m_lock.failure().isEmpty())
        return QCoreApplication::translate("platform",
                                           "The meet's lock file %1 cannot be opened (%2), so "
                                           "the meet cannot be kept from a second station. "
                                           "Check the data folder's permissions.")
            .arg(QString::fromStdString(lockPath), m_lock.failure());
    return QCoreApplication::translate("platform",
                                       "The meet in %1 is already open in another Aquavox "
                                       "station.")
        .arg(folder);
}

} // namespace platform
