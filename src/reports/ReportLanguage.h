#pragma once
// The language a meet's reports are written in, chosen in the reports dialog and remembered per
// meet in the station's settings (keyed by the meet's identity, so the meet file's format does
// not change). English when nothing is remembered.

#include <string>

namespace reports {

// The report language remembered for the meet `meetId` (data::MeetIdentity), English when none
// or when the remembered code is not a shipped language.
std::string loadReportLanguage(const std::string& meetId);
// Remembers `code` for the meet; a file without an identity shares one entry.
void saveReportLanguage(const std::string& meetId, const std::string& code);

} // namespace reports
