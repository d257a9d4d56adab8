/*
 * Runs a chosen report over a list of events for one of three outputs: HTML and CSV pages, PDF
 * files, or a printer. eachReport checks the choice, builds the report for each event in turn and
 * hands it to a callback for the output. A callback returning false ends the run, and the result
 * is how many events were accepted. m_written is cleared at the start of every run, print
 * included, though only create and savePdf add to it.
 */
#include "reports/ReportRun.h"

#include "platform/prompts/Prompts.h"
#include "reports/CSorvPOFiguresResults.h"
#include "reports/PageFiles.h"
#include "reports/PageFrame.h"
#include "reports/ReportFolder.h"
#include "reports/ReportPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>

namespace reports {

// The paper starts from the desktop's locale until setPaper changes it.
ReportRun::ReportRun(CVelADOConnection& connection, QString reportFolder, PageOpener open,
                     QWidget* parent, PageClock clock)
    : m_conn(connection), m_folder(std::move(reportFolder)), m_open(std::move(open)),
      m_parent(parent), m_clock(std::move(clock)), m_paper(localePaper())
{
    // Without a clock the pages are stamped with the system's current time.
    if (!m_clock)
        m_clock = [] { return std::time(nullptr); };
}

int ReportRun::eachReport(
    int reportIndex, const std::vector<EventChoice>& events,
    const std::function<bool(const CatalogueEntry&, const EventChoice&, CGenericPrintOut&)>& use)
{
    if (events.empty()) {
        Prompts::message(m_parent, QString::fromLatin1(kMsgNoEvents), Prompts::Information);
        return 0;
    }
    if (reportIndex < 0 || reportIndex >= kReportKindCount) {
        Prompts::message(m_parent, QString::fromLatin1(kMsgNoReport), Prompts::Information);
        return 0;
    }
    const CatalogueEntry& entry = kCatalogue[static_cast<std::size_t>(reportIndex)];
    // Passed down as a callback, so the operator is asked only if the report's build calls it.
    const AskTechnicalOrder askTechnical = [this] {
        return Prompts::question(m_parent, QCoreApplication::translate("reports::ReportRun",
                                                                       kAskTechnicalDrawOrder)) ==
               Prompts::Yes;
    };
    int done = 0;
    // Cleared before the loop, so writtenPages lists only this run's output.
    m_written.clear();
    for (const EventChoice& event : events) {
        const std::unique_ptr<CGenericPrintOut> page =
            buildReport(m_conn, entry.kind, event, askTechnical, m_verifier, m_words);
        // An event whose report cannot be built is reported, not counted, and the run goes on with
        // the next one.
        if (!page) {
            Prompts::message(m_parent,
                             QCoreApplication::translate(
                                 "reports::ReportRun",
                                 "Unable to read the event \"%1\"; its report was not written.")
                                 .arg(QString::fromStdString(event.title)));
            continue;
        }
        // A refused event is not counted, and no later event is built.
        if (!use(entry, event, *page))
            break;
        ++done;
    }
    return done;
}

void ReportRun::show(const QString& path, bool& refusedBefore)
{
    // Without an opener nothing is shown and nothing is said. A refusal is reported only the first
    // time in a run, since the flag is shared by all of its events.
    if (m_open && !m_open(path) && !refusedBefore) {
        refusedBefore = true;
        Prompts::message(m_parent, QString::fromLatin1(kMsgNoBrowser) + path);
    }
}

int ReportRun::create(int reportIndex, const std::vector<EventChoice>& events)
{
    bool refused = false;
    return eachReport(
        reportIndex, events,
        [&](const CatalogueEntry& entry, const EventChoice& event, CGenericPrintOut& page) {
            // Each page is stamped with the clock's time when it is written, and goes into a
            // folder named from the event's title and id.
            const PageWrite write =
                writePageFiles(eventFolder(m_folder, event.title, event.eventId), entry,
                               page.pageBytes(pageStamp(m_clock())), page.csvBytes());
            // A failed write shows its error and ends the run.
            if (!write.ok) {
                Prompts::message(m_parent, write.error);
                return false;
            }
            m_written.push_back(write.pagePath);
            show(write.pagePath, refused);
            return true;
        });
}

int ReportRun::savePdf(int reportIndex, const std::vector<EventChoice>& events)
{
    bool refused = false;
    return eachReport(
        reportIndex, events,
        [&](const CatalogueEntry& entry, const EventChoice& event, CGenericPrintOut& page) {
            const QString folder = eventFolder(m_folder, event.title, event.eventId);
            const QString path = QDir(folder).filePath(QString::fromStdString(pdfFileName(entry)));
            const QByteArray pdf = reportPdf(page, pageStamp(m_clock()), m_paper);
            QString error;
            // The PDF is made before the folder is created, so a PDF that cannot be made leaves no
            // new folder behind.
            if (pdf.isEmpty())
                error = QCoreApplication::translate(
                            "reports::ReportRun", "Unable to write %1: the PDF could not be made.")
                            .arg(QDir::toNativeSeparators(path));
            else if (!QDir().mkpath(folder))
                error = QCoreApplication::translate(
                            "reports::ReportRun", "Unable to write %1: the folder cannot be made.")
                            .arg(QDir::toNativeSeparators(path));
            else
                error = writeWholeFiles({{path, pdf}});
            if (!error.isEmpty()) {
                Prompts::message(m_parent, error);
                return false;
            }
            m_written.push_back(path);
            show(path, refused);
            return true;
        });
}

int ReportRun::print(int reportIndex, const std::vector<EventChoice>& events,
                     const PrinterChooser& choose)
{
    // One printer serves the whole run. The chooser is asked once, for the first report built,
    // after the printer has been set up for that report's paper and orientation. Cancelling then
    // ends the run with nothing printed.
    QPrinter printer(QPrinter::HighResolution);
    bool chosen = false;
    return eachReport(
        reportIndex, events,
        [&](const CatalogueEntry&, const EventChoice& event, CGenericPrintOut& page) {
            // One choice for the whole run; the operator's page stays chosen.
            if (!chosen) {
                setUpPrinter(printer, page, m_paper);
                if (!choose || !choose(printer))
                    return false;
                chosen = true;
            }
            // Each report is painted on its own, so every event becomes a separate print job; a
            // failure is reported and ends the run.
            if (paintReport(page, pageStamp(m_clock()), printer) > 0)
                return true;
            Prompts::message(m_parent,
                             QCoreApplication::translate(
                                 "reports::ReportRun", "The report of \"%1\" could not be printed.")
                                 .arg(QString::fromStdString(event.title)),
                             Prompts::Warning);
            return false;
        });
}

} // namespace reports
