#pragma once
// The Event menu's five commands, over the main window's EventHost. Each runs its pickers and
// the wizard modally on the host's dialog parent; opening an event always goes through the host.

#include "events/CSorvEventWizard.h"

class CSorvOpenEventDlg;
class EventHost;

class EventCommands
{
public:
    static const char* const kMsgReopenCurrent;
    static const char* const kMsgUnableToAdd;
    static const char* const kMsgDeleteOpenEvent;
    static const char* const kMsgConfirmDelete;
    static const char* const kMsgDeleteFailed;

    // `pictures` is where the wizard loads its pictures from (tests point it elsewhere).
    explicit EventCommands(EventHost& host,
                           CSorvEventWizard::Pictures pictures = CSorvEventWizard::Pictures());

    void newEvent();    // "New Event..."
    void openEvent();   // "Open Event..."
    void editEvent();   // "Edit Event..."
    void copyEvent();   // "Copy Event..."
    void deleteEvent(); // "Delete Event..."

private:
    // Runs the picker with the given title and action caption; the chosen id, or -1.
    // `title` and `action` are English sources, shown in the installed language.
    int pickEvent(const char* title, const char* action);
    void fillPicker(CSorvOpenEventDlg& picker);
    // Runs the wizard on a stored event and saves it on Finish; true when saved.
    bool editStored(int eventId);
    void onDeleteRequested(CSorvOpenEventDlg& picker, int eventId);

    EventHost& m_host;
    CSorvEventWizard::Pictures m_pictures;
};
