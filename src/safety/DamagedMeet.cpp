/*
 * Shows the operator what went wrong when the meet file is damaged, at start and mid-meet. At
 * start, a refused but undamaged file only gets its refusal shown. A damaged one gets the copies
 * in the configured backup folder for the meet id read from the file, and an offer to open the
 * restore dialog. Mid-meet, the message names the damage and then either the latest backup or the
 * folder that has none. Texts are translated under "safety::DamagedMeet", while paths and reasons
 * are put in as found.
 */
#include "safety/DamagedMeet.h"

#include "platform/prompts/Prompts.h"
#include "safety/BackupService.h"

#include <QCoreApplication>
#include <QString>

namespace safety {

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// The context must match the one given to QT_TRANSLATE_NOOP, or the marked strings would not find
// their translations.
QString words(const char* source)
{
    return QCoreApplication::translate("safety::DamagedMeet", source);
}

// Starts with a blank line because it is always appended after a refusal or damage sentence.
QString noBackupIn(const std::string& folder)
{
    return words(QT_TRANSLATE_NOOP("safety::DamagedMeet",
                                   "\n\nThere is no backup of the meet in %1."))
        .arg(qs(folder));
}

} // namespace

// Returns false on each path that put nothing in place: an undamaged refusal, no copies, or any
// answer but Yes. Otherwise the dialog's own answer is returned.
bool offerRestoreAtStart(QWidget* parent, const std::string& databasePath,
                         const std::string& refusal, bool damaged, const ReopenMeet& reopen)
{
    QString text = qs(refusal);
    if (!damaged) {
        Prompts::message(parent, text, Prompts::Critical);
        return false;
    }
    // A damaged file is not the end of the meet: a copy can take its place now.
    const std::string folder = BackupService::configuredFolder(databasePath);
    // The meet's own copies when the damaged file still says which meet it is.
    const std::vector<BackupInfo> copies = listBackups(folder, meetIdAt(databasePath));
    if (copies.empty()) {
        text += noBackupIn(folder);
        Prompts::message(parent, text, Prompts::Critical);
        return false;
    }
    // The command in brackets is typed as it stands, in any language.
    text += words(QT_TRANSLATE_NOOP("safety::DamagedMeet",
                                    "\n\nThe latest backup is %1. Choose a backup to put in place "
                                    "now? The damaged file is saved aside first. (Without the "
                                    "window: quit and run aquavox restore \"%1\")"))
                .arg(qs(copies.front().path));
    // Both "%1" in the offer above get copies.front().path, because QString::arg fills every
    // instance of the lowest marker. The first listed copy is the one named as the latest.
    if (Prompts::question(parent, text, Prompts::Yes) != Prompts::Yes)
        return false;
    return runRestoreDialog(parent, copies, databasePath, folder, reopen);
}

void sayMeetDamaged(QWidget* parent, const std::string& databasePath, const std::string& damage)
{
    QString text = words(QT_TRANSLATE_NOOP("safety::DamagedMeet",
                                           "The meet file %1 is damaged: %2. No more scores are "
                                           "stored in it."))
                       .arg(qs(databasePath), qs(damage));
    // An empty result is read as no backup, and the folder is named instead.
    const std::string latest = latestBackup(databasePath);
    if (latest.empty())
        text += noBackupIn(BackupService::configuredFolder(databasePath));
    else
        text += words(QT_TRANSLATE_NOOP("safety::DamagedMeet",
                                        "\n\nThe latest backup is %1. File > Restore from "
                                        "Backup... puts a backup in place; the damaged file is "
                                        "saved aside first."))
                    .arg(qs(latest));
    Prompts::message(parent, text, Prompts::Critical);
}

} // namespace safety
