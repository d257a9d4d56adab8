/*
 * Builds the "0065" data by appending fixed-width fields in order, so the sizes add up: 52 + 7 +
 * 86 + 4 = 149.
 */
#include "link/Payloads.h"

#include "link/FixedFormat.h"
#include "link/PayloadFields.h"
#include "scoring/Numbers.h"

namespace consolelink {

std::string buildEventToScoreData(const EventToScoreInput& in)
{
    std::string out;
    out.reserve(kEventToScoreSize);
    appendEntryBlock(out, in.entry ? &*in.entry : nullptr, in.settings, in.affiliations);
    out.append(7, ' ');
    appendPanels(out, in.boxes);
    appendRight(out, scoring::formatFixedNoNegativeZero(in.penaltyTotal, 4, 1), 4);
    return out;
}

} // namespace consolelink
