#include "reports/CGenericPrintOut.h"

#include "reports/HtmlText.h"
#include "reports/PageFrame.h"

namespace reports {

std::string CGenericPrintOut::pageBytes(std::string_view madeAt) const
{
    if (m_verdict.empty())
        return composePage(m_title, m_body, madeAt);
    const std::string head =
        m_head.empty() ? std::string() : ". Record head: " + htmlEscape(m_head);
    return composePage(
        m_title, m_body + "<P><B>Change record: " + htmlEscape(m_verdict) + "</B>" + head + "</P>",
        madeAt);
}

std::string CGenericPrintOut::csvBytes() const
{
    return csvText(m_csv);
}

} // namespace reports
