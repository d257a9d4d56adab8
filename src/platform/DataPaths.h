#pragma once
// Where the station keeps its files.

#include <string>

namespace platform {

inline constexpr const char* kDatabaseFileName = "Sorv.db";
// The database password of the original file format; SQLite does not use it.
inline constexpr const char* kDatabasePassword = "kor.seawards";

// $AQUAVOX_DATA_DIR when set, else velmora/Aquavox in the user's data folder
// ($XDG_DATA_HOME, normally ~/.local/share, on Linux). Not created here.
std::string dataFolder();
std::string databasePath();

// Creates the folder and its parents; true when it exists afterwards.
bool makeFolder(const std::string& path);
// Creates the folder that holds `filePath`.
bool makeFolderFor(const std::string& filePath);
// The same for the meet's own folders: every folder it creates is the user's alone (0700);
// folders that exist already keep their mode.
bool makePrivateFolderFor(const std::string& filePath);

} // namespace platform
