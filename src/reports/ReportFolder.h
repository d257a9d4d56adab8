#pragma once
// Where report pages go: <report folder>/<event folder>/<catalogue file name>. The report folder
// is "Aquavox Reports" in the user's documents folder unless the operator chose another, which
// the settings store (organisation "Velmora", application "Aquavox") remembers.

#include <QString>

namespace reports {

// "Aquavox Reports" in $AQUAVOX_DATA_DIR when set (beside the meet's data), else in the user's
// documents folder.
QString defaultReportFolder();
// The remembered report folder, or the default when none is remembered.
QString loadReportFolder();
void saveReportFolder(const QString& folder);

// The folder of one event's pages inside the report folder (see safeFolderName).
QString eventFolder(const QString& reportFolder, const std::string& eventTitle, int eventId);

} // namespace reports
