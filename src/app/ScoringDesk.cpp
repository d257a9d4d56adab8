#include "app/ScoringDesk.h"

#include "app/ConsoleSession.h"
#include "app/MeetSession.h"
#include "app/ScoringControls.h"
#include "app/ScoringView.h"
#include "app/StationView.h"
#include "app/StatusTexts.h"
#include "data/EventTable.h"
#include "i18n/Translators.h"
#include "link/FrameLog.h"
#include "link/LinkState.h"
#include "link/MessageIds.h"
#include "scoring/MarkText.h"

#include <QFileInfo>
#include <QString>
#include <utility>

namespace {
std::string folderOfMeet(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
}
} // namespace

ScoringDesk::ScoringDesk(MeetSession& session, StationView& view, ScoringView& scoring,
                         const MonotonicClock& time)
    : m_session(session), m_station(session.station()), m_view(view), m_scoring(scoring),
      m_linkLight(consolelink::kLightLost),
      m_clocks(time, session.station(), scoring, [this] { penaltiesChanged(); })
{
    // "PortCfg.dat" and the frame logs live beside the meet database.
    m_console = std::make_unique<ConsoleSession>(*this, folderOfMeet(m_station.databasePath()));
    m_console->setLightListener([this](int state) { setLinkLight(state); });
    m_console->setOverloadListener([this](const std::string& text) {
        m_scoring.showLinkNote(QStringLiteral("Link ") + QString::fromStdString(text));
    });
    // The frame log stops before the disk is full; the operator reads it in the status bar once,
    // and scores on (a box could not even be drawn when the station is out of files).
    m_console->setLogStopListener(
        [this](const std::string& text) { m_view.showNotice(QString::fromStdString(text)); });
    m_options = std::make_unique<ConsoleOptions>(m_station, *m_console, view,
                                                 [this] { refreshLinkStatus(); });
    SwimmerFlow::Hooks hooks;
    hooks.writers = [this]() -> consolelink::ConsoleWriters& { return m_console->writers(); };
    hooks.showControls = [this](bool open) { showScoringControls(open); };
    hooks.refreshRanks = [this] { refreshRanks(); };
    hooks.refreshRankRow = [this](int routine, int drawOrder) {
        refreshRankRow(routine, drawOrder);
    };
    hooks.resetClocks = [this] { resetClocks(); };
    // Heard before the desk moves on: the judges' pages read what was accepted from the boxes.
    hooks.accepted = [this] {
        m_session.publish(&MeetListener::entryAccepted);
        m_session.publishDesk(true);
    };
    hooks.currentChanged = [this] {
        m_session.publish(&MeetListener::currentEntryChanged);
        m_session.publishDesk(false);
    };
    hooks.scoreboardShown = [this](int code, int routine, int drawOrder) {
        m_session.publish(&MeetListener::scoreboardShown,
                          ScoreboardShown{m_station.openEventId(), code, routine, drawOrder});
    };
    m_flow = std::make_unique<SwimmerFlow>(m_station, view, scoring, m_ranks, std::move(hooks));
}

ScoringDesk::~ScoringDesk() = default;

void ScoringDesk::showRefusedDesk()
{
    // A refused station never touches the meet file nor the port: it only closes.
    showScoringControls(false);
    m_view.setEventOrderEnabled(false);
}

void ScoringDesk::startDesk()
{
    showScoringControls(false);
    m_view.setEventOrderEnabled(false);
    // One of the pair is always pressed: the routine state, technical until an event says
    // otherwise.
    m_scoring.showRoutineLatches(m_station.routineState());
    m_scoring.hideClockStops();
    m_scoring.setFlowButtons(false, false);
    // Pages of an open event only; pressed with no port open they do nothing, with no current
    // entry they say so.
    m_scoring.setScoreboardButtonsEnabled(false);

    // The link: the saved port configuration, then the port itself.
    m_console->loadPortConfig();
    m_console->openLink();
    refreshLinkStatus();
}

void ScoringDesk::startLink()
{
    m_console->startHeartbeat();
    layoutJudgeStatus();
    m_console->writers().GeneralNoWait(consolelink::kIdRequestSettings, consolelink::kParamNone);
}

void ScoringDesk::quit()
{
    m_console->quit();
}

