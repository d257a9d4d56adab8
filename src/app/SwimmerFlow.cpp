/*
 * Drives the scoring cycle for the open event's routine in force. makeCurrent marks a row current,
 * next opens scoring on that row or the following one and remembers its key, accept checks the
 * boxes and stores them into the remembered row, and backToNext closes scoring without storing.
 * Station holds the shared state: the open event, the routine, the current draw order and the idle
 * flag. m_openRow, m_justMadeCurrent and m_keepMarks carry decisions from one step to the next.
 * After each step the draw rows, the remaining count and the entry panel are refreshed, and hooks
 * inform the window and the consoles.
 */
#include "app/SwimmerFlow.h"

#include "app/PersonRows.h"
#include "app/RankList.h"
#include "app/ScoringView.h"
#include "app/Station.h"
#include "app/StationView.h"
#include "app/StoredScores.h"
#include "data/AffiliationTable.h"
#include "data/DrawOrderTable.h"
#include "link/ConsoleWriters.h"
#include "link/Payloads.h"
#include "platform/prompts/Prompts.h"
#include "platform/velado/NameCase.h"
#include "scoring/EntryNames.h"
#include "scoring/MarkText.h"
#include "scoring/Numbers.h"
#include "scoring/PanelScore.h"
#include "scoring/RoutineScore.h"
#include "scoring/Standings.h"

#include <QCoreApplication>

namespace {

std::string utf8(const QString& s)
{
    return s.toUtf8().toStdString();
}

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// Draw orders start at 1, so a current order of 0 or a negative one (none) is answered without a
// database read.
std::optional<tagDRAWREC> readRow(CVelADOConnection& c, int eventId, int routine, int order)
{
    if (order < 1)
        return std::nullopt;
    return data::readDrawOrderRow(c, eventId, routine, order);
}

} // namespace

SwimmerFlow::SwimmerFlow(Station& station, StationView& view, ScoringView& scoring, RankList& ranks,
                         Hooks hooks)
    : m_station(station), m_view(view), m_scoring(scoring), m_ranks(ranks),
      m_hooks(std::move(hooks))
{
}

int SwimmerFlow::judges() const
{
    return m_station.judges();
}

std::optional<tagDRAWREC> SwimmerFlow::currentRow() const
{
    const int current = m_station.currentDrawOrder();
    // The list is gapless by DRAW_ORDER: the row of order k mostly sits at index k - 1.
    const std::vector<tagDRAWREC>& shown = m_view.drawEntries();
    // Fast path: index k - 1 is used only when its drawOrder really is k. Otherwise the shown rows
    // are scanned, and only a row not shown at all is read from the database. Example: current 4
    // in a list of six whose fourth row has order 4 returns that row at once.
    if (current >= 1 && static_cast<size_t>(current) <= shown.size() &&
        shown[static_cast<size_t>(current - 1)].drawOrder == current)
        return shown[static_cast<size_t>(current - 1)];
    for (const tagDRAWREC& r : shown)
        if (r.drawOrder == current)
            return r;
    return readRow(m_station.connection(), m_station.openEventId(), m_station.routineState(),
                   current);
}

void SwimmerFlow::setScoringIdle(bool idle)
{
    // Order matters: the controls and the flow buttons go first, then the station's idle flag for
    // the routine, then the current row is redrawn so that it shows the new flag. The flow buttons
    // get whether an event is open and whether scoring is open.
    m_hooks.showControls(!idle);
    m_scoring.setFlowButtons(m_station.openEventId() >= 0, !idle);
    m_station.setIdle(m_station.routineState(), idle);
    m_view.refreshDrawRows({m_station.currentDrawOrder()});
}

void SwimmerFlow::startRoutine()
{
    // A fresh routine drops every pending decision: no Next is skipped, no marks are kept and no
    // row is open, so Accept cannot store into a row of the previous routine.
    m_justMadeCurrent = false;
    m_keepMarks = false;
    m_openRow.reset();
    setScoringIdle(true);
    m_hooks.resetClocks();
    clearScoreArea();
    countRemaining();
    refreshEntryPanel();
}

void SwimmerFlow::clearScoreArea()
{
    // Sources are emptied together with the boxes, so a mark cleared here is never credited to an
    // earlier source at Accept.
    m_markSources.fill(std::string());
    m_scoring.clearScoreArea();
}

