#pragma once
// How an entry's names read on screens and pages. A team entry is often stored with its team
// name as the last name and no first name: it reads "Kestrel Aquatics A", never
// " Kestrel Aquatics A" nor "Kestrel Aquatics A,". The console's frames keep their own name
// formats (link/NameRules).

#include <string>

namespace scoring {

// "First Last"; the last name alone when there is no first name (and the first alone when
// there is no last name).
std::string fullName(const std::string& firstName, const std::string& lastName);

// "Last, First"; the last name alone when there is no first name.
std::string listName(const std::string& lastName, const std::string& firstName);

// "3. Emma Lindahl (Velmora Aquatics)": the draw number, the full name and the team (left out
// when it has none), as a dialog names the entry it changes.
std::string entryLabel(int drawNumber, const std::string& firstName, const std::string& lastName,
                       const std::string& team);

// "Technical routine" or "Free routine".
const char* routineName(int routine);

} // namespace scoring
