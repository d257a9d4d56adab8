// What the scoring flow sends to the consoles and the scoreboard: the boxes as shown, the
// entry being scored and, for a scoreboard page, the places and rows it names.
#include "app/SwimmerFlow.h"

#include "app/PersonRows.h"
#include "app/RankList.h"
#include "app/ScoringView.h"
#include "app/Station.h"
#include "app/StationView.h"
#include "data/AffiliationTable.h"
#include "data/DrawOrderTable.h"
#include "link/ConsoleWriters.h"
#include "link/Payloads.h"
#include "platform/prompts/Prompts.h"
#include "platform/velado/NameCase.h"
#include "scoring/Numbers.h"

#include <QCoreApplication>

namespace {

// Console payloads carry std::string, so each box text shown in Qt is passed on as its UTF-8
// bytes.
std::string boxUtf8(const QString& s)
{
    return s.toUtf8().toStdString();
}

// A draw order below 1 gives no row and skips the database read. For example, the "next" of the
// last entry is simply not found by readDrawOrderRow, while order 0 never reaches it.
std::optional<tagDRAWREC> rowAt(CVelADOConnection& c, int eventId, int routine, int order)
{
    if (order < 1)
        return std::nullopt;
    return data::readDrawOrderRow(c, eventId, routine, order);
}

} // namespace

// Panels are indexed from 0 here, but judges run from 1 to kMaxJudges and land 0-based. Judge 1 of
// panel 0 goes to marks[0][0], and the panel's score text goes to results[panel].
consolelink::MarkBoxTexts SwimmerFlow::boxTexts() const
{
    consolelink::MarkBoxTexts b;
    for (int panel = 0; panel < kMaxPanels; ++panel) {
        for (int j = 1; j <= kMaxJudges; ++j)
            b.marks[panel][j - 1] = boxUtf8(m_scoring.markText(panel, j));
        b.results[panel] = boxUtf8(m_scoring.panelScoreText(panel));
    }
    return b;
}

// Does nothing while the console port is closed, so no database read is made for the affiliations.
void SwimmerFlow::sendEventToScore(int trigger)
{
    consolelink::ConsoleWriters& w = m_hooks.writers();
    if (!w.isPortOpen())
        return;
    consolelink::EventToScoreInput in;
    in.entry = currentRow();
    in.boxes = boxTexts();
    // The total is computed from the three penalty texts as they are shown in their boxes, not
    // from stored numbers.
    in.penaltyTotal = scoring::ComputePenaltySum(boxUtf8(m_scoring.penaltyText(Penalty::Tech)),
                                                 boxUtf8(m_scoring.penaltyText(Penalty::Time)),
                                                 boxUtf8(m_scoring.penaltyText(Penalty::Team)));
    in.settings = m_station.timerSettings();
    // Looked up for each frame: a team added meanwhile (Edit Names, an import) is named too.
    in.affiliations = data::readAffiliations(m_station.connection());
    // The frame code is the trigger times ten plus a routine digit. For example, trigger 3 gives
    // 36 in the free routine and 35 in any other routine state.
    const int routineDigit = m_station.routineState() == kFreeRoutine ? 6 : 5;
    w.WriteEventToScore(trigger * 10 + routineDigit, in);
}

// Needs a current draw order of 0 or more; otherwise the operator gets an error message and
// nothing is sent.
void SwimmerFlow::showScoreboard(int button)
{
    consolelink::ConsoleWriters& w = m_hooks.writers();
    if (!w.isPortOpen())
        return;
    const int current = m_station.currentDrawOrder();
    if (current < 0) {
        Prompts::message(
            m_view.dialogParent(),
            QCoreApplication::translate("SwimmerFlow", "ERROR: Must have current swimmer!"));
        return;
    }
    const int routine = m_station.routineState();
    // Button 3 always gives code 0. Any other button gives 10 for technical or 20 for free, plus
    // button + 1. For example, button 0 in technical gives 11, and button 2 in free gives 23.
    const int code = button == 3 ? 0 : (routine == kFreeRoutine ? 20 : 10) + button + 1;
    CVelADOConnection& c = m_station.connection();
    const int eventId = m_station.openEventId();
    // The entry and next rows are read from the routine that consolelink derives from the code.
    // The routine rows further down use the station's own routine state.
    const int entryRoutine = consolelink::scoreboardEntryRoutine(code);
    // The hook is optional and runs before the packet is built, with the code, the derived routine
    // and the current draw order.
    if (m_hooks.scoreboardShown)
        m_hooks.scoreboardShown(code, entryRoutine, current);
    consolelink::ScoreboardInput in;
    in.setup = m_station.setup();
    in.routineState = routine;
    in.entry = rowAt(c, eventId, entryRoutine, current);
    in.next = rowAt(c, eventId, entryRoutine, current + 1);
    // An entry that is not found gets place 0; otherwise its rank is looked up by its names and
    // affiliation.
    auto place = [this](const std::optional<tagDRAWREC>& r) {
        return r ? m_ranks.rankOf(r->firstName, r->lastName, r->affilId) : 0;
    };
    in.entryPlace = place(in.entry);
    in.nextPlace = place(in.next);
    if (in.entry) {
        // readBothRoutines is indexed by routine constant. Only the routines that have a row are
        // appended, technical before free.
        const auto rows = readBothRoutines(c, eventId, *in.entry);
        for (const int r : {kTechRoutine, kFreeRoutine})
            if (rows[static_cast<std::size_t>(r)])
                in.entryRows.push_back({*rows[static_cast<std::size_t>(r)], r});
    }
    in.boxes = boxTexts();
    in.ranks = m_ranks.records().toVector();
    in.routineRows = data::readDrawOrders(c, eventId, routine);
    in.nameFold = &velado::foldNameCase;
    in.affiliations = data::readAffiliations(c);
    in.settings = m_station.timerSettings();
    w.WriteScoreboardPacket(code, in);
}
