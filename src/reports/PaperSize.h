#pragma once
// The paper a report is printed on, from the desktop's locale as the C library reads it
// (LC_ALL, then LC_PAPER, then LANG): Letter in the countries that use it, A4 everywhere else.
// Pure.

#include <string>

namespace reports {

enum class Paper
{
    A4,
    Letter
};

// The locale name in force for paper ("en_US.UTF-8"): the first of the three that is set.
std::string paperLocaleName(const std::string& lcAll, const std::string& lcPaper,
                            const std::string& lang);
// The paper of a locale name such as "en_US.UTF-8", "fr_CA", "de_DE@euro"; A4 for "C", "POSIX"
// and names without a country.
Paper paperForLocale(const std::string& localeName);

} // namespace reports
