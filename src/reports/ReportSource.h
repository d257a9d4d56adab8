#pragma once
// Reads what a report needs for one event from the meet database and builds its page. No widgets:
// the one question a report may ask comes in as a callback.

#include "reports/CGenericPrintOut.h"
#include "reports/ReportCatalogue.h"
#include "reports/ResultStatus.h"

#include <functional>
#include <memory>
#include <string>

class CVelADOConnection;

namespace data {
class RecordVerifier;
}

namespace reports {

// An event as the reports dialog lists it.
struct EventChoice
{
    int eventId = -1;
    std::string title; // EVENT_TITLE
};

// Asked when both routines are weighed: true to follow the technical draw order in the figures
// results, false for the free one.
using AskTechnicalOrder = std::function<bool()>;

// The confirmations a report of `kind` depends on: the routine's for a routine's results, every
// weighed routine's for the event's (figures, totals, ...), none for a start list.
std::vector<RoutineConfirmation> confirmationsFor(CVelADOConnection& c, ReportKind kind,
                                                  int eventId);

// Builds the page of `kind` for the event, headed by the meet's details and the results' status.
// Null when the event's setup cannot be read: without its percentages, judge counts and age groups
// no page would be right. A failed row read leaves the page short. The record's verdict on the
// page comes from `verifier` (only the records added since its last check are verified) or,
// without one, from a check of the whole record. The page is written in `words`'s language where
// its report has been translated (the start list so far), else in English.
std::unique_ptr<CGenericPrintOut> buildReport(CVelADOConnection& c, ReportKind kind,
                                              const EventChoice& event,
                                              const AskTechnicalOrder& askTechnical,
                                              data::RecordVerifier* verifier = nullptr,
                                              const i18n::Words& words = i18n::Words());

} // namespace reports
