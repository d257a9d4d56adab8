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

} // namespace scoring
