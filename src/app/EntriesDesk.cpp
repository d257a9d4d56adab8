/*
 * Implements the station side of the event and draw-order command hosts by forwarding to the
 * Station's state, the StationView's draw list and the ScoringDesk's ranking and scoring flow.
 * Opening an event passes the scoring desk's refusal check first, then the station's open. Then it
 * redraws the title, latches, captions, list and ranks, and only then starts the flow's routine
 * and tells the listeners. Entry-menu commands arrive by id at entryCommand, which routes each to
 * DrawOrderCommands, the scoring flow, EntryCorrections or a command handed in through
 * setEntryCommand. The dialog runners copy values back into the caller's references only when the
 * dialog is accepted.
 */
#include "app/EntriesDesk.h"

#include "app/MeetSession.h"
#include "app/ScoringDesk.h"
#include "app/ScoringView.h"
#include "app/StationView.h"
#include "dialogs/ReasonBox.h"
#include "events/CSorvAddDiverDlg.h"
#include "events/CSorvDlgEditFullFigures.h"
#include "events/CSorvFiguresDlg.h"
#include "events/ConfirmResults.h"
#include "events/DrawOrderCommands.h"
#include "events/EntryCommandIds.h"
#include "events/EventCommands.h"

#include <QString>

// The two command objects and the corrections receive this desk as their host; the corrections get
// the same station object that m_station binds, taken from the session again.
EntriesDesk::EntriesDesk(MeetSession& session, ScoringDesk& scoring, StationView& view,
                         ScoringView& scoringView)
    : m_session(session), m_station(session.station()), m_scoring(scoring), m_view(view),
      m_scoringView(scoringView), m_eventCommands(std::make_unique<EventCommands>(*this)),
      m_drawOrderCommands(std::make_unique<DrawOrderCommands>(*this)),
      m_corrections(session.station(), view, *this, scoring)
{
}

EntriesDesk::~EntriesDesk() = default;

CVelADOConnection& EntriesDesk::connection()
{
    return m_station.connection();
}

QWidget* EntriesDesk::dialogParent()
{
    return m_view.dialogParent();
}

int EntriesDesk::openEventId() const
{
    return m_station.openEventId();
}

int EntriesDesk::routineState() const
{
    return m_station.routineState();
}

const tagEventSetup& EntriesDesk::eventSetup() const
{
    return m_station.setup();
}

// `state` starts at the technical routine and goes to findActiveEvent by reference; a negative id
// means the meet has no active event, and nothing is opened.
bool EntriesDesk::openActiveEvent()
{
    int state = kTechRoutine;
    const int active = m_station.findActiveEvent(state);
    if (active < 0)
        return false;
    openEvent(active);
    return true;
}

void EntriesDesk::meetReopened()
{
    // Only when no active event opens is the list reloaded here, since openEvent already reloads
    // it; the ranks are refreshed in both cases.
    if (!openActiveEvent())
        reloadDrawList();
    refreshRanks();
}

void EntriesDesk::openEvent(int eventId)
{
    // Opening would close the entry's scoring behind the consoles' back and lose its marks.
    if (m_scoring.refuseWhileScoring())
        return;
    // A refused open leaves the title, list and scoring controls exactly as they were.
    if (!m_station.openEvent(eventId))
        return;
    m_view.setTitle(QStringLiteral("Aquavox - ") + QString::fromStdString(m_station.setup().title));
    m_scoringView.showRoutineLatches(m_station.routineState());
    m_scoringView.setRoutineCaptions(m_station.routineState());
    reloadDrawList();
    m_scoring.announceJudges();
    m_view.setEventOrderEnabled(true);
    m_scoringView.setScoreboardButtonsEnabled(true);
    // An event opens idle in its routine: Next scores its current entry.
    refreshRanks();
    m_scoring.flow().startRoutine();
    // Listeners hear of the event only after the screen and the flow match it; publishDesk(false)
    // reports the desk as not accepted.
    m_session.publish(&MeetListener::eventCommandDone);
    m_session.publishDesk(false);
}

void EntriesDesk::reloadDrawList()
{
    m_view.reloadDrawList();
}

void EntriesDesk::refreshScoringControls()
{
    // After an event was deleted: the consoles hear the open event's counts again.
    m_scoring.showScoringControls(!m_station.idle(m_station.routineState()));
    // The scoreboard buttons and the judges' announcement only apply while an event is open, that
    // is, while its id is 0 or more.
    m_scoringView.setScoreboardButtonsEnabled(m_station.openEventId() >= 0);
    if (m_station.openEventId() >= 0)
        m_scoring.announceJudges();
    m_session.publish(&MeetListener::eventCommandDone);
}

bool EntriesDesk::refuseWhileScoring()
{
    return m_scoring.refuseWhileScoring();
}

const std::vector<tagDRAWREC>& EntriesDesk::shownEntries() const
{
    return m_view.drawEntries();
}

int EntriesDesk::selectedEntry() const
{
    return m_view.selectedDrawEntry();
}

