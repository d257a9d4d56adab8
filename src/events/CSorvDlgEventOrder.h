#pragma once
// The "Event Order" page: the start order of the open event for the routine being run, on the
// grid list, with the five entry buttons and the entry context menu. The page only shows and
// asks: every button, Ctrl+A and menu command comes out as entryCommand(id), which the window
// hands to the draw-order commands. The score, penalty and current-entry commands stay present
// and disabled until their dialogs exist.

#include "data/Records.h"

#include <QWidget>
#include <map>
#include <unordered_map>
#include <vector>

class CKtGridListCtrl;
class CVelADOConnection;
class QAction;
class QMenu;
class QPushButton;
class QVBoxLayout;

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
    // is emptied. A failed read leaves the list short; a row that cannot be read is left out
    // and named by unreadableRows().
    int reload(CVelADOConnection& connection, int eventId, int routine);
    // Reads again only the rows at `drawOrders` and those shown as being scored, and redraws them
    // in place; the rest of the list stays as it is. Returns the DRAW_ORDER of the entry being
    // scored (-1 when none), or kReloadNeeded when the list no longer matches the event
    // (another event or routine, a row missing or out of place): then nothing was changed.
    static constexpr int kReloadNeeded = -2;
    int refreshRows(CVelADOConnection& connection, int eventId, int routine,
                    const std::vector<int>& drawOrders);
    // After an entry was inserted at `drawOrder` (the rows from there on moved one place down):
    // reads the new row and puts it in place. After the entry at `drawOrder` was removed (the
    // rows after it moved one place up): takes its row out. Both return as refreshRows.
    int rowInserted(CVelADOConnection& connection, int eventId, int routine, int drawOrder);
    int rowRemoved(int eventId, int routine, int drawOrder);
    // Whether the current entry's scoring is open (its row turns green).
    void setScoringOpen(bool open);
    // What the menu's enabling rules depend on: the event's figures percent and type.
    void setEventRules(int figuresPct, int eventType);
    // Enables each menu command by the rules for the selection and state now.
    void updateCommandStates();

    // The selected row's index, -1 when none.
    int selectedIndex() const;
    void selectIndex(int index);
    // The page's buttons, by command id (kAddSwimmer, kInsertSwimmer, kRemoveSwimmer, kMoveUp,
    // kMoveDown); null for any other id.
    QPushButton* button(int id) const;

    int eventId() const { return m_eventId; }
    int routine() const { return m_routine; }
    // The rows shown, in list order (the model holds them).
    const std::vector<tagDRAWREC>& entries() const;
    // How many rows shown have no first-panel score (TECHNICAL 0), or no second-panel score
    // (ARTISTIC 0) when `bySecondPanel`: kept with the rows, so that counting costs nothing.
    int unscoredEntries(bool bySecondPanel) const { return m_unscored[bySecondPanel ? 1 : 0]; }
    // The places (from 1, in DRAW_ORDER order) of the rows the last reload could not read.
    const std::vector<int>& unreadableRows() const { return m_unreadable; }

signals:
    void entryCommand(int id);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildEntryMenu();
    // Gives each column its width, at least its heading's.
    void fitColumns();
    void buildButtons(QVBoxLayout* layout);
    // `text` is the English source, shown in the installed language.
    QAction* addCommand(QMenu* menu, int id, const char* text);
    // Adds (+1) or takes away (-1) a row's part of the unscored counts.
    void countUnscored(const tagDRAWREC& row, int sign);
    // Whether in-place changes may follow the list: the same event and routine, every row read.
    bool followsInPlace(int eventId, int routine) const;
    // The team names the list shows, by AFFIL_ID.
    static std::unordered_map<int, QString> readTeams(CVelADOConnection& connection);
    // Selects the entry being scored; its DRAW_ORDER, -1 when none.
    int selectCurrent();

    CKtGridListCtrl* m_list = nullptr;
    events::EventOrderModel* m_model = nullptr;
    QMenu* m_entryMenu = nullptr;
    std::map<int, QAction*> m_commands;
    std::map<int, QPushButton*> m_buttons;
    int m_figuresPct = 0;
    int m_eventType = kSolo;
    std::vector<int> m_unreadable;
    int m_unscored[2] = {0, 0}; // see unscoredEntries
    int m_eventId = -1;
    int m_routine = kTechRoutine;
    bool m_scoringOpen = false;
};
