/*
 * Turns box texts into what a mark or score box shows and the value it holds, and stored values
 * back into box text. A typed mark is trimmed, has its commas made points, is checked by
 * markRefusal, then shortened or padded by lengthRule. boxText reads the value from the final
 * text, so the value always matches the text shown. The Format functions write a stored value with
 * formatFixed and pass it through the same rules, so a stored mark looks as a typed one would.
 */
#include "scoring/MarkText.h"

#include "scoring/Numbers.h"
#include "scoring/Text.h"

#include <optional>

namespace scoring {

namespace {

std::size_t charCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += utf8CharLength(text, pos))
        ++count;
    return count;
}

// Byte offset just after the first n characters of text.
std::size_t afterChars(std::string_view text, std::size_t n)
{
    std::size_t pos = 0;
    for (; n > 0 && pos < text.size(); --n)
        pos += utf8CharLength(text, pos);
    return pos;
}

BoxText boxText(std::string text)
{
    BoxText box;
    box.value = text.empty() ? -1.0 : readLeadingNumber(text);
    box.text = std::move(text);
    return box;
}

BoxText refusedMark(std::string_view typed, const char* why)
{
    BoxText box;
    box.text = std::string(typed);
    box.refusal = why;
    return box;
}

// Why a mark text (blanks dropped, commas made points) is refused; null when it is a number the
// length rule may take.
const char* markRefusal(std::string_view text)
{
    const std::optional<double> number = readPlainDecimal(text);
    if (!number) {
        // A minus sign before a plain decimal ("-5") is a number below the range, not a
        // non-number; "-" alone or "-x" is not a number.
        const bool negative =
            text.size() > 1 && text.front() == '-' && readPlainDecimal(text.substr(1)).has_value();
        return negative ? kMarkOutOfRange : kMarkNotANumber;
    }
    // Only a pointed text is checked against 10 here: digits without a point, such as 100, are
    // shorthand that the length rule turns into 10.0.
    if (text.find('.') != std::string_view::npos && *number > 10.0)
        return kMarkOutOfRange;
    return nullptr;
}

BoxText lengthRule(std::string_view in)
{
    // A leading point keeps the text as typed: ".5" stays ".5" and holds 0.5.
    if (!in.empty() && in.front() == '.')
        return boxText(std::string(in));
    const std::string digits = without(in, '.');
    const bool hasPoint = in.find('.') != std::string_view::npos;
    switch (charCount(in)) {
    case 1:
        return boxText(digits + ".0");
    case 2: {
        if (digits == "10")
            return boxText("10.0");
        const std::size_t first = afterChars(digits, 1);
        return boxText(digits.substr(0, first) + "." + digits.substr(first));
    }
    case 3:
        // Three characters without a point always give 10.0, 999 included; with a point, as in
        // 9.5, the text stays.
        return boxText(hasPoint ? std::string(in) : std::string("10.0"));
    case 4:
        // Four characters other than 10.0 keep only the first character: 9.75 gives 9, 1234 gives
        // 1.
        return boxText(in == "10.0" ? std::string("10.0") : firstUtf8Char(in));
    default:
        return boxText(firstUtf8Char(in));
    }
}

} // namespace

BoxText NormalizeMarkText(std::string_view in)
{
    std::string text(trimBlanks(in));
    for (char& c : text)
        if (c == ',')
            c = '.';
    if (text.empty())
        return boxText(std::string());
    if (const char* why = markRefusal(text))
        return refusedMark(in, why);
    BoxText box = lengthRule(text);
    // Refuses by the value the rule produced, so any result outside 0 to 10 is refused with the
    // text as typed.
    if (!(box.value >= 0.0 && box.value <= 10.0))
        return refusedMark(in, kMarkOutOfRange);
    return box;
}

BoxText NormalizeTotalText(std::string_view in)
{
    if (in.empty())
        return boxText(std::string());
    // Without a point, four or five typed digits are thousandths like the pointed forms
    // (4125 shows 4.125, 41250 shows 41.250); any other text without a point is whole points
    // (41 shows 41.000, -412 shows -412.000).
    const bool noPoint = in.find('.') == std::string_view::npos;
    const bool thousandths = (in.size() == 4 || in.size() == 5) && allDigits(in);
    if (noPoint && !thousandths)
        return boxText(std::string(in) + ".000");
    if (in.front() == '.')
        return boxText(std::string(in));
    const std::string digits = without(in, '.');
    switch (charCount(digits)) {
    case 1:
        return boxText("0.00" + digits);
    case 2:
        return boxText("0.0" + digits);
    case 3:
        return boxText("0." + digits);
    case 4:
    case 5: {
        // The cut leaves three digits after the point: 41250 has five, so the cut falls after two,
        // giving 41.250.
        const std::size_t cut = afterChars(digits, charCount(digits) - 3);
        return boxText(digits.substr(0, cut) + "." + digits.substr(cut));
    }
    default:
        return boxText(std::string(in));
    }
}

std::string FormatStoredMark(double mark)
{
    // Any negative stored value shows an empty box, not only -1.
    if (mark < 0.0)
        return std::string();
    // 7.5 is written as "7.5", three characters with a point, so the rule keeps it; 10.0 is
    // written as "10.0", which the four-character case keeps.
    return NormalizeMarkText(formatFixed(mark, 2, 1)).text;
}

std::string FormatStoredTotal(double score)
{
    // Re-cutting keeps what formatFixed wrote for up to five digits: 41.25 gives "41.250", whose
    // digits 41250 are cut back to 41.250; six or more digits fall to the default and stay as
    // written.
    return NormalizeTotalText(formatFixedNoNegativeZero(score, 5, 3)).text;
}

std::string FormatScore(double score)
{
    return formatFixedNoNegativeZero(score, 0, 3);
}

std::string formatPenalty(double penalty)
{
    return formatFixed(penalty, 2, 1);
}

} // namespace scoring
