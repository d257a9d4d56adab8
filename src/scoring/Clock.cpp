#include "scoring/Clock.h"

#include "scoring/Numbers.h"
#include "scoring/Text.h"

#include <array>

namespace scoring {

namespace {

// m1 m2 s1 s2 of a clock text; all 0 when the text is not a time of at most four digits.
std::array<int, 4> clockDigits(std::string_view clockText)
{
    const std::string text = without(clockText, ':');
    std::array<int, 4> digits{0, 0, 0, 0};
    if (text.size() > digits.size())
        return digits;
    const std::size_t offset = digits.size() - text.size();
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == ' ')
            continue;
        if (c < '0' || c > '9')
            return {0, 0, 0, 0};
        digits[offset + k] = c - '0';
    }
    return digits;
}

} // namespace

std::string formatClockDigits(std::string_view digits)
{
    const std::string d(digits);
    switch (d.size()) {
    case 1:
        return "0:0" + d;
    case 2:
        return "0:" + d;
    case 3:
        return d.substr(0, 1) + ":" + d.substr(1);
    case 4:
        return d.substr(0, 2) + ":" + d.substr(2);
    default:
        return {};
    }
}

int clockTimeCode(std::string_view clockText)
{
    return readLeadingInt(without(clockText, ':'));
}

std::string advanceClock(std::string_view clockText)
{
    auto [m1, m2, s1, s2] = clockDigits(clockText);
    // Each check runs whether or not the digit before it carried, so a text already past a
    // digit's range (0:75, 60:00) is carried or stopped too.
    if (++s2 > 9) {
        s2 = 0;
        ++s1;
    }
    if (s1 > 5) {
        s1 = 0;
        ++m2;
    }
    if (m2 > 9) {
        m2 = 0;
        ++m1;
    }
    if (m1 > 5) {
        m1 = 5;
        m2 = 9;
        s1 = 5;
        s2 = 9;
    }
    std::string text{char('0' + m1), char('0' + m2), char('0' + s1), char('0' + s2)};
    if (text.front() == '0')
        text.erase(0, 1);
    return formatClockDigits(text);
}

long long TimeCodeToSeconds(long long code)
{
    if (code < 0)
        return -TimeCodeToSeconds(-code);
    if (code < 100)
        return code;
    return code % 100 + 60 * (code / 100);
}

} // namespace scoring
