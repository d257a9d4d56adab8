#pragma once
// The language a browser asks for: an HTTP Accept-Language header read into language ranges
// and matched against the languages a page exists in. Pure; any header a client sends is safe
// to give it.

#include <string>
#include <string_view>
#include <vector>

namespace i18n {

struct LanguageRange
{
    std::string range; // "fr-CH", "*"
    int quality;       // the q-value in thousandths, 1 to 1000
};

// Header length and number of ranges read; what lies beyond is ignored.
inline constexpr std::size_t kMaxAcceptLanguage = 1024;
inline constexpr std::size_t kMaxLanguageRanges = 32;

// The ranges of an Accept-Language value, most wanted first (equal q-values in header order).
// A range the header refuses (q=0) and a malformed entry (a bad range, a bad or repeated q) are
// left out.
std::vector<LanguageRange> parseAcceptLanguage(std::string_view header);

// The language of `available` (codes, as in Languages.h) that serves the header best: the first
// range, most wanted first, that one of them serves ("*" takes `fallback`). `fallback` when
// none does, the header is empty or it refuses everything it names.
std::string negotiateLanguage(std::string_view header, const std::vector<std::string>& available,
                              const std::string& fallback);

} // namespace i18n
