#include "safety/DamagedMeet.h"

#include "platform/prompts/Prompts.h"
#include "safety/BackupService.h"

#include <QString>

namespace safety {

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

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
        text += QStringLiteral("\n\nThere is no backup of the meet in %1.").arg(qs(folder));
        Prompts::message(parent, text, Prompts::Critical);
        return false;
    }
    text += QStringLiteral("\n\nThe latest backup is %1. Choose a backup to put in place now? "
                           "The damaged file is saved aside first. (Without the window: quit "
                           "and run aquavox restore \"%1\")")
                .arg(qs(copies.front().path));
    if (Prompts::question(parent, text, Prompts::Yes) != Prompts::Yes)
        return false;
    return runRestoreDialog(parent, copies, databasePath, folder, reopen);
}

void sayMeetDamaged(QWidget* parent, const std::string& databasePath, const std::string& damage)
{
    QString text = QStringLiteral("The meet file %1 is damaged: %2. No more scores are stored "
                                  "in it.")
                       .arg(qs(databasePath), qs(damage));
    const std::string latest = latestBackup(databasePath);
    if (latest.empty())
        text += QStringLiteral("\n\nThere is no backup of the meet in %1.")
                    .arg(qs(BackupService::configuredFolder(databasePath)));
    else
        text += QStringLiteral("\n\nThe latest backup is %1. File > Restore from Backup... "
                               "puts a backup in place; the damaged file is saved aside first.")
                    .arg(qs(latest));
    Prompts::message(parent, text, Prompts::Critical);
}

} // namespace safety
