/*
 * Holds the reports' catalogue in dialog order and derives file names from it. catalogueFor
 * indexes the table by the kind's number. The PDF and CSV names swap a trailing ".html" for their
 * own suffix.
 */
#include "reports/ReportCatalogue.h"

#include "i18n/Words.h"

namespace reports {

// Entries must stay in ReportKind order, because catalogueFor indexes by the enum value. The four
// routine entries share " - FreeResults.html" and give their own file name as a fifth field; the
// others leave it null.
const std::array<CatalogueEntry, kReportKindCount> kCatalogue = {{
    // The dialog's names are translated where the dialog shows them, the titles where a report
    // is written; file names stay as they are.
    {ReportKind::StartList, AQ_TRANSLATE_NOOP("CSorvReportsDlg", "Starting List"),
     "Start List.html", AQ_TRANSLATE_NOOP("reports", "Start List")},
    {ReportKind::FiguresResults, AQ_TRANSLATE_NOOP("CSorvReportsDlg", "Figures Results"),
     "Figures Results.html", AQ_TRANSLATE_NOOP("reports", " Figures Results ")},
    {ReportKind::TechnicalByDraw,
     AQ_TRANSLATE_NOOP("CSorvReportsDlg", "Technical Results(By Draw)"), " - FreeResults.html",
     AQ_TRANSLATE_NOOP("reports", "Technical Results - By Draw "),
     "Technical Results by Draw.html"},
    {ReportKind::TechnicalByRank,
     AQ_TRANSLATE_NOOP("CSorvReportsDlg", "Technical Results(By Rank)"), " - FreeResults.html",
     AQ_TRANSLATE_NOOP("reports", "Technical Results - By Rank "),
     "Technical Results by Rank.html"},
    {ReportKind::FreeByDraw, AQ_TRANSLATE_NOOP("CSorvReportsDlg", "Free Results(By Draw)"),
     " - FreeResults.html", AQ_TRANSLATE_NOOP("reports", "Free Results - By Draw "),
     "Free Results by Draw.html"},
    {ReportKind::FreeByRank, AQ_TRANSLATE_NOOP("CSorvReportsDlg", "Free Results(By Rank)"),
     " - FreeResults.html", AQ_TRANSLATE_NOOP("reports", "Free Results - By Rank "),
     "Free Results by Rank.html"},
    {ReportKind::TotalResults, AQ_TRANSLATE_NOOP("CSorvReportsDlg", "Total Results"),
     "Total Results.html", AQ_TRANSLATE_NOOP("reports", "Total Results")},
    {ReportKind::MarksAndCorrections, AQ_TRANSLATE_NOOP("CSorvReportsDlg", "Marks and Corrections"),
     "Marks and Corrections.html", AQ_TRANSLATE_NOOP("reports", "Marks and Corrections")},
    {ReportKind::ScoreSheets, AQ_TRANSLATE_NOOP("CSorvReportsDlg", "Score Sheets"),
     "Score Sheets.html", AQ_TRANSLATE_NOOP("reports", "Score Sheets")},
}};

const CatalogueEntry& catalogueFor(ReportKind kind)
{
    // The kind must be one of the enum's nine values.
    return kCatalogue[static_cast<std::size_t>(kind)];
}

std::string pdfFileName(const CatalogueEntry& entry)
{
    // A routine report takes its own name, so "Free Results by Rank.html" gives "Free Results by
    // Rank.pdf"; any other report uses its page name.
    std::string name = entry.ownFileName ? entry.ownFileName : entry.fileName;
    const std::string html = ".html";
    // A name without a trailing ".html" is kept whole and just gains ".pdf".
    if (name.size() >= html.size() &&
        name.compare(name.size() - html.size(), html.size(), html) == 0)
        name.erase(name.size() - html.size());
    return name + ".pdf";
}

std::string csvFileName(const CatalogueEntry& entry)
{
    // Uses the shared page name, never ownFileName, so each of the four routine reports gets " -
    // FreeResults.csv".
    return csvFileName(std::string(entry.fileName));
}

std::string csvFileName(const std::string& pageName)
{
    std::string name = pageName;
    const std::string html = ".html";
    // Same stripping as pdfFileName: "Start List.html" becomes "Start List.csv".
    if (name.size() >= html.size() &&
        name.compare(name.size() - html.size(), html.size(), html) == 0)
        name.erase(name.size() - html.size());
    return name + ".csv";
}

} // namespace reports
