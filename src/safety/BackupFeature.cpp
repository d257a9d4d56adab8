#include "safety/BackupFeature.h"

#include "controls/MenuLookup.h"
#include "platform/prompts/Prompts.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace safety {

namespace {
QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}
} // namespace

BackupFeature::BackupFeature(std::string databasePath, QWidget* window, ReopenMeet reopen)
    : m_service(std::move(databasePath)), m_window(window), m_reopen(std::move(reopen))
{
    m_service.setNoticeListener(
        [this](const std::string& text) { Prompts::message(m_window, qs(text)); });
    addMenuCommands();
}

void BackupFeature::entryAccepted(int)
{
    m_service.request();
}

void BackupFeature::drawOrderChanged(int)
{
    m_service.request();
}

void BackupFeature::eventCommandDone(int)
{
    m_service.request();
}

void BackupFeature::addMenuCommands()
{
    QMenu* file = controls::findMenu(m_window, QStringLiteral("File"));
    if (!file)
        return;
    // Before "Exit", the last command of the menu.
    QAction* before = file->actions().isEmpty() ? nullptr : file->actions().last();
    const auto add = [&](const char* name, const QString& text, void (BackupFeature::*slot)()) {
        auto* a = new QAction(text, file);
        a->setObjectName(QLatin1String(name));
        file->insertAction(before, a);
        connect(a, &QAction::triggered, this, slot);
    };
    add("backUpNow", QStringLiteral("&Back Up Now"), &BackupFeature::backUpNow);
    add("backupSettings", QStringLiteral("Backup &Settings..."), &BackupFeature::backupSettings);
    add("restoreFromBackup", QStringLiteral("Res&tore from Backup..."),
        &BackupFeature::restoreFromBackup);
    file->insertSeparator(before);
}

void BackupFeature::backUpNow()
{
    m_service.waitIdle();
    std::string error;
    const std::string path = m_service.backupNow(error);
    if (path.empty())
        Prompts::message(m_window, QStringLiteral("No backup was taken: ") + qs(error),
                         Prompts::Critical);
    else
        Prompts::message(m_window, QStringLiteral("The meet was backed up to ") + qs(path),
                         Prompts::Information);
}

void BackupFeature::backupSettings()
{
    QDialog dialog(m_window);
    dialog.setObjectName(QStringLiteral("backupSettingsDialog"));
    dialog.setWindowTitle(QStringLiteral("Backup Settings"));
    auto* edit = new QLineEdit(qs(m_service.folder()), &dialog);
    edit->setObjectName(QStringLiteral("backupFolderEdit"));
    edit->setAccessibleName(QStringLiteral("Backup folder"));
    auto* browse = new QPushButton(QStringLiteral("Browse..."), &dialog);
    browse->setObjectName(QStringLiteral("backupFolderBrowse"));
    browse->setAccessibleName(QStringLiteral("Choose the backup folder"));
    connect(browse, &QPushButton::clicked, &dialog, [&] {
        const QString dir = QFileDialog::getExistingDirectory(&dialog,
                                                              QStringLiteral("Backup "
                                                                             "folder"),
                                                              edit->text());
        if (!dir.isEmpty())
            edit->setText(dir);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Backup folder:"), &dialog));
    row->addWidget(edit, 1);
    row->addWidget(browse);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(row);
    layout->addWidget(new QLabel(QStringLiteral("A copy of the meet is taken within 10 seconds of "
                                                "every accepted score and every change; the last "
                                                "20 and one per hour are kept."),
                                 &dialog));
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::string folder = edit->text().trimmed().toStdString();
    if (folder.empty())
        return;
    m_service.setFolder(folder);
    BackupService::saveConfiguredFolder(folder);
}

void BackupFeature::restoreFromBackup()
{
    m_service.waitIdle();
    const std::vector<BackupInfo> copies = m_service.list();
    if (copies.empty()) {
        Prompts::message(m_window,
                         QStringLiteral("There is no backup in ") + qs(m_service.folder()),
                         Prompts::Information);
        return;
    }
    runRestoreDialog(m_window, copies, m_service.databasePath(), m_service.folder(), m_reopen);
}

} // namespace safety
