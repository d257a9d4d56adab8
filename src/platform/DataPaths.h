#pragma once
// Where the station keeps its files.

#include <string>

namespace db {

inline constexpr const char* kDatabaseFileName = "Sorv.db";
// The database password of the original file format; SQLite does not use it.
inline constexpr const char* kDatabasePassword = "kor.seawards";

// $AQUAVOX_DATA_DIR when set, else $XDG_DATA_HOME/velmora/Aquavox (default
// ~/.local/share/velmora/Aquavox). Not created here.
std::string DataFolder();
std::string DatabasePath();

// Creates the folder and its parents; true when it exists afterwards.
bool MakeFolder(const std::string& path);
// Creates the folder that holds `filePath`.
bool MakeFolderFor(const std::string& filePath);

} // namespace db
