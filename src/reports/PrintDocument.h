#pragma once
// A report as it goes on paper: its tables with their column heads, the lines that follow them,
// and whether the pages carry the officials' signature lines. The page furniture (meet, title,
// status, page numbers, time made, record head) comes from the report itself
// (CGenericPrintOut). Plain values: the report builders fill it beside their HTML, the printer
// lays it out.

#include <string>
#include <vector>

namespace reports {

enum class CellAlign
{
    Left,
    Center,
    Right
};

struct PrintColumn
{
    std::string head;
    double width = 1.0; // share of the table's width, against the other columns'
    CellAlign align = CellAlign::Left;
};

// One line of a table. A cell may hold several lines ("\n"): a team's members under its name, a
// competitor's second panel. A row is never cut across two pages.
struct PrintRow
{
    std::vector<std::string> cells;
    bool shaded = false; // every other competitor, as on the page
    // Stays on the page of the row before it (a correction under its entry).
    bool keepWithPrevious = false;
    // When 0 or more: the cell at this index runs across every column from there on, and the
    // row has no cells after it.
    int spanFrom = -1;
};

struct PrintTable
{
    std::string heading; // "13-15", "Technical Draw Order"; may be empty
    std::vector<PrintColumn> columns;
    std::vector<PrintRow> rows;
};

struct PrintDocument
{
    std::string subtitle; // the event, under the report's title
    std::vector<PrintTable> tables;
    std::vector<std::string> notes; // lines after the last table
    bool landscape = false;         // wide tables (a judge's column each)
    bool signatures = false;        // results: "Referee" and "Chief Recorder" on every page
};

} // namespace reports
