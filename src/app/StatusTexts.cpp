/*
 * Builds the window's status lines as plain strings from a few facts: the hint shown when there is
 * nothing to score, the list of draw rows that could not be read, and the console link's state.
 * Each text goes through `words.translate` under one context, so the shown language applies.
 * Placeholders are filled only after translation, by a single-pass substitution, so a translation
 * may reorder %1 and %2.
 */
#include "app/StatusTexts.h"

#include "link/LinkState.h"

namespace status {

namespace {

constexpr const char* kContext = "status";

// `text` with each "%1" replaced by `first` and each "%2" by `second`, in one pass, so a value
// holding "%2" (a port path, an event title) stays as it is; a translation may move them.
std::string filled(const std::string& text, const std::string& first,
                   const std::string& second = {})
{
    // Scans left to right. A '%' followed by '1' or '2' is replaced and both characters are
    // skipped; anything else, such as '%3' or a lone '%' at the end, is copied. Example: "Row %1
    // of %2" with "3" and "Duet %2" gives "Row 3 of Duet %2", because inserted text is never
    // scanned again.
    std::string out;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out += text[i + 1] == '1' ? first : second;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

std::string emptyStateHint(bool eventOpen, bool hasEntries, const i18n::Words& words)
{
    // The checks run in order: with no event open, `hasEntries` is not looked at.
    if (!eventOpen)
        return words.translate(
            kContext, AQ_TRANSLATE_NOOP("status", "No event open: Event > New Event... (Ctrl+N) or "
                                                  "Open Event... (Ctrl+O)"));
    if (!hasEntries)
        return words.translate(kContext,
                               AQ_TRANSLATE_NOOP("status", "No entries in the draw order: Add "
                                                           "(Ctrl+A) below the list, or "
                                                           "right-click the list > Add Swimmer"));
    return {};
}

std::string unreadableRowsText(const std::string& eventTitle, const std::vector<int>& places,
                               const i18n::Words& words)
{
    const std::string line =
        words.translate(kContext, AQ_TRANSLATE_NOOP("status", "Row %1 of %2 could not be read"));
    std::string text;
    // Lines are joined by newlines, with none before the first, and an empty `places` gives an
    // empty string. Places 2 and 5 give "Row 2 of …" and "Row 5 of …" on two lines.
    for (int place : places)
        text += (text.empty() ? "" : "\n") + filled(line, std::to_string(place), eventTitle);
    return text;
}

std::string linkStatusText(const LinkFacts& f, const i18n::Words& words)
{
    // The checks run in precedence order: a missing configuration hides a closed port, and a
    // closed port hides the heartbeat state.
    if (!f.portSetUp)
        return words.translate(
            kContext,
            AQ_TRANSLATE_NOOP("status", "No port set up: Options > Communications... > Setup"));
    if (!f.portOpen)
        return filled(
            words.translate(kContext, AQ_TRANSLATE_NOOP("status", "Port %1 cannot be opened: "
                                                                  "Options > Communications... > "
                                                                  "Setup")),
            f.portPath);
    // The heartbeat counts a second per unanswered beat; the light turns red on the last.
    if (f.light == consolelink::kLightLost &&
        f.missedHeartbeats > consolelink::kLostAfterHeartbeats)
        return filled(words.translate(kContext, AQ_TRANSLATE_NOOP("status", "No answer for %1 s")),
                      std::to_string(consolelink::kLostAfterHeartbeats + 1));
    // The lost text above needs both the lost light and more misses than kLostAfterHeartbeats. It
    // shows that limit plus one as seconds, not the running count, so the words stay the same
    // while misses keep rising. Short of that, a console never heard from is waited for here.
    if (!f.heard)
        return filled(
            words.translate(kContext, AQ_TRANSLATE_NOOP("status", "Waiting for the console on %1")),
            f.portPath);
    // Heard at least once and not lost past the limit.
    return words.translate(kContext, AQ_TRANSLATE_NOOP("status", "Console answering"));
}

} // namespace status
