#pragma once
// The competition desk without its widgets: owns the station state and the commands, runs the
// start-up order, the routine switch and the quit, and keeps the judges' console status and
// the link light. Talks to the screen only through StationView (the main window) and
// ScoringView (the score area), so every flow runs in tests against fakes. The swimmer flow,
// the clocks, the console session and the draw-order, roster and report commands join here.

#include "app/RankList.h"
#include "app/RoutineClocks.h"
#include "app/ScoringView.h"
#include "app/Station.h"
#include "app/SwimmerFlow.h"
#include "data/MeetListener.h"
#include "dialogs/CSorvTimerDlg.h"
#include "events/DrawOrderHost.h"
#include "events/EventHost.h"
#include "judges/JudgeDevices.h"
#include "link/ConsoleFrameDispatch.h"
#include "link/JudgeStatus.h"
#include "platform/StationLocks.h"
#include "platform/streams/PortSettings.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class DrawOrderCommands;
namespace safety {
class BackupFeature;
class RecordCheck;
} // namespace safety
namespace web {
class LiveResultsFeature;
}
namespace judges {
class JudgesFeature;
}
namespace events {
class ConfirmResults;
class MeetDetailsCommand;
} // namespace events
class ConsoleSession;
class EventCommands;
class ScoringView;
class StationView;