bool ScoringDesk::scoringIdle() const
{
    return m_station.idle(m_station.routineState());
}

void ScoringDesk::showScoringControls(bool scoringOpen)
{
    const tagEventSetup& setup = m_station.setup();
    ScoringInputs in;
    in.eventOpen = m_station.openEventId() >= 0;
    in.techPct = setup.techPct;
    in.freePct = setup.freePct;
    in.eventType = setup.eventType;
    in.judges = m_station.judges();
    in.scoringOpen = scoringOpen;
    m_scoring.applyScoringControls(scoringControls(in));
}

void ScoringDesk::switchRoutine(int routine)
{
    if (m_station.openEventId() < 0)
        return;
    if (m_flow->refuseWhileScoring()) {
        m_scoring.showRoutineLatches(m_station.routineState());
        return;
    }
    m_station.setRoutineState(routine);
    data::writeRoutineState(m_station.connection(), m_station.openEventId(),
                            m_station.routineState());
    showScoringControls(false);
    m_scoring.showRoutineLatches(m_station.routineState());
    m_scoring.setRoutineCaptions(m_station.routineState());
    m_station.setIdle(m_station.routineState(), true);
    announceJudges();
    m_flow->startRoutine();
    m_session.publish(&MeetListener::currentEntryChanged);
    m_session.publishDesk(false);
}

void ScoringDesk::markCommitted(int panel, int judge, const std::string& typed)
{
    if (scoringIdle())
        return;
    m_flow->markCommitted(panel, judge, typed);
}

void ScoringDesk::panelScoreCommitted(int panel, const std::string& typed)
{
    // A panel score typed by hand follows the score rule, as the total does.
    m_scoring.setPanelScoreText(panel,
                                QString::fromStdString(scoring::NormalizeTotalText(typed).text));
    penaltiesChanged();
}

void ScoringDesk::markEdited(int panel)
{
    // A changed mark may change which marks the trimmed mean drops: the panel's marks are
    // unmarked until the flow marks them again.
    m_scoring.showDroppedMarks(panel, {});
}

void ScoringDesk::penaltiesChanged()
{
    if (!scoringIdle())
        m_flow->recompute();
}

void ScoringDesk::refreshRanks()
{
    if (m_station.openEventId() < 0)
        m_ranks.clear();
    else
        m_ranks.refresh(m_station.connection(), m_station.openEventId(), m_station.setup());
    if (m_rankListener)
        m_rankListener(m_ranks);
}

void ScoringDesk::refreshRankRow(int routine, int drawOrder)
{
    if (m_station.openEventId() < 0)
        return refreshRanks();
    m_ranks.refreshRow(m_station.connection(), m_station.openEventId(), m_station.setup(), routine,
                       drawOrder);
    if (m_rankListener)
        m_rankListener(m_ranks);
}

void ScoringDesk::rankRowsChanged(DrawOrderHost::RowChange change, int routine, int drawOrder,
                                  int other)
{
    const int eventId = m_station.openEventId();
    if (eventId < 0)
        return refreshRanks();
    CVelADOConnection& c = m_station.connection();
    if (change == DrawOrderHost::RowChange::Inserted)
        m_ranks.rowInserted(c, eventId, m_station.setup(), routine, drawOrder);
    else if (change == DrawOrderHost::RowChange::Removed)
        m_ranks.rowRemoved(c, eventId, m_station.setup(), routine, drawOrder);
    else if (change == DrawOrderHost::RowChange::Exchanged)
        m_ranks.rowsExchanged(routine, drawOrder, other);
    if (m_rankListener)
        m_rankListener(m_ranks);
}

void ScoringDesk::announceJudges()
{
    consolelink::ConsoleWriters& w = m_console->writers();
    w.WriteSetJudges(m_station.setup(), m_station.routineState());
    w.WriteSetPanels(m_station.setup(), m_station.routineState());
    layoutJudgeStatus();
}

void ScoringDesk::layoutJudgeStatus()
{
    consolelink::layoutJudgeStatus(m_judgeStatus, m_station.judges());
    m_scoring.placeJudgeStatus(m_judgeStatus);
    m_scoring.drawDevicePresence(m_judgeStatus);
}

void ScoringDesk::drawDevicePresence()
{
    // A judge's device shows on its seat's status bar as a console does.
    m_scoring.drawDevicePresence(m_judgeStatus);
}

