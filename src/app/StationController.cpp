/*
 * Ties the station's state, its views, the console session, the swimmer flow, the clocks and the
 * meet features together, and carries out the operator's commands. startUp runs in a fixed order:
 * the locks, the meet file and its connection, the timer copy, backups and the record check, then
 * the features that need an open file, the controls switched off, the port, the stored active
 * event, the heartbeat and a settings request. A mark from a console or from a judge's device
 * passes one check in landReceivedMark before it reaches its box and the flow. Changes go out to
 * the meet listeners through publish and publishDesk. Damage and lost-file notices from the data
 * layer are deferred to the event loop.
 */
#include "app/StationController.h"

#include "app/ConsoleSession.h"
#include "app/ScoringControls.h"
#include "app/ScoringView.h"
#include "app/StationView.h"
#include "app/StatusTexts.h"
#include "app/TimerRow.h"
#include "audit/HistoryDialog.h"
#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "data/TimerTable.h"
#include "dialogs/CSorvDlgEditPenalties.h"
#include "dialogs/CSorvEditScores.h"
#include "dialogs/ReasonBox.h"
#include "events/CSorvAddDiverDlg.h"
#include "events/CSorvDlgEditFullFigures.h"
#include "events/CSorvFiguresDlg.h"
#include "events/ConfirmResults.h"
#include "events/DrawOrderCommands.h"
#include "events/EntryCommandIds.h"
#include "events/EventCommands.h"
#include "events/MeetDetailsCommand.h"
#include "interchange/DrawStartOrderDialog.h"
#include "judges/JudgesFeature.h"
#include "link/LinkState.h"
#include "link/MessageFrames.h"
#include "link/MessageIds.h"
#include "link/SettingsExchange.h"
#include "platform/DataPaths.h"
#include "platform/SerialPorts.h"
#include "platform/prompts/Prompts.h"
#include "reports/ReportCommands.h"
#include "safety/BackupFeature.h"
#include "safety/DamagedMeet.h"
#include "safety/LostMeetFile.h"
#include "safety/MeetFileAtStart.h"
#include "safety/RecordCheck.h"
#include "scoring/MarkText.h"
#include "scoring/PanelScore.h"
#include "scoring/TimePenalties.h"
#include "web/LiveResultsFeature.h"

#include <QFileInfo>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <iostream>
#include <utility>

namespace {
// The name handed to m_locks when the controller is built.
const char* const kLockName = "Sorv";

// The absolute folder of `path` without the file name; for example "/meets/a.mdb" gives "/meets".
// A relative path is resolved against the current folder.
std::string folderOf(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
}
} // namespace

// Runs on the controller's own monotonic clock m_steady; the four-argument form lets the caller
// supply the clock instead.
StationController::StationController(std::string databasePath, StationView& view,
                                     ScoringView& scoring)
    : StationController(std::move(databasePath), view, scoring, m_steady)
{
}

// The link light starts as lost until the console session reports otherwise. Both command helpers
// are built with a reference back to this controller.
StationController::StationController(std::string databasePath, StationView& view,
                                     ScoringView& scoring, const MonotonicClock& time)
    : m_view(view), m_scoring(scoring), m_station(std::move(databasePath)),
      m_locks(QString::fromLatin1(kLockName)), m_linkLight(consolelink::kLightLost),
      m_eventCommands(std::make_unique<EventCommands>(*this)),
      m_drawOrderCommands(std::make_unique<DrawOrderCommands>(*this)), m_clocks(time)
{
    // "PortCfg.dat" and the frame logs live beside the meet database.
    m_console = std::make_unique<ConsoleSession>(*this, folderOf(m_station.databasePath()));
    // Routed through setLinkLight so that the status text in words follows every change of the
    // light.
    m_console->setLightListener([this](int state) { setLinkLight(state); });
    // The overload text is shown as the light's note, with "Link " put in front of it.
    m_console->setOverloadListener([this](const std::string& text) {
        m_scoring.showLinkNote(QStringLiteral("Link ") + QString::fromStdString(text));
    });
    // The frame log stops before the disk is full; the operator reads it in the status bar once,
    // and scores on (a box could not even be drawn when the station is out of files).
    m_console->setLogStopListener(
        [this](const std::string& text) { m_view.showNotice(QString::fromStdString(text)); });
    // The flow reaches the console, the ranks, the clocks and the listeners only through these
    // hooks; each hook calls back into this controller.
    SwimmerFlow::Hooks hooks;
    // The hook returns a reference and calls m_console->writers() on every use.
    hooks.writers = [this]() -> consolelink::ConsoleWriters& { return m_console->writers(); };
    hooks.showControls = [this](bool open) { showScoringControls(open); };
    hooks.refreshRanks = [this] { refreshRanks(); };
    hooks.refreshRankRow = [this](int routine, int drawOrder) {
        refreshRankRow(routine, drawOrder);
    };
    hooks.resetClocks = [this] { resetClocks(); };
    // The order matters: the judges' devices read the accepted entry first, then the listeners
    // hear of it, and only then does the desk state go out with accepted set.
    hooks.accepted = [this] {
        // The judges' pages show what was accepted from their seats, read before the desk
        // moves on.
        if (m_judgeDevices)
            m_judgeDevices->devices().entryAccepted();
        publish(&MeetListener::entryAccepted);
        publishDesk(true);
    };
    // A new current entry goes out with accepted false, so the desk state's scoring flag follows
    // the idle flag of the routine in force.
    hooks.currentChanged = [this] {
        publish(&MeetListener::currentEntryChanged);
        publishDesk(false);
    };
    // The scoreboard page is published together with the open event's id.
    hooks.scoreboardShown = [this](int code, int routine, int drawOrder) {
        publish(&MeetListener::scoreboardShown,
                ScoreboardShown{m_station.openEventId(), code, routine, drawOrder});
    };
    // The flow shares m_station, both views and m_ranks with this controller and uses the hooks
    // built above.
    m_flow = std::make_unique<SwimmerFlow>(m_station, view, scoring, m_ranks, std::move(hooks));
    // Heard inside the failed data call: the message waits for the event loop.
    m_station.connection().setDamageListener([this](const std::string&) {
        // With &m_deferred as the context, Qt drops the queued call if that object is destroyed
        // first. The dialog is shown only after the failed data call has returned.
        QTimer::singleShot(0, &m_deferred, [this] { showDamage(); });
    });
    // Another program deleted or replaced the meet file: the meet this station holds goes back
    // to its path once the refused command has returned.
    m_station.connection().setFileGoneListener([this](const std::string& reason) {
        // `reason` is captured by value, because the string reference passed in does not outlive
        // the listener call.
        QTimer::singleShot(0, &m_deferred, [this, reason] { putMeetBack(reason); });
    });
}

