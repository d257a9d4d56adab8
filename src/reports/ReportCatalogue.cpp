#include "reports/ReportCatalogue.h"

namespace reports {

const std::array<CatalogueEntry, kReportKindCount> kCatalogue = {{
    {ReportKind::StartList, "Starting List", "Start List.html", "Start List"},
    {ReportKind::FiguresResults, "Figures Results", "Figures Results.html", " Figures Results "},
    {ReportKind::TechnicalByDraw, "Technical Results(By Draw)", " - FreeResults.html",
     "Technical Results - By Draw "},
    {ReportKind::TechnicalByRank, "Technical Results(By Rank)", " - FreeResults.html",
     "Technical Results - By Rank "},
    {ReportKind::FreeByDraw, "Free Results(By Draw)", " - FreeResults.html",
     "Free Results - By Draw "},
    {ReportKind::FreeByRank, "Free Results(By Rank)", " - FreeResults.html",
     "Free Results - By Rank "},
    {ReportKind::TotalResults, "Total Results", "Total Results.html", "Total Results"},
}};

const CatalogueEntry& catalogueFor(ReportKind kind)
{
    return kCatalogue[static_cast<std::size_t>(kind)];
}

std::string csvFileName(const CatalogueEntry& entry)
{
    std::string name = entry.fileName;
    const std::string html = ".html";
    if (name.size() >= html.size() &&
        name.compare(name.size() - html.size(), html.size(), html) == 0)
        name.erase(name.size() - html.size());
    return name + ".csv";
}

} // namespace reports
