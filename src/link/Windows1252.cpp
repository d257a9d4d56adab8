/*
 * Converts text between the program's UTF-8 and the console link's Windows-1252 by decoding each
 * UTF-8 sequence by hand and mapping code points through a 32-entry table for bytes 0x80 to 0x9F;
 * the reverse direction uses the same table.
 */
#include "link/Windows1252.h"

#include <array>
#include <cstdint>

namespace consolelink {
namespace {

// Code points of bytes 0x80 to 0x9F; 0 where Windows-1252 defines no character.
constexpr std::array<char32_t, 32> kHighTable = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char encodeCodePoint(char32_t cp)
{
    if (cp < 0x20 || cp == 0x7F) {
        return '?';
    }
    // Code points 0x20 to 0x7E and 0xA0 to 0xFF are their own byte; any other code point is
    // searched for in the table, and the index of a match plus 0x80 is the byte.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    for (std::size_t i = 0; i < kHighTable.size(); ++i) {
        if (kHighTable[i] != 0 && kHighTable[i] == cp) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

// Length of the UTF-8 sequence led by `lead`, 0 when it cannot lead one.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 are refused because they can only lead overlong two-byte forms, and leads
    // above 0xF4 would exceed U+10FFFF; this is why the overlong test below covers only three- and
    // four-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string utf8ToWindows1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int len = sequenceLength(lead);
        // Only one byte is skipped on error, so a valid sequence right after a broken lead still
        // decodes.
        if (len == 0 || i + len > utf8.size()) {
            out += '?';
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: for 'é' (C3 A9), 0xC3 & 0x1F = 0x03, and then
        // (0x03 << 6) | 0x29 = 0xE9.
        char32_t cp = len == 1 ? lead : lead & (0x7F >> len);
        bool valid = true;
        for (int k = 1; k < len; ++k) {
            const auto cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (cont & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed.
        const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
        if (!valid || overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            out += '?';
            ++i;
            continue;
        }
        out += encodeCodePoint(cp);
        i += len;
    }
    return out;
}

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F) {
            const char32_t cp = kHighTable[b - 0x80];
            appendUtf8(out, cp == 0 ? U'?' : cp);
        } else {
            // Bytes outside 0x80 to 0x9F equal their code point, so 0xE9 becomes C3 A9.
            appendUtf8(out, b);
        }
    }
    return out;
}

} // namespace consolelink
