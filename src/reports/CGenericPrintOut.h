#pragma once
// The common part of every report: the page frame around the body a report builds, and the same
// table as CSV rows. A report is built whole by its constructor; this part only holds and frames.

#include "i18n/Words.h"
#include "reports/CsvText.h"
#include "reports/PrintDocument.h"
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

    // The page file's bytes: header, the meet's heading and the results' status when set, body,
    // the record's verdict when set, the line saying when it was made (`madeAt`, from
    // pageStamp), footer.
    std::string pageBytes(std::string_view madeAt) const;
    // The verdict on the meet's change record ("record verified", "record broken at ..."),
    // printed at the foot of the page; none when empty.
    void setRecordVerdict(std::string verdict) { m_verdict = std::move(verdict); }
    const std::string& recordVerdict() const { return m_verdict; }
    // The record's head when the page was made ("1234:0123456789abcdef"), printed beside the
    // verdict so a later check can tell whether the meet's record continues it.
    void setRecordHead(std::string head) { m_head = std::move(head); }
    const std::string& recordHead() const { return m_head; }
    std::string csvBytes() const;

    // The meet's heading lines (MeetHeading.h), above the report on the page and on paper.
    void setMeetHeading(std::vector<std::string> lines) { m_meet = std::move(lines); }
    const std::vector<std::string>& meetHeading() const { return m_meet; }
    // "Unofficial" or "Official — confirmed by ..." (ResultStatus.h); empty for a report that
    // is not of results.
    void setResultStatus(std::string status) { m_status = std::move(status); }
    const std::string& resultStatus() const { return m_status; }
    // The page's language as an HTML lang tag ("fr", "zh-CN"); empty for English, whose pages
    // keep the frame they always had.
    const std::string& languageTag() const { return m_languageTag; }
    // The same report for paper.
    const PrintDocument& printDocument() const { return m_print; }
    // The language the report is written in; its frame (on the page and on paper) follows it.
    const i18n::Words& words() const { return m_words; }

    // Where the report builders' texts are found in the translations (lupdate reads
    // AQ_TRANSLATE_NOOP("reports", ...) and words.translate("reports", ...) there).
    static constexpr const char* kReportContext = "reports";

protected:
    explicit CGenericPrintOut(std::string title) : m_title(std::move(title)) {}
    // A report written in `words`'s language: its title translated and the page's lang set.
    CGenericPrintOut(const char* title, const i18n::Words& words)
        : m_title(words.translate(kReportContext, title)),
          m_languageTag(words.isSource() ? std::string() : words.tag()), m_words(words)
    {
    }

    // A text of the report (marked with AQ_TRANSLATE_NOOP("reports", ...)) in its language.
    std::string text(const char* source) const { return m_words.translate(kReportContext, source); }

    std::string m_title;
    std::string m_body;
    std::vector<CsvRow> m_csv;
    std::string m_verdict;
    std::string m_head;
    std::vector<std::string> m_meet;
    std::string m_status;
    PrintDocument m_print;
    std::string m_languageTag;
    i18n::Words m_words;
};

// `pattern` with its "%1" replaced by `value` ("Made %1"): a translation may move the value.
std::string withValue(const std::string& pattern, const std::string& value);

} // namespace reports
