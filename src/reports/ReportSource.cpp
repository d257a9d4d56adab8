#include "reports/ReportSource.h"

#include "data/AffiliationTable.h"
#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "data/ReportReads.h"
#include "reports/FiguresPage.h"
#include "reports/RoutineResultsPage.h"
#include "reports/StartListPage.h"
#include "reports/TotalResultsPage.h"

namespace reports {

namespace {

AffiliationNames readAffiliations(CVelADOConnection& c)
{
    AffiliationNames names;
    for (tagAFFILREC& a : db::ReadAffiliations(c))
        names.emplace(a.affilId, std::move(a.name));
    return names;
}

ReportPage routinePage(CVelADOConnection& c, const ReportEvent& event, int eventId, int routine,
                       RoutineOrder order)
{
    const db::RoutineRowOrder rowOrder =
        order == RoutineOrder::ByDraw ? db::RoutineRowOrder::Table : db::RoutineRowOrder::AgeGroup;
    return BuildRoutineResults(event, routine, order,
                               db::ReadRoutineRows(c, eventId, routine, rowOrder),
                               readAffiliations(c));
}

} // namespace

bool BuildReport(CVelADOConnection& c, ReportKind kind, const EventChoice& choice,
                 const AskTechnicalOrder& askTechnical, ReportPage& page)
{
    ReportEvent event;
    event.title = choice.title;
    if (!db::LoadEventSetup(c, choice.eventId, event.setup))
        return false;
    const int id = choice.eventId;
    switch (kind) {
    case ReportKind::StartList:
        page = BuildStartList(event, db::ReadDrawOrders(c, id, kTechRoutine),
                              db::ReadDrawOrders(c, id, kFreeRoutine), readAffiliations(c));
        return true;
    case ReportKind::FiguresResults: {
        const int routine = FiguresRoutine(event.setup, askTechnical);
        page = BuildFiguresResults(event, db::ReadDrawOrders(c, id, routine), readAffiliations(c));
        return true;
    }
    case ReportKind::TechnicalByDraw:
        page = routinePage(c, event, id, kTechRoutine, RoutineOrder::ByDraw);
        return true;
    case ReportKind::TechnicalByRank:
        page = routinePage(c, event, id, kTechRoutine, RoutineOrder::ByRank);
        return true;
    case ReportKind::FreeByDraw:
        page = routinePage(c, event, id, kFreeRoutine, RoutineOrder::ByDraw);
        return true;
    case ReportKind::FreeByRank:
        page = routinePage(c, event, id, kFreeRoutine, RoutineOrder::ByRank);
        return true;
    case ReportKind::TotalResults:
        page = BuildTotalResults(
            event, db::ReadRoutineRows(c, id, kTechRoutine, db::RoutineRowOrder::AgeGroup),
            db::ReadRoutineRows(c, id, kFreeRoutine, db::RoutineRowOrder::AgeGroup),
            readAffiliations(c));
        return true;
    }
    return false;
}

} // namespace reports
