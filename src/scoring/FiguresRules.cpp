#include "scoring/FiguresRules.h"

#include "scoring/Numbers.h"

namespace scoring {

FiguresEntry checkFiguresEntry(std::string_view text)
{
    FiguresEntry entry;
    entry.value = readLeadingNumber(text);
    entry.text = std::string(text);
    if (!(entry.value <= kMaxFiguresScore))
        entry.message = "ERROR: Score cannot be greater then 100.000!";
    return entry;
}

FiguresEntry normalizeFiguresCell(std::string_view text)
{
    FiguresEntry entry;
    entry.value = readLeadingNumber(text);
    entry.text = entry.value > 0.0 ? std::string(text) : std::string("0.000");
    const std::string& t = entry.text;
    if (t.find('.') == std::string::npos)
        entry.text += ".000";
    else if (t.size() >= 2 && t.compare(t.size() - 2, 2, ".0") == 0)
        entry.text += "00";
    if (!(entry.value >= 0.0 && entry.value <= kMaxFiguresScore))
        entry.message = "Invalid score, please re-enter";
    return entry;
}

std::string formatFiguresCell(double figures)
{
    return formatFixed(figures, 3, 3);
}

} // namespace scoring
