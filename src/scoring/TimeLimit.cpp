/*
 * Formats a time code by putting a colon before its last two decimal digits, padding codes of one
 * or two digits with leading zeros.
 */
#include "scoring/TimeLimit.h"

namespace scoring {

std::string formatTimeLimit(long long code)
{
    if (code < 0)
        return "-" + formatTimeLimit(-code);
    const std::string digits = std::to_string(code);
    if (digits.size() == 1)
        return "0:0" + digits;
    if (digits.size() == 2)
        return "0:" + digits;
    return digits.substr(0, digits.size() - 2) + ":" + digits.substr(digits.size() - 2);
}

} // namespace scoring
