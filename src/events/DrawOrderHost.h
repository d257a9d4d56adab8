#pragma once
// What the draw-order commands need from the station: the database, the open event and its
// routine, the "Event Order" list, the entry and figures dialogs and the pages to refresh. The
// entries desk implements it; tests use a fake that answers the dialogs.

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
    // What one command did to the list's rows, so that it can follow in place.
    enum class RowChange
    {
        Inserted,  // a new entry at `drawOrder`; the rows from there on moved one place down
        Removed,   // the entry at `drawOrder` is gone; the rows after it moved one place up
        Exchanged, // the entries at `drawOrder` and `other` changed places
        Edited     // the entry at `drawOrder` changed, nothing else
    };
    // The same as showDrawList for what is shown, at the cost of the rows changed.
    virtual void showDrawListChange(RowChange change, int drawOrder, int other, int selectIndex)
    {
        (void)change;
        (void)drawOrder;
        (void)other;
        showDrawList(selectIndex);
    }
    // The "Rank" page's recomputation, after any stored score or entry change.
    virtual void refreshRanks() = 0;
    // The same after a change of the routine's row at `drawOrder` alone (a score or a bonus).
    virtual void refreshRankRow(int routine, int drawOrder)
    {
        (void)routine;
        (void)drawOrder;
        refreshRanks();
    }
    // The "Rosters" and "Affiliations" pages reload (a new entry may add a team or swimmer).
    virtual void reloadRosterPages() = 0;

    // Runs the "Add/Insert Swimmer" dialog; true on OK (the form then holds what was accepted).
    virtual bool runEntryDialog(EntryMode mode, const EntryChoices& choices, EntryForm& form,
                                const EntryCheck& check) = 0;
    // Runs "Enter Figures Score:" starting from `score`; true on OK with the score entered.
    virtual bool runFiguresDialog(double& score) = 0;
    // The same dialog correcting the figures score of `entry` ("3. Emma Lindahl (Velmora
    // Aquatics)", named in its title), with its "Reason:" box; `reason` holds what was typed there.
    virtual bool runFiguresCorrection(const QString& entry, double& score, std::string& reason)
    {
        (void)entry;
        reason.clear();
        return runFiguresDialog(score);
    }
};
