#include "reports/ResultStatus.h"

#include <algorithm>

namespace reports {

std::string confirmationTime(const std::string& timeLocal)
{
    // "YYYY-MM-DD HH:MM:SS" loses its seconds; any other text stays as it is.
    return timeLocal.size() == 19 && timeLocal[16] == ':' ? timeLocal.substr(0, 16) : timeLocal;
}

bool isOfficial(const std::vector<RoutineConfirmation>& routines)
{
    return !routines.empty() &&
           std::all_of(routines.begin(), routines.end(),
                       [](const RoutineConfirmation& r) { return r.confirmed; });
}

std::string resultStatusText(const std::vector<RoutineConfirmation>& routines)
{
    if (routines.empty())
        return {};
    if (!isOfficial(routines))
        return kUnofficial;
    std::string text = "Official \u2014 confirmed by ";
    for (std::size_t i = 0; i < routines.size(); ++i) {
        const RoutineConfirmation& r = routines[i];
        if (i > 0)
            text += "; ";
        text += r.referee + ", " + confirmationTime(r.timeLocal);
        if (routines.size() > 1)
            text += " (" + r.routine + ")";
    }
    return text;
}

} // namespace reports
