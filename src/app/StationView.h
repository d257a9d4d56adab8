#pragma once
// What the desks ask of the main window. The window implements it; the desks' tests use a
// fake.

#include "data/Records.h"

#include <vector>

class QString;
class QWidget;

class StationView
{
public:
    virtual ~StationView() = default;

    // Parent of message boxes, pickers and the wizard.
    virtual QWidget* dialogParent() = 0;
    virtual void setTitle(const QString& title) = 0;
    // Refills the draw list of the open event and routine.
    virtual void reloadDrawList() = 0;
    // Redraws only the entries at `drawOrders` (and the entry being scored) from their stored
    // rows; the same as reloadDrawList() for what is shown, at the cost of the rows changed.
    virtual void refreshDrawRows(const std::vector<int>& drawOrders)
    {
        (void)drawOrders;
        reloadDrawList();
    }
    // The same after an entry was inserted at `drawOrder` (the rows from there on moved one
    // place down), or removed from it (the rows after it moved one place up).
    virtual void drawRowInserted(int drawOrder)
    {
        (void)drawOrder;
        reloadDrawList();
    }
    virtual void drawRowRemoved(int drawOrder)
    {
        (void)drawOrder;
        reloadDrawList();
    }
    // The Event Order page's list and buttons take input only while an event is open.
    virtual void setEventOrderEnabled(bool enabled) = 0;
    // The rows the draw list shows, in list order, and its selection (-1 when none).
    virtual const std::vector<tagDRAWREC>& drawEntries() const = 0;
    virtual int selectedDrawEntry() const = 0;
    // How many of those rows have no first-panel score, or no second-panel score when
    // `bySecondPanel` (TECHNICAL or ARTISTIC 0).
    virtual int unscoredDrawEntries(bool bySecondPanel) const
    {
        int n = 0;
        for (const tagDRAWREC& r : drawEntries())
            n += (bySecondPanel ? r.artistic : r.technical) == 0.0 ? 1 : 0;
        return n;
    }
    virtual void selectDrawEntry(int index) = 0;
    // The "Rosters" and "Affiliations" pages reload their lists (teams or swimmers changed).
    virtual void reloadRosterPages() = 0;
    // The verdict of the start-up check of the meet's change record, on the status line.
    virtual void showRecordStatus(const QString& text) { (void)text; }
    // Posts a close request; the window closes once its event loop runs.
    virtual void closeSoon() = 0;
    // Something that went wrong in the background (the frame log, a backup, the live pages) and
    // must not stop the desk: a line in the status bar, never a box.
    virtual void showNotice(const QString& text) { (void)text; }

    // "Choose settings:" between the console's and the station's: kUseConsole, kUseStation, or
    // 0 when closed another way.
    static constexpr int kUseStation = 1;
    static constexpr int kUseConsole = 2;
    virtual int chooseSettings() = 0;
};
