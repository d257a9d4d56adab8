#pragma once
// Puts a report on paper or into a PDF (Qt Print Support): every page headed by the meet, the
// report's title with its event and the results' status; the tables with their column heads
// repeated after each break and no row cut in two; at the foot "Page 2 of 5", the time the
// report was made and the change record's head; on results, the lines the referee and the chief
// recorder sign. The HTML pages are not touched.

#include "reports/PaperSize.h"

#include <QByteArray>
#include <QPageSize>
#include <string>

class QPagedPaintDevice;
class QPrinter;

namespace reports {

class CGenericPrintOut;

// The paper of the desktop's locale (LC_ALL, LC_PAPER, LANG).
Paper localePaper();
QPageSize pageSizeOf(Paper paper);

// Sets the printer's page for the report: the paper, the report's orientation and margins.
void setUpPrinter(QPrinter& printer, const CGenericPrintOut& report, Paper paper);

// Lays the report out on `device` (a QPdfWriter or a QPrinter, its page set up) and paints it;
// `madeAt` is the time the report was made, as its pages print it. Returns the number of pages,
// 0 when the device could not be painted on.
int paintReport(const CGenericPrintOut& report, const std::string& madeAt,
                QPagedPaintDevice& device);

// The report as the bytes of a PDF file on `paper`; empty on failure. The number of pages comes
// back in `pages` when given.
QByteArray reportPdf(const CGenericPrintOut& report, const std::string& madeAt, Paper paper,
                     int* pages = nullptr);

} // namespace reports
