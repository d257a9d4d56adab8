#include "reports/CGenericPrintOut.h"

#include "reports/HtmlText.h"
#include "reports/PageFrame.h"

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
        const std::string head =
            m_head.empty() ? std::string() : ". Record head: " + htmlEscape(m_head);
        body += "<P><B>Change record: " + htmlEscape(m_verdict) + "</B>" + head + "</P>";
    }
    std::string page = composePage(m_title, body, madeAt);
    if (!m_languageTag.empty() && page.compare(0, 6, "<HTML>") == 0)
        page.replace(0, 6, "<HTML lang=\"" + m_languageTag + "\">");
    return page;
}

std::string CGenericPrintOut::csvBytes() const
{
    return csvText(m_csv);
}

} // namespace reports
