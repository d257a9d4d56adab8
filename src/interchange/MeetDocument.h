#pragma once
// The open meet format: the whole meet as one JSON document (format "aquavox-meet", version
// 4, which added the meet's details and the referee's confirmations; version 3 added the meet's
// identity, version 2 the change record; older documents still read, version 1's scored values
// then recorded as the import's; described by
// docs/meet-format.schema.json and docs/meet-format.md). Every field is read against the
// station's own limits and refused by its JSON pointer. Keys keep their order and numbers print so
// that they read back exactly: exporting a meet read from a document gives the same document.
// Results and standings are written for readers and recomputed, never read back.

#include "i18n/Words.h"

#include <string>

class CVelADOConnection;

namespace interchange {

inline constexpr const char* kMeetFormat = "aquavox-meet";
inline constexpr int kMeetFormatVersion = 4;

// The meet as the document's text (two-space indentation, a final line break).
std::string exportMeetJson(CVelADOConnection& c);
// The same, never throwing: "" with the document in `text`, else why it could not be written
// (in the words' language).
std::string exportMeetJson(CVelADOConnection& c, std::string& text,
                           const i18n::Words& words = i18n::Words());

// Reads a document into an empty meet (no events, entries, swimmers, draw records or change
// records; only the "UNATTACHED" team), keeping every id, in one transaction. Empty on success,
// else the reason nothing was written.
std::string importMeetJson(CVelADOConnection& c, const std::string& text);

// Writes `text` to `path` through a file beside it ("<path>.partial") that replaces it only
// once complete; `userOnly` makes the file the user's alone (0600), else it keeps the umask.
// Pieces that stopped exports left in the folder are removed first: every meet document's
// ("*.json.partial") with `userOnly`, else only the piece of `path` itself. Empty on success, else
// the reason in the words' language.
std::string writeFileWhole(const std::string& path, const std::string& text, bool userOnly = true,
                           const i18n::Words& words = i18n::Words());

} // namespace interchange
