/*
 * Runs the checks made before the meet file is opened. tightenMeetFiles strips group and other
 * rights from the data folder (leaving owner rwx) and from the station's own files in it (leaving
 * owner rw), skips symlinks, and returns each changed path with its earlier mode.
 * tightenMeetFilesAtStart reports that list on standard error and in one message. When the meet
 * file is missing or a zero-length regular file, offerBackupForMissingMeet offers to restore the
 * newest sound copy from the configured backup folder before a new empty meet would start.
 */
#include "safety/MeetFileAtStart.h"

#include "platform/prompts/Prompts.h"
#include "safety/BackupService.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <iostream>

namespace safety {

namespace fs = std::filesystem;

namespace {

std::string modeText(fs::perms p)
{
    char text[8];
    // Keeps the twelve mode bits, set-id and sticky included, and prints them as four octal
    // digits. For example, owner read and write plus group read gives "0640".
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(p) & 07777u);
    return text;
}

// Takes group and other rights off `path` when it has any; the entry for the list, or "".
std::string tighten(const fs::path& path, fs::perms allowed)
{
    std::error_code ec;
    // symlink_status looks at a link itself, so a link is left as it is and its target is never
    // changed.
    const fs::file_status st = fs::symlink_status(path, ec);
    if (ec || fs::is_symlink(st))
        return {};
    const fs::perms mode = st.permissions();
    // Only the 0777 bits are tested. For example, 0644 with `allowed` 0600 leaves 0044 over, so
    // the mode becomes 0600 and the entry reads "<path> (was 0644)". A failed change gives an
    // empty entry.
    if ((mode & ~allowed & fs::perms::all) == fs::perms::none)
        return {};
    fs::permissions(path, mode & allowed, fs::perm_options::replace, ec);
    return ec ? std::string() : path.string() + " (was " + modeText(mode) + ")";
}

} // namespace

std::string tightenMeetFiles(const std::string& databasePath)
{
    // A bare file name has an empty parent, so nothing is tightened.
    const fs::path folder = fs::path(databasePath).parent_path();
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec))
        return {};
    std::string out;
    const auto add = [&out](const std::string& entry) {
        if (!entry.empty())
            out += (out.empty() ? "" : ", ") + entry;
    };
    // The folder is tightened first, so its entry leads the list.
    add(tighten(folder, fs::perms::owner_all));
    // The meet file and its engine files, the port settings and the frame logs: the station's
    // own files that hold the meet or its people, never another program's.
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        // Names are matched exactly, except "Frames-", which matches any name starting with it.
        const bool ours = name == "Sorv.db" || name == "Sorv.db-wal" || name == "Sorv.db-shm" ||
                          name.rfind("Frames-", 0) == 0 || name == "PortCfg.dat";
        // Only regular files are changed, so a directory with one of these names is passed over.
        if (ours && e.is_regular_file(ec))
            add(tighten(e.path(), fs::perms::owner_read | fs::perms::owner_write));
    }
    return out;
}

void tightenMeetFilesAtStart(QWidget* parent, const std::string& databasePath)
{
    const std::string tightened = tightenMeetFiles(databasePath);
    // Nothing tightened means nothing is said.
    if (tightened.empty())
        return;
    // The one marked text serves two uses: the untranslated source goes to standard error, and the
    // same source is the key for the window's translation.
    static const char* const kText = QT_TRANSLATE_NOOP(
        "safety::MeetFileAtStart", "The meet's files were readable by other users and are now the "
                                   "user's alone (folder 0700, files 0600): %1");
    // Standard error stays English for whatever reads it; the window speaks the language.
    std::cerr << "Aquavox: "
              << QString::fromLatin1(kText).arg(QString::fromStdString(tightened)).toStdString()
              << std::endl;
    Prompts::message(parent,
                     QCoreApplication::translate("safety::MeetFileAtStart", kText)
                         .arg(QString::fromStdString(tightened)),
                     Prompts::Information);
}

bool offerBackupForMissingMeet(QWidget* parent, const std::string& databasePath)
{
    std::error_code ec;
    // exists() with an error code returns false on an error, so an unreadable path counts as
    // missing.
    const bool missing = !fs::exists(databasePath, ec);
    // A regular file of nonzero size, or anything that is not a regular file, is left alone. A
    // size error does not read as zero, so that case is left alone too.
    if (!missing &&
        (!fs::is_regular_file(databasePath, ec) || fs::file_size(databasePath, ec) != 0))
        return false;
    const std::string folder = BackupService::configuredFolder(databasePath);
    // Called with the folder alone, without a meet id.
    const std::vector<BackupInfo> copies = listBackups(folder);
    if (copies.empty())
        return false;
    const std::string newest = newestSoundCopy(copies);
    // Copies but none sound: no question is asked, and a new meet starts.
    if (newest.empty())
        return false;
    const QString text =
        (missing ? QCoreApplication::translate(
                       "safety::MeetFileAtStart",
                       "The meet file %1 is missing, but the backup folder %2 holds copies of a "
                       "meet.\n\nPut the newest sound copy (%3) in place? Yes restores it; No "
                       "starts a new, empty meet.")
                 : QCoreApplication::translate(
                       "safety::MeetFileAtStart",
                       "The meet file %1 is empty, but the backup folder %2 holds copies of a "
                       "meet.\n\nPut the newest sound copy (%3) in place? Yes restores it; No "
                       "starts a new, empty meet."))
            .arg(QString::fromStdString(databasePath), QString::fromStdString(folder),
                 QString::fromStdString(newest));
    // Any answer but Yes returns false, and the caller goes on to a new, empty meet.
    if (Prompts::question(parent, text, Prompts::Yes) != Prompts::Yes)
        return false;
    std::string savedAside;
    std::string error;
    if (!restoreFromBackup(newest, databasePath, folder, savedAside, error, true)) {
        Prompts::message(parent,
                         QCoreApplication::translate("safety::MeetFileAtStart",
                                                     "The backup was not restored: %1")
                             .arg(QString::fromStdString(error)),
                         Prompts::Critical);
        // After a failed restore the reason is shown, and the start goes on as if no copy were
        // offered.
        return false;
    }
    return true;
}

} // namespace safety
