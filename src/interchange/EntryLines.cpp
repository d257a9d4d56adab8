#include "interchange/EntryLines.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace interchange {

namespace {

enum Column
{
    kEvent,
    kRoutine,
    kLastName,
    kFirstName,
    kTeam,
    kTeamAbbreviation,
    kAgeGroup,
    kBirthYear,
    kDrawNumber,
    kTeamBonus,
    kFigures,
    kColumnCount
};

constexpr int kTeamNameLength = 50;
constexpr int kTeamAbbreviationLength = 5;
constexpr int kNameLength = 50;

std::string trimmed(const std::string& s)
{
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    auto b = std::find_if(s.begin(), s.end(), notSpace);
    auto e = std::find_if(s.rbegin(), s.rend(), notSpace).base();
    return b < e ? std::string(b, e) : std::string();
}

std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::optional<int> wholeNumber(const std::string& text)
{
    int v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    if (r.ec != std::errc() || r.ptr != end)
        return std::nullopt;
    return v;
}

// A plain decimal number ("8", "8.5"): no exponent, no sign, no locale.
std::optional<double> decimal(const std::string& text)
{
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos ||
        std::count(text.begin(), text.end(), '.') > 1 || text == ".")
        return std::nullopt;
    double v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v, std::chars_format::fixed);
    if (r.ec != std::errc() || r.ptr != end)
        return std::nullopt;
    return v;
}

std::string quoted(const std::string& s)
{
    return "\"" + s + "\"";
}

// Checks one record; empty when accepted.
std::string readLine(const std::array<int, kColumnCount>& at, const CsvRecord& r, EntryLine& out)
{
    const auto cell = [&](Column c) -> std::string {
        const int i = at[c];
        return i < 0 ? std::string() : trimmed(r.fields[static_cast<std::size_t>(i)]);
    };
    out.line = r.line;
    out.event = cell(kEvent);
    if (out.event.empty())
        return "the event is empty";
    const std::string routine = lower(cell(kRoutine));
    if (routine == "technical" || routine == "tech")
        out.technical = true;
    else if (routine == "free")
        out.free = true;
    else if (routine == "both")
        out.technical = out.free = true;
    else if (routine == "member")
        out.kind = LineKind::Member;
    else
        return "the routine " + quoted(cell(kRoutine)) +
               " is not one of technical, free, both or member";
    out.lastName = cell(kLastName);
    out.firstName = cell(kFirstName);
    if (out.lastName.empty())
        return "the last name is empty";
    if (characterCount(out.lastName) > kNameLength || characterCount(out.firstName) > kNameLength)
        return "a name is longer than " + std::to_string(kNameLength) + " characters";
    out.team = cell(kTeam);
    if (characterCount(out.team) > kTeamNameLength)
        return "the team name is longer than " + std::to_string(kTeamNameLength) + " characters";
    out.teamAbbreviation = cell(kTeamAbbreviation);
    if (characterCount(out.teamAbbreviation) > kTeamAbbreviationLength)
        return "the team abbreviation " + quoted(out.teamAbbreviation) + " is longer than " +
               std::to_string(kTeamAbbreviationLength) + " characters";
    out.ageGroup = cell(kAgeGroup);
    if (const std::string year = cell(kBirthYear); !year.empty()) {
        out.birthYear = wholeNumber(year);
        if (!out.birthYear || *out.birthYear < 1900 || *out.birthYear > 2200)
            return "the birth year " + quoted(year) + " is not a year";
    }
    if (const std::string number = cell(kDrawNumber); !number.empty()) {
        out.drawNumber = wholeNumber(number);
        if (!out.drawNumber || *out.drawNumber < 0)
            return "the draw number " + quoted(number) + " is not a whole number";
    }
    if (const std::string bonus = cell(kTeamBonus); !bonus.empty()) {
        const std::optional<double> b = decimal(bonus);
        if (!b || *b > 1.0 || std::fmod(*b * 4.0, 1.0) != 0.0)
            return "the team bonus " + quoted(bonus) + " is not one of 0, 0.25, 0.50, 0.75, 1";
        out.teamBonus = *b;
    }
    if (const std::string figures = cell(kFigures); !figures.empty()) {
        out.figures = decimal(figures);
        if (!out.figures || *out.figures > 100.0)
            return "the figures score " + quoted(figures) + " is not a number from 0 to 100";
    }
    return {};
}

} // namespace

