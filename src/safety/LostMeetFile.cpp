/*
 * Puts the meet still held by an open connection back at its path after the file there was deleted
 * or replaced, and words what the operator is told. putMeetBack copies the open database to
 * "<path>.putback.part", moves whatever sits at the path (main, -wal and -shm files) into the
 * given folder under a time-stamped name, closes the connection and renames the copy into place.
 * Each failing step stops there with its reason in PutBack::error. putBackMessage turns the reason
 * and that PutBack into one translated text, which on failure warns not to close the station.
 */
#include "safety/LostMeetFile.h"

#include "platform/DataPaths.h"
#include "platform/velado/CVelADOConnection.h"
#include "safety/BackupPolicy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <filesystem>

namespace safety {

namespace fs = std::filesystem;

PutBack putMeetBack(CVelADOConnection& c, const std::string& folder)
{
    PutBack result;
    const std::string path = c.path();
    const std::string copy = path + ".putback.part";
    std::error_code ec;
    // A part file left by an earlier attempt is removed first, and its error is ignored.
    fs::remove(copy, ec);
    // 1. The meet as this station holds it, page by page (row ids kept), from the open file.
    if (!c.CopyTo(copy)) {
        result.error = c.GetLastError();
        return result;
    }
    // 2. Whatever now sits at the path goes aside whole, with its engine files.
    if (!platform::makePrivateFolderFor((fs::path(folder) / "x").string())) {
        fs::remove(copy, ec);
        result.error = "the folder " + folder + " cannot be made";
        return result;
    }
    const QDateTime now = QDateTime::currentDateTime();
    // Stamped to the millisecond, so two put-backs in the same second still get different aside
    // names.
    const std::string stamp = now.toString(QStringLiteral("yyyy-MM-dd-HHmmss-zzz")).toStdString();
    const std::string aside = (fs::path(folder) / ("Sorv-found-" + stamp + ".db")).string();
    // Each file found keeps its suffix after the aside name, so the set stays together. Files that
    // do not exist are skipped.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string from = path + suffix;
        if (!fs::exists(from, ec))
            continue;
        fs::rename(from, aside + suffix, ec);
        if (ec) {
            fs::remove(copy, ec);
            result.error = "the file " + from + " could not be moved aside: " + ec.message();
            return result;
        }
        // Set only for the main file. When only -wal or -shm were found, `stranger` stays empty
        // and the message says nothing of a found file.
        if (*suffix == '\0')
            result.stranger = aside;
    }
    // 3. The lost file is let go; the copy takes its place.
    c.Close();
    fs::rename(copy, path, ec);
    if (ec) {
        result.error = "the copy " + copy + " could not be put in place: " + ec.message();
        return result;
    }
    result.ok = true;
    return result;
}

std::string putBackMessage(const std::string& reason, const PutBack& result,
                           const std::string& databasePath)
{
    // Said in a window, in the language installed; the reason and the paths stay as found.
    const auto words = [](const char* source) {
        return QCoreApplication::translate("safety::LostMeetFile", source);
    };
    const auto qs = [](const std::string& s) { return QString::fromStdString(s); };
    QString text =
        words(QT_TRANSLATE_NOOP("safety::LostMeetFile", "Scoring stopped: %1. ")).arg(qs(reason));
    // On failure the text gives the error instead of a path, and ends with what the operator must
    // do.
    if (!result.ok)
        return (text + words(QT_TRANSLATE_NOOP(
                                 "safety::LostMeetFile",
                                 "The station could not put the meet back (%1), so it stores "
                                 "nothing more. Do not close the station: it still holds every "
                                 "accepted score. Free the data folder and choose File > Back Up "
                                 "Now."))
                           .arg(qs(result.error)))
            .toStdString();
    text += words(QT_TRANSLATE_NOOP("safety::LostMeetFile",
                                    "The meet as this station held it, with every accepted "
                                    "score, is back at %1."))
                .arg(qs(databasePath));
    // The found-file sentence appears only when a main file was moved aside.
    if (!result.stranger.empty())
        text += words(QT_TRANSLATE_NOOP("safety::LostMeetFile",
                                        " The file that was found there is kept as %1."))
                    .arg(qs(result.stranger));
    text += words(QT_TRANSLATE_NOOP("safety::LostMeetFile",
                                    " The last change was not stored: do it again (press Accept "
                                    "again, or repeat the command)."));
    return text.toStdString();
}

} // namespace safety
