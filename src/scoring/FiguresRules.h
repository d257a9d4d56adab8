#pragma once
// The one rule of a figures score, shared by the single-score entry box and the full-event grid.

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
inline constexpr const char* kMsgInvalidFigures = "Invalid score, please re-enter";

// A figures score is the number typed (blanks around it dropped, a comma counting as a point),
// from 0 to 100, shown with three decimals: 85 -> 85.000, 72.5 -> 72.500, 9.25 -> 9.250. The
// value is the number typed, never rounded (72.12345 shows 72.123 and is stored as typed). An
// empty text is 0.000. Anything else (a sign, letters, an exponent, above 100) is refused with
// "Invalid score, please re-enter"; the text is then the typed text.
FiguresEntry readFiguresScore(std::string_view text);

// A stored figures score in the grid: "%3.3f".
std::string formatFiguresCell(double figures);

} // namespace scoring
