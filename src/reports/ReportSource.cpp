/*
 * Reads an event's data from the meet database and builds the report object for a chosen kind.
 * buildPage loads the event's setup, giving null when it cannot be read, and picks the report
 * class and its inputs by kind. confirmationsFor works out which routines' confirmations a kind
 * depends on and reads them. buildReport checks the meet's change record first, passes the verdict
 * and head to buildPage, which hands them to the marks-and-corrections report, and then stamps
 * every built page with them, the meet heading and the results' status.
 */
#include "reports/ReportSource.h"

#include "data/AffiliationTable.h"
#include "data/AuditTable.h"
#include "data/ConfirmationTable.h"
#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "data/MeetTable.h"
#include "data/RankingRows.h"
#include "data/RecordVerifier.h"
#include "data/RosterTable.h"
#include "reports/CSorvPOFiguresResults.h"
#include "reports/CSorvPOFinalResults.h"
#include "reports/CSorvPOFreeResults.h"
#include "reports/CSorvPOMarksAndCorrections.h"
#include "reports/CSorvPOScoreSheets.h"
#include "reports/CSorvPOStartList.h"
#include "reports/MeetHeading.h"
#include "reports/ReportDates.h"

namespace reports {

namespace {

// Turns the affiliation list into a name-by-id map; for a repeated id, emplace keeps the first
// name.
AffiliationNames readAffiliations(CVelADOConnection& c)
{
    AffiliationNames names;
    for (tagAFFILREC& a : data::readAffiliations(c))
        names.emplace(a.affilId, std::move(a.name));
    return names;
}

std::unique_ptr<CGenericPrintOut> routineResults(CVelADOConnection& c, const ReportEvent& event,
                                                 int eventId, int routine, RoutineOrder order,
                                                 const i18n::Words& words)
{
    // By-draw results read their rows in table order and by-rank results in age-group order; the
    // order itself also goes to the report.
    const data::RoutineRowOrder rowOrder = order == RoutineOrder::ByDraw
                                               ? data::RoutineRowOrder::Table
                                               : data::RoutineRowOrder::AgeGroup;
    return std::make_unique<CSorvPOFreeResults>(
        event, routine, order, data::readRoutineRows(c, eventId, routine, rowOrder),
        readAffiliations(c), words);
}

} // namespace

namespace {

// Returns null when the event's setup cannot be loaded, or for a kind the switch does not name.
// Each case reads the affiliations afresh.
std::unique_ptr<CGenericPrintOut> buildPage(CVelADOConnection& c, ReportKind kind,
                                            const EventChoice& choice,
                                            const AskTechnicalOrder& askTechnical,
                                            const std::string& verdict, const std::string& head,
                                            const i18n::Words& words)
{
    ReportEvent event;
    event.title = choice.title;
    if (!data::loadEventSetup(c, choice.eventId, event.setup))
        return nullptr;
    const int id = choice.eventId;
    switch (kind) {
    case ReportKind::StartList:
        return std::make_unique<CSorvPOStartList>(
            event, data::readDrawOrders(c, id, kTechRoutine),
            data::readDrawOrders(c, id, kFreeRoutine), readAffiliations(c),
            data::readTeamMembers(c, event.setup.eventType), words);
    case ReportKind::FiguresResults: {
        // figuresRoutine picks the routine whose draw order the figures follow, and may ask the
        // operator through askTechnical.
        const int routine = figuresRoutine(event.setup, askTechnical);
        return std::make_unique<CSorvPOFiguresResults>(event, data::readDrawOrders(c, id, routine),
                                                       readAffiliations(c), words);
    }
    case ReportKind::TechnicalByDraw:
        return routineResults(c, event, id, kTechRoutine, RoutineOrder::ByDraw, words);
    case ReportKind::TechnicalByRank:
        return routineResults(c, event, id, kTechRoutine, RoutineOrder::ByRank, words);
    case ReportKind::FreeByDraw:
        return routineResults(c, event, id, kFreeRoutine, RoutineOrder::ByDraw, words);
    case ReportKind::FreeByRank:
        return routineResults(c, event, id, kFreeRoutine, RoutineOrder::ByRank, words);
    case ReportKind::TotalResults:
        return std::make_unique<CSorvPOFinalResults>(
            event, data::readRowsByAgeGroup(c, id, kTechRoutine),
            data::readRowsByAgeGroup(c, id, kFreeRoutine), readAffiliations(c), words);
    case ReportKind::MarksAndCorrections:
        return std::make_unique<CSorvPOMarksAndCorrections>(
            event, data::readDrawOrders(c, id, kTechRoutine),
            data::readDrawOrders(c, id, kFreeRoutine), data::readCorrections(c, id, kTechRoutine),
            data::readCorrections(c, id, kFreeRoutine), readAffiliations(c), verdict, head, words);
    case ReportKind::ScoreSheets:
        return std::make_unique<CSorvPOScoreSheets>(
            event, data::readDrawOrders(c, id, kTechRoutine),
            data::readDrawOrders(c, id, kFreeRoutine), data::readCorrections(c, id, kTechRoutine),
            data::readCorrections(c, id, kFreeRoutine), readAffiliations(c),
            data::readTeamMembers(c, event.setup.eventType), words);
    }
    return nullptr;
}

} // namespace

// A start list needs no confirmation, and the technical and free kinds need only their own
// routine. Every other kind loads the setup and takes each routine with a positive weight, so
// techPct 0 and freePct 100 give only Free; a setup that cannot be read gives none.
std::vector<RoutineConfirmation> confirmationsFor(CVelADOConnection& c, ReportKind kind,
                                                  int eventId)
{
    std::vector<int> routines;
    switch (kind) {
    case ReportKind::StartList:
        return {};
    case ReportKind::TechnicalByDraw:
    case ReportKind::TechnicalByRank:
        routines = {kTechRoutine};
        break;
    case ReportKind::FreeByDraw:
    case ReportKind::FreeByRank:
        routines = {kFreeRoutine};
        break;
    default: {
        // The event's results as a whole: every routine it weighs.
        tagEventSetup setup;
        if (!data::loadEventSetup(c, eventId, setup))
            return {};
        if (setup.techPct > 0)
            routines.push_back(kTechRoutine);
        if (setup.freePct > 0)
            routines.push_back(kFreeRoutine);
        break;
    }
    }
    std::vector<RoutineConfirmation> out;
    for (const int routine : routines) {
        RoutineConfirmation r;
        // Any routine other than the free one is labelled Technical.
        r.routine = routine == kFreeRoutine ? "Free" : "Technical";
        // The referee and time are filled in, and the routine marked confirmed, only when a
        // confirmation is found.
        if (const std::optional<data::Confirmation> k =
                data::readConfirmation(c, eventId, routine)) {
            r.confirmed = true;
            r.referee = k->referee;
            r.timeLocal = k->timeLocal;
        }
        out.push_back(std::move(r));
    }
    return out;
}

std::unique_ptr<CGenericPrintOut> buildReport(CVelADOConnection& c, ReportKind kind,
                                              const EventChoice& choice,
                                              const AskTechnicalOrder& askTechnical,
                                              data::RecordVerifier* verifier,
                                              const i18n::Words& words)
{
    // Every page says whether the meet's change record still holds and gives the stored scores,
    // and prints the record's head, which a later check of the meet can be held against.
    const data::ChainCheck check = verifier ? verifier->check(c) : data::checkRecord(c);
    const std::string verdict = data::chainVerdict(check);
    const std::string head = data::headText(check.records, check.headHash);
    std::unique_ptr<CGenericPrintOut> page =
        buildPage(c, kind, choice, askTechnical, verdict, head, words);
    // A page that could not be built gets nothing stamped and comes back null.
    if (page) {
        page->setRecordVerdict(verdict);
        page->setRecordHead(head);
        // English keeps its own day words (meetDaysText); another language writes the days in
        // its own order and month names.
        const std::string code = words.code();
        // The language code is copied into a local, which the day-text callback captures by
        // reference for the length of this call.
        page->setMeetHeading(
            words.isSource()
                ? meetHeadingLines(data::readMeetDetails(c))
                : meetHeadingLines(data::readMeetDetails(c),
                                   [&code](const std::string& first, const std::string& last) {
                                       return meetDaysIn(code, first, last);
                                   }));
        // For kinds that weigh the whole event, confirmationsFor loads the event's setup a second
        // time.
        page->setResultStatus(resultStatusText(confirmationsFor(c, kind, choice.eventId), words));
    }
    return page;
}

} // namespace reports
