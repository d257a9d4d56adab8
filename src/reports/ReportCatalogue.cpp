#include "reports/ReportCatalogue.h"

#include "i18n/Words.h"

namespace reports {

const std::array<CatalogueEntry, kReportKindCount> kCatalogue = {{
    {ReportKind::StartList, "Starting List", "Start List.html",
     AQ_TRANSLATE_NOOP("reports", "Start List")},
    {ReportKind::FiguresResults, "Figures Results", "Figures Results.html", " Figures Results "},
    {ReportKind::TechnicalByDraw, "Technical Results(By Draw)", " - FreeResults.html",
     "Technical Results - By Draw ", "Technical Results by Draw.html"},
    {ReportKind::TechnicalByRank, "Technical Results(By Rank)", " - FreeResults.html",
     "Technical Results - By Rank ", "Technical Results by Rank.html"},
    {ReportKind::FreeByDraw, "Free Results(By Draw)", " - FreeResults.html",
     "Free Results - By Draw ", "Free Results by Draw.html"},
    {ReportKind::FreeByRank, "Free Results(By Rank)", " - FreeResults.html",
     "Free Results - By Rank ", "Free Results by Rank.html"},
    {ReportKind::TotalResults, "Total Results", "Total Results.html", "Total Results"},
    {ReportKind::MarksAndCorrections, "Marks and Corrections", "Marks and Corrections.html",
     "Marks and Corrections"},
    {ReportKind::ScoreSheets, "Score Sheets", "Score Sheets.html", "Score Sheets"},
}};

const CatalogueEntry& catalogueFor(ReportKind kind)
{
    return kCatalogue[static_cast<std::size_t>(kind)];
}

std::string pdfFileName(const CatalogueEntry& entry)
{
    std::string name = entry.ownFileName ? entry.ownFileName : entry.fileName;
    const std::string html = ".html";
    if (name.size() >= html.size() &&
        name.compare(name.size() - html.size(), html.size(), html) == 0)
        name.erase(name.size() - html.size());
    return name + ".pdf";
}

std::string csvFileName(const CatalogueEntry& entry)
{
    return csvFileName(std::string(entry.fileName));
}

std::string csvFileName(const std::string& pageName)
{
    std::string name = pageName;
    const std::string html = ".html";
    if (name.size() >= html.size() &&
        name.compare(name.size() - html.size(), html.size(), html) == 0)
        name.erase(name.size() - html.size());
    return name + ".csv";
}

} // namespace reports
