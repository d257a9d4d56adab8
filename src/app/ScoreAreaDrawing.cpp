// The score area's drawing: what the scoring desk hands it through ScoringView, put into its
// boxes, lists, bars and buttons.
#include "app/ScoreArea.h"

#include "app/ControlIds.h"
#include "app/ScoreAreaLooks.h"
#include "app/ScoringControls.h"
#include "app/StatusWidgets.h"
#include "dialogs/CEditJudgeScore.h"
#include "dialogs/CSorvEditTime.h"
#include "dialogs/CSorvPenComboBox.h"
#include "scoring/PanelCaptions.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Maps a clock to the id of its time box. Any value other than Routine or Deck falls through to
// the team clock.
int clockControl(ClockId c)
{
    return c == ClockId::Routine ? ctl::kRoutineClock
           : c == ClockId::Deck  ? ctl::kDeckClock
                                 : ctl::kTeamClock;
}
// Maps a clock to the id of its Start button, using the same fall-through to the team clock as
// clockControl.
int startControl(ClockId c)
{
    return c == ClockId::Routine ? ctl::kRoutineStart
           : c == ClockId::Deck  ? ctl::kDeckStart
                                 : ctl::kTeamStart;
}
// Maps a clock to the id of its Stop button, using the same fall-through to the team clock as
// clockControl.
int stopControl(ClockId c)
{
    return c == ClockId::Routine ? ctl::kRoutineStop
           : c == ClockId::Deck  ? ctl::kDeckStop
                                 : ctl::kTeamStop;
}
// Maps a penalty to its list's control id. Any value other than Team or Time falls through to the
// technical penalty list.
int penaltyControl(Penalty p)
{
    return p == Penalty::Team   ? ctl::kTeamPenalty
           : p == Penalty::Time ? ctl::kTimePenalty
                                : ctl::kTechPenalty;
}

} // namespace

// Turns the plain values from scoringControls into widget state: the entry group follows c.entry,
// the team group c.team, and each latch its own flag. The entry panel is cleared last, only when
// asked.
void ScoreArea::applyScoringControls(const ScoringControls& c)
{
    for (int id : {ctl::kPanel1Score, ctl::kPanel2Score, ctl::kRoutineClock, ctl::kDeckClock,
                   ctl::kTimePenalty, ctl::kTechPenalty, ctl::kRoutineTotal, ctl::kAccept,
                   ctl::kRoutineStart, ctl::kRoutineStop, ctl::kDeckStart, ctl::kDeckStop})
        control(id)->setEnabled(c.entry);
    for (int id : {ctl::kTeamPenalty, ctl::kTeamClock, ctl::kTeamStart, ctl::kTeamStop})
        control(id)->setEnabled(c.team);
    control(ctl::kTech)->setEnabled(c.tech);
    control(ctl::kFree)->setEnabled(c.free);
    // Judges are numbered from 1 but m_marks is zero-based, hence j - 1. With shownMarks 5 and
    // enabledMarks 0, boxes 1 to 5 show greyed out in both panels and boxes 6 to 9 are hidden.
    for (int panel = 0; panel < 2; ++panel) {
        for (int j = 1; j <= 9; ++j) {
            m_marks[panel][j - 1]->setVisible(j <= c.shownMarks);
            m_marks[panel][j - 1]->setEnabled(j <= c.enabledMarks);
        }
    }
    if (c.clearEntryPanel)
        clearEntryPanel();
}

void ScoreArea::showRoutineLatches(int routine)
{
    // Only routine 1 presses Free; any other value presses Tech. That keeps exactly one of the
    // pair pressed.
    const bool free = routine == 1;
    // Redrawn without announcing a toggle: only the operator's press runs the routine switch.
    const QSignalBlocker tech(button(ctl::kTech));
    const QSignalBlocker freeLatch(button(ctl::kFree));
    button(ctl::kTech)->setChecked(!free);
    button(ctl::kFree)->setChecked(free);
}

