#pragma once
// The common part of every report: the page frame around the body a report builds, and the same
// table as CSV rows. A report is built whole by its constructor; this part only holds and frames.

#include "reports/CsvText.h"
#include "reports/ReportInput.h"

#include <string>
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

    // The page file's bytes: header, body, footer.
    std::string pageBytes() const;
    std::string csvBytes() const;

protected:
    explicit CGenericPrintOut(std::string title) : m_title(std::move(title)) {}

    std::string m_title;
    std::string m_body;
    std::vector<CsvRow> m_csv;
};

} // namespace reports