void SwimmerFlow::makeCurrent(int selected)
{
    // Acts only with a selection, an open event and scoring idle for the routine; otherwise the
    // call is silently ignored.
    if (selected < 0 || m_station.openEventId() < 0 || !m_station.idle(m_station.routineState()))
        return;
    CVelADOConnection& c = m_station.connection();
    // The database is marked first, as order selected + 1 (index 0 is draw order 1). On failure
    // nothing local changes.
    if (!data::markCurrent(c, m_station.openEventId(), m_station.routineState(), selected + 1)) {
        Prompts::message(
            m_view.dialogParent(),
            QCoreApplication::translate("SwimmerFlow", "The current entry could not be changed: %1")
                .arg(qs(c.GetLastError())),
            Prompts::Critical);
        return;
    }
    m_station.setCurrentDrawOrder(selected + 1);
    m_view.refreshDrawRows({selected + 1});
    // A stored mark for judge 1 of panel 0 is taken to mean the row was scored. Its scores and
    // marks are then shown and kept for the following Next.
    if (const std::optional<tagDRAWREC> row = currentRow(); row && row->judge(0, 1) >= 0) {
        showStoredScores(m_scoring, *row);
        showStoredMarks(*row);
        showDroppedMarks();
        m_keepMarks = true;
    } else {
        // An entry without stored marks starts from an empty score area, never another's marks.
        m_keepMarks = false;
        clearScoreArea();
    }
    m_view.selectDrawEntry(selected);
    // Tells next() that this entry is already current, so Next opens scoring on it instead of
    // advancing past it.
    m_justMadeCurrent = true;
    countRemaining();
    refreshEntryPanel();
    tellCurrentChanged();
}

void SwimmerFlow::tellCurrentChanged()
{
    if (m_hooks.currentChanged)
        m_hooks.currentChanged();
}

void SwimmerFlow::next()
{
    QWidget* parent = m_view.dialogParent();
    // A current order below 0 means there is no current entry.
    if (m_station.currentDrawOrder() < 0) {
        Prompts::message(
            parent, QCoreApplication::translate("SwimmerFlow", "Must have a current swimmer!"));
        return;
    }
    // Right after Make Current, the chosen entry is scored as it is. Otherwise the database moves
    // the current mark forward and returns the new order, or a negative one past the last entry.
    if (m_justMadeCurrent) {
        m_justMadeCurrent = false;
    } else {
        int current = -1;
        CVelADOConnection& c = m_station.connection();
        if (!data::advanceCurrent(c, m_station.openEventId(), m_station.routineState(), current)) {
            Prompts::message(parent,
                             QCoreApplication::translate(
                                 "SwimmerFlow", "The next entry could not be made current: %1")
                                 .arg(qs(c.GetLastError())),
                             Prompts::Critical);
            return;
        }
        m_station.setCurrentDrawOrder(current);
        // Past the last entry: the order is normalised to -1, the list is redrawn with no rows
        // named, listeners are told, and scoring stays closed.
        if (current < 0) {
            m_view.refreshDrawRows({});
            m_station.setCurrentDrawOrder(-1);
            tellCurrentChanged();
            Prompts::message(parent, QCoreApplication::translate("SwimmerFlow", "Event is over!"));
            return;
        }
    }
    const int current = m_station.currentDrawOrder();
    // The row key is taken once here. accept() and checkOpenRow() follow this key rather than the
    // draw order, so later moves in the list do not redirect the score.
    m_openRow = data::findRowKey(m_station.connection(), m_station.openEventId(),
                                 m_station.routineState(), current);
    setScoringIdle(false);
    m_station.setCurrentDrawOrder(current);
    // Marks shown by Make Current survive this one Next. The flag is used up, so any later Next
    // clears the score area.
    if (m_keepMarks)
        m_keepMarks = false;
    else
        clearScoreArea();
    // Trigger 0 is sent when scoring opens; accept sends 1 and backToNext sends 2.
    sendEventToScore(0);
    // The list index is the draw order minus one.
    m_view.selectDrawEntry(current - 1);
    // The panel names the entry now being judged, not the one before it.
    countRemaining();
    refreshEntryPanel();
    tellCurrentChanged();
    m_scoring.focusFirstMark();
}