void EntriesDesk::showDrawList(int selectIndex)
{
    reloadDrawList();
    // A negative index keeps whatever selection the reload leaves; listeners hear drawOrderChanged
    // in both cases.
    if (selectIndex >= 0)
        m_view.selectDrawEntry(selectIndex);
    m_session.publish(&MeetListener::drawOrderChanged);
}

void EntriesDesk::showDrawListChange(RowChange change, int drawOrder, int other, int selectIndex)
{
    // Only Exchanged uses `other`, redrawing both rows; Edited redraws one row, and Inserted and
    // Removed change the row count.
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
    m_session.publish(&MeetListener::drawOrderChanged);
}

void EntriesDesk::refreshRankRow(int routine, int drawOrder)
{
    m_scoring.refreshRankRow(routine, drawOrder);
}

void EntriesDesk::rankRowsChanged(RowChange change, int routine, int drawOrder, int other)
{
    m_scoring.rankRowsChanged(change, routine, drawOrder, other);
}

void EntriesDesk::refreshRanks()
{
    m_scoring.refreshRanks();
}

void EntriesDesk::reloadRosterPages()
{
    m_view.reloadRosterPages();
    m_session.publish(&MeetListener::eventCommandDone);
}

bool EntriesDesk::runEntryDialog(EntryMode mode, const EntryChoices& choices, EntryForm& form,
                                 const EntryCheck& check)
{
    CSorvAddDiverDlg dialog(mode, choices, form, check, dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The caller's form is replaced from the dialog only on Accept; a cancel returns false.
    form = dialog.form();
    return true;
}

bool EntriesDesk::runFiguresDialog(double& score)
{
    CSorvFiguresDlg dialog(score, dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    score = dialog.score();
    return true;
}

bool EntriesDesk::runFiguresCorrection(const QString& entry, double& score, std::string& reason)
{
    CSorvFiguresDlg dialog(score, dialogParent(), true);
    // The note covers both the technical and the free routine, while the per-panel corrections
    // pass only the open routine.
    dialog.reasonBox()->require(events::officialResultsNote(connection(), m_station.openEventId(),
                                                            {kTechRoutine, kFreeRoutine}));
    dialog.setSubject(entry);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    score = dialog.score();
    reason = dialog.reason();
    return true;
}

void EntriesDesk::entryCommand(int id)
{
    // With no event open, every command on the page is ignored, including the handed-in ones.
    if (m_station.openEventId() < 0)
        return;
    SwimmerFlow& flow = m_scoring.flow();
    // The entry being scored keeps its live marks: its stored marks, penalties and figures
    // are corrected after Accept or Back To Next.
    const bool correction = id == cmd::kEditTechnicalScore || id == cmd::kEditArtisticScore ||
                            id == cmd::kEditPenalties || id == cmd::kEditFiguresScore;
    // The list index is zero-based and draw orders start at 1, so selected row 2 is draw order 3.
    // Only the four correction commands on the entry being scored can be refused, and only when
    // the flow refuses.
    if (correction && flow.isBeingScored(m_view.selectedDrawEntry() + 1) &&
        flow.refuseWhileScoring())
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
        // The standings beside the score area weigh the new figures score.
        flow.refreshEntryPanel();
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
        // The current entry's names and team as the panel shows them.
        flow.refreshEntryPanel();
        break;
    case cmd::kMakeCurrent:
        flow.makeCurrent(m_view.selectedDrawEntry());
        break;
    case cmd::kBackToNext:
        flow.backToNext();
        break;
    case cmd::kEditTechnicalScore:
        m_corrections.editScores(0);
        break;
    case cmd::kEditArtisticScore:
        m_corrections.editScores(1);
        break;
    case cmd::kEditPenalties:
        m_corrections.editPenalties();
        break;
    // Ids outside the switch are looked up among the commands given to setEntryCommand; an id
    // found nowhere does nothing.
    default:
        if (const auto extra = m_extraCommands.find(id); extra != m_extraCommands.end())
            extra->second();
        break;
    }
    // Runs after every command, the ignored default included, so the flow rechecks its open row
    // whatever changed.
    flow.checkOpenRow();
}

void EntriesDesk::teamsChanged()
{
    // The ranking keeps the copy of the team names that the entry panel and the console frames
    // read; the draw list shows them too.
    refreshRanks();
    if (m_station.openEventId() < 0)
        return;
    reloadDrawList();
    m_scoring.flow().refreshEntryPanel();
}

void EntriesDesk::editFullFigures()
{
    if (m_station.openEventId() < 0)
        return;
    CSorvDlgEditFullFigures dialog(connection(), m_station.openEventId(), m_station.routineState(),
                                   dialogParent());
    dialog.reasonBox()->require(events::officialResultsNote(connection(), m_station.openEventId(),
                                                            {kTechRoutine, kFreeRoutine}));
    // On cancel, nothing is reloaded and no listener hears anything.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The list's rows carry the scores the entry panel weighs.
    reloadDrawList();
    refreshRanks();
    m_scoring.flow().refreshEntryPanel();
    // The figures live in the draw rows: whoever follows them hears of it.
    m_session.publish(&MeetListener::drawOrderChanged);
}
