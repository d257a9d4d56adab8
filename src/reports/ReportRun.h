#pragma once
// The reports dialog's Create: for each chosen event, in list order, build the chosen report,
// write it into the event's folder and hand it to the browser before the next event.

#include "reports/ReportSource.h"

#include <QString>
#include <ctime>
#include <functional>
#include <vector>

class CVelADOConnection;
class QWidget;

namespace reports {

// Shows a written page; the desktop's browser in the station, a recorder in tests. Its result is
// advisory.
using PageOpener = std::function<bool(const QString& pagePath)>;
// The time a page is stamped as made; the system clock in the station, a fixed one in tests.
using PageClock = std::function<std::time_t()>;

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
    // The pages the last create() wrote, in order.
    const std::vector<QString>& writtenPages() const { return m_written; }

private:
    CVelADOConnection& m_conn;
    QString m_folder;
    PageOpener m_open;
    QWidget* m_parent;
    PageClock m_clock;
    data::RecordVerifier* m_verifier = nullptr;
    std::vector<QString> m_written;
};

} // namespace reports