bool SwimmerFlow::accept()
{
    QWidget* parent = m_view.dialogParent();
    const int current = m_station.currentDrawOrder();
    if (current < 0) {
        Prompts::message(parent, QCoreApplication::translate(
                                     "SwimmerFlow", "ERROR: Must have an active swimmer! "));
        return false;
    }
    // Both panels' numeric marks are gathered for the completeness check, which returns empty text
    // when the scores may be stored.
    scoring::PanelMarks marks[kMaxPanels];
    for (int panel = 0; panel < kMaxPanels; ++panel)
        for (int j = 1; j <= kMaxJudges; ++j)
            marks[panel][j - 1] = m_scoring.markValue(panel, j);
    const std::string p1 = utf8(m_scoring.panelScoreText(0));
    const std::string p2 = utf8(m_scoring.panelScoreText(1));
    const std::string refusal = scoring::checkScoresComplete(marks[0], marks[1], judges(), p1, p2);
    if (!refusal.empty()) {
        // A fixed English refusal of the scoring rules, shown in the window's language.
        Prompts::message(parent, QCoreApplication::translate("scoring", refusal.c_str()));
        return false;
    }
    // The stored values are parsed again from the boxes' texts, so what is stored is what the
    // boxes show. The index panel * kMaxJudges + j - 1 places panel 1's judge 1 right after panel
    // 0's last judge.
    data::RoutineScoreWrite w;
    w.judges = judges();
    for (int panel = 0; panel < kMaxPanels; ++panel)
        for (int j = 1; j <= kMaxJudges; ++j)
            w.marks[static_cast<size_t>(panel * kMaxJudges + j - 1)] =
                scoring::readLeadingNumber(utf8(m_scoring.markText(panel, j)));
    w.technical = scoring::readLeadingNumber(p1);
    w.artistic = scoring::readLeadingNumber(p2);
    w.teamPenalties = scoring::readLeadingNumber(utf8(m_scoring.penaltyText(Penalty::Team)));
    w.timePenalties = scoring::readLeadingNumber(utf8(m_scoring.penaltyText(Penalty::Time)));
    w.techPenalties = scoring::readLeadingNumber(utf8(m_scoring.penaltyText(Penalty::Tech)));
    w.markSources = m_markSources;

    // The row whose scoring is open, wherever its names or its place went meanwhile, as long
    // as it is still the entry marked current.
    CVelADOConnection& c = m_station.connection();
    // No open row counts as gone. Otherwise followCurrentRow is given the copy, which after Holds
    // names the entry's present place. A failed check is treated like a failed write.
    std::optional<data::RowKey> row = m_openRow;
    const data::RowCheck found = row ? data::followCurrentRow(c, *row) : data::RowCheck::Gone;
    const data::StoreResult stored = found == data::RowCheck::Gone ? data::StoreResult::RowGone
                                     : found == data::RowCheck::Failed
                                         ? data::StoreResult::Failed
                                         : data::storeRoutineScore(c, *row, w);
    // Both refusals return false with scoring still open and m_openRow unchanged, so the operator
    // can retry Accept or choose Back To Next.
    if (stored == data::StoreResult::RowGone) {
        Prompts::message(parent,
                         QCoreApplication::translate(
                             "SwimmerFlow", "The entry being scored is no longer in the draw "
                                            "order; nothing was stored. Choose Back to Next."),
                         Prompts::Critical);
        return false;
    }
    if (stored == data::StoreResult::Failed) {
        Prompts::message(
            parent,
            QCoreApplication::translate("SwimmerFlow",
                                        "The score could not be stored: %1\nScoring stays open.")
                .arg(qs(c.GetLastError())),
            Prompts::Critical);
        return false;
    }
    // The key is copied before m_openRow is cleared, so ranks, the current order and the selection
    // all use the row actually written.
    const data::RowKey storedRow = *row;
    m_openRow.reset();
    // A single-row rank refresh is used when that hook is set; otherwise all ranks are rebuilt.
    if (m_hooks.refreshRankRow)
        m_hooks.refreshRankRow(storedRow.routine, storedRow.drawOrder);
    else
        m_hooks.refreshRanks();
    if (m_hooks.accepted)
        m_hooks.accepted();
    setScoringIdle(true);
    // Set after going idle, to the stored row's order, which differs from the order Next started
    // with if the row moved meanwhile.
    m_station.setCurrentDrawOrder(storedRow.drawOrder);
    sendEventToScore(1);
    m_scoring.forgetMarkValues();
    m_view.selectDrawEntry(storedRow.drawOrder - 1);
    m_scoring.focusNext();
    countRemaining();
    refreshEntryPanel();
    return true;
}

