#pragma once
// Byte-level text helpers shared by the number readers, the box rules, the clocks, the wizard's
// field rules and the link: ASCII digits and the C locale's white space only, never the desktop's.

#include <string>
#include <string_view>

namespace scoring {

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Space, tab, LF, VT, FF or CR: what the C library's isspace accepts in the C locale.
inline bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// True for a non-empty text of ASCII digits only.
bool allDigits(std::string_view text);

// `text` without leading and trailing blanks.
std::string_view trimBlanks(std::string_view text);

// `text` with every `c` removed ("2:30" without ':' is "230").
std::string without(std::string_view text, char c);

// Byte length of the UTF-8 character that starts at text[pos] (pos < size); a stray or cut-off
// byte counts as one character of one byte, so text is never split inside a character.
std::size_t utf8CharLength(std::string_view text, std::size_t pos);

// The first UTF-8 character of `text`, empty for an empty text.
std::string firstUtf8Char(std::string_view text);

} // namespace scoring