StationController::~StationController() = default;

// Must run once, after construction and before the event loop serves the operator. A station
// refused by the locks returns early, and every later step is skipped.
void StationController::startUp()
{
    // Single instance: a second station says so and closes as soon as its event loop runs,
    // without the quit question.
    m_ownsProgram = acquireLocks();
    // Technical until an event is opened; openEvent then takes the routine stored with that event.
    m_station.setRoutineState(kTechRoutine);
    setLinkLight(consolelink::kLightLost);
    if (!m_ownsProgram) {
        // A refused station never touches the meet file nor the port: it only closes.
        showScoringControls(false);
        m_view.setEventOrderEnabled(false);
        return;
    }
    // The window comes up either way; a database that cannot be used is reported once here
    // and every later operation on it fails quietly or with its own message. Files others could
    // read are made private first; a missing or empty meet file is not started anew unasked.
    safety::tightenMeetFilesAtStart(dialogParent(), m_station.databasePath());
    safety::offerBackupForMissingMeet(dialogParent(), m_station.databasePath());
    // When the connection fails, a restore is offered and start-up carries on either way. The
    // steps below check IsOpen or fail on their own.
    if (!m_station.connectDatabase())
        offerRestoreAtStart();
    m_station.loadTimerSettings();
    m_station.setCurrentDrawOrder(-1);
    resetClocks();
    // Rolling backups follow the meet from here on.
    startBackups();
    // The record check is created only when the connection is open; its result shows in the status
    // area, and a problem also pops up as a warning.
    checkRecordAtStart();
    // The live results pages follow it too (their server is off until the operator turns it on).
    if (m_station.connection().IsOpen()) {
        m_liveResults = std::make_unique<web::LiveResultsFeature>(
            m_station.connection(), dialogParent(),
            [this](const QString& text) { m_view.showNotice(text); });
        addMeetListener(m_liveResults.get());
        m_judgeDevices =
            std::make_unique<judges::JudgesFeature>(*this, *m_liveResults, dialogParent());
        // showDevicePresence dereferences m_judgeDevices without a check; it is reached through
        // this listener, which exists only once the feature does.
        m_judgeDevices->devices().setPresenceListener([this] { showDevicePresence(); });
        addMeetListener(m_judgeDevices.get());
        // The meet's details and the referee's confirmations change what every page says.
        const auto pagesChanged = [this](auto...) { publish(&MeetListener::eventCommandDone); };
        m_meetDetails = std::make_unique<events::MeetDetailsCommand>(m_station.connection(),
                                                                     dialogParent(), pagesChanged);
        // ConfirmDesk gets the open event, the routine in force, and a test for whether the flow's
        // open row belongs to the given event and routine.
        m_confirmResults = std::make_unique<events::ConfirmResults>(
            m_station.connection(), dialogParent(),
            events::ConfirmDesk{[this] { return m_station.openEventId(); },
                                [this] { return m_station.routineState(); },
                                [this](int eventId, int routine) {
                                    const auto open = m_flow->openRow();
                                    return open && open->eventId == eventId &&
                                           open->routine == routine;
                                },
                                pagesChanged});
    }

    // Every entry control stays off until an event is opened. The flow buttons show "Next",
    // disabled, with "Accept" hidden.
    showScoringControls(false);
    m_view.setEventOrderEnabled(false);
    m_scoring.hideClockStops();
    m_scoring.setFlowButtons(false, false);
    // Pages of an open event only; pressed with no port open they do nothing, with no current
    // entry they say so.
    m_scoring.setScoreboardButtonsEnabled(false);

    // The link: the saved port configuration, then the port itself.
    m_console->loadPortConfig();
    m_console->openLink();
    refreshLinkStatus();

    int state = kTechRoutine;
    // findActiveEvent gives -1 when no event is stored as active. The routine it reports is not
    // used here, because openEvent reads the routine from the event's setup.
    const int active = m_station.findActiveEvent(state);
    if (active >= 0)
        openEvent(active);
    m_console->startHeartbeat();
    // With no event opened, the bars are laid out for the judge count Station holds, which is 0 at
    // start.
    layoutJudgeStatus();
    // The console's reply arrives through compareConsoleSettings.
    m_console->writers().GeneralNoWait(consolelink::kIdRequestSettings, consolelink::kParamNone);
}

bool StationController::offerRestoreAtStart()
{
    // The callback runs the file swap and then connects again. A failed swap returns false with
    // nothing said; a failed connection shows its error and also returns false.
    return safety::offerRestoreAtStart(
        dialogParent(), m_station.databasePath(), m_station.databaseError(),
        m_station.databaseDamaged(), [this](const std::function<bool()>& swap) {
            if (!swap())
                return false;
            if (m_station.connectDatabase())
                return true;
            Prompts::message(dialogParent(), QString::fromStdString(m_station.databaseError()),
                             Prompts::Critical);
            return false;
        });
}

