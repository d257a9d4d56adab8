#include "safety/RestoreDialog.h"

#include "platform/prompts/Prompts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace safety {

namespace {
QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// -2: no meet file (or an empty one); -1: a file that cannot be read.
QString scoredCount(int n)
{
    if (n == -2)
        return QStringLiteral("none (there is no meet file)");
    return n < 0 ? QStringLiteral("unknown (the file cannot be read)") : QString::number(n);
}

int scoredNow(const std::string& databasePath)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(databasePath, ec) ||
        std::filesystem::file_size(databasePath, ec) == 0)
        return -2;
    return scoredEntriesAt(databasePath);
}

// What the swap will change, said before it happens: the copy's time and how many entries were
// scored then and are scored now, so an older copy is not put in by mistake.
QString restoreQuestion(const BackupInfo& copy, int scoredNow)
{
    return QStringLiteral("Replace the meet with the backup of ") + qs(copy.time) +
           QStringLiteral("?\nEntries scored in the backup: ") + scoredCount(copy.scored) +
           QStringLiteral("\nEntries scored in the meet now: ") + scoredCount(scoredNow) +
           QStringLiteral("\nThe current meet file is saved aside first.");
}
} // namespace

bool runRestoreDialog(QWidget* parent, const std::vector<BackupInfo>& copies,
                      const std::string& databasePath, const std::string& folder,
                      const ReopenMeet& reopen)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("restoreDialog"));
    dialog.setWindowTitle(QStringLiteral("Restore from Backup"));
    auto* list = new QTreeWidget(&dialog);
    list->setObjectName(QStringLiteral("backupList"));
    list->setAccessibleName(QStringLiteral("Backups"));
    list->setRootIsDecorated(false);
    list->setHeaderLabels(
        {QStringLiteral("Time"), QStringLiteral("Events"), QStringLiteral("Entries scored")});
    for (const BackupInfo& b : copies) {
        auto* item = new QTreeWidgetItem(list);
        item->setText(0, qs(b.time));
        item->setText(1, b.events < 0 ? QStringLiteral("?") : QString::number(b.events));
        item->setText(2, b.scored < 0 ? QStringLiteral("?") : QString::number(b.scored));
        item->setData(0, Qt::UserRole, qs(b.path));
    }
    list->setCurrentItem(list->topLevelItem(0));
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* restore =
        buttons->addButton(QStringLiteral("Restore"), QDialogButtonBox::AcceptRole);
    restore->setObjectName(QStringLiteral("restoreButton"));
    restore->setAccessibleName(QStringLiteral("Restore"));
    buttons->addButton(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("The current meet file is saved aside first; "
                                                "nothing is deleted."),
                                 &dialog));
    layout->addWidget(list, 1);
    layout->addWidget(buttons);
    dialog.resize(480, 360);
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return false;
    const std::string chosen = list->currentItem()->data(0, Qt::UserRole).toString().toStdString();
    const auto copy = std::find_if(copies.begin(), copies.end(),
                                   [&](const BackupInfo& b) { return b.path == chosen; });
    if (copy == copies.end() ||
        Prompts::question(parent, restoreQuestion(*copy, scoredNow(databasePath)), Prompts::No) !=
            Prompts::Yes)
        return false;
    std::string savedAside;
    std::string error;
    bool otherMeet = false;
    bool ok = reopen([&] {
        return restoreFromBackup(chosen, databasePath, folder, savedAside, error, false,
                                 &otherMeet);
    });
    // Another meet's copy goes in only when the operator says so, knowing it.
    if (!ok && otherMeet &&
        Prompts::question(parent,
                          QStringLiteral("The backup ") + qs(chosen) +
                              QStringLiteral(" is a copy of another meet, not of the meet in ") +
                              qs(databasePath) +
                              QStringLiteral(". Put it in place all the same? The current meet "
                                             "file is saved aside first."),
                          Prompts::No) == Prompts::Yes) {
        error.clear();
        ok = reopen([&] {
            return restoreFromBackup(chosen, databasePath, folder, savedAside, error, true);
        });
    } else if (otherMeet) {
        return false;
    }
    if (!ok) {
        // Refused before the swap (scoring open): the station has said why.
        if (!error.empty())
            Prompts::message(parent, QStringLiteral("The backup was not restored: ") + qs(error),
                             Prompts::Critical);
        return false;
    }
    Prompts::message(parent,
                     QStringLiteral("The meet was restored from ") + qs(chosen) +
                         QStringLiteral(". The file it replaced is kept as ") + qs(savedAside),
                     Prompts::Information);
    return true;
}

} // namespace safety
