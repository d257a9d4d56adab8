#include "link/NameRules.h"

namespace consolelink {
namespace {

// Bytes of the first UTF-8 character of `text`, so an initial is never half a character.
std::string firstCharacter(const std::string& text)
{
    if (text.empty()) {
        return {};
    }
    std::size_t len = 1;
    while (len < text.size() && (static_cast<unsigned char>(text[len]) & 0xC0) == 0x80) {
        ++len;
    }
    return text.substr(0, len);
}

} // namespace

std::string entryName(const std::string& firstName, const std::string& lastName, int nameDisplay)
{
    switch (nameDisplay) {
    case 0:
        return firstName + " " + lastName;
    case 1:
        return lastName + ", " + firstName;
    case 2:
        return lastName + ", " + firstCharacter(firstName);
    default:
        return lastName;
    }
}

std::string teamName(const tagAFFILREC* affiliation, int teamDisplay)
{
    if (affiliation == nullptr) {
        return {};
    }
    return teamDisplay == 0 ? affiliation->name : affiliation->abbreviation;
}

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
