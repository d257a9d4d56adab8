#include "reports/PrintPagination.h"

namespace reports {

namespace {

bool keeps(const TableHeights& table, std::size_t row)
{
    return row < table.keepWithPrevious.size() && table.keepWithPrevious[row];
}

// The height a page must have room for before row `r` goes on it: the row with the rows held to
// it, or the row alone when they would not fit on any page (`room`) together.
double neededFor(const TableHeights& table, std::size_t r, double room)
{
    double block = table.rows[r];
    if (keeps(table, r))
        return block;
    for (std::size_t k = r + 1; k < table.rows.size() && keeps(table, k); ++k)
        block += table.rows[k];
    return block <= room ? block : table.rows[r];
}

} // namespace

std::vector<PlannedPage> planPages(const std::vector<TableHeights>& tables, const PageFrame& frame)
{
    std::vector<PlannedPage> pages(1);
    double used = 0.0;
    const auto newPage = [&] {
        pages.emplace_back();
        used = 0.0;
    };
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const TableHeights& table = tables[t];
        const double top = table.heading + table.head;
        const double room = frame.height - top;
        const double gap = used > 0.0 ? frame.tableGap : 0.0;
        // The heading goes with the table's first row (or alone when it has none).
        const double first = table.rows.empty() ? 0.0 : neededFor(table, 0, room);
        if (used > 0.0 && used + gap + top + first > frame.height)
            newPage();
        else
            used += gap;
        pages.back().spans.push_back({t, 0, 0, false});
        used += top;
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const PageSpan& span = pages.back().spans.back();
            if (used + neededFor(table, r, room) > frame.height && span.endRow > span.firstRow) {
                newPage();
                pages.back().spans.push_back({t, r, r, true});
                used = top;
            }
            pages.back().spans.back().endRow = r + 1;
            used += table.rows[r];
        }
    }
    if (frame.notesHeight > 0.0) {
        const double gap = used > 0.0 ? frame.tableGap : 0.0;
        if (used > 0.0 && used + gap + frame.notesHeight > frame.height)
            newPage();
        pages.back().notes = true;
    }
    return pages;
}

} // namespace reports
