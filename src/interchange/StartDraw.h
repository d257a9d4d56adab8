#pragma once
// Draws a routine's start order at random from a seed and keeps the record of it. Refused
// while the routine's scoring is open and once any of its entries is scored: a drawn order
// must never move an entry that has marks. The new order, its draw numbers (1 to n) and the
// record are written in one transaction.

#include "data/DrawRecordTable.h"
#include "data/Records.h"
#include "interchange/DrawShuffle.h"

#include "i18n/Words.h"

#include <string>

class CVelADOConnection;

namespace interchange {

// Refusals, in English; a window shows them translated in the context "interchange".
inline constexpr const char* kMsgDrawScoringOpen =
    AQ_TRANSLATE_NOOP("interchange", "The start order cannot be drawn while scoring is open.");
inline constexpr const char* kMsgDrawScored = AQ_TRANSLATE_NOOP(
    "interchange", "The start order cannot be drawn: an entry of this routine is already scored.");
inline constexpr const char* kMsgDrawEmpty =
    AQ_TRANSLATE_NOOP("interchange", "The routine has no entries to draw.");
inline constexpr const char* kMsgDrawTechnicalOnly = AQ_TRANSLATE_NOOP(
    "interchange", "Only the free routine can follow the technical routine's order or standings.");

struct DrawRequest
{
    int eventId = -1;
    int routine = 0;
    DrawMethod method = DrawMethod::Random;
    std::uint64_t seed = 0;
    bool scoringOpen = false;
};

struct DrawOutcome
{
    std::string error; // empty when drawn
    data::DrawRecordRow record;
};

// Why the routine cannot be drawn now (one of the messages above, in English), or empty.
std::string drawRefusal(CVelADOConnection& c, const DrawRequest& request);
// Draws and stores the order in one transaction; an error is written in the words' language.
DrawOutcome drawStartOrder(CVelADOConnection& c, const DrawRequest& request,
                           const i18n::Words& words = i18n::Words());

// The "Draw Record" page body's rows, the record's order lines split.
struct DrawnEntry
{
    std::string drawNumber, lastName, firstName, team;
};
std::vector<DrawnEntry> drawnEntries(const data::DrawRecordRow& record);

// The "Draw Record" page (the report frame's bytes) for an event's routine, stamped as made at
// `madeAt` (reports::pageStamp), in `words`'s language (English keeps its bytes).
std::string drawRecordPage(const std::string& eventTitle, const data::DrawRecordRow& record,
                           const std::string& madeAt, const i18n::Words& words = i18n::Words());
// "Technical Draw Record.html" or "Free Draw Record.html".
std::string drawRecordFileName(int routine);

} // namespace interchange
