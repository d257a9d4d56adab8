/*
 * Formats entry names for display and drops the separator when one name part is empty.
 */
#include "scoring/EntryNames.h"

#include "data/Records.h"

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

std::string entryLabel(int drawNumber, const std::string& firstName, const std::string& lastName,
                       const std::string& team)
{
    // Example: draw 3, empty first name, last name "Dolphins A" and no team give "3. Dolphins A".
    std::string label = std::to_string(drawNumber) + ". " + fullName(firstName, lastName);
    if (!team.empty())
        label += " (" + team + ")";
    return label;
}

const char* routineName(int routine)
{
    // Any value other than kFreeRoutine reads as technical.
    return routine == kFreeRoutine ? "Free routine" : "Technical routine";
}

} // namespace scoring
