#include "reports/CSorvPOStartList.h"

#include "reports/HtmlText.h"
#include "reports/PageCells.h"
#include "reports/ReportCatalogue.h"

namespace reports {

void CSorvPOStartList::appendDrawTable(const char* routine, const std::vector<tagDRAWREC>& rows,
                                       const AffiliationNames& affiliations,
                                       const TeamMembers& members, bool teamEvent)
{
    std::string& body = m_body;
    body += "<TABLE BORDER=0>";
    body.append(kTh).append("Draw").append(kThEnd);
    body.append(kTh).append("Swimmer").append(kNb).append(kNb).append(kNb).append(kThEnd);
    body.append(kTh).append("&nbspAffiliation").append(kNb).append(kNb).append(kThEnd);
    body.append(kTh).append("Age Group").append(kNb).append(kNb).append(kThEnd);
    PrintTable& table = m_print.tables.emplace_back();
    table.heading = std::string(routine) + " Draw Order";
    table.columns = {{"Draw", 0.6, CellAlign::Center},
                     {"Swimmer", 3.4},
                     {"Affiliation", 2.4},
                     {"Age Group", 1.2}};
    int position = 0;
    for (const tagDRAWREC& row : rows) {
        ++position;
        const std::string& team = affiliationName(affiliations, row.affilId);
        const std::string teamMembers = teamEvent ? membersText(members, row.affilId) : "";
        body += "<TR>";
        body += "<TD ALIGN=CENTER>" + std::to_string(position) + "</TD>";
        body += "<TD>" + nameCellText(row);
        if (!teamMembers.empty())
            body += "<BR><SMALL>" + htmlEscape(teamMembers) + "</SMALL>";
        body += "</TD>";
        body += "<TD>" + htmlEscape(team) + "</TD>";
        body += "<TD>" + htmlEscape(row.ageGroup) + "</TD>";
        body += "</TR>";
        CsvRow csv = {routine,     std::to_string(position), row.lastName, row.firstName, team,
                      row.ageGroup};
        if (teamEvent)
            csv.push_back(teamMembers);
        m_csv.push_back(std::move(csv));
        table.rows.push_back(
            {{std::to_string(position),
              teamMembers.empty() ? printName(row) : printName(row) + "\n" + teamMembers, team,
              row.ageGroup}});
    }
    body += "</TABLE>";
}

CSorvPOStartList::CSorvPOStartList(const ReportEvent& event,
                                   const std::vector<tagDRAWREC>& techRows,
                                   const std::vector<tagDRAWREC>& freeRows,
                                   const AffiliationNames& affiliations, const TeamMembers& members)
    : CGenericPrintOut(catalogueFor(ReportKind::StartList).title)
{
    const bool teamEvent = event.setup.eventType != kSolo;
    CsvRow heads = {"Routine", "Draw", "Last Name", "First Name", "Affiliation", "Age Group"};
    if (teamEvent)
        heads.push_back("Members");
    m_csv.push_back(std::move(heads));
    m_print.subtitle = event.title;
    m_body += "<H2>" + htmlEscape(event.title) + "</H2>";
    if (event.setup.techPct > 0) {
        m_body += "<H3>Technical Draw Order</H3><TR></TR>";
        appendDrawTable("Technical", techRows, affiliations, members, teamEvent);
    }
    if (event.setup.freePct > 0) {
        m_body += "<TR><H3>Free Draw Order</H3></TR><TR></TR>";
        appendDrawTable("Free", freeRows, affiliations, members, teamEvent);
    }
}

} // namespace reports
