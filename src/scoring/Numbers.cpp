/*
 * Reads and writes numbers without the locale: to_chars and from_chars never consult it, so output
 * always uses a point. readLeadingNumber finds where a C-style number ends and hands only that
 * slice to from_chars. readPlainDecimal checks the shape of the whole text and then reuses that
 * reader. The formatter pads to printf's width by hand. The variant without a negative zero looks
 * at the written text rather than at the value.
 */
#include "scoring/Numbers.h"

#include "scoring/Text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace scoring {

namespace {

std::size_t skipBlanks(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

} // namespace

std::string formatFixed(double value, int width, int precision)
{
    // 309 integer digits + point + precision + sign fit easily for the precisions used here.
    char buffer[400];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    // A failed conversion gives an empty text, which is then padded with blanks to the width.
    std::string text = ec == std::errc{} ? std::string(buffer, end) : std::string();
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

std::string formatFixedNoNegativeZero(double value, int width, int precision)
{
    std::string text = formatFixed(value, width, precision);
    // Any digit other than 0 after the sign means a true negative. Only all-zero digits, such as
    // -0.0004 at precision 3 giving "-0.000", are written again from 0.0, which keeps the width
    // padding.
    const std::size_t sign = text.find('-');
    if (sign == std::string::npos)
        return text;
    for (std::size_t k = sign + 1; k < text.size(); ++k) {
        if (text[k] != '0' && text[k] != '.')
            return text;
    }
    return formatFixed(0.0, width, precision);
}

double readLeadingNumber(std::string_view text)
{
    std::size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The slice starts after the sign, which is applied after from_chars, because from_chars
    // refuses a leading plus.
    const std::size_t start = i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    std::size_t end = i;
    bool negativeExponent = false;
    // An exponent counts only when digits follow it: "5e" and "5e+" end the number at 5, as the C
    // reader does.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            end = j;
        }
    }
    double value = 0.0;
    auto result =
        std::from_chars(text.data() + start, text.data() + end, value, std::chars_format::general);
    // On an out-of-range result from_chars leaves value untouched, so it is set here: 1e999 gives
    // infinity, 1e-999 gives 0.0.
    if (result.ec == std::errc::result_out_of_range)
        value = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    else if (result.ec != std::errc{})
        value = 0.0;
    // Adding 0.0 turns a negative zero ("-0", "-0.0", "-1e-999") into 0.0.
    return (negative ? -value : value) + 0.0;
}

std::optional<double> readPlainDecimal(std::string_view text)
{
    std::size_t digits = 0;
    std::size_t points = 0;
    for (char c : text) {
        if (isDigit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    // Only digits and points were seen. A lone "." or "1.2.3" is refused here, so a passing text
    // has no sign or exponent for the reader to take.
    if (digits == 0 || points > 1)
        return std::nullopt;
    return readLeadingNumber(text);
}

int readLeadingInt(std::string_view text)
{
    std::size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    // Capping at the int maximum plus one keeps the running value from overflowing on long digit
    // strings, and its negation is exactly the lowest int.
    constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    while (i < text.size() && isDigit(text[i])) {
        value = value * 10 + (text[i] - '0');
        if (value > kLimit)
            value = kLimit;
        ++i;
    }
    if (negative)
        value = -value;
    // Only the positive side needs capping, because the cap of the maximum plus one is brought
    // down to the maximum.
    if (value > std::numeric_limits<int>::max())
        value = std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

} // namespace scoring
