#include "platform/DataPaths.h"

#include <QStandardPaths>
#include <QtGlobal>
#include <filesystem>

namespace platform {

std::string dataFolder()
{
    const QString dir = qEnvironmentVariable("AQUAVOX_DATA_DIR");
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
    return std::filesystem::is_directory(path, ec);
}

bool makeFolderFor(const std::string& filePath)
{
    const std::filesystem::path parent = std::filesystem::path(filePath).parent_path();
    return parent.empty() || makeFolder(parent.string());
}

} // namespace platform
