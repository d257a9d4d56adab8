#pragma once
// File > "Export Meet...": the whole meet as a meet document, to a file the operator picks.

class CVelADOConnection;
class QWidget;

namespace interchange {

void exportMeetCommand(QWidget* parent, CVelADOConnection& connection);

} // namespace interchange