std::size_t characterCount(const std::string& utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

EntryLines readEntryLines(const CsvTable& table)
{
    EntryLines out;
    if (!table.ok()) {
        out.fileError = table.error;
        return out;
    }
    if (table.records.empty()) {
        out.fileError = "The file is empty: it needs a header line naming its columns";
        return out;
    }
    const CsvRecord& header = table.records.front();
    const std::string at1 = "Line " + std::to_string(header.line) + ": ";
    std::array<int, kColumnCount> at;
    at.fill(-1);
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string name = lower(trimmed(header.fields[i]));
        const auto* known = std::find_if(std::begin(kColumnNames), std::end(kColumnNames),
                                         [&](const char* k) { return name == k; });
        if (known == std::end(kColumnNames)) {
            out.fileError = at1 + "the column " + quoted(trimmed(header.fields[i])) +
                            " is not one of the known columns";
            return out;
        }
        int& slot = at[static_cast<std::size_t>(known - std::begin(kColumnNames))];
        if (slot >= 0) {
            out.fileError = at1 + "the column " + quoted(name) + " is named twice";
            return out;
        }
        slot = static_cast<int>(i);
    }
    for (const Column required : {kEvent, kRoutine, kLastName}) {
        if (at[required] < 0) {
            out.fileError = at1 + "the column " + quoted(kColumnNames[required]) + " is missing";
            return out;
        }
    }
    for (std::size_t k = 1; k < table.records.size(); ++k) {
        const CsvRecord& r = table.records[k];
        if (r.fields.size() != header.fields.size()) {
            out.refused.push_back({r.line, std::to_string(r.fields.size()) +
                                               " fields where the header names " +
                                               std::to_string(header.fields.size())});
            continue;
        }
        EntryLine line;
        const std::string reason = readLine(at, r, line);
        if (reason.empty())
            out.lines.push_back(std::move(line));
        else
            out.refused.push_back({r.line, reason});
    }
    return out;
}

EntryLines readEntryLines(std::string_view bytes)
{
    return readEntryLines(readCsv(bytes));
}

std::optional<int> yearOfEventDate(const std::string& date)
{
    const auto slash = date.rfind('/');
    if (slash == std::string::npos)
        return std::nullopt;
    const std::optional<int> year = wholeNumber(trimmed(date.substr(slash + 1)));
    if (!year || *year < 1900)
        return std::nullopt;
    return year;
}

std::optional<std::string> ageGroupForBirthYear(const std::array<std::string, 9>& names,
                                                int meetYear, int birthYear)
{
    const int age = meetYear - birthYear;
    for (const std::string& name : names) {
        const std::string n = lower(trimmed(name));
        if (n.empty())
            continue;
        // The leading number, then what follows it.
        std::size_t i = 0;
        while (i < n.size() && std::isdigit(static_cast<unsigned char>(n[i])))
            ++i;
        if (i == 0)
            continue;
        const int first = std::stoi(n.substr(0, i));
        std::string rest = trimmed(n.substr(i));
        int low = first, high = first;
        if (!rest.empty() && (rest[0] == '-' || rest.rfind("to ", 0) == 0)) {
            const std::string second = trimmed(rest.substr(rest[0] == '-' ? 1 : 3));
            const std::optional<int> to = wholeNumber(second);
            if (!to)
                continue;
            high = *to;
        } else if (rest == "+" || rest == "& over" || rest == "and over" || rest == "& o" ||
                   rest == "over") {
            high = 1000;
        } else if (rest == "& under" || rest == "and under" || rest == "& u" || rest == "under") {
            low = 0;
        } else if (!rest.empty()) {
            continue;
        }
        if (age >= low && age <= high)
            return name;
    }
    return std::nullopt;
}

} // namespace interchange
