/*
 * Chooses the paper from the locale. paperLocaleName picks the first non-empty of LC_ALL, LC_PAPER
 * and LANG. paperForLocale reads the country between the underscore and any codeset or modifier,
 * and gives Letter only for a listed country.
 */
#include "reports/PaperSize.h"

#include <algorithm>
#include <array>

namespace reports {

namespace {

// The countries whose locales print on Letter (the C library's LC_PAPER says 279 mm by 216 mm).
constexpr std::array<const char*, 15> kLetterCountries = {
    "US", "CA", "MX", "PR", "PH", "CL", "CO", "VE", "CR", "GT", "SV", "NI", "PA", "DO", "BZ"};

} // namespace

std::string paperLocaleName(const std::string& lcAll, const std::string& lcPaper,
                            const std::string& lang)
{
    for (const std::string* name : {&lcAll, &lcPaper, &lang})
        if (!name->empty())
            return *name;
    // All three empty gives an empty name, which paperForLocale takes as A4.
    return {};
}

Paper paperForLocale(const std::string& localeName)
{
    // language[_COUNTRY][.codeset][@modifier]
    const std::size_t underscore = localeName.find('_');
    if (underscore == std::string::npos)
        return Paper::A4;
    // For "de_DE@euro", the underscore is at 2 and end is at 5, so the country is "DE". A name
    // that ends with its country takes the rest.
    const std::size_t end = localeName.find_first_of(".@", underscore);
    const std::string country = localeName.substr(
        underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
    return std::any_of(kLetterCountries.begin(), kLetterCountries.end(),
                       [&](const char* c) { return country == c; })
               ? Paper::Letter
               : Paper::A4;
}

} // namespace reports
