/*
 * Checks a typed figures score against the 0-to-100 rule and writes stored scores for the grid,
 * both through the locale-free readers and writers.
 */
#include "scoring/FiguresRules.h"

#include "scoring/Numbers.h"
#include "scoring/Text.h"

#include <optional>

namespace scoring {

FiguresEntry readFiguresScore(std::string_view text)
{
    std::string typed(trimBlanks(text));
    for (char& c : typed)
        if (c == ',')
            c = '.';
    const std::optional<double> number =
        typed.empty() ? std::optional<double>(0.0) : readPlainDecimal(typed);
    FiguresEntry entry;
    // A number above 100 keeps its value (120 stays 120); text that does not read as a plain
    // decimal keeps 0.0.
    if (!number || *number > kMaxFiguresScore) {
        entry.value = number.value_or(0.0);
        entry.text = std::string(text);
        entry.message = kMsgInvalidFigures;
        return entry;
    }
    entry.text = formatFixed(*number, 0, 3);
    entry.value = *number;
    return entry;
}

std::string formatFiguresCell(double figures)
{
    return formatFixed(figures, 3, 3);
}

} // namespace scoring
