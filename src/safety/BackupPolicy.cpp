#include "safety/BackupPolicy.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace safety {

std::string backupFileName(const BackupStamp& s)
{
    char name[64];
    std::snprintf(name, sizeof name, "Sorv-%04d-%02d-%02d-%02d%02d%02d-%03d.db", s.year, s.month,
                  s.day, s.hour, s.minute, s.second, s.millisecond);
    return name;
}

std::optional<BackupStamp> parseBackupFileName(const std::string& name)
{
    // "Sorv-YYYY-MM-DD-HHMMSS-mmm.db": 29 characters.
    if (name.size() != 29 || name.rfind("Sorv-", 0) != 0 || name.compare(26, 3, ".db") != 0 ||
        name[9] != '-' || name[12] != '-' || name[15] != '-' || name[22] != '-')
        return std::nullopt;
    for (std::size_t i : {5, 6, 7, 8, 10, 11, 13, 14, 16, 17, 18, 19, 20, 21, 23, 24, 25})
        if (name[i] < '0' || name[i] > '9')
            return std::nullopt;
    const auto num = [&](std::size_t at, std::size_t n) {
        int v = 0;
        for (std::size_t i = at; i < at + n; ++i)
            v = v * 10 + (name[i] - '0');
        return v;
    };
    return BackupStamp{num(5, 4),  num(10, 2), num(13, 2), num(16, 2),
                       num(18, 2), num(20, 2), num(23, 3)};
}

std::vector<std::string> backupsToRemove(const std::vector<std::string>& names)
{
    std::vector<std::string> ours;
    for (const std::string& n : names)
        if (parseBackupFileName(n))
            ours.push_back(n);
    // Names sort by time.
    std::sort(ours.begin(), ours.end(), std::greater<>());
    std::vector<std::string> remove;
    std::set<std::string> hoursKept;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        const std::string hour = ours[i].substr(5, 13); // "YYYY-MM-DD-HH"
        const bool newestOfItsHour = hoursKept.insert(hour).second;
        if (i >= kKeepLatest && !newestOfItsHour)
            remove.push_back(ours[i]);
    }
    return remove;
}

} // namespace safety
