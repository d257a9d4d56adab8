#pragma once
// What the desks publish (through the meet session) after each change of the meet, for the
// features that only follow it (backups, live results, ...). Listeners are told after the change
// is stored; they never change the meet themselves and never delay the operator.

// A scoreboard button's page: what the station showed and for which entry.
struct ScoreboardShown
{
    int eventId = -1;
    int pageCode = 0;  // as in the scoreboard frame: 0 blank, 11..13 technical, 21..23 free
    int routine = 0;   // the routine whose row the page shows (kTechRoutine or kFreeRoutine)
    int drawOrder = 0; // DRAW_ORDER of the entry in that routine
};

// What the desk is doing: the current entry of the routine being run (DRAW_ORDER, -1 for none)
// and whether its scoring is open; `accepted` when the entry's score was just accepted.
struct DeskState
{
    int eventId = -1;
    int routine = 0;
    int drawOrder = -1;
    bool scoringOpen = false;
    bool accepted = false;
};

class MeetListener
{
public:
    virtual ~MeetListener() = default;

    // A score was accepted (or corrected) into the entry's row.
    virtual void entryAccepted(int eventId) { (void)eventId; }
    // Rows of the draw order were added, removed, moved or edited.
    virtual void drawOrderChanged(int eventId) { (void)eventId; }
    // An event command (new, edit, copy, open, delete) or a roster change finished.
    virtual void eventCommandDone(int eventId) { (void)eventId; }
    // The current entry, or whether its scoring is open, changed: Make Current, Next, Back To
    // Next, or a routine switch.
    virtual void currentEntryChanged(int eventId) { (void)eventId; }
    // A scoreboard button was pressed for the current entry.
    virtual void scoreboardShown(const ScoreboardShown& page) { (void)page; }
    // After Make Current, Next, Accept, Back To Next, a routine switch or an event opened.
    virtual void deskChanged(const DeskState& state) { (void)state; }
};
