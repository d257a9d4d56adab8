#pragma once
// The value rules of a figures score: the single-score entry box and the full-event grid cell.

#include <string>
#include <string_view>

namespace scoring {

// Outcome of a figures check: the value read, the text to keep, and the message to show when the
// entry is refused (empty when accepted).
struct FiguresEntry
{
    double value = 0.0;
    std::string text;
    std::string message;

    bool accepted() const { return message.empty(); }
};

inline constexpr double kMaxFiguresScore = 100.0;

// Entry box on OK: the leading number of the text (0 when none); refused above 100.0 with
// "ERROR: Score cannot be greater then 100.000!". No lower bound here: a negative entry passes.
// text is the typed text unchanged.
FiguresEntry checkFiguresEntry(std::string_view text);

// Grid cell at the end of an edit: a value not greater than 0 makes the text "0.000"; a text with
// a point ending in ".0" gets "00" appended (9.0 -> 9.000), one without a point gets ".000"
// (85 -> 85.000), any other stays as typed (9.25). Accepted when 0.0 <= value <= 100.0, else
// refused with "Invalid score, please re-enter" (the cell then keeps its old text).
FiguresEntry normalizeFiguresCell(std::string_view text);

// A stored figures score in the grid: "%3.3f".
std::string formatFiguresCell(double figures);

} // namespace scoring
