/*
 * Reads and writes the event wizard's field texts as plain std::string: percent items, time codes,
 * penalties, the stored date and time texts, and the routine-limit check. The helpers readNumber
 * and expect move one shared position through a string, so the date and time parsers read fields
 * left to right and fail at the first mismatch.
 */
#include "events/EventFieldRules.h"

#include "scoring/Clock.h"
#include "scoring/Numbers.h"
#include "scoring/Text.h"

#include <climits>

namespace events {

namespace {

using scoring::isDigit;
using scoring::without;

// Reads an unsigned number at `pos`; false when no digit is there.
bool readNumber(const std::string& s, size_t& pos, int& value)
{
    const size_t start = pos;
    long long v = 0;
    // Stops at the first non-digit, leaving pos there for the caller's separator check.
    while (pos < s.size() && isDigit(s[pos])) {
        v = v * 10 + (s[pos] - '0');
        // v is long long, so the limit is checked after each digit before it can overflow. Any
        // field above INT_MAX fails the whole parse.
        if (v > INT_MAX)
            return false;
        ++pos;
    }
    value = static_cast<int>(v);
    // An empty run of digits gives false; for example, "/4/2021" fails on the month.
    return pos > start;
}

bool expect(const std::string& s, size_t& pos, char c)
{
    if (pos >= s.size() || s[pos] != c)
        return false;
    ++pos;
    return true;
}

std::string trimmed(const std::string& s)
{
    return std::string(scoring::trimBlanks(s));
}

} // namespace

int leadingInt(const std::string& text)
{
    return scoring::readLeadingInt(text);
}

std::string percentItemText(int index)
{
    // Index 0 is "None" and each step adds 5, so index 3 gives "15%" and index 20 gives "100%".
    return index == 0 ? std::string("None") : std::to_string(index * 5) + "%";
}

int percentFromText(const std::string& text)
{
    // "15%" becomes "15" and then 15.
    return leadingInt(without(text, '%'));
}

std::string percentTotalText(long long sum)
{
    // 95 gives "95% ERROR"; 100 gives "100%".
    return std::to_string(sum) + "%" + (sum == 100 ? "" : " ERROR");
}

int timeTextToCode(const std::string& text)
{
    return scoring::clockTimeCode(text); // a limit is typed as a clock shows it
}

std::string penaltyText(int points)
{
    return std::to_string(points) + ".0";
}

int penaltyTextToPoints(const std::string& text)
{
    return leadingInt(text);
}

bool parseEventDate(const std::string& text, int& year, int& month, int& day)
{
    const std::string s = trimmed(text);
    size_t pos = 0;
    int m = 0, d = 0, y = 0;
    // The whole trimmed text must be used up: "3/4/2021" passes, "3/4/2021x" fails.
    if (!readNumber(s, pos, m) || !expect(s, pos, '/') || !readNumber(s, pos, d) ||
        !expect(s, pos, '/') || !readNumber(s, pos, y) || pos != s.size())
        return false;
    year = y;
    month = m;
    day = d;
    return true;
}

bool parseEventTime(const std::string& text, int& hour, int& minute, int& second)
{
    const std::string s = trimmed(text);
    size_t pos = 0;
    int h = 0, m = 0, sec = 0;
    if (!readNumber(s, pos, h) || !expect(s, pos, ':') || !readNumber(s, pos, m) ||
        !expect(s, pos, ':') || !readNumber(s, pos, sec))
        return false;
    // What follows the seconds, with blanks trimmed, must be AM or PM in all upper or all lower
    // case. Both "10:05:00 PM" and "10:05:00PM" pass.
    const std::string suffix = trimmed(s.substr(pos));
    const bool pm = suffix == "PM" || suffix == "pm";
    if (!pm && suffix != "AM" && suffix != "am")
        return false;
    // The hour is checked in its 12-hour form, before conversion. Nothing can be negative, because
    // readNumber reads no sign.
    if (h < 1 || h > 12 || m > 59 || sec > 59)
        return false;
    // 12 PM stays 12, 1 PM becomes 13, 12 AM becomes 0, and 11 AM stays 11.
    if (pm)
        h = h == 12 ? 12 : h + 12;
    else if (h == 12)
        h = 0;
    hour = h;
    minute = m;
    second = sec;
    return true;
}

const char* checkRoutineLimits(const tagRoutineSetup& r)
{
    // Checked in the page's order, so when deck time and team time are both negative, only the
    // deck-time message comes back.
    if (r.deckTime < 0)
        return kMsgDeckTime;
    if (r.deckPenalty < 0)
        return kMsgDeckPenalty;
    if (r.allowance < 0)
        return kMsgAllowance;
    if (r.routinePenalty < 0)
        return kMsgRoutinePenalty;
    if (r.routineTime < 0)
        return kMsgRoutineTime;
    if (r.teamTime < 0)
        return kMsgTeamTime;
    if (r.teamPenalty < 0)
        return kMsgTeamPenalty;
    return nullptr;
}

} // namespace events
