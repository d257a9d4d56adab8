#pragma once
// The "Event Order" page: the start order of the open event for the routine being run, on the
// grid list, with the entry context menu. Its entry commands are present and disabled until
// adding, moving and editing entries are built.

#include "data/Records.h"

#include <QWidget>
#include <map>
#include <vector>

class CKtGridListCtrl;
class CVelADOConnection;
class QAction;
class QMenu;

namespace events {
class EventOrderModel;
}

class CSorvDlgEventOrder : public QWidget
{
    Q_OBJECT
public:
    explicit CSorvDlgEventOrder(QWidget* parent = nullptr);

    CKtGridListCtrl* drawList() const { return m_list; }
    const events::EventOrderModel& model() const { return *m_model; }
    QMenu* entryMenu() const { return m_entryMenu; }
    // The entry menu's action of a command id (cmd::k... of EntryCommandIds.h), null otherwise.
    QAction* command(int id) const;

    // Reads the rows of `eventId` and `routine` by DRAW_ORDER and the affiliations, refills the
    // list, selects the entry being scored and scrolls it into view. Returns that entry's
    // DRAW_ORDER (the window's current draw order), -1 when none. With no event (-1) the list
    // is emptied. A failed read leaves the list short.
    int reload(CVelADOConnection& connection, int eventId, int routine);
    // Whether the current entry's scoring is open (its row turns green).
    void setScoringOpen(bool open);

    int eventId() const { return m_eventId; }
    int routine() const { return m_routine; }
    // The rows shown, in list order.
    const std::vector<tagDRAWREC>& entries() const { return m_entries; }

private:
    void buildEntryMenu();
    QAction* addCommand(QMenu* menu, int id, const QString& text);

    CKtGridListCtrl* m_list = nullptr;
    events::EventOrderModel* m_model = nullptr;
    QMenu* m_entryMenu = nullptr;
    std::map<int, QAction*> m_commands;
    std::vector<tagDRAWREC> m_entries;
    int m_eventId = -1;
    int m_routine = kTechRoutine;
};
