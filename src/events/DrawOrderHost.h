#pragma once
// What the draw-order commands need from the station: the database, the open event and its
// routine, the "Event Order" list, the entry and figures dialogs and the pages to refresh. The
// station controller implements it; tests use a fake that answers the dialogs.

#include "events/EntryForm.h"
#include <string>

#include <vector>

class CVelADOConnection;
class QWidget;

class DrawOrderHost
{
public:
    virtual ~DrawOrderHost() = default;

    virtual CVelADOConnection& connection() = 0;
    virtual QWidget* dialogParent() = 0;
    virtual int openEventId() const = 0;
    virtual int routineState() const = 0;
    virtual const tagEventSetup& eventSetup() const = 0;

    // The rows the list shows, in list order, and the selected one's index (-1 when none).
    virtual const std::vector<tagDRAWREC>& shownEntries() const = 0;
    virtual int selectedEntry() const = 0;
    // Reloads the list (selecting the entry being scored), then selects `index` when >= 0.
    virtual void showDrawList(int selectIndex) = 0;
    // The "Rank" page's recomputation, after any stored score or entry change.
    virtual void refreshRanks() = 0;
    // The "Rosters" and "Affiliations" pages reload (a new entry may add a team or swimmer).
    virtual void reloadRosterPages() = 0;

    // Runs the "Add/Insert Swimmer" dialog; true on OK (the form then holds what was accepted).
    virtual bool runEntryDialog(EntryMode mode, const EntryChoices& choices, EntryForm& form,
                                const EntryCheck& check) = 0;
    // Runs "Enter Figures Score:" starting from `score`; true on OK with the score entered.
    virtual bool runFiguresDialog(double& score) = 0;
    // The same dialog correcting an entry's figures score, with its "Reason:" box; `reason`
    // holds what was typed there (may be empty).
    virtual bool runFiguresCorrection(double& score, std::string& reason)
    {
        reason.clear();
        return runFiguresDialog(score);
    }
};
