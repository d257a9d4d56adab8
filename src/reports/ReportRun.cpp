#include "reports/ReportRun.h"

#include "platform/prompts/Prompts.h"
#include "reports/CSorvPOFiguresResults.h"
#include "reports/PageFiles.h"
#include "reports/PageFrame.h"
#include "reports/ReportFolder.h"

namespace reports {

ReportRun::ReportRun(CVelADOConnection& connection, QString reportFolder, PageOpener open,
                     QWidget* parent, PageClock clock)
    : m_conn(connection), m_folder(std::move(reportFolder)), m_open(std::move(open)),
      m_parent(parent), m_clock(std::move(clock))
{
    if (!m_clock)
        m_clock = [] { return std::time(nullptr); };
}

int ReportRun::create(int reportIndex, const std::vector<EventChoice>& events)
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
    const AskTechnicalOrder askTechnical = [this] {
        return Prompts::question(m_parent, QString::fromLatin1(kAskTechnicalDrawOrder)) ==
               Prompts::Yes;
    };
    int written = 0;
    bool browserRefused = false;
    m_written.clear();
    for (const EventChoice& event : events) {
        const std::unique_ptr<CGenericPrintOut> page =
            buildReport(m_conn, entry.kind, event, askTechnical, m_verifier);
        if (!page) {
            Prompts::message(m_parent,
                             QStringLiteral("Unable to read the event \"%1\"; its report was not "
                                            "written.")
                                 .arg(QString::fromStdString(event.title)));
            continue;
        }
        const PageWrite write =
            writePageFiles(eventFolder(m_folder, event.title, event.eventId), entry,
                           page->pageBytes(pageStamp(m_clock())), page->csvBytes());
        if (!write.ok) {
            Prompts::message(m_parent, write.error);
            break;
        }
        ++written;
        m_written.push_back(write.pagePath);
        if (m_open && !m_open(write.pagePath) && !browserRefused) {
            browserRefused = true;
            Prompts::message(m_parent, QString::fromLatin1(kMsgNoBrowser) + write.pagePath);
        }
    }
    return written;
}

} // namespace reports
