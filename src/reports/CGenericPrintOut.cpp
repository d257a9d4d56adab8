/*
 * Assembles a report's output bytes from what its constructor stored. pageBytes stacks the meet
 * heading, the result status, the body and the record verdict into one HTML body, hands it to
 * composePage for the frame and then adds the language to the root tag; csvBytes passes the stored
 * rows to csvText.
 */
#include "reports/CGenericPrintOut.h"

#include "reports/HtmlText.h"
#include "reports/PageFrame.h"
#include "reports/ResultStatus.h"

namespace reports {

std::string CGenericPrintOut::pageBytes(std::string_view madeAt) const
{
    std::string body;
    if (!m_meet.empty()) {
        body += "<P CLASS=meet><B>" + htmlEscape(m_meet.front()) + "</B>";
        for (std::size_t i = 1; i < m_meet.size(); ++i)
            body += "<BR>" + htmlEscape(m_meet[i]);
        body += "</P>";
    }
    if (!m_status.empty())
        body += "<P CLASS=status><B>" + htmlEscape(m_status) + "</B></P>";
    body += m_body;
    if (!m_verdict.empty()) {
        // Escaped whole, translation and value alike: the page stays ASCII in every language.
        const std::string head =
            m_head.empty() ? std::string()
                           : htmlEscape(withValue(
                                 text(AQ_TRANSLATE_NOOP("reports", ". Record head: %1")), m_head));
        body += "<P><B>" +
                htmlEscape(withValue(text(AQ_TRANSLATE_NOOP("reports", "Change record: %1")),
                                     verdictText(m_verdict, m_words))) +
                "</B>" + head + "</P>";
    }
    std::string page =
        composePage(m_title, body, madeAt, text(AQ_TRANSLATE_NOOP("reports", "Made %1")));
    // The lang attribute goes in only when the composed page starts exactly with "<HTML>". An
    // empty tag (English) or any other opening leaves the page as composePage returned it.
    if (!m_languageTag.empty() && page.compare(0, 6, "<HTML>") == 0)
        page.replace(0, 6, "<HTML lang=\"" + m_languageTag + "\">");
    return page;
}

std::string withValue(const std::string& pattern, const std::string& value)
{
    std::string out = pattern;
    // Only the first "%1" is replaced. A pattern without one comes back unchanged, and the value
    // is then not shown.
    const std::size_t at = out.find("%1");
    if (at != std::string::npos)
        out.replace(at, 2, value);
    return out;
}

std::string CGenericPrintOut::csvBytes() const
{
    return csvText(m_csv);
}

} // namespace reports
