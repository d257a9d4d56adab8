#pragma once
// The open meet format: the whole meet as one JSON document (format "aquavox-meet", version
// 2, which added the change record; version 1 documents still read, their scored values then
// recorded as the import's; described by docs/meet-format.schema.json and
// docs/meet-format.md). Keys keep their order and numbers print so that they read back
// exactly: exporting a meet read from a document gives the same document. Results and
// standings are written for readers and recomputed, never read back.

#include <string>

class CVelADOConnection;

namespace interchange {

inline constexpr const char* kMeetFormat = "aquavox-meet";
inline constexpr int kMeetFormatVersion = 2;

// The meet as the document's text (two-space indentation, a final line break).
std::string exportMeetJson(CVelADOConnection& c);

// Reads a document into an empty meet (no events, entries, swimmers, draw records or change
// records; only the "UNATTACHED" team), keeping every id, in one transaction. Empty on success,
// else the reason nothing was written.
std::string importMeetJson(CVelADOConnection& c, const std::string& text);

// Writes `text` to `path` through a file beside it that replaces it only once complete. Empty
// on success, else the reason.
std::string writeFileWhole(const std::string& path, const std::string& text);

} // namespace interchange
