/*
 * Writes and reads stamped backup names and decides which copies to prune. Every field is
 * zero-padded, so stampKey text sorts by time, and the pruning compares those keys.
 * backupsToRemove groups parsed names by meet id and keeps, for each meet, the newest kKeepLatest
 * plus the newest copy of each hour. isLeftoverPiece recognises the names of interrupted copies by
 * their suffix.
 */
#include "safety/BackupPolicy.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace safety {

namespace {

// Only lowercase hex digits pass; the caller has already checked that the range lies inside the
// text.
bool isHex(const std::string& text, std::size_t at, std::size_t count)
{
    for (std::size_t i = at; i < at + count; ++i)
        if (!((text[i] >= '0' && text[i] <= '9') || (text[i] >= 'a' && text[i] <= 'f')))
            return false;
    return true;
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

std::string backupFileName(const BackupStamp& s)
{
    char name[96];
    // The "-" and meet id are written only when there is an id, giving the shorter name of copies
    // without identities.
    std::snprintf(name, sizeof name, "Sorv-%04d-%02d-%02d-%02d%02d%02d-%03d%s%s.db", s.year,
                  s.month, s.day, s.hour, s.minute, s.second, s.millisecond,
                  s.meetId.empty() ? "" : "-", s.meetId.c_str());
    return name;
}

std::string stampKey(const BackupStamp& s)
{
    char key[32];
    std::snprintf(key, sizeof key, "%04d-%02d-%02d-%02d%02d%02d-%03d", s.year, s.month, s.day,
                  s.hour, s.minute, s.second, s.millisecond);
    return key;
}

std::optional<BackupStamp> parseBackupFileName(const std::string& name)
{
    // "Sorv-YYYY-MM-DD-HHMMSS-mmm.db": 29 characters; with "-<32 hex>" before ".db": 62.
    const bool withId = name.size() == 62;
    // Length, prefix, suffix and the position of every dash are checked before any digit is read,
    // so num below reads only fixed offsets.
    if ((name.size() != 29 && !withId) || name.rfind("Sorv-", 0) != 0 ||
        name.compare(name.size() - 3, 3, ".db") != 0 || name[9] != '-' || name[12] != '-' ||
        name[15] != '-' || name[22] != '-' || (withId && (name[26] != '-' || !isHex(name, 27, 32))))
        return std::nullopt;
    // These are all the digit positions. In "Sorv-2026-03-01-141503-120.db", the year is at 5–8,
    // month 10–11, day 13–14, time 16–21 and milliseconds 23–25.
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
                       num(18, 2), num(20, 2), num(23, 3), withId ? name.substr(27, 32) : ""};
}

std::vector<std::string> backupsToRemove(const std::vector<std::string>& names,
                                         const std::optional<BackupStamp>& now,
                                         const std::string& keep)
{
    const std::string nowKey = now ? stampKey(*now) : std::string();
    // Each meet's copies by time, newest first.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> byMeet;
    for (const std::string& n : names) {
        const std::optional<BackupStamp> s = parseBackupFileName(n);
        if (!s)
            continue;
        const std::string key = stampKey(*s);
        // Plain string comparison works as time comparison because every key has the same fixed
        // width.
        if (now && key > nowKey)
            continue; // dated in the future: neither counted nor removed
        byMeet[s->meetId].emplace_back(key, n);
    }
    std::vector<std::string> remove;
    for (auto& [meet, copies] : byMeet) {
        // Descending order puts each meet's newest copy at index 0; equal keys fall back to
        // comparing names.
        std::sort(copies.begin(), copies.end(), std::greater<>());
        std::set<std::string> hoursKept;
        for (std::size_t i = 0; i < copies.size(); ++i) {
            // The first 13 characters are the date and hour. In this newest-first walk, the first
            // copy seen of each hour is that hour's newest.
            const std::string hour = copies[i].first.substr(0, 13); // "YYYY-MM-DD-HH"
            const bool newestOfItsHour = hoursKept.insert(hour).second;
            // A copy goes only when it is past the newest 20, is not its hour's newest, and is not
            // keep. With 25 copies in one hour, indices 20–24 go unless one of them is keep.
            if (i >= kKeepLatest && !newestOfItsHour && copies[i].second != keep)
                remove.push_back(copies[i].second);
        }
    }
    return remove;
}

bool isLeftoverPiece(const std::string& name)
{
    // Any of three piece suffixes counts, alone or followed by an engine file suffix: "x.part",
    // "x.part-wal", "x.restoring-shm".
    for (const char* piece : {".part", ".partial", ".restoring"})
        for (const char* engine : {"", "-journal", "-wal", "-shm"})
            if (endsWith(name, std::string(piece) + engine))
                return true;
    return false;
}

} // namespace safety
