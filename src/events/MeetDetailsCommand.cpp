/*
 * Adds a Meet Details command to the window's File menu and runs it. The dialog is filled from the
 * stored details; on OK the details are written back only if they differ, and then the changed
 * callback runs.
 */
#include "events/MeetDetailsCommand.h"

#include "controls/MenuLookup.h"
#include "data/MeetTable.h"
#include "events/MeetDetailsDialog.h"
#include "i18n/TranslatedText.h"
#include "platform/prompts/Prompts.h"
#include "platform/velado/CVelADOConnection.h"

#include <QAction>
#include <QMenu>

namespace events {

MeetDetailsCommand::MeetDetailsCommand(CVelADOConnection& c, QWidget* window,
                                       std::function<void()> changed)
    : m_conn(c), m_window(window), m_changed(std::move(changed))
{
    QMenu* file = controls::findMenu(m_window, QStringLiteral("File"));
    // Without a File menu, no command is added and the dialog is never offered.
    if (!file)
        return;
    QAction* first = file->actions().isEmpty() ? nullptr : file->actions().first();
    auto* action = new QAction(file);
    i18n::setTranslatedText(action, staticMetaObject.className(), QT_TR_NOOP("Meet &Details..."));
    action->setObjectName(QStringLiteral("meetDetails"));
    // The command goes before the menu's first action, then a separator goes between them; in an
    // empty menu both are appended.
    file->insertAction(first, action);
    file->insertSeparator(first);
    connect(action, &QAction::triggered, this, &MeetDetailsCommand::showDialog);
}

void MeetDetailsCommand::showDialog()
{
    MeetDetailsDialog dialog(data::readMeetDetails(m_conn), m_window);
    if (dialog.exec() == QDialog::Accepted)
        save(dialog.details(), m_window);
}

bool MeetDetailsCommand::save(const MeetDetails& details, QWidget* parent)
{
    // Unchanged details count as stored: nothing is written and `changed` is not called.
    if (details == data::readMeetDetails(m_conn))
        return true;
    if (!data::writeMeetDetails(m_conn, details)) {
        Prompts::message(parent,
                         tr("The meet's details could not be stored: %1")
                             .arg(QString::fromStdString(m_conn.GetLastError())),
                         Prompts::Critical);
        return false;
    }
    if (m_changed)
        m_changed();
    return true;
}

} // namespace events
