/*
 * Builds the station's objects and runs their start-up order. The meet session, the scoring desk
 * and the entries desk are members, wired to each other and to the views at construction. Import
 * and export is added first, even on a refused start. Backups, the record check, live results, the
 * judges' devices and the results commands are created only once this station owns the program and
 * the meet file is open. The features hear of stored changes as the session's listeners, and
 * DeviceDesk lets judges' devices mark through the scoring desk. The destructor unhooks the
 * features from the session and the desk before the members die.
 */
#include "app/StationRoot.h"

#include "app/ScoringView.h"
#include "app/StationView.h"
#include "audit/HistoryDialog.h"
#include "events/ConfirmResults.h"
#include "events/EntryCommandIds.h"
#include "events/MeetDetailsCommand.h"
#include "i18n/Translators.h"
#include "interchange/DrawStartOrderDialog.h"
#include "interchange/InterchangeFeature.h"
#include "judges/JudgesFeature.h"
#include "link/LinkState.h"
#include "platform/prompts/Prompts.h"
#include "reports/ReportCommands.h"
#include "safety/BackupFeature.h"
#include "safety/DamagedMeet.h"
#include "safety/LostMeetFile.h"
#include "safety/MeetFileAtStart.h"
#include "safety/RecordCheck.h"
#include "web/LiveResultsFeature.h"

#include <QString>
#include <iostream>
#include <utility>

// What a judge's device marks at: the scoring desk, in the judges' own words.
class StationRoot::DeviceDesk : public judges::MarkDesk
{
public:
    // Adapts the scoring desk to judges::MarkDesk; it holds only a reference, so the desk must
    // outlive it (m_scoring is declared before m_deviceDesk).
    explicit DeviceDesk(ScoringDesk& desk) : m_desk(desk) {}

    std::optional<judges::ScoredEntry> scoredEntry() const override
    {
        // No entry open for scoring gives an empty result, which the devices take as nothing to
        // mark.
        const std::optional<OpenEntry> open = m_desk.scoredEntry();
        if (!open)
            return std::nullopt;
        judges::ScoredEntry e;
        // The entry's key is its event, routine and draw order, in that order.
        e.key = {open->eventId, open->routine, open->drawOrder};
        e.title = open->title;
        e.number = open->number;
        e.name = open->name;
        e.team = open->team;
        return e;
    }
    int seatJudges() const override { return m_desk.judges(); }
    int seatPanels() const override { return m_desk.routinePanels(); }
    int seatRoutine() const override { return m_desk.routine(); }
    std::string markBoxText(int panel, int judge) const override
    {
        return m_desk.markBoxText(panel, judge);
    }
    std::string currentEntryTitle() const override { return m_desk.currentEntryTitle(); }
    judges::Landing landDeviceMark(int panel, int judge, const std::string& text,
                                   const std::string& source, std::string& boxText) override
    {
        // Translates the desk's verdict value by value; Refused, and any value the switch does not
        // list, ends as judges::Landing::Refused below.
        switch (m_desk.landDeviceMark(panel, judge, text, source, boxText)) {
        case MarkLanding::Landed:
            return judges::Landing::Landed;
        case MarkLanding::NotScoring:
            return judges::Landing::NotScoring;
        case MarkLanding::NotInUse:
            return judges::Landing::NotInUse;
        case MarkLanding::Refused:
            break;
        }
        return judges::Landing::Refused;
    }

private:
    ScoringDesk& m_desk;
};

// m_steady is declared first, so it is constructed before m_scoring, which reads it, even though
// its reference is taken before any member exists.
StationRoot::StationRoot(std::string databasePath, StationView& view, ScoringView& scoring)
    : StationRoot(std::move(databasePath), view, scoring, m_steady)
{
}

