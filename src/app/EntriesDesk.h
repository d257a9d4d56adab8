#pragma once
// The entries desk: events, entries, the draw order, rosters, figures and the corrections of
// stored scores. It is the station side of the event commands (EventHost) and the draw-order
// commands (DrawOrderHost), runs the "Event Order" page's entry menu and opens events for the
// scoring desk. Commands of that menu that another part of the station runs (the history of an
// entry, the start draw) are handed in by the composition root, so this file names no feature.

#include "app/EntryCorrections.h"
#include "events/DrawOrderHost.h"
#include "events/EventHost.h"

#include <functional>
#include <map>
#include <memory>

class DrawOrderCommands;
class EventCommands;
class MeetSession;
class ScoringDesk;
class ScoringView;
class Station;
class StationView;

class EntriesDesk : public EventHost, public DrawOrderHost
{
public:
    // Everything given must outlive the desk.
    EntriesDesk(MeetSession& session, ScoringDesk& scoring, StationView& view,
                ScoringView& scoringView);
    ~EntriesDesk() override;
    EntriesDesk(const EntriesDesk&) = delete;
    EntriesDesk& operator=(const EntriesDesk&) = delete;

    EventCommands& eventCommands() { return *m_eventCommands; }
    DrawOrderCommands& drawOrderCommands() { return *m_drawOrderCommands; }
    // A command of the "Event Order" page (its buttons, Ctrl+A and the entry menu), by id.
    void entryCommand(int id);
    // Gives the entry menu's command `id` to `run` (the selected row's history, the start draw).
    void setEntryCommand(int id, std::function<void()> run)
    {
        m_extraCommands[id] = std::move(run);
    }
    // File > "Edit Figures...": the open event's figures grid; stored on OK.
    void editFullFigures();
    // The teams changed (Affiliations page): the copies of their names are read again.
    void teamsChanged();
    // The meet's active event opened in its stored routine; false when there is none.
    bool openActiveEvent();
    // The meet file was opened again (a restore): its active event, or the empty list.
    void meetReopened();

    // EventHost
    CVelADOConnection& connection() override;
    QWidget* dialogParent() override;
    int openEventId() const override;
    int routineState() const override;
    void openEvent(int eventId) override;
    void reloadDrawList() override;
    void refreshScoringControls() override;
    bool refuseWhileScoring() override;

    // DrawOrderHost (connection, parent, event and routine as above)
    const tagEventSetup& eventSetup() const override;
    const std::vector<tagDRAWREC>& shownEntries() const override;
    int selectedEntry() const override;
    void showDrawList(int selectIndex) override;
    void showDrawListChange(RowChange change, int drawOrder, int other, int selectIndex) override;
    void refreshRankRow(int routine, int drawOrder) override;
    void refreshRanks() override;
    void reloadRosterPages() override;
    bool runEntryDialog(EntryMode mode, const EntryChoices& choices, EntryForm& form,
                        const EntryCheck& check) override;
    bool runFiguresDialog(double& score) override;
    bool runFiguresCorrection(const QString& entry, double& score, std::string& reason) override;

private:
    MeetSession& m_session;
    Station& m_station;
    ScoringDesk& m_scoring;
    StationView& m_view;
    ScoringView& m_scoringView;
    std::unique_ptr<EventCommands> m_eventCommands;
    std::unique_ptr<DrawOrderCommands> m_drawOrderCommands;
    EntryCorrections m_corrections;
    std::map<int, std::function<void()>> m_extraCommands;
};
