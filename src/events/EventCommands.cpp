#include "events/EventCommands.h"

#include "data/EventTable.h"
#include "events/CSorvOpenEventDlg.h"
#include "events/EventHost.h"
#include "platform/prompts/Prompts.h"

const char* const EventCommands::kMsgReopenCurrent =
    "This will re-open the current event, continue?";
const char* const EventCommands::kMsgUnableToAdd = "Unable to add new record!";
const char* const EventCommands::kMsgDeleteOpenEvent = "Unable to delete an open event!";
const char* const EventCommands::kMsgConfirmDelete = "Are you sure?";
const char* const EventCommands::kMsgDeleteFailed = "ERROR Deleting Event!";

EventCommands::EventCommands(EventHost& host, CSorvEventWizard::Pictures pictures)
    : m_host(host), m_pictures(std::move(pictures))
{
}

void EventCommands::fillPicker(CSorvOpenEventDlg& picker)
{
    picker.setRows(data::listEvents(m_host.connection()));
}

int EventCommands::pickEvent(const QString& title, const QString& action)
{
    CSorvOpenEventDlg picker(m_host.dialogParent());
    picker.setCaptions(title, action, QStringLiteral("Cancel"), QStringLiteral("Delete"));
    picker.showButtons(true, true, false);
    fillPicker(picker);
    if (picker.exec() != QDialog::Accepted)
        return -1;
    return picker.chosenEventId();
}

void EventCommands::newEvent()
{
    CVelADOConnection& c = m_host.connection();
    CSorvEventWizard wizard(
        CSorvEventWizard::Create, tagEventSetup(),
        [&c](const std::string& name) { return data::eventTitleTaken(c, name); },
        m_host.dialogParent(), m_pictures);
    if (wizard.exec() != QDialog::Accepted)
        return;
    int newId = -1;
    if (!data::createEvent(c, wizard.setup(), newId))
        Prompts::message(m_host.dialogParent(), QString::fromLatin1(data::kMsgUnableToSaveEvent));
}

void EventCommands::openEvent()
{
    if (m_host.refuseWhileScoring())
        return;
    const int id = pickEvent(QStringLiteral("Open Event"), QStringLiteral("Open"));
    if (id > 0)
        m_host.openEvent(id);
}

bool EventCommands::editStored(int eventId)
{
    CVelADOConnection& c = m_host.connection();
    tagEventSetup stored;
    if (!data::loadEventSetup(c, eventId, stored))
        return false; // the row is gone; a failed read is silent
    CSorvEventWizard wizard(CSorvEventWizard::Edit, stored, {}, m_host.dialogParent(), m_pictures);
    if (wizard.exec() != QDialog::Accepted)
        return false;
    if (!data::saveEventSetup(c, eventId, wizard.setup())) {
        Prompts::message(m_host.dialogParent(), QString::fromLatin1(data::kMsgUnableToSaveEvent));
        return false;
    }
    m_host.reloadDrawList();
    return true;
}

void EventCommands::editEvent()
{
    const int id = pickEvent(QStringLiteral("Edit Event"), QStringLiteral("Edit"));
    if (id <= 0)
        return;
    const bool isOpen = id == m_host.openEventId();
    if (isOpen && m_host.refuseWhileScoring())
        return;
    if (isOpen && Prompts::question(m_host.dialogParent(),
                                    QString::fromLatin1(kMsgReopenCurrent)) != Prompts::Yes)
        return;
    if (editStored(id) && isOpen)
        m_host.openEvent(id);
}

void EventCommands::copyEvent()
{
    const int id = pickEvent(QStringLiteral("Copy Event"), QStringLiteral("Copy"));
    if (id <= 0)
        return;
    int copyId = -1;
    if (!data::copyEvent(m_host.connection(), id, copyId)) {
        Prompts::message(m_host.dialogParent(), QString::fromLatin1(kMsgUnableToAdd));
        return;
    }
    editStored(copyId);
}

void EventCommands::onDeleteRequested(CSorvOpenEventDlg& picker, int eventId)
{
    if (eventId == m_host.openEventId()) {
        Prompts::message(&picker, QString::fromLatin1(kMsgDeleteOpenEvent));
        return;
    }
    if (Prompts::question(&picker, QString::fromLatin1(kMsgConfirmDelete)) != Prompts::Yes)
        return;
    if (!data::deleteEvent(m_host.connection(), eventId))
        Prompts::message(&picker, QString::fromLatin1(kMsgDeleteFailed));
    fillPicker(picker);
}

void EventCommands::deleteEvent()
{
    CSorvOpenEventDlg picker(m_host.dialogParent());
    picker.setCaptions(QStringLiteral("Delete Event"), QStringLiteral("Open"),
                       QStringLiteral("Cancel"), QStringLiteral("Delete"));
    picker.showButtons(false, true, true);
    picker.setDeleteHandler([this, &picker](int id) { onDeleteRequested(picker, id); });
    fillPicker(picker);
    const bool chosen = picker.exec() == QDialog::Accepted;
    m_host.refreshScoringControls();
    if (chosen && picker.chosenEventId() > 0)
        m_host.openEvent(picker.chosenEventId());
}
