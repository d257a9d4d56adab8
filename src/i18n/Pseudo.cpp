#include "i18n/Pseudo.h"

#include <cstddef>

namespace i18n {

namespace {

// One accented form of each ASCII letter, a to z then A to Z.
constexpr const char* kLower[26] = {"å", "ƀ", "ç", "đ", "é", "ƒ", "ĝ", "ĥ", "î",
                                    "ĵ", "ķ", "ļ", "ɱ", "ñ", "ö", "þ", "ǫ", "ŕ",
                                    "š", "ţ", "û", "ṽ", "ŵ", "ẋ", "ý", "ž"};
constexpr const char* kUpper[26] = {"Å", "Ɓ", "Ç", "Đ", "É", "Ƒ", "Ĝ", "Ĥ", "Î",
                                    "Ĵ", "Ķ", "Ļ", "Ṁ", "Ñ", "Ö", "Þ", "Ǫ", "Ŕ",
                                    "Š", "Ţ", "Û", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};

bool isDecimal(char c)
{
    return c >= '0' && c <= '9';
}

// The length of a place marker at `i` ("%1", "%L12", "%n"), 0 when there is none.
std::size_t markerLength(std::string_view s, std::size_t i)
{
    if (s[i] != '%' || i + 1 >= s.size())
        return 0;
    std::size_t j = i + 1;
    if (s[j] == 'L' && j + 1 < s.size() && (isDecimal(s[j + 1]) || s[j + 1] == 'n'))
        ++j;
    if (s[j] == 'n')
        return j + 1 - i;
    std::size_t k = j;
    while (k < s.size() && isDecimal(s[k]))
        ++k;
    return k > j ? k - i : 0;
}

// The length of markup at `i`: a tag "<...>" or an entity "&name;", 0 when there is none.
std::size_t markupLength(std::string_view s, std::size_t i)
{
    const char open = s[i];
    if (open != '<' && open != '&')
        return 0;
    const char close = open == '<' ? '>' : ';';
    for (std::size_t j = i + 1; j < s.size() && j - i <= 64; ++j) {
        const char c = s[j];
        if (c == close)
            return j + 1 - i;
        if (open == '&' &&
            !(isDecimal(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '#'))
            return 0;
        if (open == '<' && c == '<')
            return 0;
    }
    return 0;
}

} // namespace

std::string pseudoText(std::string_view source)
{
    if (source.empty())
        return {};
    std::string out = "[";
    std::size_t characters = 0;
    for (std::size_t i = 0; i < source.size();) {
        const char c = source[i];
        if (const std::size_t n = markerLength(source, i) + markupLength(source, i)) {
            out.append(source.substr(i, n));
            characters += n;
            i += n;
            continue;
        }
        if (c >= 'a' && c <= 'z')
            out += kLower[c - 'a'];
        else if (c >= 'A' && c <= 'Z')
            out += kUpper[c - 'A'];
        else
            out += c;
        // A UTF-8 continuation byte is part of the character before it.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
        ++i;
    }
    // Translations run longer than English: about 40% more, at least one character.
    const std::size_t extra = (characters * 4 + 9) / 10;
    out += ' ';
    out.append(extra > 1 ? extra - 1 : 0, '~');
    out += ']';
    return out;
}

} // namespace i18n
