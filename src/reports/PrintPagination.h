#pragma once
// Where a printed report's pages break: rows are never cut, a table's heading and column heads
// never end a page alone, and after a break the table goes on under its heading and column heads
// again. Pure arithmetic over heights measured by the printer, in any one unit.

#include <cstddef>
#include <vector>

namespace reports {

struct TableHeights
{
    double heading = 0.0; // 0 for a table without a heading
    double head = 0.0;    // the column heads' line
    std::vector<double> rows;
    // Per row (or empty for none): the row stays on the page of the row before it, unless the
    // rows held together would not fit on any page.
    std::vector<bool> keepWithPrevious;
};

// The part of one table on one page: rows [firstRow, endRow), under its heading and heads.
struct PageSpan
{
    std::size_t table = 0;
    std::size_t firstRow = 0;
    std::size_t endRow = 0;
    bool continued = false; // the table began on an earlier page
};

struct PlannedPage
{
    std::vector<PageSpan> spans;
    bool notes = false; // the closing lines go on this page
};

struct PageFrame
{
    double height = 0.0;      // room for tables on a page, furniture taken off
    double tableGap = 0.0;    // space above a table that follows another on the page
    double notesHeight = 0.0; // the closing lines; 0 for none
};

// The pages, at least one. A row taller than a page's room gets a page of its own (and is cut
// off at its foot: rows are never that tall in practice).
std::vector<PlannedPage> planPages(const std::vector<TableHeights>& tables, const PageFrame& frame);

} // namespace reports
