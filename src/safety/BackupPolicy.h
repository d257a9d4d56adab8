#pragma once
// Which backup copies of the meet are kept: of each meet's copies, the newest kKeepLatest, plus
// the newest copy of each hour of the meet. Names carry the date and time and the meet's
// identity: "Sorv-2026-03-01-141503-120-<32 hex digits>.db" (copies taken before meets had
// identities: "Sorv-2026-03-01-141503-120.db"). Pure.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace safety {

inline constexpr std::size_t kKeepLatest = 20;

struct BackupStamp
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    std::string meetId; // empty in the names of copies older than identities
};

std::string backupFileName(const BackupStamp& stamp);
// The stamp of a name backupFileName wrote; empty for any other name.
std::optional<BackupStamp> parseBackupFileName(const std::string& name);
// The stamp as text that sorts by time: "2026-03-01-141503-120".
std::string stampKey(const BackupStamp& stamp);

// Of the backup file names given (any order; other names are ignored), those to remove. Each
// meet's copies are counted apart. With `now`, copies dated after it (a clock that was wrong)
// neither count among the newest nor are removed, so they never crowd out the present ones.
// `keep` (a name) is never removed: the newest copy known to be sound.
std::vector<std::string> backupsToRemove(const std::vector<std::string>& names,
                                         const std::optional<BackupStamp>& now = std::nullopt,
                                         const std::string& keep = std::string());

// Whether a file name is a piece a killed copy, restore or export left behind: "<x>.part",
// "<x>.part-journal" (and the engine's other files of a piece), "<x>.partial", "<x>.restoring".
bool isLeftoverPiece(const std::string& name);

} // namespace safety
