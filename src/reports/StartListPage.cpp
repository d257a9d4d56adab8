/*
 * Builds the start list. The event's heading comes first, then a draw table for each routine whose
 * percentage is above zero. Each table row also goes into the page's CSV rows, under one header
 * row.
 */
#include "reports/StartListPage.h"

#include "reports/HtmlText.h"
#include "reports/PageCells.h"
#include "reports/ReportCatalogue.h"

namespace reports {

namespace {

// Writes one routine's table. Draw positions count 1, 2, 3... in the order the rows are given, not
// from any field of the row. Each row also becomes a CSV row tagged with the routine's name.
void appendDrawTable(std::string& body, std::vector<CsvRow>& csv, const char* routine,
                     const std::vector<tagDRAWREC>& rows, const AffiliationNames& affiliations)
{
    body += "<TABLE BORDER=0>";
    body.append(kTh).append("Draw").append(kThEnd);
    body.append(kTh).append("Swimmer").append(kNb).append(kNb).append(kNb).append(kThEnd);
    body.append(kTh).append("&nbspAffiliation").append(kNb).append(kNb).append(kThEnd);
    body.append(kTh).append("Age Group").append(kNb).append(kNb).append(kThEnd);
    int position = 0;
    for (const tagDRAWREC& row : rows) {
        ++position;
        const std::string& team = AffiliationName(affiliations, row.affilId);
        body += "<TR>";
        body += "<TD ALIGN=CENTER>" + std::to_string(position) + "</TD>";
        body += "<TD>" + NameCellText(row) + "</TD>";
        // Team and age group are HTML-escaped for the page but go into the CSV as they are.
        body += "<TD>" + HtmlEscape(team) + "</TD>";
        body += "<TD>" + HtmlEscape(row.ageGroup) + "</TD>";
        body += "</TR>";
        csv.push_back(
            {routine, std::to_string(position), row.lastName, row.firstName, team, row.ageGroup});
    }
    body += "</TABLE>";
}

} // namespace

ReportPage BuildStartList(const ReportEvent& event, const std::vector<tagDRAWREC>& techRows,
                          const std::vector<tagDRAWREC>& freeRows,
                          const AffiliationNames& affiliations)
{
    ReportPage page;
    page.title = CatalogueFor(ReportKind::StartList).title;
    // The header row comes first, and every later row follows its order: routine, draw, last name,
    // first name, affiliation, age group.
    page.csv.push_back({"Routine", "Draw", "Last Name", "First Name", "Affiliation", "Age Group"});
    std::string& body = page.body;
    body += "<H2>" + HtmlEscape(event.title) + "</H2>";
    // A percentage of 0 or below leaves the routine out entirely. A routine with a percentage but
    // no rows still gets its heading and column heads.
    if (event.setup.techPct > 0) {
        body += "<H3>Technical Draw Order</H3><TR></TR>";
        appendDrawTable(body, page.csv, "Technical", techRows, affiliations);
    }
    if (event.setup.freePct > 0) {
        body += "<TR><H3>Free Draw Order</H3></TR><TR></TR>";
        appendDrawTable(body, page.csv, "Free", freeRows, affiliations);
    }
    return page;
}

} // namespace reports
