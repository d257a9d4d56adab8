/*
 * Ties the backup service to the main window. The constructor sends service notices to message
 * prompts and adds three File-menu commands. Each meet change heard through MeetListener only asks
 * the service for a copy. Back Up Now and Restore from Backup wait for the service to go idle
 * first, so they never run beside a rolling copy.
 */
#include "safety/BackupFeature.h"

#include "controls/MenuLookup.h"
#include "i18n/TranslatedText.h"
#include "platform/prompts/Prompts.h"
#include "safety/BackupSettingsDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QMenu>

namespace safety {

namespace {
QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

constexpr const char* kContext = "safety::BackupFeature";
} // namespace

BackupFeature::BackupFeature(std::string databasePath, QWidget* window, ReopenMeet reopen)
    : m_service(std::move(databasePath)), m_window(window), m_reopen(std::move(reopen))
{
    // Each notice the service raises is shown as a plain message over the window.
    m_service.setNoticeListener(
        [this](const std::string& text) { Prompts::message(m_window, qs(text)); });
    addMenuCommands();
}

// Each change only asks for a copy. The service's pace decides when the copy is taken, so a burst
// of accepted scores shares one copy.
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
    // Without a File menu the commands are not added at all.
    QMenu* file = controls::findMenu(m_window, QStringLiteral("File"));
    if (!file)
        return;
    // Before "Exit", the last command of the menu.
    QAction* before = file->actions().isEmpty() ? nullptr : file->actions().last();
    // Each command gets an object name, a translated text and a connection to its member slot. The
    // action is owned by the menu.
    const auto add = [&](const char* name, const char* text, void (BackupFeature::*slot)()) {
        auto* a = new QAction(file);
        a->setObjectName(QLatin1String(name));
        // The window shows it in the language installed, now and after every change.
        i18n::setTranslatedText(a, kContext, text);
        file->insertAction(before, a);
        connect(a, &QAction::triggered, this, slot);
    };
    add("backUpNow", QT_TRANSLATE_NOOP("safety::BackupFeature", "&Back Up Now"),
        &BackupFeature::backUpNow);
    add("backupSettings", QT_TRANSLATE_NOOP("safety::BackupFeature", "Backup &Settings..."),
        &BackupFeature::backupSettings);
    add("restoreFromBackup", QT_TRANSLATE_NOOP("safety::BackupFeature", "Res&tore from Backup..."),
        &BackupFeature::restoreFromBackup);
    // The separator goes after the three commands, just above the last action.
    file->insertSeparator(before);
}

void BackupFeature::backUpNow()
{
    // waitIdle hurries a pending copy and waits out a running one, so this copy is not written
    // while the worker's is.
    m_service.waitIdle();
    std::string error;
    const std::string path = m_service.backupNow(error);
    // An empty path means no copy was kept; error then holds the reason.
    if (path.empty())
        Prompts::message(
            m_window,
            QCoreApplication::translate("safety::BackupFeature", "No backup was taken: %1")
                .arg(qs(error)),
            Prompts::Critical);
    else
        Prompts::message(
            m_window,
            QCoreApplication::translate("safety::BackupFeature", "The meet was backed up to %1")
                .arg(qs(path)),
            Prompts::Information);
}

void BackupFeature::backupSettings()
{
    BackupSettingsDialog dialog(m_service.folder(), m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::string folder = dialog.folder();
    // An accepted dialog with an empty folder changes nothing. Otherwise the folder is used at
    // once and saved for later starts.
    if (folder.empty())
        return;
    m_service.setFolder(folder);
    BackupService::saveConfiguredFolder(folder);
}

void BackupFeature::restoreFromBackup()
{
    // Nothing is pending or being written while the copies are listed and one may be restored.
    m_service.waitIdle();
    const std::vector<BackupInfo> copies = m_service.list();
    if (copies.empty()) {
        Prompts::message(
            m_window,
            QCoreApplication::translate("safety::BackupFeature", "There is no backup in %1")
                .arg(qs(m_service.folder())),
            Prompts::Information);
        return;
    }
    runRestoreDialog(m_window, copies, m_service.databasePath(), m_service.folder(), m_reopen);
}

} // namespace safety
