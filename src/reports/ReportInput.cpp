/*
 * Looks up a team name; an unknown id gets a reference to a static empty string.
 */
#include "reports/ReportInput.h"

namespace reports {

const std::string& affiliationName(const AffiliationNames& names, int affilId)
{
    static const std::string none;
    const auto found = names.find(affilId);
    return found == names.end() ? none : found->second;
}

} // namespace reports
