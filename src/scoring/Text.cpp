/*
 * Byte-level text helpers over string_view: a digits-only check, blank trimming, removal of one
 * character, and UTF-8 lead-byte lengths that let firstUtf8Char take a whole character.
 */
#include "scoring/Text.h"

namespace scoring {

bool allDigits(std::string_view text)
{
    // An empty text is not "all digits".
    if (text.empty())
        return false;
    for (char c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string without(std::string_view text, char c)
{
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        if (ch != c)
            out += ch;
    }
    return out;
}

std::size_t utf8CharLength(std::string_view text, std::size_t pos)
{
    // No bounds check here: pos must be below text.size().
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 1;
    if (lead >= 0xF0)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    // Example: a lead byte 0xC3 claims 2 bytes, but if the text ends or the next byte is not of
    // the form 10xxxxxx, the result falls back to 1.
    for (std::size_t k = 1; k < length; ++k) {
        if (pos + k >= text.size() || (static_cast<unsigned char>(text[pos + k]) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

std::string firstUtf8Char(std::string_view text)
{
    return text.empty() ? std::string() : std::string(text.substr(0, utf8CharLength(text, 0)));
}

} // namespace scoring
