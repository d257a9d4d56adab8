#pragma once
// What the event commands need from the station. The entries desk implements it; tests use a
// fake. Keeps the commands' flow out of the window class.

class CVelADOConnection;
class QWidget;

class EventHost
{
public:
    virtual ~EventHost() = default;

    virtual CVelADOConnection& connection() = 0;
    // Parent for the pickers, the wizard and message boxes.
    virtual QWidget* dialogParent() = 0;
    // EVENT_ID of the open event, -1 when none.
    virtual int openEventId() const = 0;
    virtual int routineState() const = 0;
    // Opens the event: stores the routine state of the event left, loads the new one's setup and
    // routine state, makes it the active event, then refreshes the window (title, judge counts,
    // scoring controls, draw list, the consoles).
    virtual void openEvent(int eventId) = 0;
    // Reloads the draw-order list of the open event (after its setup was edited).
    virtual void reloadDrawList() = 0;
    // Re-enables or disables the scoring controls for the current state (after Delete).
    virtual void refreshScoringControls() = 0;
    // True, after telling the operator, while an entry's scoring is open: the open event may
    // then be neither reopened nor edited until that entry is accepted or given up.
    virtual bool refuseWhileScoring() = 0;
};
