#include "scoring/EntryNames.h"

namespace scoring {

std::string fullName(const std::string& firstName, const std::string& lastName)
{
    if (firstName.empty())
        return lastName;
    if (lastName.empty())
        return firstName;
    return firstName + " " + lastName;
}

std::string listName(const std::string& lastName, const std::string& firstName)
{
    if (firstName.empty())
        return lastName;
    return lastName + ", " + firstName;
}

} // namespace scoring
