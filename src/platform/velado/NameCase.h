#pragma once
// One rule for comparing the names people type (swimmers, teams, events): letter case does not
// count, in any alphabet ("Ødegaard, Zoë" is "ØDEGAARD, ZOË", "aqua club örebro" is "Aqua Club
// Örebro"). SQL compares with the collation kNameCollation, which every connection registers;
// code that compares names in memory calls sameName, which folds the same way.

#include <cstddef>
#include <string>

namespace velado {

// Written after a quoted text value: "LNAME = 'x' COLLATE NAMECASE". It lives in the queries
// only, never in a table's declaration, so a meet file opens anywhere.
inline constexpr const char* kNameCollation = "NAMECASE";

// `text` (UTF-8) with its letter case folded (Unicode case folding).
std::string foldNameCase(const std::string& text);
// Whether two names are the same when letter case is ignored.
bool sameName(const std::string& a, const std::string& b);
// Orders two UTF-8 texts by their folded forms: below 0, 0 or above 0, as strcmp does.
int compareNames(const char* a, size_t aSize, const char* b, size_t bSize);

} // namespace velado
