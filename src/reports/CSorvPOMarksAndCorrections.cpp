/*
 * Builds the marks-and-corrections report in three forms at once: HTML into m_body, CSV lines into
 * m_csv and a paper layout into m_print. The constructor writes the CSV heads and the page title.
 * It then calls appendRoutine for each routine whose percentage is above 0, technical first, and
 * closes with the change record's verdict and head. appendRoutine lays out one table per routine.
 * Each entry gets an HTML and a CSV line per panel and one printed row whose cells stack the
 * panels' lines. Each correction then gets one line of each kind under its entry.
 */
#include "reports/CSorvPOMarksAndCorrections.h"

#include "audit/RecordValues.h"

#include "reports/HtmlText.h"
#include "reports/MarkCells.h"
#include "reports/PageCells.h"
#include "reports/ReportCatalogue.h"
#include "scoring/Numbers.h"
#include "scoring/PanelCaptions.h"
#include "scoring/PanelScore.h"

#include <cstdio>

namespace reports {

namespace {

// The long panel names of each routine, as the draw list shows them (English, for the CSV).
const char* panelName(int routine, int panel)
{
    // Any routine other than kFreeRoutine takes the technical captions; the English caption goes
    // to the CSV and is translated separately for page and paper.
    return scoring::panelCaption(routine == kFreeRoutine ? kFreeRoutine : kTechRoutine, panel);
}

} // namespace

CSorvPOMarksAndCorrections::CSorvPOMarksAndCorrections(
    const ReportEvent& event, const std::vector<tagDRAWREC>& techRows,
    const std::vector<tagDRAWREC>& freeRows, const std::vector<audit::AuditRecord>& techRecords,
    const std::vector<audit::AuditRecord>& freeRecords, const AffiliationNames& affiliations,
    const std::string& verdict, const std::string& head, const i18n::Words& words)
    : CGenericPrintOut(catalogueFor(ReportKind::MarksAndCorrections).title, words)
{
    // Entry lines fill these columns in order: six identifying cells, one cell per judge slot, the
    // panel score, then three penalties and the total, which are empty on a panel's later lines or
    // for an unscored entry.
    m_csv.push_back({"Routine",           "Draw",         "Last Name",    "First Name",
                     "Affiliation",       "Panel",        "Judge 1",      "Judge 2",
                     "Judge 3",           "Judge 4",      "Judge 5",      "Judge 6",
                     "Judge 7",           "Judge 8",      "Judge 9",      "Score",
                     "Technical Penalty", "Time Penalty", "Team Penalty", "Total"});
    m_body += "<H2>" + htmlEscape(event.title) + "</H2>";
    const std::string dropped = text(
        AQ_TRANSLATE_NOOP("reports", "Marks in parentheses were dropped by the trimmed mean."));
    m_body += "<P>" + htmlEscape(dropped) + "</P>";
    m_print.subtitle = event.title;
    m_print.landscape = true;
    // The same note goes on paper as well as on the page.
    m_print.notes.push_back(dropped);
    // A routine with a percentage of 0 gets no section, so its rows and records are not read at
    // all.
    if (event.setup.techPct > 0)
        appendRoutine(event, kTechRoutine, techRows, techRecords, affiliations);
    if (event.setup.freePct > 0)
        appendRoutine(event, kFreeRoutine, freeRows, freeRecords, affiliations);
    // The verdict and head come after every routine's lines, so they are the CSV's last lines; a
    // "Record head" line is written only when head is not empty.
    setRecordVerdict(verdict);
    setRecordHead(head);
    m_csv.push_back({"Change record", verdict});
    if (!head.empty())
        m_csv.push_back({"Record head", head});
}

void CSorvPOMarksAndCorrections::appendRoutine(const ReportEvent& event, int routine,
                                               const std::vector<tagDRAWREC>& rows,
                                               const std::vector<audit::AuditRecord>& records,
                                               const AffiliationNames& affiliations)
{
    const char* routineName = routine == kFreeRoutine ? "Free" : "Technical";
    // judges is the routine's configured count and is passed to DroppedMarks; shown only decides
    // how many judge columns the page and paper get.
    const int judges = event.setup.routine(routine).judges;
    const int shown = shownJudges(judges);
    // The corrections of each entry, in the order written, those made under names it had
    // before a rename included.
    const std::vector<std::vector<const audit::AuditRecord*>> corrections =
        correctionsOfRows(rows, records);

    // The page's words in the report's language; the CSV keeps English.
    const std::string heading = routine == kFreeRoutine
                                    ? text(AQ_TRANSLATE_NOOP("reports", "Free Routine"))
                                    : text(AQ_TRANSLATE_NOOP("reports", "Technical Routine"));
    const std::string draw = text(AQ_TRANSLATE_NOOP("reports", "Draw"));
    const std::string swimmer = text(AQ_TRANSLATE_NOOP("reports", "Swimmer"));
    const std::string affiliation = text(AQ_TRANSLATE_NOOP("reports", "Affiliation"));
    const std::string panelHead = text(AQ_TRANSLATE_NOOP("reports", "Panel"));
    const std::vector<std::string> tail = {text(AQ_TRANSLATE_NOOP("reports", "Score")),
                                           text(AQ_TRANSLATE_NOOP("reports", "Tech. Pen.")),
                                           text(AQ_TRANSLATE_NOOP("reports", "Time Pen.")),
                                           text(AQ_TRANSLATE_NOOP("reports", "Team Pen.")),
                                           text(AQ_TRANSLATE_NOOP("reports", "Total"))};

    std::string& body = m_body;
    body += "<H3>" + htmlEscape(heading) + "</H3>";
    body += "<TABLE BORDER=0 WIDTH=95%>";
    body.append(kTh).append(htmlEscape(draw)).append(kThEnd);
    body.append(kTh).append(htmlEscape(swimmer)).append(kThEnd);
    body.append(kTh).append(htmlEscape(affiliation)).append(kThEnd);
    body.append(kTh).append(htmlEscape(panelHead)).append(kThEnd);
    for (int judge = 1; judge <= shown; ++judge)
        body.append(kTh).append("&nbsp").append(std::to_string(judge)).append(kThEnd);
    for (const std::string& head : tail)
        body.append(kTh).append(htmlEscape(head)).append(kThEnd);
    // With shown = 5, the panel column, five judges, score, three penalties and total make 11. A
    // correction row's draw cell, its two-column span and this span then cover all 14 header
    // columns.
    const std::string restSpan = std::to_string(shown + 6); // from the panel column on
    PrintTable& table = m_print.tables.emplace_back();
    table.heading = heading;
    table.columns = {
        {draw, 0.5, CellAlign::Center}, {swimmer, 2.4}, {affiliation, 1.8}, {panelHead, 1.7}};
    for (int judge = 1; judge <= shown; ++judge)
        table.columns.push_back({std::to_string(judge), 0.55, CellAlign::Center});
    for (const std::string& head : tail)
        table.columns.push_back({head, 0.85, CellAlign::Center});
    // position, not row.drawNumber, is the draw number printed, so rows must already be in
    // swimming order; it also indexes corrections and sets the shading of every line of the entry.
    int position = 0;
    for (const tagDRAWREC& row : rows) {
        ++position;
        const char* rowStart = position % 2 == 0 ? "<TR BGCOLOR=LIGHTBLUE>" : "<TR>";
        const std::string& team = affiliationName(affiliations, row.affilId);
        // An entry counts as scored when its first judge's mark on panel 0 is not negative;
        // otherwise scores print "--" (empty in the CSV) and no penalties or total appear.
        const bool scored = row.judge(0, 1) >= 0.0;
        // On paper the entry is one row, its two panels as two lines of each cell.
        PrintRow printed;
        printed.shaded = position % 2 == 0;
        // One empty cell per column up front lets printLine append by index. With shown = 5 that
        // is 14 cells: draw, swimmer, affiliation, panel, judges at 4 to 8, score at 9, and
        // penalties and total at 10 to 13.
        printed.cells.assign(table.columns.size(), std::string());
        printed.cells[0] = std::to_string(position);
        printed.cells[1] = printName(row);
        printed.cells[2] = team;
        for (int panel = 0; panel < kMaxPanels; ++panel) {
            const scoring::PanelMarks marks = scoring::marksOfPanel(row, panel);
            const std::array<bool, kMaxJudges> dropped = scoring::DroppedMarks(marks, judges);
            const double score = panel == 0 ? row.technical : row.artistic;
            // Each panel gets its own CSV line, repeating the entry's identity so every line
            // stands alone in a spreadsheet.
            CsvRow csv = {routineName, std::to_string(position), row.lastName, row.firstName,
                          team,        panelName(routine, panel)};
            body += rowStart;
            // Only the first panel's HTML line carries draw, name and affiliation; later panels
            // leave those three cells empty beneath them.
            if (panel == 0) {
                body += "<TD ALIGN=CENTER>" + std::to_string(position) + "</TD>";
                body += "<TD>" + nameCellText(row) + "</TD>";
                body += "<TD>" + htmlEscape(team) + "</TD>";
            } else {
                body += "<TD></TD><TD></TD><TD></TD>";
            }
            const std::string shownPanel = m_words.translate("scoring", panelName(routine, panel));
            body += "<TD>" + htmlEscape(shownPanel) + "</TD>";
            // Each cell of the printed row gets this panel's line.
            const auto printLine = [&printed, panel](std::size_t column, const std::string& text) {
                std::string& cell = printed.cells[column];
                // The first panel writes its text into the empty cell; each later panel adds a
                // line break first, so a cell reads "first\nsecond".
                cell += panel == 0 ? text : "\n" + text;
            };
            printLine(3, shownPanel);
            for (int judge = 1; judge <= kMaxJudges; ++judge) {
                const size_t i = static_cast<size_t>(judge - 1);
                // Judges past shown still get an empty CSV cell so the CSV's judge columns stay in
                // place; only the shown ones reach page and paper.
                const std::string mark = judge <= shown ? markCellText(marks[i], dropped[i]) : "";
                if (judge <= shown) {
                    body += "<TD ALIGN=CENTER>" + mark + "</TD>";
                    // Judge 1 lands in column 4, right after the panel caption.
                    printLine(3 + i + 1, mark);
                }
                csv.push_back(mark);
            }
            csv.push_back(scored ? scoreText(score) : "");
            body += "<TD ALIGN=CENTER>" + (scored ? scoreText(score) : std::string("--")) + "</TD>";
            printLine(4 + static_cast<std::size_t>(shown), scored ? scoreText(score) : "--");
            // Penalties and total appear once per entry, on the first panel's line. The total is
            // both panel scores less the three penalties, e.g. 80.0 + 82.0 - (1.0 + 0.5 + 0) =
            // 160.5.
            if (panel == 0 && scored) {
                const double total = row.technical + row.artistic -
                                     (row.techPenalties + row.timePenalties + row.teamPenalties);
                std::size_t column = 5 + static_cast<std::size_t>(shown);
                for (const std::string& cell :
                     {penaltyCellText(row.techPenalties), penaltyCellText(row.timePenalties),
                      penaltyCellText(row.teamPenalties), scoreText(total)}) {
                    body += "<TD ALIGN=CENTER>" + cell + "</TD>";
                    csv.push_back(cell);
                    printLine(column++, cell);
                }
            } else {
                // Unscored entries and later panels get four empty cells on the page and in the
                // CSV so the line keeps the header's width; the printed row leaves those cells as
                // they are.
                body += "<TD></TD><TD></TD><TD></TD><TD></TD>";
                csv.insert(csv.end(), 4, std::string());
            }
            body += "</TR>";
            m_csv.push_back(std::move(csv));
        }
        // The printed row is added only once both panels have written their lines into it.
        table.rows.push_back(std::move(printed));
        // Each correction under the entry: when, beneath the names; what, from the panel column.
        for (const audit::AuditRecord* r : corrections[static_cast<size_t>(position - 1)]) {
            // what stays English for the CSV, while the page line is built from the translated
            // wording; both use the shownValue form of the old and new values.
            const std::string what = correctedWhat(*r, routine);
            const std::string oldValue = audit::shownValue(*r, r->oldValue);
            const std::string newValue = audit::shownValue(*r, r->newValue);
            const std::string line = correctionText(correctedWhat(*r, routine, m_words), oldValue,
                                                    newValue, r->source, r->reason, m_words);
            const std::string when = withValue(text(kCorrectionAt), r->timeLocal);
            body += rowStart;
            // The time sits under the swimmer and affiliation columns and the change text runs
            // from the panel column to the end; the row takes the entry's shading.
            body += "<TD></TD><TD COLSPAN=2><I>" + htmlEscape(when) +
                    "</I></TD><TD COLSPAN=" + restSpan + ">" + htmlEscape(line) + "</TD>";
            body += "</TR>";
            // The correction's CSV line reuses the entry columns: "Correction" under Affiliation,
            // then time, what, old and new value, source and reason from the Panel column on.
            m_csv.push_back({routineName, std::to_string(position), row.lastName, row.firstName,
                             "Correction", r->timeLocal, what, oldValue, newValue, r->source,
                             r->reason});
            PrintRow correction;
            correction.shaded = position % 2 == 0;
            // keepWithPrevious ties the correction to the entry row above on paper; its second
            // cell holds time and change together, with spanFrom set to 1.
            correction.keepWithPrevious = true;
            correction.spanFrom = 1;
            correction.cells = {std::string(), when + ": " + line};
            table.rows.push_back(std::move(correction));
        }
    }
    body += "</TABLE>";
}

} // namespace reports
