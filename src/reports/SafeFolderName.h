#pragma once
// The folder an event's pages go to inside the report folder, named after the event's title.

#include <string>
#include <string_view>

namespace reports {

// A single path component made from a UTF-8 title: slashes, backslashes, characters that other
// desktops refuse in names (: * ? " < > |) and control characters become "_"; leading dots and
// surrounding blanks are dropped (no hidden folder, never "." or ".."); the name is cut to 120
// bytes on a character boundary. A title left empty becomes "Event <eventId>"; any other title
// that had to change gets " (event <eventId>)" appended, so "A/B" and "A_B" never share a folder.
// The result never names a place outside the folder it is joined to.
std::string safeFolderName(std::string_view title, int eventId);

} // namespace reports