// Each file-gone notice queues its own call. The fileGone test makes every call after the first
// one return without doing anything.
void StationController::putMeetBack(const std::string& reason)
{
    CVelADOConnection& c = m_station.connection();
    if (c.fileGone().empty())
        return; // already put back (or the file was opened again meanwhile)
    const safety::PutBack result =
        safety::putMeetBack(c, safety::BackupService::configuredFolder(m_station.databasePath()));
    // Opened again where it was: the open event, the entry in hand and its marks stay as they are.
    const bool reopened = result.ok && m_station.connectDatabase();
    // When the file was put back but could not be opened, the connection error is added after the
    // put-back message.
    Prompts::message(
        dialogParent(),
        QString::fromStdString(
            safety::putBackMessage(reason, result, m_station.databasePath()) +
            (result.ok && !reopened ? " " + m_station.databaseError() : std::string())),
        Prompts::Critical);
    if (reopened)
        reloadDrawList();
}

// The damage text is read when the deferred call runs, not when the notice came. If it is empty by
// then, nothing is shown.
void StationController::showDamage()
{
    // The file was closed or opened again meanwhile (a restore): nothing to say.
    const std::string damage = m_station.connection().damage();
    if (!damage.empty())
        safety::sayMeetDamaged(dialogParent(), m_station.databasePath(), damage);
}

bool StationController::acquireLocks()
{
    // An empty refusal means this station now holds the locks.
    const QString refusal = m_locks.acquire(m_station.databasePath());
    if (refusal.isEmpty())
        return true;
    // Also on standard error, so a station started from a terminal or a service says why it
    // went away.
    std::cerr << "Aquavox: " << refusal.toStdString() << std::endl;
    Prompts::message(dialogParent(), refusal);
    // The window closes once the event loop runs; confirmQuit asks nothing of a station that does
    // not own the program.
    m_view.closeSoon();
    return false;
}

void StationController::startBackups()
{
    // Also guards against building the feature twice: a second call while m_backups exists does
    // nothing.
    if (!m_backupsEnabled || !m_ownsProgram || !m_station.connection().IsOpen() || m_backups)
        return;
    m_backups = std::make_unique<safety::BackupFeature>(
        m_station.databasePath(), dialogParent(),
        [this](const std::function<bool()>& swap) { return reopenMeet(swap); });
    m_backups->service().setNoticeListener(
        [this](const std::string& text) { m_view.showNotice(QString::fromStdString(text)); });
    addMeetListener(m_backups.get());
}

void StationController::checkRecordAtStart()
{
    if (!m_station.connection().IsOpen())
        return;
    m_recordCheck = std::make_unique<safety::RecordCheck>(
        m_station.databasePath(), [this](const safety::RecordCheckResult& result) {
            m_view.showRecordStatus(QString::fromStdString(result.status));
            if (!result.holds)
                Prompts::message(dialogParent(), QString::fromStdString(result.problem),
                                 Prompts::Warning);
        });
}

void StationController::setBackupsEnabled(bool enabled)
{
    m_backupsEnabled = enabled;
    if (enabled) {
        startBackups();
    } else if (m_backups) {
        // The feature is taken off m_listeners before it is destroyed, so publish never calls a
        // deleted listener.
        m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), m_backups.get()),
                          m_listeners.end());
        m_backups.reset();
    }
}

// Each listener gets the open event's id, which is -1 when no event is open.
void StationController::publish(void (MeetListener::*what)(int))
{
    for (MeetListener* l : m_listeners)
        (l->*what)(m_station.openEventId());
}

void StationController::publishDesk(bool accepted)
{
    // The scoring flag is true only when the entry was not just accepted and the routine in force
    // is not idle. For example, accepted=true always publishes false.
    const DeskState state{m_station.openEventId(), m_station.routineState(),
                          m_station.currentDrawOrder(),
                          !accepted && !m_station.idle(m_station.routineState()), accepted};
    for (MeetListener* l : m_listeners)
        l->deskChanged(state);
}

void StationController::publish(void (MeetListener::*what)(const ScoreboardShown&),
                                const ScoreboardShown& page)
{
    for (MeetListener* l : m_listeners)
        (l->*what)(page);
}

bool StationController::reopenMeet(const std::function<bool()>& swap)
{
    // Swapping the file under an open entry would lose its live marks, so the operator is sent to
    // finish or to Back To Next first.
    if (!m_station.idle(m_station.routineState())) {
        Prompts::message(dialogParent(), QStringLiteral("Unable to restore a backup while scoring "
                                                        "is open! Finish scoring or choose Back "
                                                        "to Next"));
        return false;
    }
    // The old file gets the event's state and routine before it is closed.
    m_station.saveOpenEventState();
    m_station.connection().Close();
    const bool ok = swap();
    // The event that was open belongs to the file that was replaced.
    m_station.forgetOpenEvent();
    if (!m_station.connectDatabase()) {
        Prompts::message(dialogParent(), QString::fromStdString(m_station.databaseError()),
                         Prompts::Critical);
        // Returns the swap's result even when the new file cannot be opened; the error has already
        // been shown.
        return ok;
    }
    m_station.loadTimerSettings();
    int state = kTechRoutine;
    const int active = m_station.findActiveEvent(state);
    if (active >= 0)
        openEvent(active);
    else
        reloadDrawList();
    // With no active event in the new file, openEventId is -1 and the ranking is cleared.
    refreshRanks();
    return ok;
}

