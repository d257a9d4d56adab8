#include "data/DataPaths.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace db {

namespace {
std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
} // namespace

std::string DataFolder()
{
    std::string dir = env("AQUAVOX_DATA_DIR");
    if (!dir.empty())
        return dir;
    std::string base = env("XDG_DATA_HOME");
    if (base.empty())
        base = env("HOME") + "/.local/share";
    return base + "/velmora/Aquavox";
}

std::string DatabasePath()
{
    return DataFolder() + "/" + kDatabaseFileName;
}

bool MakeFolder(const std::string& path)
{
    if (path.empty())
        return false;
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos == path.size() || path[pos] == '/') {
            const std::string part = path.substr(0, pos);
            if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
                return false;
        }
    }
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeFolderFor(const std::string& filePath)
{
    const size_t slash = filePath.find_last_of('/');
    return slash == std::string::npos || slash == 0 || MakeFolder(filePath.substr(0, slash));
}

} // namespace db
