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
    TotalResults
};
inline constexpr int kReportKindCount = 7;

struct CatalogueEntry
{
    ReportKind kind;
    const char* dialogName; // the dialog's list entry
    const char* fileName;   // the page's file name, the same for every event
    const char* title;      // the page's H1
};

// Every report, in dialog order. The four routine results share one file name, so the page of one
// replaces the page of another in the same event's folder.
extern const std::array<CatalogueEntry, kReportKindCount> kCatalogue;

const CatalogueEntry& catalogueFor(ReportKind kind);

// The file name of the CSV written beside a page: the page's name with ".csv" for ".html".
std::string csvFileName(const CatalogueEntry& entry);

} // namespace reports
