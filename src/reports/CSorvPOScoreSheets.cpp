/*
 * Builds one score sheet per entry and routine in three forms at once: HTML into m_body, CSV lines
 * into m_csv and one printed table per sheet in m_print. The constructor writes the CSV heads,
 * swaps in an empty roster for solo events and calls appendRoutine for technical then free, each
 * only when its percentage is above 0. appendRoutine adds the routine's heading and hands each row
 * to appendSheet with its affiliation, members text and corrections. appendSheet's lambdas write
 * every line to page, CSV and paper together so the three stay in step.
 */
#include "reports/CSorvPOScoreSheets.h"

#include "reports/HtmlText.h"
#include "reports/MarkCells.h"
#include "reports/PageCells.h"
#include "reports/ReportCatalogue.h"
#include "scoring/EntryNames.h"
#include "scoring/Numbers.h"
#include "scoring/PanelCaptions.h"
#include "scoring/PanelScore.h"
#include "scoring/RoutineScore.h"
#include "scoring/Weights.h"

namespace reports {

namespace {

constexpr const char* kTd = "<TD ALIGN=CENTER>";

} // namespace

std::string CSorvPOScoreSheets::routineHeading(int routine) const
{
    // Any routine other than kFreeRoutine is headed as technical.
    return routine == kFreeRoutine ? text(AQ_TRANSLATE_NOOP("reports", "Free Routine"))
                                   : text(AQ_TRANSLATE_NOOP("reports", "Technical Routine"));
}

CSorvPOScoreSheets::CSorvPOScoreSheets(const ReportEvent& event,
                                       const std::vector<tagDRAWREC>& techRows,
                                       const std::vector<tagDRAWREC>& freeRows,
                                       const std::vector<audit::AuditRecord>& techRecords,
                                       const std::vector<audit::AuditRecord>& freeRecords,
                                       const AffiliationNames& affiliations,
                                       const TeamMembers& members, const i18n::Words& words)
    : CGenericPrintOut(catalogueFor(ReportKind::ScoreSheets).title, words)
{
    // CSV columns are six identifying cells, one per judge slot up to kMaxJudges, then Value, Time
    // and Reason; value lines leave the judge cells empty and only corrections fill Time and
    // Reason.
    CsvRow heads = {"Routine", "Draw", "Last Name", "First Name", "Affiliation", "Line"};
    for (int judge = 1; judge <= kMaxJudges; ++judge)
        heads.push_back("Judge " + std::to_string(judge));
    for (const char* h : {"Value", "Time", "Reason"})
        heads.push_back(h);
    m_csv.push_back(std::move(heads));
    m_body += "<H2>" + htmlEscape(event.title) + "</H2>";
    const std::string dropped = text(
        AQ_TRANSLATE_NOOP("reports", "Marks in parentheses were dropped by the trimmed mean."));
    m_body += "<P>" + htmlEscape(dropped) + "</P>";
    m_print.subtitle = event.title;
    m_print.notes.push_back(dropped);
    // A solo has no members; a team entry's come from its team's roster for the event's type.
    const TeamMembers none;
    // Solo events pass an empty roster instead of members, so no names are looked up in the given
    // roster.
    const TeamMembers& shownMembers = event.setup.eventType == kSolo ? none : members;
    // Technical sheets precede free ones; a routine with a percentage of 0 gets neither heading
    // nor sheets.
    if (event.setup.techPct > 0)
        appendRoutine(event, kTechRoutine, techRows, techRecords, affiliations, shownMembers);
    if (event.setup.freePct > 0)
        appendRoutine(event, kFreeRoutine, freeRows, freeRecords, affiliations, shownMembers);
}

void CSorvPOScoreSheets::appendRoutine(const ReportEvent& event, int routine,
                                       const std::vector<tagDRAWREC>& rows,
                                       const std::vector<audit::AuditRecord>& records,
                                       const AffiliationNames& affiliations,
                                       const TeamMembers& members)
{
    // Each entry's corrections, those made under names it had before a rename included.
    const std::vector<std::vector<const audit::AuditRecord*>> corrections =
        correctionsOfRows(rows, records);
    m_body += "<H3>" + htmlEscape(routineHeading(routine)) + "</H3>";
    // corrections has one list per row in row order, as indexing by k assumes.
    for (size_t k = 0; k < rows.size(); ++k)
        appendSheet(event, routine, rows[k], affiliationName(affiliations, rows[k].affilId),
                    membersText(members, rows[k].affilId), corrections[k]);
}

void CSorvPOScoreSheets::appendSheet(const ReportEvent& event, int routine, const tagDRAWREC& row,
                                     const std::string& team, const std::string& teamMembers,
                                     const std::vector<const audit::AuditRecord*>& corrections)
{
    const char* routineName = routine == kFreeRoutine ? "Free" : "Technical";
    const int judges = event.setup.routine(routine).judges;
    const int shown = shownJudges(judges);
    // percent is the weight of this routine only, used in the last line's caption and its
    // weighting.
    const int percent = routine == kFreeRoutine ? event.setup.freePct : event.setup.techPct;
    // An entry counts as scored when its first judge's mark on panel 0 is not negative. Otherwise
    // the sheet shows one "Not yet scored" line in place of marks, scores and totals, but still
    // lists corrections.
    const bool scored = row.judge(0, 1) >= 0.0;
    // Value lines and corrections span the judge columns plus the score column after the caption
    // cell; with shown = 5 that is 6, matching the seven header cells.
    const std::string span = std::to_string(shown + 1); // from the first judge to the value
    // The CSV's Draw column takes row.drawNumber, and the resize adds one empty cell per judge
    // slot so the next pushed cell lands in Value.
    const auto csvLine = [&](const std::string& line) {
        CsvRow csv = {
            routineName, std::to_string(row.drawNumber), row.lastName, row.firstName, team, line};
        csv.resize(csv.size() + kMaxJudges);
        return csv;
    };
    // A line of the sheet: its caption, then `text` across the judges' columns to the value.
    // On paper each sheet is a table of its own, kept on one page when it fits there.
    PrintTable& table = m_print.tables.emplace_back();
    const std::string panelHead = text(AQ_TRANSLATE_NOOP("reports", "Panel"));
    const std::string scoreHead = text(AQ_TRANSLATE_NOOP("reports", "Score"));
    table.columns = {{panelHead, 2.6}};
    for (int judge = 1; judge <= shown; ++judge)
        table.columns.push_back({std::to_string(judge), 0.6, CellAlign::Center});
    table.columns.push_back({scoreHead, 1.1, CellAlign::Right});
    // Every line but a sheet's first gets keepWithPrevious, chaining the whole sheet together on
    // paper; spanFrom is -1 for ordinary lines and 1 or 0 for members, unscored and correction
    // lines.
    const auto printLine = [&table](std::vector<std::string> cells, int spanFrom = -1) {
        PrintRow r;
        r.cells = std::move(cells);
        r.spanFrom = spanFrom;
        r.keepWithPrevious = !table.rows.empty();
        table.rows.push_back(std::move(r));
    };
    const auto printValue = [&](const std::string& caption, const std::string& value) {
        // Cells are sized to the table's columns: caption first, value under the Score column,
        // judge cells empty.
        std::vector<std::string> cells(table.columns.size());
        cells.front() = caption;
        cells.back() = value;
        printLine(std::move(cells));
    };
    // `caption` in English for the CSV, `shown` in the report's language for page and paper.
    const auto line = [&](const std::string& caption, const std::string& shown,
                          const std::string& value) {
        printValue(shown, value);
        m_body += "<TR><TD>" + htmlEscape(shown) + "</TD><TD COLSPAN=" + span + " ALIGN=RIGHT>" +
                  htmlEscape(value) + "</TD></TR>";
        CsvRow csv = csvLine(caption);
        csv.push_back(value);
        m_csv.push_back(std::move(csv));
    };
    // A line captioned by a fixed text.
    const auto fixedLine = [&](const char* caption, const std::string& value) {
        // caption is the untranslated source text, so the CSV keeps English while page and paper
        // get text(caption).
        line(caption, text(caption), value);
    };

    // An age group of "12-13", for example, adds ", 12-13" to the label; the printed heading then
    // puts the routine heading before it through "%1".
    std::string heading = scoring::entryLabel(row.drawNumber, row.firstName, row.lastName, team);
    if (!row.ageGroup.empty())
        heading += ", " + row.ageGroup;
    table.heading = withValue(routineHeading(routine) + ": %1", heading);
    m_body += "<H4>" + htmlEscape(heading) + "</H4>";
    // Members come before the table: a paragraph on the page, a CSV line with the names in the
    // Value column, and a printed row spanning from column 1.
    if (!teamMembers.empty()) {
        m_body += "<P><SMALL>" + htmlEscape(teamMembers) + "</SMALL></P>";
        CsvRow csv = csvLine("Members");
        csv.push_back(teamMembers);
        m_csv.push_back(std::move(csv));
        printLine({text(AQ_TRANSLATE_NOOP("reports", "Members")), teamMembers}, 1);
    }
    m_body += "<TABLE BORDER=0>";
    m_body.append(kTh).append(htmlEscape(panelHead)).append(kThEnd);
    for (int judge = 1; judge <= shown; ++judge)
        m_body.append(kTh).append("&nbsp").append(std::to_string(judge)).append(kThEnd);
    m_body.append(kTh).append(htmlEscape(scoreHead)).append(kThEnd);
    if (!scored) {
        const std::string notScored = text(AQ_TRANSLATE_NOOP("reports", "Not yet scored"));
        m_body += "<TR><TD COLSPAN=" + std::to_string(shown + 2) + ">" + htmlEscape(notScored) +
                  "</TD></TR>";
        // On paper the notice is a single cell with spanFrom 0; the CSV line keeps an empty value.
        printLine({notScored}, 0);
        CsvRow csv = csvLine("Not yet scored");
        csv.push_back(std::string());
        m_csv.push_back(std::move(csv));
    } else {
        // One line per panel: the caption, each shown judge's mark (dropped ones in parentheses)
        // and the panel score.
        for (int panel = 0; panel < kMaxPanels; ++panel) {
            const scoring::PanelMarks marks = scoring::marksOfPanel(row, panel);
            const std::array<bool, kMaxJudges> dropped = scoring::DroppedMarks(marks, judges);
            const char* caption = scoring::panelCaption(routine, panel);
            const std::string shownCaption = m_words.translate("scoring", caption);
            CsvRow csv = csvLine(caption);
            std::vector<std::string> printed = {shownCaption};
            m_body += "<TR><TD>" + htmlEscape(shownCaption) + "</TD>";
            for (int judge = 1; judge <= kMaxJudges; ++judge) {
                const size_t i = static_cast<size_t>(judge - 1);
                if (judge > shown)
                    continue;
                const std::string mark = markCellText(marks[i], dropped[i]);
                m_body += kTd + mark + "</TD>";
                // Each mark goes to its judge slot's column, 6 + i, leaving slots past shown
                // empty.
                csv[6 + i] = mark;
                printed.push_back(mark);
            }
            const std::string score = scoreText(panel == 0 ? row.technical : row.artistic);
            m_body += kTd + score + "</TD></TR>";
            csv.push_back(score);
            printed.push_back(score);
            printLine(std::move(printed));
            m_csv.push_back(std::move(csv));
        }
        // This is the sum of the two panel scores alone; penalties and bonus follow on their own
        // lines before the total.
        fixedLine(AQ_TRANSLATE_NOOP("reports", "Panel scores"),
                  scoreText(row.technical + row.artistic));
        fixedLine(AQ_TRANSLATE_NOOP("reports", "Technical penalty"),
                  penaltyCellText(row.techPenalties));
        fixedLine(AQ_TRANSLATE_NOOP("reports", "Time penalty"), penaltyCellText(row.timePenalties));
        fixedLine(AQ_TRANSLATE_NOOP("reports", "Team penalty"), penaltyCellText(row.teamPenalties));
        fixedLine(AQ_TRANSLATE_NOOP("reports", "Team bonus"),
                  scoring::formatFixed(row.teamBonus, 0, 2));
        // As the routine results print it: panels and bonus less the penalties, and weighted.
        const double total = scoring::reportRoutineScore(row);
        fixedLine(AQ_TRANSLATE_NOOP("reports", "Routine total"), scoreText(total));
        const std::string pct = std::to_string(percent);
        // The CSV caption is built in English, e.g. "Weighted (50%)" for percent 50. The page's
        // comes from the translated "Weighted (%1%)" with %1 replaced by the same number, and the
        // value is weightedPart of percent and total.
        line("Weighted (" + pct + "%)",
             withValue(text(AQ_TRANSLATE_NOOP("reports", "Weighted (%1%)")), pct),
             scoreText(scoring::weightedPart(percent, total)));
    }
    // Corrections follow whether or not the entry was scored.
    for (const audit::AuditRecord* r : corrections) {
        const std::string what = correctedWhat(*r, routine);
        // The CSV shows the raw old and new values, each "none" when empty, joined by an arrow,
        // e.g. "none → 8.2"; the page's text is built from the translated wording instead.
        const std::string change = (r->oldValue.empty() ? "none" : r->oldValue) + " \u2192 " +
                                   (r->newValue.empty() ? "none" : r->newValue);
        const std::string shownChange =
            correctionText(correctedWhat(*r, routine, m_words), r->oldValue, r->newValue, r->source,
                           r->reason, m_words);
        const std::string when = withValue(text(kCorrectionAt), r->timeLocal);
        m_body += "<TR><TD><I>" + htmlEscape(when) + "</I></TD><TD COLSPAN=" + span + ">" +
                  htmlEscape(shownChange) + "</TD></TR>";
        printLine({when, shownChange}, 1);
        // This fills Value with the change, then Time and Reason; the correction's source is not
        // part of this CSV line.
        CsvRow csv = csvLine("Correction: " + what);
        csv.push_back(change);
        csv.push_back(r->timeLocal);
        csv.push_back(r->reason);
        m_csv.push_back(std::move(csv));
    }
    m_body += "</TABLE>";
}

} // namespace reports