// The declaration order in the header decides the build order: the session first, then the scoring
// desk that takes it, then the entries desk that takes both.
StationRoot::StationRoot(std::string databasePath, StationView& view, ScoringView& scoring,
                         const MonotonicClock& time)
    : m_view(view), m_scoringView(scoring), m_session(std::move(databasePath), view),
      m_scoring(m_session, view, scoring, time), m_entries(m_session, m_scoring, view, scoring)
{
    connectRooms();
}

// The seat filter holds a reference into m_judgeDevices' devices, so it is cleared before that
// object dies. Null features were never added and are skipped. The members then die in reverse
// order, backups first, while the session and the desks still exist.
StationRoot::~StationRoot()
{
    // The features go first; neither the session nor the desk may reach them meanwhile.
    m_scoring.setConsoleSeatFilter({});
    for (MeetListener* l : std::initializer_list<MeetListener*>{
             m_backups.get(), m_judgeDevices.get(), m_liveResults.get()})
        if (l)
            m_session.removeMeetListener(l);
}

void StationRoot::connectRooms()
{
    // The keepers are how the session, which names no safety code, reaches the checks and offers
    // around opening, damage and loss of the meet file.
    MeetSession::Keepers keepers;
    keepers.beforeOpen = [this](const std::string& path) {
        safety::tightenMeetFilesAtStart(m_view.dialogParent(), path);
        safety::offerBackupForMissingMeet(m_view.dialogParent(), path);
    };
    keepers.offerRestore = [this](const std::string& path, const std::string& refusal, bool damaged,
                                  const MeetSession::ReopenMeet& reopen) {
        return safety::offerRestoreAtStart(m_view.dialogParent(), path, refusal, damaged, reopen);
    };
    // Puts the held meet back into the backup folder configured for its path; `message` is filled
    // whatever happens, and the return says whether the put-back worked.
    keepers.putBack = [this](CVelADOConnection& c, const std::string& reason,
                             std::string& message) {
        const std::string& path = m_session.station().databasePath();
        const safety::PutBack result =
            safety::putMeetBack(c, safety::BackupService::configuredFolder(path));
        message = safety::putBackMessage(reason, result, path);
        return result.ok;
    };
    keepers.sayDamaged = [this](const std::string& path, const std::string& damage) {
        safety::sayMeetDamaged(m_view.dialogParent(), path, damage);
    };
    m_session.setKeepers(std::move(keepers));
    // After a restore or put-back reopened the file, the entries desk reads it again; on closing,
    // the scoring desk quits first.
    m_session.setReopenedListener([this] { m_entries.meetReopened(); });
    m_session.setClosingListener([this] { m_scoring.quit(); });

    // The entry menu's commands of the record of changes and of the start draw.
    m_entries.setEntryCommand(cmd::kShowHistory, [this] {
        const Station& s = m_session.station();
        // A negative index means no row is selected; the size check also covers a list shorter
        // than the selection.
        const int i = m_view.selectedDrawEntry();
        if (i >= 0 && static_cast<size_t>(i) < m_view.drawEntries().size())
            audit::showEntryHistory(m_session.station().connection(), s.openEventId(),
                                    s.routineState(), m_view.drawEntries()[static_cast<size_t>(i)],
                                    m_view.dialogParent());
    });
    m_entries.setEntryCommand(cmd::kDrawStartOrder, [this] {
        Station& s = m_session.station();
        interchange::DrawRequest req;
        req.eventId = s.openEventId();
        req.routine = s.routineState();
        // The draw is told whether scoring of this routine is open, so it can take that into
        // account.
        req.scoringOpen = !s.idle(req.routine);
        if (interchange::drawStartOrderCommand(m_view.dialogParent(), s.connection(), req,
                                               s.setup().title)) {
            // Only after a draw that returned true: the list is redrawn with no row selected (-1)
            // and the ranks recomputed.
            m_entries.showDrawList(-1);
            m_entries.refreshRanks();
        }
    });
}

