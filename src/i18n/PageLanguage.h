#pragma once
// The language a live page is served in, and the links between its languages. A page set holds
// each page in English under its path and in another language under variantPath(); the reader's
// choice comes from a language link ("?lang=fr") or else the browser's Accept-Language. Pure.

#include <string>
#include <string_view>
#include <vector>

namespace i18n {

// The language to serve: `chosen` (the "lang" query argument of a language link) when it is one
// of `available`, else the best of `acceptLanguage` among them, else English.
std::string pageLanguage(std::string_view chosen, std::string_view acceptLanguage,
                         const std::vector<std::string>& available);

// Where the page set keeps `path` in `code`: `path` itself for English, else "path?lang=code".
std::string variantPath(std::string_view path, std::string_view code);

// A line of links to `path` in each of `available` other than `current`, each named in its own
// language and marked with its lang and hreflang, for the foot of a page.
std::string languageLinks(std::string_view path, std::string_view current,
                          const std::vector<std::string>& available);

} // namespace i18n
