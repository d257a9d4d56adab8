/*
 * Builds the total results report. computeTotalResults merges each competitor's technical and free
 * rows into lines, and groupByAgeGroup splits those lines by the event's age groups. Each
 * non-empty group gets its own heading, page table and PrintTable, with ranks restarting at 1. The
 * CSV is a single sheet across all groups, where a leading age-group column tells the groups
 * apart.
 */
#include "reports/CSorvPOFinalResults.h"

#include "reports/HtmlText.h"
#include "reports/PageCells.h"
#include "reports/ReportCatalogue.h"
#include "scoring/TotalResults.h"

namespace reports {

namespace {

// The column heads, in the report's language: rank, swimmer, affiliation, figures, technical,
// free, total.
void appendHeads(std::string& body, const std::vector<std::string>& heads)
{
    // Opens a fresh table for each age group and writes one head cell per entry. heads must hold
    // at least three entries because indexes 0 to 2 are read unchecked; the affiliation head is
    // padded on both sides.
    body += "<TABLE BORDER=0>";
    body.append(kTh).append(htmlEscape(heads[0])).append(kThEnd);
    body.append(kTh).append(htmlEscape(heads[1])).append(kNb).append(kNb).append(kThEnd);
    body.append(kTh).append(kNb).append(kNb).append(htmlEscape(heads[2])).append(kNb).append(kNb);
    body.append(kThEnd);
    for (std::size_t i = 3; i < heads.size(); ++i)
        body.append(kTh).append(htmlEscape(heads[i])).append(kNb).append(kNb).append(kThEnd);
}

} // namespace

CSorvPOFinalResults::CSorvPOFinalResults(const ReportEvent& event,
                                         const std::vector<tagDRAWREC>& techRows,
                                         const std::vector<tagDRAWREC>& freeRows,
                                         const AffiliationNames& affiliations,
                                         const i18n::Words& words)
    : CGenericPrintOut(catalogueFor(ReportKind::TotalResults).title, words)
{
    // The order here is the column order everywhere: appendHeads, table.columns and each page, CSV
    // and paper row read these by index.
    const std::vector<std::string> heads = {text(AQ_TRANSLATE_NOOP("reports", "Rank")),
                                            text(AQ_TRANSLATE_NOOP("reports", "Swimmer")),
                                            text(AQ_TRANSLATE_NOOP("reports", "Affiliation")),
                                            text(AQ_TRANSLATE_NOOP("reports", "Figures")),
                                            text(AQ_TRANSLATE_NOOP("reports", "Technical")),
                                            text(AQ_TRANSLATE_NOOP("reports", "Free")),
                                            text(AQ_TRANSLATE_NOOP("reports", "Total"))};
    const std::string openGroup = text(AQ_TRANSLATE_NOOP("reports", "Open age group"));
    const std::vector<scoring::TotalResultLine> lines =
        scoring::computeTotalResults(techRows, freeRows, event.setup);

    m_csv.push_back({"Age Group", "Rank", "Last Name", "First Name", "Affiliation", "Figures",
                     "Technical", "Free", "Total"});
    std::string& body = m_body;
    // An estimate of about 300 bytes a line plus 1024 for headings; it only saves reallocations
    // and caps nothing.
    body.reserve(lines.size() * 300 + 1024);
    body += "<H2>" + htmlEscape(event.title) + "</H2>";
    body += "<TABLE ALIGN=CENTER BORDER=0>";
    m_print.subtitle = event.title;
    m_print.signatures = true;
    // group.rows holds indexes into lines, not copies. A group with no lines gets no heading and
    // no table.
    for (const scoring::AgeGroup& group : scoring::groupByAgeGroup(event.setup.ageGroups, lines)) {
        if (group.rows.empty())
            continue;
        // The open group uses the translated caption. Named groups print their name as stored, on
        // the page and as the paper table's heading.
        body += group.isOpen() ? "<H2>" + htmlEscape(openGroup) + "<H2>"
                               : "<H2>" + htmlEscape(group.name) + "</H2>";
        appendHeads(body, heads);
        PrintTable& table = m_print.tables.emplace_back();
        table.heading = group.isOpen() ? openGroup : group.name;
        table.columns = {{heads[0], 0.6, CellAlign::Center},
                         {heads[1], 3.2},
                         {heads[2], 2.4},
                         {heads[3], 1.0, CellAlign::Right},
                         {heads[4], 1.0, CellAlign::Right},
                         {heads[5], 1.0, CellAlign::Right},
                         {heads[6], 1.0, CellAlign::Right}};
        // The rank grows by one on every line in the order group.rows lists them, so two equal
        // totals still get different ranks.
        int rank = 0;
        for (const std::size_t at : group.rows) {
            const scoring::TotalResultLine& line = lines[at];
            const std::string& team = affiliationName(affiliations, line.row.affilId);
            const std::string figures = scoreText(line.figures);
            const std::string technical = scoreText(line.technical);
            const std::string free = scoreText(line.free);
            // The total cell comes from printedTotal(), while the three part cells show the line's
            // own fields.
            const std::string total = scoreText(line.printedTotal());
            ++rank;
            body += "<TR>";
            body += "<TD ALIGN=CENTER>" + std::to_string(rank) + "</TD>";
            body.append("<TD>").append(nameCellText(line.row)).append(kNb).append(kNb);
            body += "</TD>";
            body += "<TD>" + htmlEscape(team) + "</TD>";
            body += "<TD>" + figures + "</TD>";
            body += "<TD>" + technical + "</TD>";
            body += "<TD>" + free + "</TD>";
            body += "<TD ALIGN=RIGHT>" + total + "</TD>";
            body += "</TR>";
            // The CSV age group is the row's own stored value, not group.name, so rows in the open
            // group keep whatever age group they carry.
            m_csv.push_back({line.row.ageGroup, std::to_string(rank), line.row.lastName,
                             line.row.firstName, team, figures, technical, free, total});
            table.rows.push_back({{std::to_string(rank), printName(line.row), team, figures,
                                   technical, free, total}});
        }
        body += "</TABLE>";
    }
}

} // namespace reports
