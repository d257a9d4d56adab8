/*
 * Fixed-width text helpers for frames: numbers padded on the left with blanks, two-character
 * fields, and text cut to a width and padded on either side.
 */
#include "link/FixedFormat.h"

#include <algorithm>
#include <charconv>

namespace consolelink {
namespace {

std::string padLeft(std::string_view digits, int width)
{
    std::string out;
    // Digits wider than the width are kept whole, not cut: formatInt(-7, 4) gives "  -7", and
    // formatInt(12345, 3) gives "12345".
    if (width > 0 && digits.size() < static_cast<std::size_t>(width)) {
        out.assign(static_cast<std::size_t>(width) - digits.size(), ' ');
    }
    out.append(digits);
    return out;
}

} // namespace

std::string formatInt(long value, int width)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return padLeft(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), width);
}

std::string twoDigits(int value)
{
    // Values clamp to -9..99: 7 gives "07", -3 gives "-3" and 150 gives "99".
    const int v = std::clamp(value, -9, 99);
    if (v < 0) {
        return {'-', static_cast<char>('0' - v)};
    }
    return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

void appendLeft(std::string& out, std::string_view text, std::size_t width)
{
    // Text longer than the width is cut, and shorter text is blank-padded after it; appendRight
    // pads before it instead.
    const std::size_t n = std::min(text.size(), width);
    out.append(text.data(), n);
    out.append(width - n, ' ');
}

void appendRight(std::string& out, std::string_view text, std::size_t width)
{
    const std::size_t n = std::min(text.size(), width);
    out.append(width - n, ' ');
    out.append(text.data(), n);
}

} // namespace consolelink