bool StationController::confirmQuit()
{
    // A station refused at start closes without the question and saves nothing.
    if (!m_ownsProgram)
        return true;
    // No is the default: one stray Enter must not end the station mid-meet.
    if (Prompts::question(dialogParent(), QStringLiteral("Are you sure you want to quit Aquavox?"),
                          Prompts::No) != Prompts::Yes)
        return false;
    // The event state is saved before the console quits, and only after the operator answers Yes.
    m_station.saveOpenEventState();
    m_console->quit();
    return true;
}

void StationController::viewReports()
{
    // A temporary helper that lives for the call only.
    ReportCommands(m_station.connection(), dialogParent()).viewReports();
}

QWidget* StationController::dialogParent()
{
    return m_view.dialogParent();
}

void StationController::openEvent(int eventId)
{
    // Opening would close the entry's scoring behind the consoles' back and lose its marks.
    if (m_flow->refuseWhileScoring())
        return;
    // When the event cannot be read, Station changes nothing, so neither does the window.
    if (!m_station.openEvent(eventId))
        return;
    m_view.setTitle(QStringLiteral("Aquavox - ") + QString::fromStdString(m_station.setup().title));
    m_scoring.showRoutineLatches(m_station.routineState());
    m_scoring.setRoutineCaptions(m_station.routineState());
    reloadDrawList();
    announceJudges();
    m_view.setEventOrderEnabled(true);
    m_scoring.setScoreboardButtonsEnabled(true);
    // An event opens idle in its routine: Next scores its current entry.
    refreshRanks();
    m_flow->startRoutine();
    publish(&MeetListener::eventCommandDone);
    publishDesk(false);
}

void StationController::reloadDrawList()
{
    m_view.reloadDrawList();
}

void StationController::refreshScoringControls()
{
    // After an event was deleted: the consoles hear the open event's counts again.
    showScoringControls(!m_station.idle(m_station.routineState()));
    m_scoring.setScoreboardButtonsEnabled(m_station.openEventId() >= 0);
    if (m_station.openEventId() >= 0)
        announceJudges();
    publish(&MeetListener::eventCommandDone);
}

void StationController::showScoringControls(bool scoringOpen)
{
    const tagEventSetup& setup = m_station.setup();
    // The rules live in scoringControls; the view only applies what it returns. With no event
    // open, `setup` still holds whatever Station last loaded, and eventOpen is false.
    ScoringInputs in;
    in.eventOpen = m_station.openEventId() >= 0;
    in.techPct = setup.techPct;
    in.freePct = setup.freePct;
    in.eventType = setup.eventType;
    in.judges = m_station.judges();
    in.scoringOpen = scoringOpen;
    m_scoring.applyScoringControls(scoringControls(in));
}

void StationController::switchRoutine(int routine)
{
    // With no event open, the press changes nothing, and the latches are not redrawn either.
    if (m_station.openEventId() < 0)
        return;
    if (m_flow->refuseWhileScoring()) {
        // The latches are redrawn to the routine in force, so the operator's press shows as not
        // taken.
        m_scoring.showRoutineLatches(m_station.routineState());
        return;
    }
    // Any nonzero `routine` becomes the free routine. The new state is written at once, so a
    // restart finds the event in it.
    m_station.setRoutineState(routine);
    data::writeRoutineState(m_station.connection(), m_station.openEventId(),
                            m_station.routineState());
    showScoringControls(false);
    m_scoring.showRoutineLatches(m_station.routineState());
    m_scoring.setRoutineCaptions(m_station.routineState());
    // The new routine opens idle, and Next scores its current entry.
    m_station.setIdle(m_station.routineState(), true);
    announceJudges();
    m_flow->startRoutine();
    publish(&MeetListener::currentEntryChanged);
    publishDesk(false);
}

void StationController::resetClocks()
{
    // The model and the view are both reset, then redrawn from the model without keeping any typed
    // text.
    m_clocks.reset();
    m_scoring.resetClocks();
    showClocks(false);
}

void StationController::takeTypedClockTimes()
{
    // A clock that is not counting takes the text shown in its box as its time. ClockId is cast to
    // RoutineClocks::Clock by value.
    for (ClockId id : {ClockId::Routine, ClockId::Deck, ClockId::Team}) {
        const auto c = static_cast<RoutineClocks::Clock>(id);
        if (!m_clocks.counting(c))
            m_clocks.setTime(c, m_scoring.clockText(id).toStdString());
    }
}

void StationController::showClocks(bool keepTyped)
{
    // A clock that does not count shows what the operator left in it (a typed time is its
    // time); only counting clocks are redrawn from the time they ran.
    if (keepTyped)
        takeTypedClockTimes();
    const bool routineRuns = m_clocks.counting(RoutineClocks::Routine);
    for (ClockId id : {ClockId::Routine, ClockId::Deck, ClockId::Team}) {
        const auto c = static_cast<RoutineClocks::Clock>(id);
        ClockColour colour = m_clocks.counting(c) ? ClockColour::Running : ClockColour::Stopped;
        // The deck clock shows as armed when it is flagged to start with the routine clock and the
        // routine clock is not yet running.
        if (id == ClockId::Deck && m_clocks.flagged(c) && !routineRuns)
            colour = ClockColour::Armed;
        // With keepTyped false, every clock is drawn from the model. Otherwise only counting
        // clocks are; the others keep the text in their boxes.
        const QString text = !keepTyped || m_clocks.counting(c)
                                 ? QString::fromStdString(m_clocks.text(c))
                                 : m_scoring.clockText(id);
        m_scoring.showClock(id, text, colour);
    }
}

