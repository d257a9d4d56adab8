#include "app/StatusTexts.h"

#include "link/LinkState.h"

namespace status {

std::string emptyStateHint(bool eventOpen, bool hasEntries)
{
    if (!eventOpen)
        return "No event open: Event > New Event... (Ctrl+N) or Open Event... (Ctrl+O)";
    if (!hasEntries)
        return "No entries in the draw order: Add (Ctrl+A) below the list, or right-click the "
               "list > Add Swimmer";
    return {};
}

std::string unreadableRowsText(const std::string& eventTitle, const std::vector<int>& places)
{
    std::string text;
    for (int place : places)
        text += (text.empty() ? "" : "\n") + std::string("Row ") + std::to_string(place) + " of " +
                eventTitle + " could not be read";
    return text;
}

std::string linkStatusText(const LinkFacts& f)
{
    if (!f.portSetUp)
        return "No port set up: Options > Communications... > Setup";
    if (!f.portOpen)
        return "Port " + f.portPath + " cannot be opened: Options > Communications... > Setup";
    // The heartbeat counts a second per unanswered beat; the light turns red on the last.
    if (f.light == consolelink::kLightLost &&
        f.missedHeartbeats > consolelink::kLostAfterHeartbeats)
        return "No answer for " + std::to_string(consolelink::kLostAfterHeartbeats + 1) + " s";
    if (!f.heard)
        return "Waiting for the console on " + f.portPath;
    return "Console answering";
}

} // namespace status
