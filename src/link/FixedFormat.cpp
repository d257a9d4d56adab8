#include "link/FixedFormat.h"

#include "scoring/Numbers.h"

#include <algorithm>
#include <charconv>

namespace consolelink {
namespace {

bool isCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string padLeft(std::string_view digits, int width)
{
    std::string out;
    if (width > 0 && digits.size() < static_cast<std::size_t>(width)) {
        out.assign(static_cast<std::size_t>(width) - digits.size(), ' ');
    }
    out.append(digits);
    return out;
}

} // namespace

std::string formatFixed(double value, int width, int precision)
{
    return scoring::FormatFixed(value, width, precision);
}

std::string formatInt(long value, int width)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return padLeft(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), width);
}

std::string twoDigits(int value)
{
    const int v = std::clamp(value, -9, 99);
    if (v < 0) {
        return {'-', static_cast<char>('0' - v)};
    }
    return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

void appendLeft(std::string& out, std::string_view text, std::size_t width)
{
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

int parseDecimal(std::string_view text)
{
    return scoring::ReadLeadingInt(text);
}

std::string_view trimSpace(std::string_view text)
{
    while (!text.empty() && isCSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isCSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace consolelink