void SwimmerFlow::backToNext()
{
    // The open row is followed first, so the step is recorded against the entry's present place,
    // or not at all when the entry was removed.
    checkOpenRow();
    const int current = m_station.currentDrawOrder();
    CVelADOConnection& c = m_station.connection();
    // A failed record is reported but does not stop scoring from closing.
    if (m_openRow && !data::recordFlowStep(c, *m_openRow, "Back To Next"))
        Prompts::message(
            m_view.dialogParent(),
            QCoreApplication::translate("SwimmerFlow", "Back To Next could not be recorded: %1")
                .arg(qs(c.GetLastError())),
            Prompts::Critical);
    m_openRow.reset();
    // Sent even when no row is open, so the consoles are told while idle too.
    sendEventToScore(2);
    setScoringIdle(true);
    m_station.setCurrentDrawOrder(current);
    countRemaining();
    refreshEntryPanel();
    tellCurrentChanged();
}

bool SwimmerFlow::refuseWhileScoring()
{
    // While idle nothing is open, so every change is allowed.
    if (m_station.idle(m_station.routineState()))
        return false;
    Prompts::message(m_view.dialogParent(),
                     QCoreApplication::translate("SwimmerFlow",
                                                 "Unable to change states when scoring is open! "
                                                 "Finish scoring or choose Back to Next"));
    return true;
}

bool SwimmerFlow::isBeingScored(int drawOrder) const
{
    // A draw order of 0 or below never matches, so with no current entry nothing counts as being
    // scored.
    return !m_station.idle(m_station.routineState()) && drawOrder >= 1 &&
           drawOrder == m_station.currentDrawOrder();
}

void SwimmerFlow::checkOpenRow()
{
    if (!m_openRow)
        return;
    // The entry keeps its scoring where it went; a removed one never passes it on to a row
    // added later. A read that fails proves nothing; Accept follows the row again.
    data::RowKey row = *m_openRow;
    // Only Holds moves the key and only Gone drops it; Failed leaves the key as it was.
    const data::RowCheck check = data::followCurrentRow(m_station.connection(), row);
    if (check == data::RowCheck::Holds)
        m_openRow = row;
    else if (check == data::RowCheck::Gone)
        m_openRow.reset();
}

void SwimmerFlow::recompute()
{
    // Accept stores each panel score as its box shows it (three decimals): the total is made of
    // those shown scores, so the box shows the total that will be stored, never one a
    // thousandth off it.
    double shown[kMaxPanels];
    for (int panel = 0; panel < kMaxPanels; ++panel) {
        scoring::PanelMarks marks;
        for (int j = 1; j <= kMaxJudges; ++j)
            marks[j - 1] = m_scoring.markValue(panel, j);
        // Example: a raw score of 80.12345 is shown as "80.123", and 80.123 is what enters the
        // total, while the box also gets the raw score.
        const double score = scoring::ComputePanelScore(marks, judges());
        const std::string text = scoring::FormatScore(score);
        shown[panel] = scoring::readLeadingNumber(text);
        m_scoring.showPanelScore(panel, qs(text), score);
    }
    // The penalty boxes are passed as typed text; ComputePenaltySum turns them into one number.
    const double penalties = scoring::ComputePenaltySum(utf8(m_scoring.penaltyText(Penalty::Tech)),
                                                        utf8(m_scoring.penaltyText(Penalty::Time)),
                                                        utf8(m_scoring.penaltyText(Penalty::Team)));
    const double total = scoring::ComputeRoutineTotal(shown[0], shown[1], penalties);
    m_scoring.showTotal(qs(scoring::FormatScore(total)), total);
    // The dropped-mark highlights are recomputed after every change to the marks.
    showDroppedMarks();
}

void SwimmerFlow::showDroppedMarks()
{
    const int n = judges();
    for (int panel = 0; panel < kMaxPanels; ++panel) {
        scoring::PanelMarks marks;
        // A judge count outside 1..kMaxJudges is never complete, so no marks are shown as dropped.
        bool complete = n >= 1 && n <= kMaxJudges;
        for (int j = 1; j <= kMaxJudges; ++j) {
            marks[j - 1] = m_scoring.markValue(panel, j);
            // Only the first n judges matter, and a negative value is an empty box. An incomplete
            // panel gets an all-false array, which marks nothing as dropped.
            if (j <= n && marks[j - 1] < 0.0)
                complete = false;
        }
        // Until every judge has marked, which marks go is not settled.
        m_scoring.showDroppedMarks(panel, complete ? scoring::DroppedMarks(marks, n)
                                                   : std::array<bool, kMaxJudges>{});
    }
}

