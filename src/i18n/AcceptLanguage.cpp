/*
 * Parses an Accept-Language header into ranges with q-values and picks the first one a language
 * serves. parseAcceptLanguage caps the length and entry count, splits on commas, and checks each
 * range and its optional q parameter. It drops refused or malformed entries and stable-sorts the
 * rest by quality. negotiateLanguage walks that list and asks languageForRange for a match.
 */
#include "i18n/AcceptLanguage.h"

#include "i18n/Languages.h"

#include <algorithm>

namespace i18n {

namespace {

// ASCII letters only, whatever the locale.
bool isAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Strips the spaces and tabs allowed around list items and parameters.
std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// "*" or 1*8ALPHA *("-" 1*8alphanum) (RFC 4647).
bool validRange(std::string_view r)
{
    if (r == "*")
        return true;
    std::size_t length = 0;
    bool first = true;
    // Runs one step past the end so the last subtag is closed like one ending at '-'; an empty
    // subtag, as in "en--us" or a trailing '-', fails.
    for (std::size_t i = 0; i <= r.size(); ++i) {
        if (i == r.size() || r[i] == '-') {
            if (length == 0)
                return false;
            length = 0;
            first = false;
            continue;
        }
        const char c = r[i];
        // Digits are allowed after the first subtag only: "de-1996" passes, "1996" fails, and
        // "abcdefghi" fails on its ninth letter.
        if (!(isAlpha(c) || (!first && isDigit(c))) || ++length > 8)
            return false;
    }
    return true;
}

// qvalue = ( "0" [ "." 0*3DIGIT ] ) / ( "1" [ "." 0*3("0") ] ), in thousandths; -1 when bad.
int parseQuality(std::string_view q)
{
    if (q.empty() || (q[0] != '0' && q[0] != '1'))
        return -1;
    // Example: "0.75" gives 0 + 7*100 + 5*10 = 750; "1.001" gives 1001 and is refused below.
    int value = (q[0] - '0') * 1000;
    if (q.size() == 1)
        return value;
    // A size over 5 means more than three decimals.
    if (q[1] != '.' || q.size() > 5)
        return -1;
    int scale = 100;
    for (std::size_t i = 2; i < q.size(); ++i, scale /= 10) {
        if (!isDigit(q[i]))
            return -1;
        value += (q[i] - '0') * scale;
    }
    return value > 1000 ? -1 : value;
}

} // namespace

std::vector<LanguageRange> parseAcceptLanguage(std::string_view header)
{
    // Example: in a 1100-byte header the text is cut at the last comma at or before position 1024;
    // with no comma there, nothing is read.
    if (header.size() > kMaxAcceptLanguage) {
        // Whole entries only: a range cut in two would ask for another language.
        const std::size_t cut = header.rfind(',', kMaxAcceptLanguage);
        header = cut == std::string_view::npos ? std::string_view() : header.substr(0, cut);
    }
    std::vector<LanguageRange> ranges;
    std::size_t entries = 0;
    // The count includes entries later refused, so only the first 32 non-empty entries are ever
    // looked at.
    while (!header.empty() && entries < kMaxLanguageRanges) {
        const std::size_t comma = header.find(',');
        const std::string_view entry =
            trim(comma == std::string_view::npos ? header : header.substr(0, comma));
        header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
        if (entry.empty())
            continue; // "fr,,de" and a trailing comma are allowed
        ++entries;
        const std::size_t semi = entry.find(';');
        const std::string_view range = trim(entry.substr(0, semi));
        int quality = 1000;
        bool ok = validRange(range);
        if (ok && semi != std::string_view::npos) {
            // Exactly one parameter, "q=<qvalue>".
            const std::string_view param = trim(entry.substr(semi + 1));
            // A second ';' means a second parameter and fails the entry; "q=" with nothing after
            // it fails the size check.
            ok = param.size() > 2 && (param[0] == 'q' || param[0] == 'Q') && param[1] == '=' &&
                 param.find(';') == std::string_view::npos;
            if (ok)
                quality = parseQuality(param.substr(2));
            ok = ok && quality >= 0;
        }
        // An entry with q=0 is dropped here, so a refused language can never be matched.
        if (ok && quality > 0)
            ranges.push_back({std::string(range), quality});
    }
    std::stable_sort(
        ranges.begin(), ranges.end(),
        [](const LanguageRange& a, const LanguageRange& b) { return a.quality > b.quality; });
    return ranges;
}

std::string negotiateLanguage(std::string_view header, const std::vector<std::string>& available,
                              const std::string& fallback)
{
    for (const LanguageRange& r : parseAcceptLanguage(header)) {
        // "*" accepts any language, so the fallback is returned at once and lower-ranked entries
        // are not tried.
        if (r.range == "*")
            return fallback;
        const std::string code = languageForRange(r.range, available);
        if (!code.empty())
            return code;
    }
    return fallback;
}

} // namespace i18n
