/*
 * Picks the language a live page is served in, gives the path where each language's copy of a page
 * is kept, and writes the row of links between the languages. A valid `chosen` wins. Otherwise
 * Accept-Language is weighed, with English as the last resort.
 */
#include "i18n/PageLanguage.h"

#include "i18n/AcceptLanguage.h"
#include "i18n/Languages.h"

#include <algorithm>

namespace i18n {

namespace {

// Only the characters a path of the page set holds; anything else is dropped rather than
// written into an attribute.
std::string attributeSafe(std::string_view path)
{
    std::string out;
    for (char c : path)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '/' || c == '-' || c == '_' || c == '.')
            out += c;
    return out;
}

} // namespace

std::string pageLanguage(std::string_view chosen, std::string_view acceptLanguage,
                         const std::vector<std::string>& available)
{
    // `chosen` must match one of `available` exactly. With available {"en","fr"}, "fr" is served,
    // but "FR" falls through to Accept-Language.
    if (!chosen.empty() && std::find(available.begin(), available.end(), chosen) != available.end())
        return std::string(chosen);
    return negotiateLanguage(acceptLanguage, available, kSourceLanguage);
}

std::string variantPath(std::string_view path, std::string_view code)
{
    // An empty code counts as English. ("/results", "fr") gives "/results?lang=fr", while
    // ("/results", "en") and ("/results", "") both give "/results".
    if (code.empty() || code == kSourceLanguage)
        return std::string(path);
    return std::string(path) + "?lang=" + std::string(code);
}

std::string languageLinks(std::string_view path, std::string_view current,
                          const std::vector<std::string>& available)
{
    // The path is filtered once, before the loop, so "/day 1" becomes "/day1" in every link.
    const std::string href = attributeSafe(path);
    std::string out = "<nav class=\"languages\">";
    for (const std::string& code : available) {
        const Language* language = findLanguage(code);
        // Codes that findLanguage does not know get no link, and neither does the page's own
        // language. The texts written come from the Language table, not from `available`.
        if (!language || code == current)
            continue;
        out += "<a href=\"" + href + "?lang=" + language->code + "\" hreflang=\"" + language->tag +
               "\" lang=\"" + language->tag + "\">" + language->nativeName + "</a> ";
    }
    out += "</nav>";
    return out;
}

} // namespace i18n
