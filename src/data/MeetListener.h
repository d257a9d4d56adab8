#pragma once
// What the station controller publishes after each change of the meet, for the features that
// only follow it (backups, ...). Listeners are told after the change is stored; they never
// change the meet themselves and never delay the operator.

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
};
