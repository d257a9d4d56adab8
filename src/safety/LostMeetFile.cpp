#include "safety/LostMeetFile.h"

#include "platform/DataPaths.h"
#include "platform/velado/CVelADOConnection.h"
#include "safety/BackupPolicy.h"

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
    const std::string stamp = now.toString(QStringLiteral("yyyy-MM-dd-HHmmss-zzz")).toStdString();
    const std::string aside = (fs::path(folder) / ("Sorv-found-" + stamp + ".db")).string();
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
    std::string text = "Scoring stopped: " + reason + ". ";
    if (!result.ok)
        return text + "The station could not put the meet back (" + result.error +
               "), so it stores nothing more. Do not close the station: it still holds every "
               "accepted score. Free the data folder and choose File > Back Up Now.";
    text += "The meet as this station held it, with every accepted score, is back at " +
            databasePath + ".";
    if (!result.stranger.empty())
        text += " The file that was found there is kept as " + result.stranger + ".";
    return text + " The last change was not stored: do it again (press Accept again, or repeat "
                  "the command).";
}

} // namespace safety
