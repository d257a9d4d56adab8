#include "reports/CGenericPrintOut.h"

#include "reports/PageFrame.h"

namespace reports {

std::string CGenericPrintOut::pageBytes() const
{
    return ComposePage(m_title, m_body);
}

std::string CGenericPrintOut::csvBytes() const
{
    return CsvText(m_csv);
}

} // namespace reports
