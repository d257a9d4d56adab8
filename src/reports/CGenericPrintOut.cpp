#include "reports/CGenericPrintOut.h"

#include "reports/HtmlText.h"
#include "reports/PageFrame.h"

namespace reports {

std::string CGenericPrintOut::pageBytes() const
{
    if (m_verdict.empty())
        return composePage(m_title, m_body);
    return composePage(m_title,
                       m_body + "<P><B>Change record: " + htmlEscape(m_verdict) + "</B></P>");
}

std::string CGenericPrintOut::csvBytes() const
{
    return csvText(m_csv);
}

} // namespace reports