class StationController : public EventHost,
                          public DrawOrderHost,
                          public consolelink::ConsoleFrameHandler,
                          public judges::MarkDesk
{
public:
    // The views must outlive the controller.
    StationController(std::string databasePath, StationView& view, ScoringView& scoring);
    // As above, with the monotonic clock the routine clocks read (tests drive their own).
    StationController(std::string databasePath, StationView& view, ScoringView& scoring,
                      const MonotonicClock& time);
    ~StationController() override;
    StationController(const StationController&) = delete;
    StationController& operator=(const StationController&) = delete;

    // The whole start-up after the window's widgets exist: instance lock, database, settings,
    // the controls' first state, the active event and the judges' status layout.
    void startUp();
    // The close request: true when the window may close. The instance that owns the program
    // asks first and, on Yes, saves the open event's state.
    bool confirmQuit();

    // Switches between the technical (0) and free (1) routine; refused while scoring is open.
    void switchRoutine(int routine);
    void resetClocks();

    // The swimmer flow: "Next", "Accept", "Back To Next", "Make Current" of the selected row,
    // and the four scoreboard buttons ("Technical" 0, "Artistic" 1, "Total" 2, "Blank" 3).
    SwimmerFlow& flow() { return *m_flow; }
    void next() { m_flow->next(); }
    void accept() { m_flow->accept(); }
    void showScoreboard(int button) { m_flow->showScoreboard(button); }
    // A mark box left after typing; a penalty list or a score box changed.
    void markCommitted(int panel, int judge, const std::string& typed);
    void penaltiesChanged();
    // The clocks' Start and Stop, and the display tick (once a second).
    void startClock(ClockId clock);
    void stopClock(ClockId clock);
    void tickClocks();
    RoutineClocks& clocks() { return m_clocks; }
    const RankList& ranks() const { return m_ranks; }
    // "View Reports...": the reports dialog over the window, on the meet database.
    void viewReports();

    Station& station() { return m_station; }
    bool ownsProgram() const { return m_ownsProgram; }
    EventCommands& eventCommands() { return *m_eventCommands; }
    DrawOrderCommands& drawOrderCommands() { return *m_drawOrderCommands; }
    // A command of the "Event Order" page (its buttons, Ctrl+A and the entry menu), by id.
    void entryCommand(int id);
    // File > "Edit Figures...": the open event's figures grid; stored on OK.
    void editFullFigures();
    // The teams changed (Affiliations page): the copies of their names are read again.
    void teamsChanged();

    // Features that follow the meet (backups, ...) hear of each stored change here; they must
    // outlive the controller or be removed first.
    void addMeetListener(MeetListener* listener) { m_listeners.push_back(listener); }
    // Turns the rolling backups on or off for this station; on by default (they start with
    // the meet file at start-up).
    void setBackupsEnabled(bool enabled);
    safety::BackupFeature* backups() { return m_backups.get(); }
    // The live results pages ("Options" > "Live Results..."); null until start-up opened the meet.
    web::LiveResultsFeature* liveResults() { return m_liveResults.get(); }
    // Judges marking on their own devices ("Options" > "Judges' Devices..."); null until
    // start-up opened the meet.
    judges::JudgesFeature* judgeDevices() { return m_judgeDevices.get(); }

    int linkLight() const { return m_linkLight; }
    void setLinkLight(int state);
    // Tells the score area what the link is doing, in words.
    void refreshLinkStatus();

    // The console link and the commands of the Options menu that shape it.
    ConsoleSession& console() { return *m_console; }
    // Reads the TIMER row afresh, sends its six console settings and asks for the console's.
    // 0 (nothing sent) when the row cannot be read.
    int sendTimerSettings();
    bool settingsSent() const { return m_settingsSent; }
    // After the "Timer" dialog: the copy is reloaded; unless it was cancelled, the settings go
    // to the console.
    void timerDialogClosed(bool cancelled);
    // The TIMER row as stored, for the "Timer" and "Display Options" dialogs; empty when it
    // cannot be read.
    std::optional<TimerSettings> storedTimerSettings();
    // The dialogs' saves: each writes only its own columns of the TIMER row.
    TimerSave saveTimerFields(const TimerDialogFields& fields);
    bool saveDisplayFields(int nameDisplay, int teamDisplay);
    // After "Display Options" saved: the copy is reloaded.
    void displayOptionsSaved();
    // What the port dialog offers: the stream's settings, or the system's first serial port at
    // 38400 on a station that started without a port configuration.
    streams::PortSettings portSettingsForSetup() const;
    void applyPortSettings(const streams::PortSettings& settings);

    // ConsoleFrameHandler: the console's frames, on the window's thread. A mark lands only in
    // an entry open for scoring and only for judges 1 to N.
    consolelink::JudgeStatusRecords& judgeStatusRecords() override { return m_judgeStatus; }
    int routinePanels() const override;
    void judgeStatusChanged() override;
    void setConsoleMark(int panel, int judge, const std::string& text) override;
    void recomputePanels() override;
    void compareConsoleSettings(const consolelink::ConsoleSettings& settings) override;

    // MarkDesk: a judge's device marks through the same rule and checks as a console.
    std::optional<judges::ScoredEntry> scoredEntry() const override;
    int seatJudges() const override { return m_station.judges(); }
    int seatRoutine() const override { return m_station.routineState(); }
    std::string markBoxText(int panel, int judge) const override;
    std::string currentEntryTitle() const override;
    int seatPanels() const override { return routinePanels(); }
    judges::Landing landDeviceMark(int panel, int judge, const std::string& text,
                                   const std::string& source, std::string& boxText) override;

    // EventHost
    CVelADOConnection& connection() override { return m_station.connection(); }
    QWidget* dialogParent() override;
    int openEventId() const override { return m_station.openEventId(); }
    int routineState() const override { return m_station.routineState(); }
    void openEvent(int eventId) override;
    void reloadDrawList() override;
    void refreshScoringControls() override;
    bool refuseWhileScoring() override;

    // DrawOrderHost (connection, parent, event and routine as above)
    const tagEventSetup& eventSetup() const override { return m_station.setup(); }
    const std::vector<tagDRAWREC>& shownEntries() const override;
    int selectedEntry() const override;
    void showDrawList(int selectIndex) override;
    void showDrawListChange(RowChange change, int drawOrder, int other, int selectIndex) override;
    void refreshRankRow(int routine, int drawOrder) override;
    // The "Rank" page recomputes here once it exists; until then nothing shows it.
    void refreshRanks() override;
    // Draws the rankings wherever they show ("Rank" page); set by the window.
    void setRankListener(std::function<void(const RankList&)> listener)
    {
        m_rankListener = std::move(listener);
    }
    void reloadRosterPages() override;
    bool runEntryDialog(EntryMode mode, const EntryChoices& choices, EntryForm& form,
                        const EntryCheck& check) override;
    bool runFiguresDialog(double& score) override;
    bool runFiguresCorrection(double& score, std::string& reason) override;

private:
    // The runtime folder's and the data folder's locks; false (said, and the window asked to
    // close) when another station holds either.
    bool acquireLocks();
    // Tells every listener; `what` is one of MeetListener's calls.
    void publish(void (MeetListener::*what)(int));
    void publish(void (MeetListener::*what)(const ScoreboardShown&), const ScoreboardShown& page);
    // Tells every listener what the desk is doing now; `accepted` right after an Accept.
    void publishDesk(bool accepted);
    // Closes the meet file, runs `swap` on it (a restore), and opens the meet again.
    bool reopenMeet(const std::function<bool()>& swap);
    void startBackups();
    // Checks the change record against the stored scores off the window's thread; the verdict
    // goes on the status line, a record that does not hold is said once.
    void checkRecordAtStart();
    // The meet file turned out damaged mid-meet: said once, with the way back to a backup.
    void showDamage();
    // The meet file was deleted or replaced by another program: the meet this station holds is
    // put back at its path, the file found there kept aside, and the operator told.
    void putMeetBack(const std::string& reason);
    // A damaged file refused at start: offers the restore of a backup; true when one was put
    // in place and the meet file is open.
    bool offerRestoreAtStart();
    void showScoringControls(bool scoringOpen);
    void layoutJudgeStatus();
    void showDevicePresence();
    // A received mark (console or device) into its box by the mark text rule, with the checks
    // both share; `source` is what Accept records as the mark's origin.
    judges::Landing landReceivedMark(int panel, int judge, const std::string& text,
                                     const std::string& source, std::string& boxText);
    // "0060" and "0064" for the routine being run, then the status bars laid out again.
    void announceJudges();
    // Draws the clocks; `keepTyped` false draws every clock from its time (after a reset).
    void showClocks(bool keepTyped = true);
    // The times shown in the clocks that do not count become their times.
    void takeTypedClockTimes();
    // The corrections of the selected row: one panel's marks and score, or its penalties.
    void editScores(int panel);
    void editPenalties();

    SteadyClock m_steady;
    StationView& m_view;
    ScoringView& m_scoring;
    Station m_station;
    StationLocks m_locks; // taken at start-up
    bool m_ownsProgram = false;
    consolelink::JudgeStatusRecords m_judgeStatus{};
    int m_linkLight;
    std::unique_ptr<EventCommands> m_eventCommands;
    std::unique_ptr<DrawOrderCommands> m_drawOrderCommands;
    std::unique_ptr<ConsoleSession> m_console;
    bool m_settingsSent = false;
    bool m_choosingSettings = false;              // "Choose settings:" is open
    consolelink::ConsoleSettings m_consoleReport; // the latest differing report
    RankList m_ranks;
    std::function<void(const RankList&)> m_rankListener;
    RoutineClocks m_clocks;
    std::unique_ptr<SwimmerFlow> m_flow;
    std::vector<MeetListener*> m_listeners;
    bool m_backupsEnabled = true;
    QObject m_deferred; // calls queued to the event loop die with the controller
    std::unique_ptr<web::LiveResultsFeature> m_liveResults; // reads through m_station
    std::unique_ptr<judges::JudgesFeature> m_judgeDevices;  // on the live results' server
    std::unique_ptr<events::MeetDetailsCommand> m_meetDetails;
    std::unique_ptr<events::ConfirmResults> m_confirmResults;
    std::unique_ptr<safety::RecordCheck> m_recordCheck; // the start-up check of the record
    std::unique_ptr<safety::BackupFeature> m_backups;   // last: stops its worker first
};
