#pragma once
// The main window: the competition desk's widgets. Builds the score area, the tab window with
// its five pages and the menus, maps each command to a call of a desk and shows what the desks
// ask for (StationView). It makes the composition root (StationRoot) over itself; the state and
// the flows are the desks', and the features add their own menu entries.

#include "app/StationRoot.h"
#include "app/StationView.h"

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>

class CSorvTabWnd;
class CSorvDlgAffiliations;
class CSorvDlgEventOrder;
class CSorvDlgRank;
class CSorvDlgRosters;
class GuideWindow;
class MonitorWindow;
class QAction;
class QLabel;
class QMenu;
class ScoreArea;

class CSorvDlg : public QMainWindow, public StationView
{
    Q_OBJECT
public:
    // Runs the whole start-up; the window is ready to show when this returns.
    explicit CSorvDlg(const std::string& databasePath, QWidget* parent = nullptr);
    ~CSorvDlg() override;

    StationRoot& root() { return *m_root; }
    Station& station() { return m_root->session().station(); }
    bool ownsProgram() const { return m_root->session().ownsProgram(); }
    int openEventId() const { return m_root->session().station().openEventId(); }
    int routineState() const { return m_root->session().station().routineState(); }
    // The element with a main-window id (ctl::...), the menu action of a command id (cmd::...).
    QWidget* control(int id) const;
    QAction* command(int id) const;
    CSorvTabWnd* tabWindow() const { return m_tabs; }
    // The port monitor, once "Monitor" has been chosen; null before.
    MonitorWindow* monitor() const { return m_monitor; }
    // The Operator's Guide, once asked for; null before.
    GuideWindow* guide() const { return m_guide; }
    QMenu* entryMenu() const;
    CSorvDlgRank* rankPage() const { return m_rank; }
    ScoreArea* scoreArea() const { return m_score; }

    // StationView
    QWidget* dialogParent() override { return this; }
    // The accessible name follows the title, so a screen reader names the open event too.
    void setTitle(const QString& title) override
    {
        setWindowTitle(title);
        setAccessibleName(title);
    }
    void reloadDrawList() override;
    void refreshDrawRows(const std::vector<int>& drawOrders) override;
    void drawRowInserted(int drawOrder) override;
    int unscoredDrawEntries(bool bySecondPanel) const override;
    void drawRowRemoved(int drawOrder) override;
    void setEventOrderEnabled(bool enabled) override;
    void closeSoon() override;
    void showRecordStatus(const QString& text) override;
    void showNotice(const QString& text) override;
    const std::vector<tagDRAWREC>& drawEntries() const override;
    int selectedDrawEntry() const override;
    void selectDrawEntry(int index) override;
    void reloadRosterPages() override;
    int chooseSettings() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildTabs();
    void buildMenus();
    // Every text of the window that follows the language, shown in the installed one.
    void retranslate();
    void wireScoreArea();
    // The keys of the entry menu's "Make Current" and "Back To Next".
    void wireEntryKeys();
    // Every command of the score area, the menus and the entry menu runs through here: the box
    // being typed in is taken through its rule first, as leaving it would, so the command sees
    // what the boxes show. Nothing runs once the desks are gone.
    void runCommand(const std::function<void(StationRoot&)>& command);
    // A menu of `bar` (the menu bar or a menu) and a command of `menu`; their texts are
    // QT_TR_NOOP sources, shown in the installed language and again after every change of it.
    QMenu* addMenu(QWidget* bar, const char* title);
    QAction* addCommand(QMenu* menu, int id, const char* text, bool built);
    void showAbout();
    void showTimerDialog();
    void showDisplayOptions();
    void showPortSetup();
    void showMonitor();
    void showGuide();
    // The line that says how to start: no event open, or an empty draw order.
    void showHint();
    // Takes the entry being scored from an in-place change of the list, or reloads the list when
    // the change could not follow it (CSorvDlgEventOrder::kReloadNeeded).
    void followCurrent(int current);

    ScoreArea* m_score = nullptr;
    std::unique_ptr<StationRoot> m_root;
    CSorvTabWnd* m_tabs = nullptr;
    CSorvDlgEventOrder* m_eventOrder = nullptr;
    CSorvDlgRank* m_rank = nullptr;
    CSorvDlgRosters* m_rosters = nullptr;
    CSorvDlgAffiliations* m_affiliations = nullptr;
    MonitorWindow* m_monitor = nullptr; // kept for the window's life once shown
    GuideWindow* m_guide = nullptr;     // likewise
    QLabel* m_hint = nullptr;
    QLabel* m_linkStatus = nullptr;
    QLabel* m_recordStatus = nullptr; // the start-up check of the change record
    QLabel* m_notice = nullptr;       // the latest background notice
    std::map<int, QAction*> m_commands;
};