void StationController::startClock(ClockId id)
{
    const auto c = static_cast<RoutineClocks::Clock>(id);
    // Armed clocks that start counting with this one go on from their typed times too.
    takeTypedClockTimes();
    m_clocks.start(c, m_scoring.clockText(id).toStdString());
    m_scoring.showClockButtons(id, true);
    showClocks();
}

void StationController::stopClock(ClockId id)
{
    const auto c = static_cast<RoutineClocks::Clock>(id);
    // The texts at this instant are the times the penalties are judged by.
    showClocks();
    // The stop comes after showClocks, so the boxes hold the time at this instant, and the
    // penalties below read those texts.
    m_clocks.stop(c);
    m_scoring.showClockButtons(id, false);
    // Stopping the routine clock also hides the deck and team Stops, then computes the time and
    // team penalties from the three shown times.
    if (id == ClockId::Routine) {
        m_scoring.showClockButtons(ClockId::Deck, false);
        m_scoring.showClockButtons(ClockId::Team, false);
        const scoring::TimePenalties p =
            scoring::ComputeTimePenalties(m_station.setup(), m_station.routineState(),
                                          m_scoring.clockText(ClockId::Routine).toStdString(),
                                          m_scoring.clockText(ClockId::Deck).toStdString(),
                                          m_scoring.clockText(ClockId::Team).toStdString());
        // Only a computed result replaces the two penalty lists. penaltiesChanged recomputes the
        // total only while an entry is being scored.
        if (p.computed) {
            m_scoring.setPenaltyText(Penalty::Time, QString::fromStdString(p.timeText));
            m_scoring.setPenaltyText(Penalty::Team, QString::fromStdString(p.teamText));
            penaltiesChanged();
        }
    }
    showClocks();
}

void StationController::tickClocks()
{
    // A single redraw covers every clock, so the loop stops at the first one counting. When none
    // counts, nothing is redrawn.
    for (auto c : {RoutineClocks::Routine, RoutineClocks::Deck, RoutineClocks::Team})
        if (m_clocks.counting(c)) {
            showClocks();
            return;
        }
}

void StationController::markCommitted(int panel, int judge, const std::string& typed)
{
    // With no entry open for scoring, a typed mark stays in its box and the flow does not hear of
    // it.
    if (m_station.idle(m_station.routineState()))
        return;
    m_flow->markCommitted(panel, judge, typed);
}

void StationController::penaltiesChanged()
{
    if (!m_station.idle(m_station.routineState()))
        m_flow->recompute();
}

void StationController::refreshRanks()
{
    // With no event open, the ranking is emptied rather than read. In both cases the listener
    // redraws it.
    if (m_station.openEventId() < 0)
        m_ranks.clear();
    else
        m_ranks.refresh(m_station.connection(), m_station.openEventId(), m_station.setup());
    if (m_rankListener)
        m_rankListener(m_ranks);
}

void StationController::layoutJudgeStatus()
{
    // The records are laid out for the judges of the routine in force, then placed, and the
    // judges' devices are drawn on them.
    consolelink::layoutJudgeStatus(m_judgeStatus, m_station.judges());
    m_scoring.placeJudgeStatus(m_judgeStatus);
    m_scoring.drawDevicePresence(m_judgeStatus);
}

void StationController::showDevicePresence()
{
    // A judge's device shows on its seat's status bar as a console does.
    m_judgeDevices->devices().markPresence(m_judgeStatus);
    m_scoring.drawDevicePresence(m_judgeStatus);
}

void StationController::judgeStatusChanged()
{
    m_scoring.drawJudgeStatus(m_judgeStatus);
}

void StationController::setLinkLight(int state)
{
    // The state is stored before it is drawn, because refreshLinkStatus reads m_linkLight.
    m_linkLight = state;
    m_scoring.showLinkLight(state);
    refreshLinkStatus();
}

void StationController::refreshLinkStatus()
{
    status::LinkFacts f;
    const streams::PortSettings port = m_console->portSettings();
    f.portPath = port.path;
    // A port counts as set up only when a configuration was loaded and it names a path.
    f.portSetUp = m_console->configurationLoaded() && !port.path.empty();
    f.portOpen = m_console->isOpen();
    f.light = m_linkLight;
    f.missedHeartbeats = m_console->linkState().MissedHeartbeats();
    f.heard = m_console->linkState().frameReceived();
    m_scoring.showLinkStatus(QString::fromStdString(status::linkStatusText(f)));
}

const std::vector<tagDRAWREC>& StationController::shownEntries() const
{
    return m_view.drawEntries();
}

int StationController::selectedEntry() const
{
    return m_view.selectedDrawEntry();
}

void StationController::showDrawList(int selectIndex)
{
    // A full reload. A negative selectIndex leaves the selection to the view.
    reloadDrawList();
    if (selectIndex >= 0)
        m_view.selectDrawEntry(selectIndex);
    publish(&MeetListener::drawOrderChanged);
}

void StationController::showDrawListChange(RowChange change, int drawOrder, int other,
                                           int selectIndex)
{
    // Only the affected rows are touched; an exchange refreshes both of its rows.
    switch (change) {
    case RowChange::Inserted:
        m_view.drawRowInserted(drawOrder);
        break;
    case RowChange::Removed:
        m_view.drawRowRemoved(drawOrder);
        break;
    case RowChange::Exchanged:
        m_view.refreshDrawRows({drawOrder, other});
        break;
    case RowChange::Edited:
        m_view.refreshDrawRows({drawOrder});
        break;
    }
    if (selectIndex >= 0)
        m_view.selectDrawEntry(selectIndex);
    publish(&MeetListener::drawOrderChanged);
}

