/*
 * Turns UTF-8 text into ASCII-only HTML character data. Markup characters become named entities,
 * and every other non-ASCII character becomes a decimal reference decoded by decodeUtf8. Control
 * characters and undecodable bytes become U+FFFD.
 */
#include "reports/HtmlText.h"

#include <cstdint>

namespace reports {

namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at text[at] and advances `at`; kReplacement for a malformed,
// overlong or surrogate sequence (one byte is then consumed).
std::uint32_t decodeUtf8(std::string_view text, std::size_t& at)
{
    // Reads a byte as unsigned, so lead-byte comparisons above 0x7F work whatever the signedness
    // of char.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    int extra = 0;
    std::uint32_t code = 0;
    std::uint32_t least = 0;
    // Leads 0xC0 and 0xC1 could only start overlong two-byte forms, so the two-byte range begins
    // at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        code = lead & 0x1Fu;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        code = lead & 0x0Fu;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        code = lead & 0x07u;
        least = 0x10000;
    } else {
        // Continuation bytes (0x80–0xBF) and leads above 0xF4 cannot start a sequence.
        ++at;
        return kReplacement;
    }
    // A sequence that runs past the end is refused: with 3 bytes, at 1 and extra 2, the last byte
    // would be index 3.
    if (at + static_cast<std::size_t>(extra) >= text.size()) {
        ++at;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(at + static_cast<std::size_t>(k));
        if ((next & 0xC0u) != 0x80u) {
            ++at;
            return kReplacement;
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    // least rejects overlong forms: E0 80 80 decodes to 0, below 0x800. Values above U+10FFFF and
    // UTF-16 surrogates are refused as well.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += static_cast<std::size_t>(extra) + 1;
    return code;
}

} // namespace

std::string htmlEscape(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size() + 8);
    std::size_t at = 0;
    while (at < utf8.size()) {
        const char c = utf8[at];
        switch (c) {
        case '&':
            out += "&amp;";
            ++at;
            continue;
        case '<':
            out += "&lt;";
            ++at;
            continue;
        case '>':
            out += "&gt;";
            ++at;
            continue;
        case '"':
            out += "&quot;";
            ++at;
            continue;
        default:
            break;
        }
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            // Tab, line feed and carriage return pass through. Other C0 controls and DEL become
            // the replacement character.
            const bool control = (u < 0x20 && c != '\t' && c != '\n' && c != '\r') || u == 0x7F;
            if (control)
                out += "&#65533;";
            else
                out += c;
            ++at;
            continue;
        }
        // decodeUtf8 moves at itself: past the whole sequence on success, one byte on failure.
        const std::uint32_t code = decodeUtf8(utf8, at);
        // C1 controls decode as valid UTF-8 but are replaced like C0 controls.
        const bool c1Control = code >= 0x80 && code <= 0x9F;
        out += "&#";
        out += std::to_string(c1Control ? kReplacement : code);
        out += ';';
    }
    return out;
}

} // namespace reports
