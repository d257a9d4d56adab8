#pragma once
// Writing one page into an event's folder: the HTML page under its catalogue name, the CSV beside
// it, and the logo under the name the page's IMG SRC gives. Each file is replaced whole or not at
// all, so a failed write never leaves half a page.

#include "reports/ReportCatalogue.h"

#include <QString>
#include <string>

namespace reports {

struct PageWrite
{
    bool ok = false;
    QString pagePath; // the HTML file, to hand to the browser
    QString error;    // what failed and where, for the operator
};

PageWrite writePageFiles(const QString& eventFolder, const CatalogueEntry& entry,
                         const std::string& pageBytes, const std::string& csvBytes);

} // namespace reports