void StationController::refreshRankRow(int routine, int drawOrder)
{
    // With no event open, the call falls back to a full refresh, which clears the ranking.
    if (m_station.openEventId() < 0)
        return refreshRanks();
    m_ranks.refreshRow(m_station.connection(), m_station.openEventId(), m_station.setup(), routine,
                       drawOrder);
    if (m_rankListener)
        m_rankListener(m_ranks);
}

void StationController::reloadRosterPages()
{
    m_view.reloadRosterPages();
    publish(&MeetListener::eventCommandDone);
}

bool StationController::runEntryDialog(EntryMode mode, const EntryChoices& choices, EntryForm& form,
                                       const EntryCheck& check)
{
    CSorvAddDiverDlg dialog(mode, choices, form, check, dialogParent());
    // `form` is replaced only when the dialog is accepted; a cancel leaves it as the caller filled
    // it.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    form = dialog.form();
    return true;
}

bool StationController::runFiguresDialog(double& score)
{
    CSorvFiguresDlg dialog(score, dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    score = dialog.score();
    return true;
}

bool StationController::runFiguresCorrection(double& score, std::string& reason)
{
    // The correction form of the dialog requires a reason. The note covers the official results of
    // both routines, because the figures score counts in both.
    CSorvFiguresDlg dialog(score, dialogParent(), true);
    dialog.reasonBox()->require(events::officialResultsNote(connection(), m_station.openEventId(),
                                                            {kTechRoutine, kFreeRoutine}));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    score = dialog.score();
    reason = dialog.reason();
    return true;
}

bool StationController::refuseWhileScoring()
{
    return m_flow->refuseWhileScoring();
}

void StationController::entryCommand(int id)
{
    if (m_station.openEventId() < 0)
        return;
    // The entry being scored keeps its live marks: its stored marks, penalties and figures
    // are corrected after Accept or Back To Next.
    const bool correction = id == cmd::kEditTechnicalScore || id == cmd::kEditArtisticScore ||
                            id == cmd::kEditPenalties || id == cmd::kEditFiguresScore;
    // selectedDrawEntry is 0-based and draw orders start at 1, so index 0 is draw order 1. Thanks
    // to &&, the refusal and its message come only when the selected entry is the one being
    // scored.
    if (correction && m_flow->isBeingScored(m_view.selectedDrawEntry() + 1) &&
        m_flow->refuseWhileScoring())
        return;
    DrawOrderCommands& c = *m_drawOrderCommands;
    switch (id) {
    case cmd::kAddSwimmer:
        c.addEntry(false);
        break;
    case cmd::kInsertSwimmer:
        c.addEntry(true);
        break;
    case cmd::kRemoveSwimmer:
        c.deleteEntry();
        break;
    case cmd::kMoveUp:
        c.moveEntry(-1);
        break;
    case cmd::kMoveDown:
        c.moveEntry(+1);
        break;
    case cmd::kEditFiguresScore:
        c.editFigures();
        break;
    case cmd::kEditTeamBonus:
        c.editEntry(EntryMode::TeamBonus);
        break;
    case cmd::kEditAgeGroup:
        c.editEntry(EntryMode::AgeGroup);
        break;
    case cmd::kEditDrawOrder:
        c.editEntry(EntryMode::DrawNumber);
        break;
    case cmd::kEditNames:
        c.editEntry(EntryMode::Names);
        break;
    case cmd::kMakeCurrent:
        m_flow->makeCurrent(m_view.selectedDrawEntry());
        break;
    case cmd::kShowHistory:
        // A selection outside the list shows no history.
        if (const int i = m_view.selectedDrawEntry();
            i >= 0 && static_cast<size_t>(i) < m_view.drawEntries().size())
            audit::showEntryHistory(connection(), m_station.openEventId(), m_station.routineState(),
                                    m_view.drawEntries()[static_cast<size_t>(i)], dialogParent());
        break;
    case cmd::kBackToNext:
        m_flow->backToNext();
        break;
    case cmd::kEditTechnicalScore:
        editScores(0);
        break;
    case cmd::kEditArtisticScore:
        editScores(1);
        break;
    case cmd::kEditPenalties:
        editPenalties();
        break;
    case cmd::kDrawStartOrder: {
        const int routine = m_station.routineState();
        interchange::DrawRequest req;
        req.eventId = m_station.openEventId();
        req.routine = routine;
        // The draw command is told whether scoring is open in the routine it draws.
        req.scoringOpen = !m_station.idle(routine);
        if (interchange::drawStartOrderCommand(dialogParent(), connection(), req,
                                               m_station.setup().title)) {
            showDrawList(-1);
            refreshRanks();
        }
        break;
    }
    default:
        break;
    }
    // Runs after every command, including the ones that did nothing.
    m_flow->checkOpenRow();
}

void StationController::teamsChanged()
{
    // The ranking keeps the copy of the team names that the entry panel and the console frames
    // read; the draw list shows them too.
    refreshRanks();
    if (m_station.openEventId() < 0)
        return;
    reloadDrawList();
    m_flow->refreshEntryPanel();
}

void StationController::editFullFigures()
{
    if (m_station.openEventId() < 0)
        return;
    CSorvDlgEditFullFigures dialog(connection(), m_station.openEventId(), m_station.routineState(),
                                   dialogParent());
    // The reason is required, with a note on both routines' official results.
    dialog.reasonBox()->require(events::officialResultsNote(connection(), m_station.openEventId(),
                                                            {kTechRoutine, kFreeRoutine}));
    if (dialog.exec() != QDialog::Accepted)
        return;
    refreshRanks();
    // The figures live in the draw rows: whoever follows them hears of it.
    publish(&MeetListener::drawOrderChanged);
}

void StationController::announceJudges()
{
    consolelink::ConsoleWriters& w = m_console->writers();
    // Judges first, then panels, both for the routine in force. The status bars are then laid out
    // for the new count.
    w.WriteSetJudges(m_station.setup(), m_station.routineState());
    w.WriteSetPanels(m_station.setup(), m_station.routineState());
    layoutJudgeStatus();
}

int StationController::routinePanels() const
{
    // The panel count of the routine in force, which landReceivedMark uses as its upper bound.
    return m_station.setup().routine(m_station.routineState()).panels;
}

void StationController::setConsoleMark(int panel, int judge, const std::string& text)
{
    // A seat the operator gave to its judge's device alone takes nothing from the console.
    if (m_judgeDevices && !m_judgeDevices->devices().takesConsoleMark(panel, judge)) {
        // The log counts panels from 1 (panel + 1) and judges as given, which already start at 1.
        m_console->logNote("dropped mark: panel " + std::to_string(panel + 1) + " judge " +
                           std::to_string(judge) + " \"" + consolelink::readableBytes(text) +
                           "\": the seat takes marks from its device only");
        return;
    }
    std::string box;
    // What the box then shows is not needed for a console mark. The source text is what Accept
    // records as the mark's origin.
    landReceivedMark(panel, judge, text, "console of judge " + std::to_string(judge), box);
}

judges::Landing StationController::landReceivedMark(int panel, int judge, const std::string& text,
                                                    const std::string& source, std::string& boxText)
{
    // Only an entry open for scoring takes marks, and only judges of the routine's panel.
    if (m_station.idle(m_station.routineState()))
        return judges::Landing::NotScoring;
    // Judges run from 1 to the routine's count and panels from 0 to panels - 1. For example, with
    // 5 judges and 2 panels, judge 6 or panel 2 is not in use.
    if (judge < 1 || judge > m_station.judges() || panel < 0 || panel >= routinePanels())
        return judges::Landing::NotInUse;
    const scoring::BoxText box = scoring::NormalizeMarkText(text);
    if (box.refused()) {
        // Not a mark: the box keeps what it holds; the log says what was dropped and why.
        m_console->logNote("dropped mark: panel " + std::to_string(panel + 1) + " judge " +
                           std::to_string(judge) + " \"" + consolelink::readableBytes(text) +
                           "\": " + box.refusal);
        return judges::Landing::Refused;
    }
    // Only a landed mark touches the box and the flow. `boxText` is left unchanged in every other
    // case.
    m_scoring.setMarkText(panel, judge, QString::fromStdString(box.text), box.value);
    m_flow->markReceived(panel, judge, source);
    boxText = box.text;
    return judges::Landing::Landed;
}

std::optional<judges::ScoredEntry> StationController::scoredEntry() const
{
    // Empty when the routine in force is idle or the flow has no open row.
    if (m_station.idle(m_station.routineState()))
        return std::nullopt;
    const std::optional<data::RowKey> key = m_flow->openRow();
    if (!key)
        return std::nullopt;
    judges::ScoredEntry e;
    e.key = {key->eventId, key->routine, key->drawOrder};
    e.title = m_flow->entryTitle();
    // The number, name and team are filled only when the flow can read the current row. The name
    // is the first name, a space, then the last name; the team name comes from the ranking's copy.
    if (const std::optional<tagDRAWREC> row = m_flow->currentRow()) {
        e.number = std::to_string(row->drawOrder);
        e.name = row->firstName + " " + row->lastName;
        e.team = m_ranks.affiliationName(row->affilId);
    }
    return e;
}

std::string StationController::markBoxText(int panel, int judge) const
{
    // The text as the box shows it, read from the view.
    return m_scoring.markText(panel, judge).toStdString();
}

std::string StationController::currentEntryTitle() const
{
    return m_flow->entryTitle();
}

judges::Landing StationController::landDeviceMark(int panel, int judge, const std::string& text,
                                                  const std::string& source, std::string& boxText)
{
    const judges::Landing landed = landReceivedMark(panel, judge, text, source, boxText);
    // A landed device mark recomputes the panels at once; a refused or dropped one leaves them as
    // they were.
    if (landed == judges::Landing::Landed)
        recomputePanels();
    return landed;
}

void StationController::recomputePanels()
{
    // Ignored while the routine is idle, because there are no live marks to compute.
    if (m_station.idle(m_station.routineState()))
        return;
    m_flow->recompute();
}

void StationController::compareConsoleSettings(const consolelink::ConsoleSettings& reported)
{
    // settingsReply decides from whether settings were sent, the station's copy and the report,
    // whether to stay silent, report an error or ask the operator.
    switch (consolelink::settingsReply(m_settingsSent, m_station.timerSettings(), reported)) {
    case consolelink::SettingsReply::Nothing:
        return;
    case consolelink::SettingsReply::ReportError:
        Prompts::message(dialogParent(), QStringLiteral("Error Setting Timer Configuration"));
        return;
    case consolelink::SettingsReply::Choose:
        break;
    }
    // One "Choose settings:" at a time: a report arriving while it is open (its modal loop runs
    // the link) only updates what "console" means when the operator answers.
    m_consoleReport = reported;
    if (m_choosingSettings)
        return;
    m_choosingSettings = true;
    const int choice = m_view.chooseSettings();
    m_choosingSettings = false;
    switch (choice) {
    case StationView::kUseStation:
        // The station's settings go to the console again.
        sendTimerSettings();
        break;
    case StationView::kUseConsole: {
        // The console's values are merged into a copy of the station's settings and saved, which
        // replaces the station's copy even if the write fails.
        TimerSettings s = m_station.timerSettings();
        consolelink::takeConsoleSettings(s, m_consoleReport);
        m_station.saveTimerSettings(s);
        break;
    }
    default:
        break; // closed another way: nothing changes
    }
}

int StationController::sendTimerSettings()
{
    TimerSettings row;
    // Reads the row fresh from the database, not the station's copy; returns 0 when the row cannot
    // be read, and then nothing is sent.
    if (!data::LoadTimerSettings(m_station.connection(), row))
        return 0;
    consolelink::ConsoleWriters& w = m_console->writers();
    for (const consolelink::SettingsPacket& p : consolelink::consoleSettingsPackets(row))
        w.WriteTimerPacket(p.id, p.value);
    // The next report is compared as the console's reply to what was sent. The settings are asked
    // for again right away, so that reply comes.
    m_settingsSent = true;
    w.GeneralNoWait(consolelink::kIdRequestSettings, consolelink::kParamNone);
    return 1;
}

void StationController::timerDialogClosed(bool cancelled)
{
    // The copy is reloaded even on cancel, since the dialog may have saved the row.
    m_station.loadTimerSettings();
    if (!cancelled)
        sendTimerSettings();
}

void StationController::displayOptionsSaved()
{
    m_station.loadTimerSettings();
}

std::optional<TimerSettings> StationController::storedTimerSettings()
{
    // Empty when the TIMER row cannot be read.
    TimerSettings row;
    if (!data::LoadTimerSettings(m_station.connection(), row))
        return std::nullopt;
    return row;
}

TimerSave StationController::saveTimerFields(const TimerDialogFields& fields)
{
    return saveTimerDialogFields(m_station.connection(), fields);
}

bool StationController::saveDisplayFields(int nameDisplay, int teamDisplay)
{
    return saveDisplayOptions(m_station.connection(), nameDisplay, teamDisplay);
}

streams::PortSettings StationController::portSettingsForSetup() const
{
    streams::PortSettings s = m_console->portSettings();
    // Without a loaded configuration, the setup dialog starts from the platform's default serial
    // port at 38400 baud. The other fields are the ones the console session holds.
    if (!m_console->configurationLoaded()) {
        s.path = platform::defaultSerialPort();
        s.baudRate = 38400;
    }
    return s;
}

void StationController::applyPortSettings(const streams::PortSettings& settings)
{
    m_console->applyPortSettings(settings);
    // The status text follows the new port.
    refreshLinkStatus();
}

void StationController::editScores(int panel)
{
    const int index = m_view.selectedDrawEntry();
    if (index < 0)
        return;
    CVelADOConnection& c = m_station.connection();
    const int eventId = m_station.openEventId();
    const int routine = m_station.routineState();
    std::optional<CSorvEditScores::Values> stored;
    // Draw order index + 1 is read; judge j's mark goes to marks[j - 1]. The score is the
    // technical one for panel 0 and the artistic one otherwise. When the row cannot be read, the
    // dialog gets no stored values.
    if (const std::optional<tagDRAWREC> r =
            data::readDrawOrderRow(c, eventId, routine, index + 1)) {
        CSorvEditScores::Values v;
        for (int j = 1; j <= kMaxJudges; ++j)
            v.marks[static_cast<size_t>(j - 1)] = r->judge(panel, j);
        v.score = panel == 0 ? r->technical : r->artistic;
        stored = v;
    }
    CSorvEditScores dialog(
        panel, m_station.judges(), stored,
        [&](const CSorvEditScores::Values& v) {
            // The lambda captures by reference, which holds because it runs only inside
            // dialog.exec below. The correction carries "Edit Score" and the operator's reason.
            return data::correctPanel(c, eventId, routine, index + 1, panel, v.marks, v.score,
                                      {"Edit Score", v.reason}) != 0;
        },
        dialogParent());
    dialog.reasonBox()->require(events::officialResultsNote(c, eventId, {routine}));
    if (dialog.exec() != QDialog::Accepted)
        return;
    showDrawListChange(RowChange::Edited, index + 1, 0, index);
    refreshRankRow(routine, index + 1);
    // When the edited row is the current entry, the score area takes its marks again from the
    // stored row.
    if (index + 1 == m_station.currentDrawOrder())
        m_flow->reloadCurrentMarks();
    // The standings beside the score area count the corrected row too.
    m_flow->refreshEntryPanel();
}

void StationController::editPenalties()
{
    const int index = m_view.selectedDrawEntry();
    if (index < 0)
        return;
    CVelADOConnection& c = m_station.connection();
    const int eventId = m_station.openEventId();
    const int routine = m_station.routineState();
    // All zero when the row cannot be read.
    double pen[3] = {0.0, 0.0, 0.0};
    if (const std::optional<tagDRAWREC> r =
            data::readDrawOrderRow(c, eventId, routine, index + 1)) {
        pen[0] = r->techPenalties;
        pen[1] = r->timePenalties;
        pen[2] = r->teamPenalties;
    }
    // The team penalty is offered as editable only for team events.
    CSorvDlgEditPenalties dialog(pen[0], pen[1], pen[2], m_station.setup().eventType == kTeam,
                                 dialogParent());
    dialog.reasonBox()->require(events::officialResultsNote(c, eventId, {routine}));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!data::setRowPenalties(c, eventId, routine, index + 1, dialog.techPenalty(),
                               dialog.timePenalty(), dialog.teamPenalty(),
                               {"Edit Penalties", dialog.reason()}))
        Prompts::message(dialogParent(),
                         QStringLiteral("The penalties could not be stored: ") +
                             QString::fromStdString(c.GetLastError()),
                         Prompts::Critical);
    // The row, its rank and the entry panel are redrawn even when storing failed, so they show
    // what the database now holds.
    showDrawListChange(RowChange::Edited, index + 1, 0, index);
    refreshRankRow(routine, index + 1);
    m_flow->refreshEntryPanel();
}