void SwimmerFlow::markCommitted(int panel, int judge, const std::string& typed)
{
    // The typed text goes through the mark rule, which gives the box's text and its value,
    // negative when the box is empty.
    const scoring::BoxText box = scoring::NormalizeMarkText(typed);
    m_scoring.setMarkText(panel, judge, qs(box.text), box.value);
    // The box is always set, but the source is recorded only for a panel and judge inside the
    // array's range.
    if (panel >= 0 && panel < kMaxPanels && judge >= 1 && judge <= kMaxJudges)
        m_markSources[static_cast<size_t>(panel * kMaxJudges + judge - 1)] = "typed at the desk";
    // Recomputed before the echo. Below, panel 0 is echoed with code 5 and any other panel with 6.
    recompute();
    // An emptied box has no mark to echo.
    if (box.value >= 0.0)
        m_hooks.writers().WriteJudgesScore(judge, panel == 0 ? 5 : 6, box.value);
}

void SwimmerFlow::markReceived(int panel, int judge, const std::string& source)
{
    // Same index and range rule as markCommitted; only the source is recorded here, and the box is
    // not touched.
    if (panel >= 0 && panel < kMaxPanels && judge >= 1 && judge <= kMaxJudges)
        m_markSources[static_cast<size_t>(panel * kMaxJudges + judge - 1)] = source;
}

std::string SwimmerFlow::entryTitle() const
{
    const std::optional<tagDRAWREC> row = currentRow();
    if (!row)
        return {};
    // Draw order 7 gives "7. " followed by the full name, then " (team)" only when affiliationName
    // returns non-empty text.
    std::string title =
        std::to_string(row->drawOrder) + ". " + scoring::fullName(row->firstName, row->lastName);
    const std::string team = m_ranks.affiliationName(row->affilId);
    if (!team.empty())
        title += " (" + team + ")";
    return title;
}

void SwimmerFlow::reloadCurrentMarks()
{
    const std::optional<tagDRAWREC> row = currentRow();
    if (!row)
        return;
    // With no current row the boxes are left as they are.
    showStoredMarks(*row);
    recompute();
}

void SwimmerFlow::showStoredMarks(const tagDRAWREC& row)
{
    // Only the first judges() judges, capped at kMaxJudges, are filled; the other boxes keep what
    // they hold.
    for (int j = 1; j <= judges() && j <= kMaxJudges; ++j)
        for (int panel = 0; panel < kMaxPanels; ++panel) {
            // A mark not yet given (-1) shows an empty box.
            const scoring::BoxText box =
                scoring::NormalizeMarkText(scoring::FormatStoredMark(row.judge(panel, j)));
            m_scoring.setMarkText(panel, j, qs(box.text), box.value);
            m_markSources[static_cast<size_t>(panel * kMaxJudges + j - 1)] = "stored row";
        }
}

void SwimmerFlow::countRemaining()
{
    // The technical routine counts rows whose first panel's score is 0, the free routine those
    // whose second panel's is: every routine stores both panels, whatever its panel count.
    m_remaining = m_view.unscoredDrawEntries(m_station.routineState() == kFreeRoutine);
}

void SwimmerFlow::refreshEntryPanel()
{
    // With no current entry the panel is left as it is.
    if (m_station.currentDrawOrder() < 0)
        return;
    const std::optional<tagDRAWREC> row = currentRow();
    EntryPanelTexts t;
    const tagEventSetup& setup = m_station.setup();
    t.title = qs(setup.title);
    t.remaining = QString::number(m_remaining);
    if (row) {
        t.name = qs(scoring::fullName(row->firstName, row->lastName));
        t.affiliation = qs(m_ranks.affiliationName(row->affilId));
        // The routine being run is the current row's own, as it is now; the other one is read.
        auto rows = readBothRoutines(m_station.connection(), m_station.openEventId(), *row);
        rows[static_cast<std::size_t>(m_station.routineState())] = *row;
        // A routine without a row is passed as null, so standingTexts sees only rows that exist.
        const scoring::StandingTexts s =
            scoring::standingTexts(rows[kTechRoutine] ? &*rows[kTechRoutine] : nullptr,
                                   rows[kFreeRoutine] ? &*rows[kFreeRoutine] : nullptr, setup);
        t.figures = qs(s.figures);
        t.technical = qs(s.technical);
        t.free = qs(s.free);
        t.total = qs(s.total);
    }
    // Without a row only the title and the remaining count are filled; the other texts stay at
    // their defaults.
    m_scoring.showEntryPanel(t);
}
