/*
 * Turns an entry's names and affiliation into display texts, choosing the form by the display
 * setting passed in and finding the affiliation by a linear search.
 */
#include "link/NameRules.h"

#include "scoring/Text.h"

namespace consolelink {

std::string entryName(const std::string& firstName, const std::string& lastName, int nameDisplay)
{
    switch (nameDisplay) {
    case 0:
        return firstName + " " + lastName;
    case 1:
        return lastName + ", " + firstName;
    case 2:
        return lastName + ", " + scoring::firstUtf8Char(firstName); // never half a character
    default:
        return lastName;
    }
}

std::string teamName(const tagAFFILREC* affiliation, int teamDisplay)
{
    // A null affiliation gives an empty string whatever teamDisplay is.
    if (affiliation == nullptr) {
        return {};
    }
    return teamDisplay == 0 ? affiliation->name : affiliation->abbreviation;
}

// The first match wins when ids repeat; the returned pointer stays valid only while the vector is
// unchanged.
const tagAFFILREC* findAffiliation(const std::vector<tagAFFILREC>& affiliations, int affilId)
{
    for (const tagAFFILREC& a : affiliations) {
        if (a.affilId == affilId) {
            return &a;
        }
    }
    return nullptr;
}

} // namespace consolelink
