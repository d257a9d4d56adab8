#pragma once
// Pieces the report bodies share.

#include "data/Records.h"

#include <string>
#include <string_view>

namespace reports {

inline constexpr std::string_view kTh = "<TH ALIGN=CENTER BGCOLOR=LIGHTGREY>";
inline constexpr std::string_view kThEnd = "</TH>";
inline constexpr std::string_view kNb = "&nbsp&nbsp&nbsp";
inline constexpr std::string_view kCrLf = "\r\n";

// "LNAME, FNAME" of a row (the last name alone without a first name), escaped.
std::string nameCellText(const tagDRAWREC& row);

// "LNAME, FNAME" of a row as plain text for paper (the last name alone without a first name).
std::string printName(const tagDRAWREC& row);

// A team entry's members under its name, joined for one cell ("Nora Berg, Elsa Lindqvist");
// empty for an entry whose team lists none.
std::string membersText(const TeamMembers& members, int affilId);

// One judge's award: "%.1f" centred, or "--" when that text reads as a negative number (a mark
// not given, stored as -1).
std::string judgeCell(double award);

// The same award as plain text for paper: "8.5" or "--".
std::string judgeText(double award);

// The judge columns a routine page shows: its judge count when 3 to 9, else none.
int shownJudges(int judges);

// Weighted value text and raw text in the report's number format ("%.3f").
std::string scoreText(double value);

} // namespace reports
