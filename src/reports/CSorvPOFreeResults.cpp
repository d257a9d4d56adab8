/*
 * Builds the results report of one routine, technical or free, in draw order or by rank. A local
 * Layout holds what is chosen once per report (routine, percentage, judge count, translated
 * heads), and every helper reads it so the page, CSV and paper columns match. By draw writes a
 * single table over all rows. By rank writes one table per non-empty age group, with ranks
 * restarting at 1. Each competitor takes two rows: the first panel's awards above the second's,
 * with the score and weighted part on the second.
 */
#include "reports/CSorvPOFreeResults.h"

#include "reports/HtmlText.h"
#include "reports/PageCells.h"
#include "scoring/AgeGroups.h"
#include "scoring/PanelCaptions.h"
#include "scoring/ReportOrder.h"
#include "scoring/RoutineScore.h"
#include "scoring/Weights.h"

namespace reports {

namespace {

// Filled once by the constructor before any helper runs; the helpers only read it.
struct Layout
{
    bool technical = true;
    int percent = 0;
    // This one count drives the head cells, both panels' award cells, the paper columns and every
    // CSV panel's columns.
    int judges = 0; // columns shown per panel
    // The column heads in the report's language ("Draw" or "Rank" first).
    std::string first;
    std::string swimmer;
    std::string affiliation;
    std::string ageGroup;
    std::string routine; // "Technical" or "Free"
};

// Column heads: `first` is "Draw" or "Rank"; by draw the heads end in CR LF and an age-group
// column follows the affiliation.
void appendHeads(std::string& body, const Layout& layout, bool byDraw)
{
    // By draw each head cell ends in CR LF and by rank it does not; this changes only whitespace
    // in the HTML.
    const std::string thEnd =
        byDraw ? std::string(kThEnd) + std::string(kCrLf) : std::string(kThEnd);
    body += "<TABLE BORDER=0 WIDTH=95%>";
    body.append(kTh).append(htmlEscape(layout.first)).append(thEnd);
    body.append(kTh).append(htmlEscape(layout.swimmer)).append(kNb).append(kNb).append(thEnd);
    body.append(kTh).append(htmlEscape(layout.affiliation)).append(kNb).append(kNb).append(thEnd);
    // The age-group column exists only by draw. appendCompetitor's second row pads four empty
    // cells by draw and three by rank to stay under these heads.
    if (byDraw)
        body.append(kTh).append(htmlEscape(layout.ageGroup)).append(kNb).append(kNb).append(thEnd);
    // Judge heads are numbered 1 to judges once; both panels' rows share them.
    for (int judge = 1; judge <= layout.judges; ++judge)
        body.append(kTh).append("&nbsp").append(std::to_string(judge)).append(thEnd);
    body.append(kTh).append(htmlEscape(layout.routine)).append(thEnd);
    body.append(kTh).append(std::to_string(layout.percent)).append("%").append(thEnd);
}

// The CSV always has an age-group column, whatever the order. Each of the kMaxPanels panels then
// adds one column per shown judge; with 5 judges the first panel adds "Judge 1 Panel 1" to "Judge
// 5 Panel 1".
std::vector<std::string> csvHeads(const Layout& layout, const char* first)
{
    std::vector<std::string> heads = {first, "Last Name", "First Name", "Affiliation", "Age Group"};
    for (int panel = 1; panel <= kMaxPanels; ++panel) {
        for (int judge = 1; judge <= layout.judges; ++judge)
            heads.push_back("Judge " + std::to_string(judge) + " Panel " + std::to_string(panel));
    }
    heads.push_back(layout.technical ? "Technical" : "Free");
    heads.push_back(std::to_string(layout.percent) + "%");
    return heads;
}

// The printed table's columns, as the page's.
std::vector<PrintColumn> printColumns(const Layout& layout, bool byDraw)
{
    // The widths are relative shares. The age-group column is inserted only by draw, mirroring
    // appendHeads so paper and page columns line up.
    std::vector<PrintColumn> columns = {
        {layout.first, 0.6, CellAlign::Center}, {layout.swimmer, 3.0}, {layout.affiliation, 2.2}};
    if (byDraw)
        columns.push_back({layout.ageGroup, 1.1});
    for (int judge = 1; judge <= layout.judges; ++judge)
        columns.push_back({std::to_string(judge), 0.55, CellAlign::Center});
    columns.push_back({layout.routine, 1.0, CellAlign::Center});
    columns.push_back({std::to_string(layout.percent) + "%", 1.0, CellAlign::Center});
    return columns;
}

// One competitor for paper: a row of two lines, the first panel's awards above the second's,
// the scores on the second line as on the page.
PrintRow printCompetitor(const Layout& layout, bool byDraw, int position, const tagDRAWREC& row,
                         const std::string& score, const std::string& weighted,
                         const AffiliationNames& affiliations)
{
    PrintRow line;
    // Even positions are shaded, like the LIGHTBLUE rows of the page.
    line.shaded = position % 2 == 0;
    line.cells = {std::to_string(position), printName(row),
                  affiliationName(affiliations, row.affilId)};
    if (byDraw)
        line.cells.push_back(row.ageGroup);
    // Each judge cell holds two lines: panel index 0 above panel index 1, as on the page's two
    // rows.
    for (int judge = 1; judge <= layout.judges; ++judge)
        line.cells.push_back(judgeText(row.judge(0, judge)) + "\n" +
                             judgeText(row.judge(1, judge)));
    // The leading newline drops the score and the weighted part to the second line, beside the
    // second panel's awards.
    line.cells.push_back("\n" + score);
    line.cells.push_back("\n" + weighted);
    return line;
}

// Both lines of one competitor. `position` numbers the line (draw position or rank) and picks
// its colour; `score` is R as this page prints it.
void appendCompetitor(std::string& body, std::vector<CsvRow>& csv, const Layout& layout,
                      bool byDraw, int position, const tagDRAWREC& row, double score,
                      const AffiliationNames& affiliations)
{
    // Both HTML rows of a competitor share the colour chosen by position, so the pair reads as one
    // line.
    const char* rowStart = position % 2 == 0 ? "<TR BGCOLOR=LIGHTBLUE>" : "<TR>";
    const std::string& team = affiliationName(affiliations, row.affilId);
    const std::string scoreCell = scoreText(score);
    const std::string weighted = scoreText(scoring::weightedPart(layout.percent, score));

    body += rowStart;
    body += "<TD ALIGN=CENTER>" + std::to_string(position) + "</TD>";
    body.append("<TD>").append(nameCellText(row)).append(kNb).append(kNb).append("</TD>");
    body += "<TD>" + htmlEscape(team) + "</TD>";
    if (byDraw)
        body += "<TD>" + htmlEscape(row.ageGroup) + "</TD>";
    for (int judge = 1; judge <= layout.judges; ++judge)
        body += judgeCell(row.judge(0, judge));
    // The first row leaves the score and weighted cells empty; they are filled on the second row.
    body += "<TD ALIGN=CENTER></TD><TD></TD>";

    body.append("</TR>").append(kCrLf).append(rowStart);
    // One empty cell per leading column (position, name, affiliation, plus age group by draw), so
    // the second panel's awards fall under the judge heads.
    body += byDraw ? "<TD></TD><TD></TD><TD></TD><TD></TD>" : "<TD></TD><TD></TD><TD></TD>";
    for (int judge = 1; judge <= layout.judges; ++judge)
        body += judgeCell(row.judge(1, judge));
    body += "<TD ALIGN=CENTER>" + scoreCell + "</TD>";
    body += "<TD ALIGN=CENTER>" + weighted + "</TD>";
    body.append("</TR>").append(kCrLf).append(kCrLf);

    // The CSV puts a competitor on one line: every panel's awards side by side, then the score and
    // weighted part.
    CsvRow line = {std::to_string(position), row.lastName, row.firstName, team, row.ageGroup};
    for (int panel = 0; panel < kMaxPanels; ++panel) {
        for (int judge = 1; judge <= layout.judges; ++judge) {
            const double award = row.judge(panel, judge);
            // A negative award is written as an empty CSV cell rather than as a number.
            line.push_back(award < 0.0 ? std::string() : scoreText(award));
        }
    }
    line.push_back(scoreCell);
    line.push_back(weighted);
    csv.push_back(std::move(line));
}

} // namespace

// Any routine other than kFreeRoutine is treated as technical, the same rule the constructor uses.
ReportKind routineReportKind(int routine, RoutineOrder order)
{
    const bool byDraw = order == RoutineOrder::ByDraw;
    if (routine == kFreeRoutine)
        return byDraw ? ReportKind::FreeByDraw : ReportKind::FreeByRank;
    return byDraw ? ReportKind::TechnicalByDraw : ReportKind::TechnicalByRank;
}

// rows is taken by value because it is sorted in place below; the caller's vector is left as it
// was.
CSorvPOFreeResults::CSorvPOFreeResults(const ReportEvent& event, int routine, RoutineOrder order,
                                       std::vector<tagDRAWREC> rows,
                                       const AffiliationNames& affiliations,
                                       const i18n::Words& words)
    : CGenericPrintOut(catalogueFor(routineReportKind(routine, order)).title, words)
{
    const tagEventSetup& setup = event.setup;
    Layout layout;
    layout.technical = routine != kFreeRoutine;
    layout.percent = layout.technical ? setup.techPct : setup.freePct;
    // The judge count comes from the chosen routine's own setup, passed through shownJudges.
    layout.judges =
        shownJudges(setup.routine(layout.technical ? kTechRoutine : kFreeRoutine).judges);
    const bool byDraw = order == RoutineOrder::ByDraw;
    layout.first = byDraw ? text(AQ_TRANSLATE_NOOP("reports", "Draw"))
                          : text(AQ_TRANSLATE_NOOP("reports", "Rank"));
    layout.swimmer = text(AQ_TRANSLATE_NOOP("reports", "Swimmer"));
    layout.affiliation = text(AQ_TRANSLATE_NOOP("reports", "Affiliation"));
    layout.ageGroup = text(AQ_TRANSLATE_NOOP("reports", "Age Group"));
    layout.routine = layout.technical ? text(AQ_TRANSLATE_NOOP("reports", "Technical"))
                                      : text(AQ_TRANSLATE_NOOP("reports", "Free"));
    // A routine that weighs nothing is not scored: it keeps its load order and, by rank, R = 0.
    const bool scored = layout.percent != 0;
    // This sort runs before both paths. The rank path numbers rows in the order group.rows lists
    // them; the draw path sorts again below.
    if (scored)
        scoring::orderByRoutineScore(rows);

    std::string& body = m_body;
    // Estimated capacity: 400 bytes per row plus 80 per judge, plus 1024. For example, 20 rows and
    // 5 judges reserve 20 × (400 + 400) + 1024 = 17024 bytes.
    body.reserve(rows.size() * (400 + 80 * static_cast<std::size_t>(layout.judges)) + 1024);
    m_print.subtitle = event.title;
    m_print.signatures = true;
    // Landscape because the judge columns widen the table.
    m_print.landscape = true;
    body += "<H2>" + htmlEscape(event.title) + "</H2>";

    if (byDraw) {
        // Re-sorts into draw order, so the score sort above does not decide the order on this
        // path.
        scoring::orderByDraw(rows);
        // The two panels' names, as the judges' columns give their awards (the first above).
        const int panels = layout.technical ? kTechRoutine : kFreeRoutine;
        body += "<H2 ALIGN=CENTER>" +
                htmlEscape(words.translate("scoring", scoring::panelCaption(panels, 0))) + " \\ " +
                htmlEscape(words.translate("scoring", scoring::panelCaption(panels, 1))) + "</H2>";
        body += kCrLf;
        appendHeads(body, layout, true);
        m_csv.push_back(csvHeads(layout, "Draw"));
        PrintTable& table = m_print.tables.emplace_back();
        table.columns = printColumns(layout, true);
        int position = 0;
        for (const tagDRAWREC& row : rows) {
            // By draw the score is always computed, even for a routine with a percentage of 0.
            const double score = scoring::reportRoutineScore(row);
            appendCompetitor(body, m_csv, layout, true, ++position, row, score, affiliations);
            table.rows.push_back(printCompetitor(
                layout, true, position, row, scoreText(score),
                scoreText(scoring::weightedPart(layout.percent, score)), affiliations));
        }
        body.append("</TABLE>").append(kCrLf);
        // The return keeps the by-rank tables below from being written after the draw table.
        return;
    }

    body += "<TABLE ALIGN=CENTER BORDER=0>";
    m_csv.push_back(csvHeads(layout, "Rank"));
    const std::string openGroup = text(AQ_TRANSLATE_NOOP("reports", "Open age group"));
    for (const scoring::AgeGroup& group : scoring::groupByAgeGroup(setup.ageGroups, rows)) {
        if (group.rows.empty())
            continue;
        body += group.isOpen() ? "<H2>" + htmlEscape(openGroup) + "<H2>"
                               : "<H2>" + htmlEscape(group.name) + "</H2>";
        appendHeads(body, layout, false);
        PrintTable& table = m_print.tables.emplace_back();
        table.heading = group.isOpen() ? openGroup : group.name;
        table.columns = printColumns(layout, false);
        int rank = 0;
        // at indexes into the sorted local rows, not the caller's vector.
        for (const std::size_t at : group.rows) {
            const tagDRAWREC& row = rows[at];
            // An unscored routine prints 0 as its score, and the weighted part is derived from
            // that 0.
            const double score = scored ? scoring::reportRoutineScore(row) : 0.0;
            appendCompetitor(body, m_csv, layout, false, ++rank, row, score, affiliations);
            table.rows.push_back(printCompetitor(
                layout, false, rank, row, scoreText(score),
                scoreText(scoring::weightedPart(layout.percent, score)), affiliations));
        }
        body += "</TABLE>";
    }
}

} // namespace reports
