#pragma once
// The reports the station writes: their entries in the reports dialog, file names and titles.

#include <array>
#include <string>

namespace reports {

// In the order of the reports dialog's list.
enum class ReportKind : int
{
    StartList = 0,
    FiguresResults,
    TechnicalByDraw,
    TechnicalByRank,
    FreeByDraw,
    FreeByRank,
    TotalResults,
    MarksAndCorrections,
    ScoreSheets
};
inline constexpr int kReportKindCount = 9;

struct CatalogueEntry
{
    ReportKind kind;
    const char* dialogName; // the dialog's list entry
    const char* fileName;   // the page's file name, the same for every event
    const char* title;      // the page's H1
    // A routine report is also written under a name of its own, so that one routine report
    // never silently replaces another; null for the other reports.
    const char* ownFileName = nullptr;
};

// Every report, in dialog order. The four routine results share one file name (each run replaces
// it) and each also has a file of its own beside it.
extern const std::array<CatalogueEntry, kReportKindCount> kCatalogue;

const CatalogueEntry& catalogueFor(ReportKind kind);

// The file name of a report's PDF: its own name (or the page's) with ".pdf" for ".html".
std::string pdfFileName(const CatalogueEntry& entry);

// The file name of the CSV written beside a page: the page's name with ".csv" for ".html".
std::string csvFileName(const CatalogueEntry& entry);
std::string csvFileName(const std::string& pageName);

} // namespace reports