// Accept and Next share one place, and only one of them is shown. While Accept is shown, Next
// stays disabled whatever nextEnabled says.
void ScoreArea::setFlowButtons(bool nextEnabled, bool acceptShown)
{
    control(ctl::kAccept)->setVisible(acceptShown);
    control(ctl::kAccept)->setEnabled(acceptShown);
    control(ctl::kNext)->setVisible(!acceptShown);
    control(ctl::kNext)->setEnabled(!acceptShown && nextEnabled);
    // A draw row is made current only while no entry is being scored.
    control(ctl::kMakeCurrentButton)->setEnabled(!acceptShown && nextEnabled);
}

void ScoreArea::setScoreboardButtonsEnabled(bool enabled)
{
    for (int id : {ctl::kShowTechnical, ctl::kShowArtistic, ctl::kShowTotal, ctl::kShowBlank})
        control(id)->setEnabled(enabled);
}

// Each Stop is disabled as well as hidden, so nothing can act on a button the operator cannot see.
void ScoreArea::hideClockStops()
{
    for (int id : {ctl::kRoutineStop, ctl::kDeckStop, ctl::kTeamStop}) {
        control(id)->hide();
        control(id)->setEnabled(false);
    }
}

// Slot i takes its position and in-use flag from records[i]. The records must hold
// kJudgeStatusSlots entries, and any nonzero inUse counts as in use.
void ScoreArea::placeJudgeStatus(const consolelink::JudgeStatusRecords& records)
{
    for (int slot = 0; slot < consolelink::kJudgeStatusSlots; ++slot) {
        m_status[slot]->move(records[slot].x, records[slot].y);
        m_status[slot]->setInUse(records[slot].inUse != 0);
    }
}

// Only the entered flag is redrawn here. Position and in-use state stay as placeJudgeStatus last
// left them.
void ScoreArea::drawJudgeStatus(const consolelink::JudgeStatusRecords& records)
{
    for (int slot = 0; slot < consolelink::kJudgeStatusSlots; ++slot)
        m_status[slot]->setEntered(records[slot].entered != 0);
}

void ScoreArea::drawDevicePresence(const consolelink::JudgeStatusRecords& records)
{
    for (int slot = 0; slot < consolelink::kJudgeStatusSlots; ++slot)
        m_status[slot]->setDevice(records[slot].device, records[slot].deviceMarked != 0);
}

void ScoreArea::showLinkLight(int state)
{
    m_link->setState(state);
}

// The note and the status are stored apart, so a new value for one keeps the other in the tooltip.
void ScoreArea::showLinkNote(const QString& note)
{
    m_linkNote = note;
    drawLinkTip();
}

// The new text is stored, redrawn into the tooltip and then passed on through linkStatusChanged.
void ScoreArea::showLinkStatus(const QString& text)
{
    m_linkStatus = text;
    drawLinkTip();
    emit linkStatusChanged(text);
}

void ScoreArea::drawLinkTip()
{
    // What the link is doing, then what it had to drop (an overload), when there is such a note.
    QString tip = m_linkStatus;
    // A status of "Open" with a note "Link overload" gives "Open\nLink overload". With an empty
    // status the note stands alone, with no leading newline.
    if (!m_linkNote.isEmpty())
        tip += (tip.isEmpty() ? QString() : QStringLiteral("\n")) + m_linkNote;
    m_link->setToolTip(tip);
    m_link->setAccessibleDescription(tip);
}

// m_routine is stored before any caption is drawn. The scoreboard buttons take the short captions
// for panels 0 and 1, and the panel labels take the full ones, all translated in kCaptionContext.
// fitText runs only after every text has been set.
void ScoreArea::setRoutineCaptions(int routine)
{
    m_routine = routine;
    const auto shown = [](const char* caption) {
        return QCoreApplication::translate(scoring::kCaptionContext, caption);
    };
    button(ctl::kShowTechnical)->setText(shown(scoring::panelShortCaption(routine, 0)));
    button(ctl::kShowArtistic)->setText(shown(scoring::panelShortCaption(routine, 1)));
    button(ctl::kShowTotal)->setText(tr("Total"));
    for (int panel = 0; panel < 2; ++panel)
        m_panelCaption[panel]->setText(shown(scoring::panelCaption(routine, panel)));
    for (int id : {ctl::kShowTechnical, ctl::kShowArtistic, ctl::kShowTotal})
        fitText(button(id));
}