void ScoringDesk::judgeStatusChanged()
{
    m_scoring.drawJudgeStatus(m_judgeStatus);
}

void ScoringDesk::setLinkLight(int state)
{
    m_linkLight = state;
    m_scoring.showLinkLight(state);
    refreshLinkStatus();
}

void ScoringDesk::refreshLinkStatus()
{
    status::LinkFacts f;
    const streams::PortSettings port = m_console->portSettings();
    f.portPath = port.path;
    f.portSetUp = m_console->configurationLoaded() && !port.path.empty();
    f.portOpen = m_console->isOpen();
    f.light = m_linkLight;
    f.missedHeartbeats = m_console->linkState().MissedHeartbeats();
    f.heard = m_console->linkState().frameReceived();
    m_scoring.showLinkStatus(QString::fromStdString(status::linkStatusText(f, i18n::shownWords())));
}

int ScoringDesk::routinePanels() const
{
    return m_station.setup().routine(m_station.routineState()).panels;
}

int ScoringDesk::judges() const
{
    return m_station.judges();
}

int ScoringDesk::routine() const
{
    return m_station.routineState();
}

void ScoringDesk::logDroppedMark(int panel, int judge, const std::string& text,
                                 const std::string& why)
{
    m_console->logNote("dropped mark: panel " + std::to_string(panel + 1) + " judge " +
                       std::to_string(judge) + " \"" + consolelink::readableBytes(text) +
                       "\": " + why);
}

void ScoringDesk::setConsoleMark(int panel, int judge, const std::string& text)
{
    // A seat the operator gave to its judge's device alone takes nothing from the console.
    if (m_takesConsoleMark && !m_takesConsoleMark(panel, judge)) {
        logDroppedMark(panel, judge, text, "the seat takes marks from its device only");
        return;
    }
    std::string box;
    landReceivedMark(panel, judge, text, "console of judge " + std::to_string(judge), box);
}

MarkLanding ScoringDesk::landReceivedMark(int panel, int judge, const std::string& text,
                                          const std::string& source, std::string& boxText)
{
    // Only an entry open for scoring takes marks, and only judges 1 to N. Both panels take
    // them whatever the routine's panel count: a one-panel routine stores its second panel too.
    if (scoringIdle())
        return MarkLanding::NotScoring;
    if (judge < 1 || judge > m_station.judges() || panel < 0 || panel >= kMaxPanels)
        return MarkLanding::NotInUse;
    const scoring::BoxText box = scoring::NormalizeMarkText(text);
    if (box.refused()) {
        // Not a mark: the box keeps what it holds; the log says what was dropped and why.
        logDroppedMark(panel, judge, text, box.refusal);
        return MarkLanding::Refused;
    }
    m_scoring.setMarkText(panel, judge, QString::fromStdString(box.text), box.value);
    m_flow->markReceived(panel, judge, source);
    boxText = box.text;
    return MarkLanding::Landed;
}

MarkLanding ScoringDesk::landDeviceMark(int panel, int judge, const std::string& text,
                                        const std::string& source, std::string& boxText)
{
    const MarkLanding landed = landReceivedMark(panel, judge, text, source, boxText);
    if (landed == MarkLanding::Landed)
        recomputePanels();
    return landed;
}

void ScoringDesk::recomputePanels()
{
    if (scoringIdle())
        return;
    m_flow->recompute();
}

std::optional<OpenEntry> ScoringDesk::scoredEntry() const
{
    if (scoringIdle())
        return std::nullopt;
    const std::optional<data::RowKey> key = m_flow->openRow();
    if (!key)
        return std::nullopt;
    OpenEntry e;
    e.eventId = key->eventId;
    e.routine = key->routine;
    e.drawOrder = key->drawOrder;
    e.title = m_flow->entryTitle();
    if (const std::optional<tagDRAWREC> row = m_flow->currentRow()) {
        e.number = std::to_string(row->drawOrder);
        e.name = row->firstName + " " + row->lastName;
        e.team = m_ranks.affiliationName(row->affilId);
    }
    return e;
}

std::string ScoringDesk::markBoxText(int panel, int judge) const
{
    return m_scoring.markText(panel, judge).toStdString();
}
