/*
 * Builds the figures results report for one routine's rows. The constructor writes the same table
 * three times: as HTML into the body, as CSV rows under English heads, and as a PrintTable for
 * paper, one line per competitor in the order the rows arrive. Each line shows the position, name,
 * affiliation, age group, the raw figures score and that score weighted by the event's figures
 * percentage.
 */
#include "reports/CSorvPOFiguresResults.h"

#include "reports/HtmlText.h"
#include "reports/PageCells.h"
#include "reports/ReportCatalogue.h"
#include "scoring/Weights.h"

#include <cstdio>

namespace reports {

namespace {

// "%3d%%": the percentage right-aligned in three characters.
std::string paddedPercent(int percent)
{
    // 32 bytes fit any int with its sign, the padding and the percent sign, so snprintf never cuts
    // the text; 40 gives " 40%".
    char text[32];
    std::snprintf(text, sizeof text, "%3d%%", percent);
    return text;
}

} // namespace

CSorvPOFiguresResults::CSorvPOFiguresResults(const ReportEvent& event,
                                             const std::vector<tagDRAWREC>& rows,
                                             const AffiliationNames& affiliations,
                                             const i18n::Words& words)
    : CGenericPrintOut(catalogueFor(ReportKind::FiguresResults).title, words)
{
    // The page's heads in the report's language; the CSV keeps its English heads.
    const std::string draw = text(AQ_TRANSLATE_NOOP("reports", "Draw"));
    const std::string swimmer = text(AQ_TRANSLATE_NOOP("reports", "Swimmer"));
    const std::string affiliation = text(AQ_TRANSLATE_NOOP("reports", "Affiliation"));
    const std::string ageGroup = text(AQ_TRANSLATE_NOOP("reports", "Age Group"));
    const std::string figuresHead = text(AQ_TRANSLATE_NOOP("reports", "Figures"));
    const int pct = event.setup.figuresPct;
    // The CSV heads stay English while the page and paper heads are translated. The last head
    // carries the percentage, e.g. "Weighted 40%".
    m_csv.push_back({"Draw", "Last Name", "First Name", "Affiliation", "Age Group", "Figures",
                     "Weighted " + std::to_string(pct) + "%"});
    std::string& body = m_body;
    body += "<H2>" + htmlEscape(event.title) + "</H2>";
    body += "<TABLE BORDER=0>";
    body.append(kTh).append(htmlEscape(draw)).append(kThEnd);
    body.append(kTh).append("&nbsp").append(htmlEscape(swimmer)).append(kNb).append(kNb);
    body.append(kNb).append(kThEnd);
    body.append(kTh).append("&nbsp").append(htmlEscape(affiliation)).append(kNb).append(kNb);
    body.append(kThEnd);
    body.append(kTh).append("&nbsp").append(htmlEscape(ageGroup)).append(kNb).append(kNb);
    body.append(kThEnd);
    body.append(kTh).append(htmlEscape(figuresHead)).append(kThEnd);
    body.append(kTh).append("&nbsp&nbsp").append(paddedPercent(pct));
    body.append(kNb).append(kNb).append(kThEnd);
    m_print.subtitle = event.title;
    m_print.signatures = true;
    // The reference stays valid because no other table is added to m_print.tables in this
    // constructor.
    PrintTable& table = m_print.tables.emplace_back();
    table.columns = {{draw, 0.6, CellAlign::Center},
                     {swimmer, 3.2},
                     {affiliation, 2.4},
                     {ageGroup, 1.2},
                     {figuresHead, 1.0, CellAlign::Center},
                     {paddedPercent(pct), 1.0, CellAlign::Center}};
    // The position counts rows from 1 in the order given, so the "Draw" column is the row's place
    // in the vector, not a stored number.
    int position = 0;
    for (const tagDRAWREC& row : rows) {
        ++position;
        const std::string& team = affiliationName(affiliations, row.affilId);
        // A missing figures score (-1) shows empty cells, as it weighs nothing in any total.
        const bool scored = scoring::hasFiguresScore(row.figures);
        // Both cells are computed once and the same strings go to the page, the CSV and paper, so
        // the three always agree.
        const std::string figures = scored ? scoreText(row.figures) : std::string();
        const std::string weighted =
            scored ? scoreText(scoring::weightedFigures(pct, row.figures)) : std::string();
        // Only the team and age group are escaped here; figures and weighted are score texts, and
        // the name cell comes from nameCellText.
        body += "<TR><TD ALIGN=CENTER>" + std::to_string(position) + "</TD>";
        body.append("<TD>").append(nameCellText(row)).append(kNb).append(kNb).append("</TD>");
        body += "<TD>" + htmlEscape(team) + "</TD>";
        body += "<TD>" + htmlEscape(row.ageGroup) + "</TD>";
        body += "<TD ALIGN=CENTER>" + figures + "</TD>";
        body += "<TD ALIGN=CENTER>" + weighted + "</TD></TR>";
        m_csv.push_back({std::to_string(position), row.lastName, row.firstName, team, row.ageGroup,
                         figures, weighted});
        table.rows.push_back(
            {{std::to_string(position), printName(row), team, row.ageGroup, figures, weighted}});
    }
    body += "</TABLE>";
}

} // namespace reports