void ScoreArea::clearEntryPanel()
{
    // Every id listed here is cast to QLabel, so each of these controls must be a label.
    for (int id :
         {ctl::kEntryName, ctl::kEntryAffiliation, ctl::kEventTitle, ctl::kEntriesRemaining,
          ctl::kStandingFigures, ctl::kStandingTechnical, ctl::kStandingFree, ctl::kStandingTotal})
        static_cast<QLabel*>(control(id))->clear();
}

// Every clock returns to "00:00" on red, the colour of a stopped clock.
void ScoreArea::resetClocks()
{
    for (int id : {ctl::kRoutineClock, ctl::kDeckClock, ctl::kTeamClock}) {
        clock(id)->setText(QStringLiteral("00:00"));
        clock(id)->setBackground(looks::kRed);
    }
}

void ScoreArea::setMarkText(int panel, int judge, const QString& text, double value)
{
    // mark() can return null, for example for a judge with no box. The call then does nothing, and
    // markValue and markText return -1.0 and an empty string instead.
    if (CSorvEditJudgeScore* box = mark(panel, judge)) {
        box->setText(text);
        box->setValue(value);
    }
}

double ScoreArea::markValue(int panel, int judge) const
{
    const CSorvEditJudgeScore* box = mark(panel, judge);
    return box ? box->value() : -1.0;
}

// Panel 0 means the first panel score; any other value means the second.
void ScoreArea::showPanelScore(int panel, const QString& text, double value)
{
    auto* box = static_cast<CSorvEditJudgeScore*>(
        control(panel == 0 ? ctl::kPanel1Score : ctl::kPanel2Score));
    box->setText(text);
    box->setValue(value);
}

// Unlike showPanelScore, only the text changes here, and the box's value is left as it was.
void ScoreArea::setPanelScoreText(int panel, const QString& text)
{
    static_cast<QLineEdit*>(control(panel == 0 ? ctl::kPanel1Score : ctl::kPanel2Score))
        ->setText(text);
}

void ScoreArea::showDroppedMarks(int panel, const std::array<bool, kMaxJudges>& dropped)
{
    // Judges run from 1 to kMaxJudges, while dropped[] is zero-based. Judges without a box are
    // skipped.
    for (int j = 1; j <= kMaxJudges; ++j)
        if (CSorvEditJudgeScore* box = mark(panel, j))
            showDropped(box, dropped[static_cast<size_t>(j - 1)]);
}

bool ScoreArea::isMarkDropped(int panel, int judge) const
{
    const CSorvEditJudgeScore* box = mark(panel, judge);
    // The strike-out font is the only record of a dropped mark, so this reads it back from the
    // font.
    return box && box->font().strikeOut();
}

void ScoreArea::showDropped(CSorvEditJudgeScore* box, bool dropped)
{
    QFont f = box->font();
    // When the box already shows the wanted state, it returns before the font, tooltip or
    // accessible text are touched.
    if (f.strikeOut() == dropped)
        return;
    f.setStrikeOut(dropped);
    box->setFont(f);
    const QString why = dropped ? tr("Dropped by the trimmed mean") : QString();
    box->setToolTip(why);
    box->setAccessibleDescription(why);
}

QLabel* ScoreArea::label(int id) const
{
    return static_cast<QLabel*>(control(id));
}

CSorvPenComboBox* ScoreArea::penaltyList(Penalty which) const
{
    return static_cast<CSorvPenComboBox*>(control(penaltyControl(which)));
}