void StationRoot::startUp()
{
    // Added before the lock check, so import and export exist even on a station that does not own
    // the program.
    addInterchange();
    const bool owns = m_session.acquire();
    // The light shows the link lost until startLink below brings it up.
    m_scoring.setLinkLight(consolelink::kLightLost);
    // A refused station opens no meet, so every feature pointer stays null and only the refused
    // desk shows.
    if (!owns) {
        m_scoring.showRefusedDesk();
        return;
    }
    // The file's every page is checked after the window shows (checkRecordAtStart).
    m_session.station().setFileCheck(data::FileCheck::Later);
    m_session.openMeet();
    m_session.station().setFileCheck(data::FileCheck::Now);
    // Each step below checks meetOpen, so a meet that failed to open skips backups, record check,
    // live features and results commands.
    m_scoring.resetClocks();
    // Rolling backups follow the meet from here on, and the record is checked once.
    startBackups();
    checkRecordAtStart();
    // The live results pages follow it too (their server is off until the operator turns it on).
    startLiveFeatures();
    addResultsCommands();

    m_scoring.startDesk();
    m_entries.openActiveEvent();
    m_scoring.startLink();
}

void StationRoot::addInterchange()
{
    // Runs only once; a second call keeps the existing feature.
    if (m_interchange)
        return;
    interchange::InterchangeFeature::Hooks hooks;
    // An edit still being typed is committed before any import or export command reads the scores.
    hooks.beforeCommand = [this] { m_scoringView.commitPendingEdit(); };
    hooks.entriesImported = [this] {
        m_view.reloadDrawList();
        m_view.reloadRosterPages();
        m_scoring.refreshRanks();
    };
    hooks.openEventTitle = [this] {
        const Station& station = m_session.station();
        // With no event open (id below 0) the title is an empty string.
        return station.openEventId() >= 0 ? QString::fromStdString(station.setup().title)
                                          : QString();
    };
    m_interchange = std::make_unique<interchange::InterchangeFeature>(
        m_session.station().connection(), m_view.dialogParent(), std::move(hooks));
}

void StationRoot::startBackups()
{
    // Needs all four: backups wanted, this station owning the program, an open meet, and no
    // backups yet. A call that fails one of them is a no-op, so it can be repeated.
    if (!m_backupsEnabled || !m_session.ownsProgram() || !m_session.meetOpen() || m_backups)
        return;
    m_backups = std::make_unique<safety::BackupFeature>(
        m_session.station().databasePath(), m_view.dialogParent(),
        [this](const std::function<bool()>& swap) { return m_session.reopenMeet(swap); });
    m_backups->service().setNoticeListener(
        [this](const std::string& text) { m_view.showNotice(QString::fromStdString(text)); });
    m_session.addMeetListener(m_backups.get());
}

void StationRoot::setBackupsEnabled(bool enabled)
{
    m_backupsEnabled = enabled;
    if (enabled) {
        startBackups();
    } else if (m_backups) {
        // Unhooked from the session before it is destroyed, so no listener call reaches a dead
        // object.
        m_session.removeMeetListener(m_backups.get());
        m_backups.reset();
    }
}

void StationRoot::checkRecordAtStart()
{
    if (!m_session.meetOpen())
        return;
    m_recordCheck = std::make_unique<safety::RecordCheck>(
        m_session.station().databasePath(),
        [this](const safety::RecordCheckResult& result) {
            // Sticky: once a whole check or a file problem has reported, it stays true, even if a
            // later quick result arrives.
            m_startUpChecked = m_startUpChecked || result.whole || !result.fileProblem.empty();
            // A file problem replaces the verdict: it is handled as a damaged file, and the status
            // line is left as it was.
            if (!result.fileProblem.empty()) {
                fileFoundWanting(result.fileProblem);
                return;
            }
            m_recordStatus = std::make_unique<safety::RecordCheckResult>(result);
            refreshRecordStatus();
            // Only a whole check's verdict is kept as the verified head, and only if the meet is
            // still open when it arrives.
            if (result.whole && m_session.meetOpen())
                safety::keepVerifiedHead(m_session.station().connection(), result);
            // The quick check and the whole one may find the same fault: it is said once.
            if (!result.holds && !m_recordProblemShown) {
                m_recordProblemShown = true;
                Prompts::message(m_view.dialogParent(), QString::fromStdString(result.problem),
                                 Prompts::Warning);
            }
        },
        &m_recordVerifier);
}

