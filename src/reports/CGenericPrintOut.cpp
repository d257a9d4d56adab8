#include "reports/CGenericPrintOut.h"

#include "reports/PageFrame.h"

namespace reports {

std::string CGenericPrintOut::pageBytes() const
{
    return composePage(m_title, m_body);
}

std::string CGenericPrintOut::csvBytes() const
{
    return csvText(m_csv);
}

} // namespace reports
