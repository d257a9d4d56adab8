/*
 * Resolves the station's data folder and database path, and creates the folders that hold files;
 * the private variant sets owner-only permissions on each folder it makes.
 */
#include "platform/DataPaths.h"

#include <QStandardPaths>
#include <QtGlobal>
#include <filesystem>
#include <vector>

namespace platform {

std::string dataFolder()
{
    const QString dir = qEnvironmentVariable("AQUAVOX_DATA_DIR");
    // An environment variable that is set but empty falls through to the user's data location.
    if (!dir.isEmpty())
        return dir.toStdString();
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return (std::filesystem::path(base.toStdString()) / "velmora" / "Aquavox").string();
}

std::string databasePath()
{
    return (std::filesystem::path(dataFolder()) / kDatabaseFileName).string();
}

bool makeFolder(const std::string& path)
{
    if (path.empty())
        return false;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // Errors are ignored, and the result rests on whether the folder exists afterwards, so a
    // folder that already exists gives true.
    return std::filesystem::is_directory(path, ec);
}

bool makeFolderFor(const std::string& filePath)
{
    const std::filesystem::path parent = std::filesystem::path(filePath).parent_path();
    // A bare file name has no parent folder and needs none.
    return parent.empty() || makeFolder(parent.string());
}

bool makePrivateFolderFor(const std::string& filePath)
{
    namespace fs = std::filesystem;
    const fs::path parent = fs::path(filePath).parent_path();
    if (parent.empty())
        return true;
    std::error_code ec;
    // Outermost missing folder first, each made private before anything goes into it.
    std::vector<fs::path> missing;
    // Walks up the path collecting missing ancestors, stopping at the first one that exists or at
    // the root, where a path is its own parent.
    for (fs::path p = parent; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path())
            break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        fs::create_directory(*it, ec);
        fs::permissions(*it, fs::perms::owner_all, fs::perm_options::replace, ec);
    }
    return fs::is_directory(parent, ec);
}

} // namespace platform
