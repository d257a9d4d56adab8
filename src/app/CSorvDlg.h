#pragma once
// The main window: the competition desk. Owns the station state, the score area, the tab window
// with its five pages, the menus and the single-instance lock. Command handlers stay short and
// call the flows; the flows live in plain classes.

#include "app/Station.h"
#include "events/EventHost.h"
#include "platform/InstanceLock.h"

#include <QMainWindow>
#include <map>
#include <memory>

class CSorvTabWnd;
class EventCommands;
class CSorvDlgEventOrder;
class QAction;
class QMenu;
class ScoreArea;

class CSorvDlg : public QMainWindow, public EventHost
{
    Q_OBJECT
public:
    // Runs the whole start-up; the window is ready to show when this returns.
    explicit CSorvDlg(const std::string& databasePath, QWidget* parent = nullptr);
    ~CSorvDlg() override;

    Station& station() { return m_station; }
    bool ownsProgram() const { return m_ownsProgram; }
    // The element with a main-window id (ctl::...), the menu action of a command id (cmd::...).
    QWidget* control(int id) const;
    QAction* command(int id) const;
    CSorvTabWnd* tabWindow() const { return m_tabs; }
    QMenu* entryMenu() const;
    ScoreArea* scoreArea() const { return m_score; }

    // EventHost
    CVelADOConnection& connection() override { return m_station.connection(); }
    QWidget* dialogParent() override { return this; }
    int openEventId() const override { return m_station.openEventId(); }
    int routineState() const override { return m_station.routineState(); }
    void openEvent(int eventId) override;
    void reloadDrawList() override;
    void refreshScoringControls() override;

    // Switches between the technical (0) and free (1) routine; refused while scoring is open.
    void switchRoutine(int routine);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void startUp();
    void buildMenus();
    QAction* addCommand(QMenu* menu, int id, const QString& text, bool built);
    void setScoringControls(bool on);
    void showRoutineLatches();
    void showAbout();

    Station m_station;
    InstanceLock m_lock;
    bool m_ownsProgram = false;
    ScoreArea* m_score = nullptr;
    CSorvTabWnd* m_tabs = nullptr;
    CSorvDlgEventOrder* m_eventOrder = nullptr;
    std::map<int, QAction*> m_commands;
    std::unique_ptr<EventCommands> m_eventCommands;
};
