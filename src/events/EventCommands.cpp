/*
 * Runs the Event menu's commands over the host. Each picker lists the stored events through
 * fillPicker, and pickEvent turns an accepted choice into an id, or -1. The wizard creates or
 * edits an event's setup, which the data layer stores. Opening always goes through
 * m_host.openEvent. The open event gets extra guards: it is refused while scoring, the user is
 * asked before it is re-opened after an edit, and it cannot be deleted. Copy stores the copy first
 * and then edits it, so cancelling the wizard still leaves the copy stored.
 */
#include "events/EventCommands.h"

#include "data/EventTable.h"
#include "events/CSorvOpenEventDlg.h"
#include "events/EventHost.h"
#include "events/EventWords.h"
#include "i18n/Words.h"
#include "platform/prompts/Prompts.h"

#include <QCoreApplication>

const char* const EventCommands::kMsgReopenCurrent =
    AQ_TRANSLATE_NOOP("events", "This will re-open the current event, continue?");
const char* const EventCommands::kMsgUnableToAdd =
    AQ_TRANSLATE_NOOP("events", "Unable to add new record!");
const char* const EventCommands::kMsgDeleteOpenEvent =
    AQ_TRANSLATE_NOOP("events", "Unable to delete an open event!");
const char* const EventCommands::kMsgConfirmDelete = AQ_TRANSLATE_NOOP("events", "Are you sure?");
const char* const EventCommands::kMsgDeleteFailed =
    AQ_TRANSLATE_NOOP("events", "ERROR Deleting Event!");

EventCommands::EventCommands(EventHost& host, CSorvEventWizard::Pictures pictures)
    : m_host(host), m_pictures(std::move(pictures))
{
}

// Called before each picker runs and again after every delete attempt, so the list matches the
// table after a removal.
void EventCommands::fillPicker(CSorvOpenEventDlg& picker)
{
    picker.setRows(data::listEvents(m_host.connection()));
}

int EventCommands::pickEvent(const char* title, const char* action)
{
    CSorvOpenEventDlg picker(m_host.dialogParent());
    picker.setCaptions(title, action, QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Cancel"),
                       QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Delete"));
    picker.showButtons(true, true, false);
    fillPicker(picker);
    // Any close other than acceptance gives -1. Callers act only on ids above 0, so it works like
    // no choice.
    if (picker.exec() != QDialog::Accepted)
        return -1;
    return picker.chosenEventId();
}

void EventCommands::newEvent()
{
    CVelADOConnection& c = m_host.connection();
    // Only Create mode gets a name check, which queries the captured connection. Edit mode passes
    // an empty one ({}).
    CSorvEventWizard wizard(
        CSorvEventWizard::Create, tagEventSetup(),
        [&c](const std::string& name) { return data::eventTitleTaken(c, name); },
        m_host.dialogParent(), m_pictures);
    if (wizard.exec() != QDialog::Accepted)
        return;
    // createEvent fills newId, but the new event is only stored here, not opened.
    int newId = -1;
    if (!data::createEvent(c, wizard.setup(), newId))
        Prompts::message(m_host.dialogParent(), events::eventsText(data::kMsgUnableToSaveEvent));
}

void EventCommands::openEvent()
{
    // The host decides whether scoring is under way; a refusal ends the command before the picker
    // appears.
    if (m_host.refuseWhileScoring())
        return;
    const int id = pickEvent(QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Open Event"),
                             QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Open"));
    // A cancelled picker gives -1, and nothing at or below 0 is opened.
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
        Prompts::message(m_host.dialogParent(), events::eventsText(data::kMsgUnableToSaveEvent));
        return false;
    }
    // The draw list reloads after any successful save, whether or not the edited event is the open
    // one.
    m_host.reloadDrawList();
    return true;
}

void EventCommands::editEvent()
{
    const int id = pickEvent(QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Edit Event"),
                             QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Edit"));
    if (id <= 0)
        return;
    // For the open event the order is: refuse while scoring, then ask to re-open, then run the
    // wizard. Answering No leaves the event untouched and the wizard unopened.
    const bool isOpen = id == m_host.openEventId();
    if (isOpen && m_host.refuseWhileScoring())
        return;
    if (isOpen && Prompts::question(m_host.dialogParent(), events::eventsText(kMsgReopenCurrent)) !=
                      Prompts::Yes)
        return;
    // The event is re-opened only when the setup was saved. A cancelled or failed edit leaves the
    // open event as it was.
    if (editStored(id) && isOpen)
        m_host.openEvent(id);
}

void EventCommands::copyEvent()
{
    const int id = pickEvent(QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Copy Event"),
                             QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Copy"));
    if (id <= 0)
        return;
    int copyId = -1;
    // copyId receives the new copy's id. On failure the message shows and no wizard runs.
    if (!data::copyEvent(m_host.connection(), id, copyId)) {
        Prompts::message(m_host.dialogParent(), events::eventsText(kMsgUnableToAdd));
        return;
    }
    editStored(copyId);
}

void EventCommands::onDeleteRequested(CSorvOpenEventDlg& picker, int eventId)
{
    // Prompts are parented on the picker, which stays open while deletes happen inside it.
    if (eventId == m_host.openEventId()) {
        Prompts::message(&picker, events::eventsText(kMsgDeleteOpenEvent));
        return;
    }
    if (Prompts::question(&picker, events::eventsText(kMsgConfirmDelete)) != Prompts::Yes)
        return;
    if (!data::deleteEvent(m_host.connection(), eventId))
        Prompts::message(&picker, events::eventsText(kMsgDeleteFailed));
    // Reached after a delete attempt, whether it worked or failed. A refused or cancelled delete
    // returns before this point, and the list is left alone.
    fillPicker(picker);
}

void EventCommands::deleteEvent()
{
    CSorvOpenEventDlg picker(m_host.dialogParent());
    picker.setCaptions(QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Delete Event"),
                       QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Open"),
                       QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Cancel"),
                       QT_TRANSLATE_NOOP("CSorvOpenEventDlg", "Delete"));
    picker.showButtons(false, true, true);
    // Delete presses go to onDeleteRequested with this picker, so its prompts sit on top of it and
    // the list is refilled in place.
    picker.setDeleteHandler([this, &picker](int id) { onDeleteRequested(picker, id); });
    fillPicker(picker);
    const bool chosen = picker.exec() == QDialog::Accepted;
    // Runs whether the picker was accepted or cancelled, since events may have been deleted while
    // it was open.
    m_host.refreshScoringControls();
    // The picker's "Open" button accepts it, so choosing an event there opens it through the host.
    if (chosen && picker.chosenEventId() > 0)
        m_host.openEvent(picker.chosenEventId());
}
