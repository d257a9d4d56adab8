#pragma once
// Locale-free number text: every score, mark and clock text of the station goes through these, so
// a desktop set to a decimal comma never changes what is shown, stored or sent.

#include <optional>
#include <string>
#include <string_view>

namespace scoring {

// printf("%<width>.<precision>f", value) as the C locale writes it (right-aligned in width).
std::string formatFixed(double value, int width, int precision);

// formatFixed, except that a value which rounds to zero from below prints as 0.0 would
// ("-0.000" -> "0.000", "-0.0" -> " 0.0" in a width of 4): a sum of penalties or parts that
// cancel out must not show a sign.
std::string formatFixedNoNegativeZero(double value, int width, int precision);

// The leading decimal number of text, read as the C library's ascii-to-float reads it: leading
// blanks, an optional sign, digits with an optional point, an optional exponent. Text without a
// number reads 0.0 ("-" and "." too). Never -0.0: "-0" reads 0.0, so no mark, penalty or score
// read from text can print a sign on zero. Only decimal notation is taken: "inf", "nan" and hex
// read 0.0. An exponent beyond the range of a double still gives an infinity of the number's sign
// (or 0.0 for a tiny one), as the C reader does, so "1e999" is the one text that reads non-finite.
double readLeadingNumber(std::string_view text);

// The whole of `text` as a plain decimal: ASCII digits with at most one point and at least one
// digit ("7", "7.", ".5", "72.25"); nothing else, no sign, no blank, no exponent. Empty when the
// text is anything more or less. Used where a typed text must be a number, not merely start
// with one.
std::optional<double> readPlainDecimal(std::string_view text);

// The leading decimal integer of text (blanks, optional sign, digits), 0 when there is none.
// Saturates at the int range instead of overflowing.
int readLeadingInt(std::string_view text);

} // namespace scoring
