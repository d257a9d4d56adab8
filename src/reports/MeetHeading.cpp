/*
 * Builds the page heading: the meet name, then venue and days. meetDaysText parses "YYYY-MM-DD"
 * through readDay and shortens a range by the year and month the two days share. Any day it cannot
 * parse is shown as written.
 */
#include "reports/MeetHeading.h"

#include <array>
#include <cstdio>

namespace reports {

namespace {

struct Day
{
    int year = 0;
    int month = 0; // 1..12
    int day = 0;
};

bool readDay(const std::string& text, Day& out)
{
    // Exactly ten characters with dashes at 4 and 7, and digits everywhere else, before stoi is
    // used.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    for (const std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (text[i] < '0' || text[i] > '9')
            return false;
    out.year = std::stoi(text.substr(0, 4));
    out.month = std::stoi(text.substr(5, 2));
    out.day = std::stoi(text.substr(8, 2));
    // Month and day are only range-checked, so monthName never gets an index outside 0..11.
    return out.month >= 1 && out.month <= 12 && out.day >= 1 && out.day <= 31;
}

const char* monthName(int month)
{
    static const std::array<const char*, 12> names = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    return names[static_cast<std::size_t>(month - 1)];
}

std::string dayMonth(const Day& d)
{
    return std::to_string(d.day) + " " + monthName(d.month);
}

std::string fullDay(const Day& d)
{
    return dayMonth(d) + " " + std::to_string(d.year);
}

} // namespace

std::string meetDaysText(const std::string& firstDay, const std::string& lastDay)
{
    Day first;
    Day last;
    const bool firstRead = readDay(firstDay, first);
    // With no last day, or the same one, the meet has one day, e.g. "13 June 2026".
    if (lastDay.empty() || lastDay == firstDay)
        return firstRead ? fullDay(first) : firstDay;
    // When either day will not parse, the texts are joined unchanged with an en dash. An empty
    // first day shows the last one alone.
    if (!firstRead || !readDay(lastDay, last))
        return firstDay.empty() ? lastDay : firstDay + " \u2013 " + lastDay;
    if (first.year != last.year)
        return fullDay(first) + " \u2013 " + fullDay(last);
    if (first.month != last.month)
        return dayMonth(first) + " \u2013 " + fullDay(last);
    // Same month and year: "13–15 June 2026", with no spaces around the dash.
    return std::to_string(first.day) + "\u2013" + fullDay(last);
}

std::vector<std::string> meetHeadingLines(const MeetDetails& details,
                                          const MeetDaysWriter& writeDays)
{
    std::vector<std::string> lines;
    if (!details.name.empty())
        lines.push_back(details.name);
    // " · " goes between venue and days only when both are present, and an empty second line is
    // dropped.
    std::string second = details.venue;
    const std::string days = writeDays(details.firstDay, details.lastDay);
    if (!days.empty())
        second += (second.empty() ? "" : " \u00b7 ") + days;
    if (!second.empty())
        lines.push_back(second);
    return lines;
}

} // namespace reports
