/*
 * Maps an event title to one folder name. Unsafe bytes become "_", leading blanks are dropped, the
 * length is capped and trailing spaces are trimmed. An event-id suffix or fallback marks any
 * change.
 */
#include "reports/SafeFolderName.h"

namespace reports {

namespace {

constexpr std::size_t kMaxNameBytes = 120;

// Bytes of multi-byte UTF-8 characters are 0x80 and above, so they pass unchanged.
bool unsafe(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F)
        return true;
    switch (c) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
        return true;
    default:
        return false;
    }
}

bool blank(char c)
{
    return c == ' ' || c == '.';
}

} // namespace

std::string safeFolderName(std::string_view title, int eventId)
{
    std::string name;
    name.reserve(title.size());
    for (const char c : title)
        name += unsafe(c) ? '_' : c;

    std::size_t first = 0;
    while (first < name.size() && blank(name[first]))
        ++first;
    name.erase(0, first);
    if (name.size() > kMaxNameBytes) {
        std::size_t cut = kMaxNameBytes;
        // Steps back over UTF-8 continuation bytes (10xxxxxx) so the cut lands on a character's
        // first byte. A two-byte character starting at byte 119 is dropped whole.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0u) == 0x80u)
            --cut;
        name.erase(cut);
    }
    while (!name.empty() && (name.back() == ' '))
        name.pop_back();
    if (name.empty())
        return "Event " + std::to_string(eventId);
    // Compared with the original title, so any replaced, dropped or cut character adds the suffix:
    // "A/B" with id 7 becomes "A_B (event 7)".
    if (name != title)
        name += " (event " + std::to_string(eventId) + ")";
    return name;
}

} // namespace reports
