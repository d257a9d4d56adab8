#include "reports/CSorvPOStartList.h"

#include "reports/HtmlText.h"
#include "reports/PageCells.h"
#include "reports/ReportCatalogue.h"

namespace reports {

void CSorvPOStartList::appendDrawTable(const char* routine, const std::vector<tagDRAWREC>& rows,
                                       const AffiliationNames& affiliations)
{
    std::string& body = m_body;
    body += "<TABLE BORDER=0>";
    body.append(kTh).append("Draw").append(kThEnd);
    body.append(kTh).append("Swimmer").append(kNb).append(kNb).append(kNb).append(kThEnd);
    body.append(kTh).append("&nbspAffiliation").append(kNb).append(kNb).append(kThEnd);
    body.append(kTh).append("Age Group").append(kNb).append(kNb).append(kThEnd);
    int position = 0;
    for (const tagDRAWREC& row : rows) {
        ++position;
        const std::string& team = affiliationName(affiliations, row.affilId);
        body += "<TR>";
        body += "<TD ALIGN=CENTER>" + std::to_string(position) + "</TD>";
        body += "<TD>" + nameCellText(row) + "</TD>";
        body += "<TD>" + htmlEscape(team) + "</TD>";
        body += "<TD>" + htmlEscape(row.ageGroup) + "</TD>";
        body += "</TR>";
        m_csv.push_back(
            {routine, std::to_string(position), row.lastName, row.firstName, team, row.ageGroup});
    }
    body += "</TABLE>";
}

CSorvPOStartList::CSorvPOStartList(const ReportEvent& event,
                                   const std::vector<tagDRAWREC>& techRows,
                                   const std::vector<tagDRAWREC>& freeRows,
                                   const AffiliationNames& affiliations)
    : CGenericPrintOut(catalogueFor(ReportKind::StartList).title)
{
    m_csv.push_back({"Routine", "Draw", "Last Name", "First Name", "Affiliation", "Age Group"});
    m_body += "<H2>" + htmlEscape(event.title) + "</H2>";
    if (event.setup.techPct > 0) {
        m_body += "<H3>Technical Draw Order</H3><TR></TR>";
        appendDrawTable("Technical", techRows, affiliations);
    }
    if (event.setup.freePct > 0) {
        m_body += "<TR><H3>Free Draw Order</H3></TR><TR></TR>";
        appendDrawTable("Free", freeRows, affiliations);
    }
}

} // namespace reports
