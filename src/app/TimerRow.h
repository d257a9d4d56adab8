#pragma once
// Saves of the TIMER row made by the "Timer" and "Display Options" dialogs: each opens the row,
// sets only its own columns and updates.

#include "dialogs/CSorvTimerDlg.h"

class CVelADOConnection;

// NoTable when the table cannot be opened, NoRow when there is no first row to move to.
TimerSave saveTimerDialogFields(CVelADOConnection& c, const TimerDialogFields& f);
// NAME_DISPLAY and TEAM_DISPLAY; false when the row cannot be written.
bool saveDisplayOptions(CVelADOConnection& c, int nameDisplay, int teamDisplay);