QString ScoreArea::markText(int panel, int judge) const
{
    const CSorvEditJudgeScore* box = mark(panel, judge);
    return box ? box->text() : QString();
}

QString ScoreArea::panelScoreText(int panel) const
{
    return static_cast<QLineEdit*>(control(panel == 0 ? ctl::kPanel1Score : ctl::kPanel2Score))
        ->text();
}

QString ScoreArea::penaltyText(Penalty which) const
{
    return penaltyList(which)->currentText();
}

void ScoreArea::setPenaltyText(Penalty which, const QString& text)
{
    penaltyList(which)->showPenalty(text);
}

void ScoreArea::showTotal(const QString& text, double value)
{
    auto* box = static_cast<CSorvEditJudgeScore*>(control(ctl::kRoutineTotal));
    box->setText(text);
    box->setValue(value);
}

// The marks, both panel scores and the total are cleared, and every penalty list is shown empty.
// An empty brace list passes all-false flags, which un-strikes every mark in both panels.
void ScoreArea::clearScoreArea()
{
    for (auto& panel : m_marks)
        for (CSorvEditJudgeScore* box : panel)
            box->clearScore();
    for (int id : {ctl::kPanel1Score, ctl::kPanel2Score, ctl::kRoutineTotal})
        static_cast<CSorvEditJudgeScore*>(control(id))->clearScore();
    for (Penalty p : {Penalty::Team, Penalty::Time, Penalty::Tech})
        penaltyList(p)->showPenalty(QString());
    for (int panel = 0; panel < 2; ++panel)
        showDroppedMarks(panel, {});
}

// Unlike clearScoreArea, only the mark boxes are touched; panel scores, total and penalties are
// left alone.
void ScoreArea::forgetMarkValues()
{
    for (auto& panel : m_marks)
        for (CSorvEditJudgeScore* box : panel)
            box->forgetValue();
}

void ScoreArea::showEntryPanel(const EntryPanelTexts& t)
{
    label(ctl::kEntryName)->setText(t.name);
    label(ctl::kEntryAffiliation)->setText(t.affiliation);
    label(ctl::kEventTitle)->setText(t.title);
    label(ctl::kEntriesRemaining)->setText(t.remaining);
    label(ctl::kStandingFigures)->setText(t.figures);
    label(ctl::kStandingTechnical)->setText(t.technical);
    label(ctl::kStandingFree)->setText(t.free);
    label(ctl::kStandingTotal)->setText(t.total);
}

void ScoreArea::focusFirstMark()
{
    // Focus goes to judge 1 of the first panel, with the text selected so typing replaces it.
    m_marks[0][0]->setFocus(Qt::OtherFocusReason);
    m_marks[0][0]->selectAll();
}

void ScoreArea::focusNext()
{
    control(ctl::kNext)->setFocus(Qt::OtherFocusReason);
}

QString ScoreArea::clockText(ClockId c) const
{
    return clock(clockControl(c))->text();
}

void ScoreArea::showClock(ClockId c, const QString& text, ClockColour colour)
{
    CSorvEditTime* box = clock(clockControl(c));
    box->setText(text);
    // Running shows green and Armed yellow; any other colour value shows red.
    box->setBackground(colour == ClockColour::Running ? looks::kGreen
                       : colour == ClockColour::Armed ? looks::kYellow
                                                      : looks::kRed);
}

// Start and Stop swap places according to running. Their enabled state follows the clock box,
// which applyScoringControls sets. A running clock whose box is disabled shows a greyed Stop and
// no Start.
void ScoreArea::showClockButtons(ClockId c, bool running)
{
    QWidget* start = control(startControl(c));
    QWidget* stop = control(stopControl(c));
    // Enabled only while the clock's controls are (scoring open).
    const bool enabled = clock(clockControl(c))->isEnabled();
    start->setVisible(!running);
    start->setEnabled(!running && enabled);
    stop->setVisible(running);
    stop->setEnabled(running && enabled);
}