void StationRoot::refreshRecordStatus()
{
    if (m_recordStatus)
        m_view.showRecordStatus(QString::fromStdString(m_recordStatus->status(i18n::shownWords())));
}

void StationRoot::fileFoundWanting(const std::string& problem)
{
    CVelADOConnection& c = m_session.station().connection();
    // If the connection already records damage, that was reported then; nothing is said twice.
    if (!c.damage().empty())
        return; // the station found it itself and said so
    // Nothing more is stored in it; what is said and offered is what a refused start says.
    c.markDamaged(problem);
    const std::string& path = m_session.station().databasePath();
    const std::string refusal = "Unable to open the meet database " + path + ": " + problem;
    std::cerr << "Aquavox: " << refusal << std::endl;
    safety::offerRestoreAtStart(
        m_view.dialogParent(), path, refusal,
        problem.find("the meet file is damaged") != std::string::npos,
        [this](const std::function<bool()>& swap) { return m_session.reopenMeet(swap); });
}

void StationRoot::startLiveFeatures()
{
    if (!m_session.meetOpen())
        return;
    // Live results come first because the judges' devices run on their server.
    m_liveResults = std::make_unique<web::LiveResultsFeature>(
        m_session.station().connection(), m_view.dialogParent(),
        [this](const QString& text) { m_view.showNotice(text); });
    m_session.addMeetListener(m_liveResults.get());
    m_deviceDesk = std::make_unique<DeviceDesk>(m_scoring);
    m_judgeDevices = std::make_unique<judges::JudgesFeature>(*m_deviceDesk, *m_liveResults,
                                                             m_view.dialogParent());
    judges::JudgeDevices& devices = m_judgeDevices->devices();
    // A judge's device shows on its seat's status bar as a console does, and a seat given to
    // its device alone takes nothing from the console.
    devices.setPresenceListener([this, &devices] {
        devices.markPresence(m_scoring.judgeStatusRecords());
        m_scoring.drawDevicePresence();
    });
    // A console mark for a seat is taken only when the devices allow it, so a seat given to its
    // device alone ignores the console.
    m_scoring.setConsoleSeatFilter(
        [&devices](int panel, int judge) { return devices.takesConsoleMark(panel, judge); });
    m_session.addMeetListener(m_judgeDevices.get());
}

void StationRoot::addResultsCommands()
{
    // m_confirmResults doubles as the guard that these commands are added once.
    if (!m_session.meetOpen() || m_confirmResults)
        return;
    // The meet's details and the referee's confirmations change what every page says.
    const auto pagesChanged = [this](auto...) {
        m_session.publish(&MeetListener::eventCommandDone);
    };
    CVelADOConnection& c = m_session.station().connection();
    m_meetDetails =
        std::make_unique<events::MeetDetailsCommand>(c, m_view.dialogParent(), pagesChanged);
    Station& s = m_session.station();
    m_confirmResults = std::make_unique<events::ConfirmResults>(
        c, m_view.dialogParent(),
        events::ConfirmDesk{[&s] { return s.openEventId(); }, [&s] { return s.routineState(); },
                            [this](int eventId, int routine) {
                                // A routine counts as in scoring when the flow's open row belongs
                                // to that event and routine.
                                const auto open = m_scoring.flow().openRow();
                                return open && open->eventId == eventId && open->routine == routine;
                            },
                            pagesChanged});
}

void StationRoot::viewReports()
{
    // A temporary command object; its pages are checked against the record as verified so far.
    ReportCommands(m_session.station().connection(), m_view.dialogParent(), {}, &m_recordVerifier)
        .viewReports();
}
