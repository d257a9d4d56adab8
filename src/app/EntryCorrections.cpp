/*
 * Corrects the selected draw-order row. It reads the stored row, opens the matching dialog seeded
 * with its values, and on Accept has the entries host redraw the row, the ranking refresh it and
 * the scoring flow update its panel. Score corrections are written by the dialog through the
 * callback it is given. Penalties are written here after the dialog closes. A row's draw order is
 * always its list index plus 1.
 */
#include "app/EntryCorrections.h"

#include "app/ScoringDesk.h"
#include "app/Station.h"
#include "app/StationView.h"
#include "data/DrawOrderTable.h"
#include "dialogs/CSorvDlgEditPenalties.h"
#include "dialogs/CSorvEditScores.h"
#include "dialogs/ReasonBox.h"
#include "events/ConfirmResults.h"
#include "events/DrawOrderHost.h"
#include "platform/prompts/Prompts.h"
#include "scoring/EntryNames.h"

#include <QCoreApplication>
#include <optional>

EntryCorrections::EntryCorrections(Station& station, StationView& view, DrawOrderHost& entries,
                                   ScoringDesk& scoring)
    : m_station(station), m_view(view), m_entries(entries), m_scoring(scoring)
{
}

void EntryCorrections::editScores(int panel)
{
    const int index = m_view.selectedDrawEntry();
    if (index < 0)
        return;
    CVelADOConnection& c = m_station.connection();
    const int eventId = m_station.openEventId();
    const int routine = m_station.routineState();
    // If the row cannot be read, the dialog gets no stored values rather than zeros.
    std::optional<CSorvEditScores::Values> stored;
    if (const std::optional<tagDRAWREC> r =
            data::readDrawOrderRow(c, eventId, routine, index + 1)) {
        CSorvEditScores::Values v;
        // Judges are numbered from 1 and the marks array from 0, so judge 1 lands in marks[0].
        for (int j = 1; j <= kMaxJudges; ++j)
            v.marks[static_cast<size_t>(j - 1)] = r->judge(panel, j);
        // Panel 0 takes the technical score; any other panel number takes the artistic one.
        v.score = panel == 0 ? r->technical : r->artistic;
        stored = v;
    }
    CSorvEditScores dialog(
        panel, m_station.judges(), stored,
        [&](const CSorvEditScores::Values& v) {
            return data::correctPanel(c, eventId, routine, index + 1, panel, v.marks, v.score,
                                      {"Edit Score", v.reason}) != 0;
        },
        m_view.dialogParent());
    dialog.reasonBox()->require(events::officialResultsNote(c, eventId, {routine}));
    dialog.setSubject(entryLabel(index), routine);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_entries.showDrawListChange(DrawOrderHost::RowChange::Edited, index + 1, 0, index);
    m_entries.refreshRankRow(routine, index + 1);
    // Only the entry in hand has live marks on the desk, so they are reloaded only when its draw
    // order is the corrected one.
    if (index + 1 == m_station.currentDrawOrder())
        m_scoring.flow().reloadCurrentMarks();
    // The standings beside the score area count the corrected row too.
    m_scoring.flow().refreshEntryPanel();
}

void EntryCorrections::editPenalties()
{
    const int index = m_view.selectedDrawEntry();
    if (index < 0)
        return;
    CVelADOConnection& c = m_station.connection();
    const int eventId = m_station.openEventId();
    const int routine = m_station.routineState();
    // The penalties stay 0.0 when the row cannot be read.
    double pen[3] = {0.0, 0.0, 0.0};
    if (const std::optional<tagDRAWREC> r =
            data::readDrawOrderRow(c, eventId, routine, index + 1)) {
        pen[0] = r->techPenalties;
        pen[1] = r->timePenalties;
        pen[2] = r->teamPenalties;
    }
    // The team-penalty field depends on the open event being a team event.
    CSorvDlgEditPenalties dialog(pen[0], pen[1], pen[2], m_station.setup().eventType == kTeam,
                                 m_view.dialogParent());
    dialog.reasonBox()->require(events::officialResultsNote(c, eventId, {routine}));
    dialog.setSubject(entryLabel(index), routine);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!data::setRowPenalties(c, eventId, routine, index + 1, dialog.techPenalty(),
                               dialog.timePenalty(), dialog.teamPenalty(),
                               {"Edit Penalties", dialog.reason()}))
        Prompts::message(
            m_view.dialogParent(),
            QCoreApplication::translate("EntryCorrections", "The penalties could not be stored: %1")
                .arg(QString::fromStdString(c.GetLastError())),
            Prompts::Critical);
    m_entries.showDrawListChange(DrawOrderHost::RowChange::Edited, index + 1, 0, index);
    m_entries.refreshRankRow(routine, index + 1);
    m_scoring.flow().refreshEntryPanel();
}

QString EntryCorrections::entryLabel(int index) const
{
    const std::vector<tagDRAWREC>& rows = m_view.drawEntries();
    // An index outside the shown list yields an empty label.
    if (index < 0 || static_cast<size_t>(index) >= rows.size())
        return {};
    const tagDRAWREC& r = rows[static_cast<size_t>(index)];
    // The team name comes from the ranking's copy of the affiliations, which teamsChanged
    // refreshes.
    return QString::fromStdString(scoring::entryLabel(
        r.drawNumber, r.firstName, r.lastName, m_scoring.ranks().affiliationName(r.affilId)));
}
