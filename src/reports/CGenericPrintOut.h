#pragma once
// The common part of every report: the page frame around the body a report builds, and the same
// table as CSV rows. A report is built whole by its constructor; this part only holds and frames.

#include "reports/CsvText.h"
#include "reports/ReportInput.h"

#include <string>
#include <string_view>
#include <vector>

namespace reports {

class CGenericPrintOut
{
public:
    virtual ~CGenericPrintOut() = default;

    const std::string& title() const { return m_title; } // the page's H1
    // The HTML between the frame's header and footer.
    const std::string& body() const { return m_body; }
    // The same table for the CSV file, heading row first.
    const std::vector<CsvRow>& csv() const { return m_csv; }

    // The page file's bytes: header, body, the record's verdict when set, the line saying when it
    // was made (`madeAt`, from pageStamp), footer.
    std::string pageBytes(std::string_view madeAt) const;
    // The verdict on the meet's change record ("record verified", "record broken at ..."),
    // printed at the foot of the page; none when empty.
    void setRecordVerdict(std::string verdict) { m_verdict = std::move(verdict); }
    const std::string& recordVerdict() const { return m_verdict; }
    std::string csvBytes() const;

protected:
    explicit CGenericPrintOut(std::string title) : m_title(std::move(title)) {}

    std::string m_title;
    std::string m_body;
    std::vector<CsvRow> m_csv;
    std::string m_verdict;
};

} // namespace reports
