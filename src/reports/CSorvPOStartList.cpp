/*
 * Builds the start list in three forms at once: HTML into m_body, CSV lines into m_csv and printed
 * tables into m_print. The constructor writes the CSV heads, adding a Members column only for team
 * events. It then calls appendDrawTable for technical then free, each only when its percentage is
 * above 0. appendDrawTable writes one table per routine and one line per entry in each form,
 * numbered by the entry's position in the given rows.
 */
#include "reports/CSorvPOStartList.h"

#include "reports/HtmlText.h"
#include "reports/PageCells.h"
#include "reports/ReportCatalogue.h"

namespace reports {

void CSorvPOStartList::appendDrawTable(const char* routine, const char* heading,
                                       const std::vector<tagDRAWREC>& rows,
                                       const AffiliationNames& affiliations,
                                       const TeamMembers& members, bool teamEvent,
                                       const i18n::Words& words)
{
    // The page's texts in the report's language; the CSV keeps its English heads, which
    // spreadsheets and other programs read by name.
    const auto text = [&words](const char* source) {
        // Texts are looked up in kReportContext, the same context the constructor's headings use.
        return words.translate(kReportContext, source);
    };
    const std::string draw = text(AQ_TRANSLATE_NOOP("reports", "Draw"));
    const std::string swimmer = text(AQ_TRANSLATE_NOOP("reports", "Swimmer"));
    const std::string affiliation = text(AQ_TRANSLATE_NOOP("reports", "Affiliation"));
    const std::string ageGroup = text(AQ_TRANSLATE_NOOP("reports", "Age Group"));
    std::string& body = m_body;
    body += "<TABLE BORDER=0>";
    body.append(kTh).append(htmlEscape(draw)).append(kThEnd);
    body.append(kTh).append(htmlEscape(swimmer)).append(kNb).append(kNb).append(kNb).append(kThEnd);
    body.append(kTh).append("&nbsp").append(htmlEscape(affiliation)).append(kNb).append(kNb);
    body.append(kThEnd);
    body.append(kTh).append(htmlEscape(ageGroup)).append(kNb).append(kNb).append(kThEnd);
    PrintTable& table = m_print.tables.emplace_back();
    // heading arrives untranslated, so the page heading and the printed heading come from the same
    // source text.
    table.heading = text(heading);
    table.columns = {
        {draw, 0.6, CellAlign::Center}, {swimmer, 3.4}, {affiliation, 2.4}, {ageGroup, 1.2}};
    // The printed draw number is the position in rows, counting from 1, not row.drawNumber, so
    // rows must come in swimming order.
    int position = 0;
    for (const tagDRAWREC& row : rows) {
        ++position;
        const std::string& team = affiliationName(affiliations, row.affilId);
        // Members are looked up only in team events; empty text leaves the name cell alone on page
        // and paper.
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
        // The Members cell is added exactly when the head row has it, so each CSV line has six
        // cells, or seven in a team event.
        if (teamEvent)
            csv.push_back(teamMembers);
        m_csv.push_back(std::move(csv));
        // On paper, members go on a second line of the swimmer cell.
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
                                   const AffiliationNames& affiliations, const TeamMembers& members,
                                   const i18n::Words& words)
    : CGenericPrintOut(catalogueFor(ReportKind::StartList).title, words)
{
    // Every event type other than kSolo counts as a team event.
    const bool teamEvent = event.setup.eventType != kSolo;
    CsvRow heads = {"Routine", "Draw", "Last Name", "First Name", "Affiliation", "Age Group"};
    if (teamEvent)
        heads.push_back("Members");
    m_csv.push_back(std::move(heads));
    m_print.subtitle = event.title;
    m_body += "<H2>" + htmlEscape(event.title) + "</H2>";
    if (event.setup.techPct > 0) {
        const char* heading = AQ_TRANSLATE_NOOP("reports", "Technical Draw Order");
        m_body += "<H3>" + htmlEscape(words.translate(kReportContext, heading)) + "</H3><TR></TR>";
        // The English routine name goes to the CSV; the untranslated heading is translated inside
        // appendDrawTable.
        appendDrawTable("Technical", heading, techRows, affiliations, members, teamEvent, words);
    }
    if (event.setup.freePct > 0) {
        const char* heading = AQ_TRANSLATE_NOOP("reports", "Free Draw Order");
        m_body += "<TR><H3>" + htmlEscape(words.translate(kReportContext, heading)) +
                  "</H3></TR><TR></TR>";
        appendDrawTable("Free", heading, freeRows, affiliations, members, teamEvent, words);
    }
}

} // namespace reports
