#pragma once
// Writing one page into an event's folder: the HTML page under its catalogue name, the CSV beside
// it, and the logo under the name the page's IMG SRC gives; a routine report also as a page and
// CSV under its own name. Every file is first written whole
// beside its place under a temporary name and only then renamed over the old one, all of them or
// none: a failed write (a full disk) never leaves half a page nor loses the page written before.
// Temporary files left by a write that was killed are removed at the next write in the folder.

#include "reports/ReportCatalogue.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QIODevice;

namespace reports {

struct PageWrite
{
    bool ok = false;
    QString pagePath; // the HTML file, to hand to the browser
    QString error;    // what failed and where, for the operator
};

// Opens the device one temporary file is written through (open for writing), or null with
// `error` set. The default is the file itself; tests hand a device that fails midway.
using TempFileOpener =
    std::function<std::unique_ptr<QIODevice>(const QString& tempPath, QString& error)>;

// The suffix of the temporary files ("Start List.html" is written as ".Start List.html.part").
inline constexpr const char* kTempSuffix = ".part";

// One file to write whole: its place and its bytes.
struct WholeFile
{
    QString path;
    QByteArray bytes;
};

// Writes every file beside its place under a temporary name, then renames them all over the old
// ones; a failure removes the temporary files and replaces nothing. Empty on success, else what
// failed and where. The folders must exist.
QString writeWholeFiles(const std::vector<WholeFile>& files, const TempFileOpener& openTemp = {});

PageWrite writePageFiles(const QString& eventFolder, const CatalogueEntry& entry,
                         const std::string& pageBytes, const std::string& csvBytes,
                         const TempFileOpener& openTemp = {});

} // namespace reports
