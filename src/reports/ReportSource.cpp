#include "reports/ReportSource.h"

#include "data/AffiliationTable.h"
#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "data/ReportReads.h"
#include "reports/CSorvPOFiguresResults.h"
#include "reports/CSorvPOFinalResults.h"
#include "reports/CSorvPOFreeResults.h"
#include "reports/CSorvPOStartList.h"

namespace reports {

namespace {

AffiliationNames readAffiliations(CVelADOConnection& c)
{
    AffiliationNames names;
    for (tagAFFILREC& a : db::ReadAffiliations(c))
        names.emplace(a.affilId, std::move(a.name));
    return names;
}

std::unique_ptr<CGenericPrintOut> routineResults(CVelADOConnection& c, const ReportEvent& event,
                                                 int eventId, int routine, RoutineOrder order)
{
    const db::RoutineRowOrder rowOrder =
        order == RoutineOrder::ByDraw ? db::RoutineRowOrder::Table : db::RoutineRowOrder::AgeGroup;
    return std::make_unique<CSorvPOFreeResults>(event, routine, order,
                                                db::ReadRoutineRows(c, eventId, routine, rowOrder),
                                                readAffiliations(c));
}

} // namespace

std::unique_ptr<CGenericPrintOut> BuildReport(CVelADOConnection& c, ReportKind kind,
                                              const EventChoice& choice,
                                              const AskTechnicalOrder& askTechnical)
{
    ReportEvent event;
    event.title = choice.title;
    if (!db::LoadEventSetup(c, choice.eventId, event.setup))
        return nullptr;
    const int id = choice.eventId;
    switch (kind) {
    case ReportKind::StartList:
        return std::make_unique<CSorvPOStartList>(event, db::ReadDrawOrders(c, id, kTechRoutine),
                                                  db::ReadDrawOrders(c, id, kFreeRoutine),
                                                  readAffiliations(c));
    case ReportKind::FiguresResults: {
        const int routine = FiguresRoutine(event.setup, askTechnical);
        return std::make_unique<CSorvPOFiguresResults>(event, db::ReadDrawOrders(c, id, routine),
                                                       readAffiliations(c));
    }
    case ReportKind::TechnicalByDraw:
        return routineResults(c, event, id, kTechRoutine, RoutineOrder::ByDraw);
    case ReportKind::TechnicalByRank:
        return routineResults(c, event, id, kTechRoutine, RoutineOrder::ByRank);
    case ReportKind::FreeByDraw:
        return routineResults(c, event, id, kFreeRoutine, RoutineOrder::ByDraw);
    case ReportKind::FreeByRank:
        return routineResults(c, event, id, kFreeRoutine, RoutineOrder::ByRank);
    case ReportKind::TotalResults:
        return std::make_unique<CSorvPOFinalResults>(
            event, db::ReadRoutineRows(c, id, kTechRoutine, db::RoutineRowOrder::AgeGroup),
            db::ReadRoutineRows(c, id, kFreeRoutine, db::RoutineRowOrder::AgeGroup),
            readAffiliations(c));
    }
    return nullptr;
}

} // namespace reports
