#pragma once
// The reports dialog's Create: for each chosen event, in list order, build the chosen report,
// write it into the event's folder and hand it to the browser before the next event.

#include "reports/PaperSize.h"
#include "reports/ReportSource.h"

#include <QString>
#include <ctime>
#include <functional>
#include <vector>

class CVelADOConnection;
class QPrinter;
class QWidget;

namespace reports {

// Shows a written page; the desktop's browser in the station, a recorder in tests. Its result is
// advisory.
using PageOpener = std::function<bool(const QString& pagePath)>;
// The time a page is stamped as made; the system clock in the station, a fixed one in tests.
using PageClock = std::function<std::time_t()>;
// Lets the operator choose the printer and its page (the print dialog in the station; tests
// print into a PDF file). The printer comes set up for the report's paper and orientation;
// false: the operator cancelled.
using PrinterChooser = std::function<bool(QPrinter& printer)>;

inline constexpr const char* kMsgNoEvents = "No Events were chosen!";
inline constexpr const char* kMsgNoReport = "Please choose a report to create.";
// Followed by the page's path.
inline constexpr const char* kMsgNoBrowser =
    "The report was written, but no browser could be started to show it. Open it from its "
    "folder: ";

class ReportRun
{
public:
    // Messages and the draw-order question are shown over `parent`. Without a clock, pages are
    // stamped with the system's time.
    ReportRun(CVelADOConnection& connection, QString reportFolder, PageOpener open, QWidget* parent,
              PageClock clock = {});

    // reportIndex: the dialog's list entry (catalogue order), -1 when none is chosen. Says why
    // nothing is written when no event or no report is chosen. An event whose setup cannot be
    // read is reported and skipped; a page that cannot be written is reported with its path and
    // ends the run. Returns the number of pages written.
    // When the opener refuses (no browser could be started), says so once, naming the page.
    int create(int reportIndex, const std::vector<EventChoice>& events);
    // The meet's record verifier the pages' verdicts come from (none: each page checks the
    // whole record).
    void setRecordVerifier(data::RecordVerifier* verifier) { m_verifier = verifier; }
    // The same report for every chosen event as a PDF in the event's folder, beside its page
    // (pdfFileName), each written whole and handed to the opener. Returns the PDFs written.
    int savePdf(int reportIndex, const std::vector<EventChoice>& events);
    // The same report for every chosen event on the printer `choose` picks once, one print job
    // per event; nothing is printed when the choice is cancelled. Returns the reports printed.
    int print(int reportIndex, const std::vector<EventChoice>& events,
              const PrinterChooser& choose);
    // The pages (or PDFs) the last create() or savePdf() wrote, in order.
    const std::vector<QString>& writtenPages() const { return m_written; }
    // The language the pages are written in (English unless set).
    void setWords(i18n::Words words) { m_words = std::move(words); }
    // The paper the PDFs and the printer start from; the desktop's locale unless set.
    void setPaper(Paper paper) { m_paper = paper; }

private:
    // Checks the choice (saying why nothing is done), then builds the report for each event in
    // turn and hands it to `use` with the event; an event that cannot be read is said and
    // skipped. `use` returns false to end the run. Returns how many `use` accepted.
    int eachReport(int reportIndex, const std::vector<EventChoice>& events,
                   const std::function<bool(const CatalogueEntry&, const EventChoice&,
                                            CGenericPrintOut&)>& use);
    // Says once that no program could be started to show `path`.
    void show(const QString& path, bool& refusedBefore);

    CVelADOConnection& m_conn;
    QString m_folder;
    PageOpener m_open;
    QWidget* m_parent;
    PageClock m_clock;
    data::RecordVerifier* m_verifier = nullptr;
    Paper m_paper;
    std::vector<QString> m_written;
    i18n::Words m_words;
};

} // namespace reports
