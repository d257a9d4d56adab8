#pragma once
// Which backup copies of the meet are kept: the newest kKeepLatest, plus the newest copy of each
// hour of the meet. Names carry the date and time: "Sorv-2026-03-01-141503-120.db". Pure.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace safety {

inline constexpr std::size_t kKeepLatest = 20;

struct BackupStamp
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

std::string backupFileName(const BackupStamp& stamp);
// The stamp of a name backupFileName wrote; empty for any other name.
std::optional<BackupStamp> parseBackupFileName(const std::string& name);

// Of the backup file names given (any order; other names are ignored), those to remove.
std::vector<std::string> backupsToRemove(const std::vector<std::string>& names);

} // namespace safety
