/*
 * Turns the routine confirmations a page depends on into its printed status line. isOfficial asks
 * for a non-empty list in which every routine is confirmed. resultStatusText gives nothing, the
 * unofficial text, or the translated official sentence with the signers put in. verdictText
 * translates only the two plain record verdicts.
 */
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
    // An empty list is never official, so a page with no routines never reads as confirmed.
    return !routines.empty() &&
           std::all_of(routines.begin(), routines.end(),
                       [](const RoutineConfirmation& r) { return r.confirmed; });
}

std::string resultStatusText(const std::vector<RoutineConfirmation>& routines,
                             const i18n::Words& words)
{
    if (routines.empty())
        return {};
    const auto text = [&words](const char* source) { return words.translate("reports", source); };
    if (!isOfficial(routines))
        return text(AQ_TRANSLATE_NOOP("reports", "Unofficial"));
    // Signers are joined with "; ", each as "referee, minute". The routine's name is added in
    // parentheses only when the page depends on more than one routine.
    std::string signers;
    for (std::size_t i = 0; i < routines.size(); ++i) {
        const RoutineConfirmation& r = routines[i];
        if (i > 0)
            signers += "; ";
        signers += r.referee + ", " + confirmationTime(r.timeLocal);
        if (routines.size() > 1) {
            // "Technical" and "Free" name the routine; an unknown name is shown as it is.
            const char* routine = r.routine == "Technical"
                                      ? AQ_TRANSLATE_NOOP("reports", "Technical")
                                  : r.routine == "Free" ? AQ_TRANSLATE_NOOP("reports", "Free")
                                                        : nullptr;
            signers += " (" + (routine ? text(routine) : r.routine) + ")";
        }
    }
    std::string status = text(AQ_TRANSLATE_NOOP("reports", "Official — confirmed by %1"));
    // The signers replace "%1" after translation, so a translation may put the placeholder
    // anywhere. A translation without it gives the sentence with no names.
    const std::size_t at = status.find("%1");
    if (at != std::string::npos)
        status.replace(at, 2, signers);
    return status;
}

std::string verdictText(const std::string& verdict, const i18n::Words& words)
{
    // Compared with the English source strings, so a verdict with details, or any other text,
    // comes back unchanged.
    for (const char* plain : {AQ_TRANSLATE_NOOP("reports", "record verified"),
                              AQ_TRANSLATE_NOOP("reports", "record unreadable")})
        if (verdict == plain)
            return words.translate("reports", plain);
    return verdict;
}

} // namespace reports
