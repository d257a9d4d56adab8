/*
 * Turns a parsed CSV table of entries into checked entry lines. The header row is matched to the
 * known columns by a key that ignores case, accents and separators. Each later record is then read
 * through that column map, with a missing event or routine column taken from the file-wide
 * defaults. A fault in the header refuses the whole file through fileError; a fault in a record
 * refuses only that record, with its reason in the words' language, and the other records are
 * kept. Helpers also describe the columns read, take the year from an event date and pick the age
 * group that a birth year falls into.
 */
#include "interchange/EntryLines.h"

#include "interchange/Wording.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace interchange {

namespace {

// The enumerator order indexes kColumnNames, kColumnAliases and the column map `at`, so
// kColumnCount must stay last: it sizes them and bounds every loop over columns.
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

// These limits are counted in characters through characterCount, not in bytes, so an accented name
// of 50 letters still passes.
constexpr int kTeamNameLength = 50;
constexpr int kTeamAbbreviationLength = 5;
constexpr int kNameLength = 50;

// On an all-blank or empty string, b reaches end and e reaches begin, so b < e fails and an empty
// string is returned.
std::string trimmed(const std::string& s)
{
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    auto b = std::find_if(s.begin(), s.end(), notSpace);
    auto e = std::find_if(s.rbegin(), s.rend(), notSpace).base();
    return b < e ? std::string(b, e) : std::string();
}

// Only used to compare the routine word and age-group names without regard to letter case.
std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The whole text must be the number, so "12a" leaves ptr short of end and is refused. Empty text
// and out-of-range values also fail. A leading blank fails too, so callers trim first, and a
// leading '-' is accepted, so callers check the sign.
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
    // The character filter keeps signs, exponents, blanks and a lone "." away from from_chars. At
    // most one dot is allowed, so "1.2.3" is refused.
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

// Latin letters with accents (U+00C0 to U+017F) by their letter without: the header names of a
// file typed on any keyboard compare as the plain names.
constexpr std::string_view kLatin1Plain = "AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTs"
                                          "aaaaaaaceeeeiiiidnooooo/ouuuuyty";
// Indexed by code point minus 0x100, for code points below 0x180 as headerKey checks.
constexpr std::string_view kLatinAPlain = "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGg"
                                          "GgGgHhHhIiIiIiIiIiJjJjKkkLlLlLlL"
                                          "lLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSs"
                                          "SsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";

// A header name as it is compared: letter case and accents dropped, and the blanks, "_", "-",
// "." and "/" between its words ("Birth Year", "birth_year" and "BirthYear" are one).
std::string headerKey(std::string_view name)
{
    std::string key;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // Lead bytes 0xC3 to 0xC5 start the two-byte UTF-8 forms of U+00C0 to U+017F. The code
        // point is rebuilt from the lead byte's low five bits and the next byte's low six: bytes
        // C3 A9 give (3 << 6) | 0x29 = 0xE9.
        if (c >= 0xC3 && c <= 0xC5 && i + 1 < name.size()) {
            const unsigned code =
                ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(name[i + 1]) & 0x3Fu);
            // A 0xC3 lead gives 0xC0 to 0xFF, and 0xC4 or 0xC5 give 0x100 to 0x17F. The second
            // byte is consumed with ++i so it is not read again.
            if (code >= 0xC0 && code < 0x100) {
                key += static_cast<char>(std::tolower(kLatin1Plain[code - 0xC0]));
                ++i;
                continue;
            }
            if (code >= 0x100 && code < 0x180) {
                key += static_cast<char>(std::tolower(kLatinAPlain[code - 0x100]));
                ++i;
                continue;
            }
        }
        // Separators are dropped, so "Birth Year", "birth_year" and "BirthYear" all give the key
        // "birthyear".
        if (c == ' ' || c == '_' || c == '-' || c == '.' || c == '/' || c == '\t')
            continue;
        // Other non-ASCII bytes are kept as they are, so names in other scripts must match byte
        // for byte.
        key += static_cast<char>(c < 0x80 ? std::tolower(c) : c);
    }
    return key;
}

// The column a header name stands for, or -1.
int columnOf(std::string_view header)
{
    const std::string key = headerKey(header);
    // A blank header cell gives an empty key and is treated as unknown, so it cannot match a
    // column.
    if (key.empty())
        return -1;
    // Each column's own name is tried first, then each of its comma-separated aliases, all through
    // headerKey. The first column that matches wins, so a key shared by two columns goes to the
    // lower one.
    for (int c = 0; c < kColumnCount; ++c) {
        if (headerKey(kColumnNames[c]) == key)
            return c;
        std::string_view aliases = kColumnAliases[c];
        while (!aliases.empty()) {
            const std::size_t comma = aliases.find(',');
            if (headerKey(aliases.substr(0, comma)) == key)
                return c;
            // The last alias has no comma after it: substr(0, npos) takes the rest, and aliases
            // then becomes empty, ending the loop.
            aliases =
                comma == std::string_view::npos ? std::string_view() : aliases.substr(comma + 1);
        }
    }
    return -1;
}

// A name holding a line break or another control character would break the lists, the frames
// and the pages that print it.
bool holdsControl(const std::string& text)
{
    // Bytes of multibyte UTF-8 are all 0x80 or above, so accented names pass. A tab is below 0x20,
    // so it is refused.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// Checks one record; empty when accepted.
std::string readLine(const std::array<int, kColumnCount>& at, const CsvRecord& r,
                     const LineDefaults& defaults, EntryLine& out, const i18n::Words& words)
{
    // A column the header lacks yields the default for event and routine, and an empty string for
    // the others. A column that is present but has a blank cell does not fall back to the default.
    // The caller has checked that the field count equals the header's, so index i is in range.
    const auto cell = [&](Column c) -> std::string {
        const int i = at[c];
        if (i < 0)
            return c == kEvent ? defaults.event : c == kRoutine ? defaults.routine : std::string();
        return trimmed(r.fields[static_cast<std::size_t>(i)]);
    };
    out.line = r.line;
    out.event = cell(kEvent);
    if (out.event.empty())
        return worded(words, AQ_TRANSLATE_NOOP("interchange", "the event is empty"));
    // The routine word is compared in lower case, so "Technical" and "TECH" are both accepted.
    // "member" sets neither technical nor free, and an empty or unknown word refuses the line.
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
        //: The file's words for a routine stay in English: technical, free, both, member.
        return worded(words,
                      AQ_TRANSLATE_NOOP("interchange",
                                        "the routine \"%1\" is not one of technical, free, "
                                        "both or member"),
                      {cell(kRoutine)});
    // Checks run in this order and the first fault is the only reason given. The first name may be
    // empty.
    out.lastName = cell(kLastName);
    out.firstName = cell(kFirstName);
    if (out.lastName.empty())
        return worded(words, AQ_TRANSLATE_NOOP("interchange", "the last name is empty"));
    if (holdsControl(out.lastName) || holdsControl(out.firstName))
        return worded(words, AQ_TRANSLATE_NOOP("interchange", "a name holds a line break or "
                                                              "another control character"));
    if (characterCount(out.lastName) > kNameLength || characterCount(out.firstName) > kNameLength)
        return worded(words,
                      AQ_TRANSLATE_NOOP("interchange", "a name is longer than %1 characters"),
                      {std::to_string(kNameLength)});
    out.team = cell(kTeam);
    // The abbreviation is checked for control characters here, before it is stored below.
    if (holdsControl(out.team) || holdsControl(cell(kTeamAbbreviation)))
        return worded(words, AQ_TRANSLATE_NOOP("interchange", "the team holds a line break or "
                                                              "another control character"));
    if (characterCount(out.team) > kTeamNameLength)
        return worded(
            words, AQ_TRANSLATE_NOOP("interchange", "the team name is longer than %1 characters"),
            {std::to_string(kTeamNameLength)});
    out.teamAbbreviation = cell(kTeamAbbreviation);
    if (characterCount(out.teamAbbreviation) > kTeamAbbreviationLength)
        return worded(
            words,
            AQ_TRANSLATE_NOOP("interchange",
                              "the team abbreviation \"%1\" is longer than %2 characters"),
            {out.teamAbbreviation, std::to_string(kTeamAbbreviationLength)});
    out.ageGroup = cell(kAgeGroup);
    // The birth year is optional, and a blank cell leaves birthYear unset. The range 1900 to 2200
    // is inclusive.
    if (const std::string year = cell(kBirthYear); !year.empty()) {
        out.birthYear = wholeNumber(year);
        if (!out.birthYear || *out.birthYear < 1900 || *out.birthYear > 2200)
            return worded(words,
                          AQ_TRANSLATE_NOOP("interchange", "the birth year \"%1\" is not a year"),
                          {year});
    }
    if (const std::string number = cell(kDrawNumber); !number.empty()) {
        out.drawNumber = wholeNumber(number);
        // Zero is allowed. The sign check is needed because wholeNumber accepts "-3".
        if (!out.drawNumber || *out.drawNumber < 0)
            return worded(
                words,
                AQ_TRANSLATE_NOOP("interchange", "the draw number \"%1\" is not a whole number"),
                {number});
    }
    if (const std::string bonus = cell(kTeamBonus); !bonus.empty()) {
        const std::optional<double> b = decimal(bonus);
        // The bonus must be a whole number of quarters up to 1: 0.75 * 4 = 3 passes, 0.3 * 4 = 1.2
        // is refused, and 1.25 fails the > 1.0 test. decimal accepts no sign, so negatives never
        // reach this point.
        if (!b || *b > 1.0 || std::fmod(*b * 4.0, 1.0) != 0.0)
            return worded(words,
                          AQ_TRANSLATE_NOOP("interchange",
                                            "the team bonus \"%1\" is not one of 0, 0.25, 0.50, "
                                            "0.75, 1"),
                          {bonus});
        out.teamBonus = *b;
    }
    if (const std::string figures = cell(kFigures); !figures.empty()) {
        out.figures = decimal(figures);
        // Any plain decimal from 0 to 100 is accepted, with no step rule.
        if (!out.figures || *out.figures > 100.0)
            return worded(words,
                          AQ_TRANSLATE_NOOP("interchange",
                                            "the figures score \"%1\" is not a number from 0 "
                                            "to 100"),
                          {figures});
    }
    return {};
}

} // namespace

// Gives the canonical names joined by ", ", each followed by its alias list as written, in
// parentheses. A column whose alias text is empty adds nothing after its name.
std::string knownColumnsText(const i18n::Words& words)
{
    std::string text;
    for (int c = 0; c < kColumnCount; ++c) {
        text += (c ? ", " : "") + std::string(kColumnNames[c]);
        if (kColumnAliases[c][0] != '\0')
            text += " " +
                    worded(words, AQ_TRANSLATE_NOOP("interchange", "(or %1)"), {kColumnAliases[c]});
    }
    return text;
}

std::size_t characterCount(const std::string& utf8)
{
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "é" stored as C3 A9
    // counts as 1.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

EntryLines readEntryLines(const CsvTable& table, const LineDefaults& defaults,
                          const i18n::Words& words)
{
    EntryLines out;
    // A CSV parse error is passed on unchanged as the file error.
    if (!table.ok()) {
        out.fileError = table.error;
        return out;
    }
    if (table.records.empty()) {
        out.fileError =
            worded(words, AQ_TRANSLATE_NOOP("interchange", "The file is empty: it needs a header "
                                                           "line naming its columns"));
        return out;
    }
    // The first record is always taken as the header, whatever it holds.
    const CsvRecord& header = table.records.front();
    // "Line 1: <the fault>; the known columns are ...".
    const auto headerFault = [&](const std::string& fault) {
        return worded(words, AQ_TRANSLATE_NOOP("interchange", "Line %1: %2"),
                      {std::to_string(header.line), fault}) +
               worded(words, AQ_TRANSLATE_NOOP("interchange", "; the known columns are %1"),
                      {knownColumnsText(words)});
    };
    // Maps each Column to its field index in the records; -1 means the file lacks that column.
    std::array<int, kColumnCount> at;
    at.fill(-1);
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string name = trimmed(header.fields[i]);
        const int column = columnOf(name);
        // An unknown header refuses the whole file: no column is ever silently ignored.
        if (column < 0) {
            out.fileError = headerFault(
                worded(words,
                       AQ_TRANSLATE_NOOP("interchange",
                                         "the column \"%1\" is not one of the known columns"),
                       {name}));
            return out;
        }
        int& slot = at[static_cast<std::size_t>(column)];
        // Two headers that reach one column, such as a name and its alias, refuse the file, and
        // both spellings are named.
        if (slot >= 0) {
            out.fileError = headerFault(
                worded(words,
                       AQ_TRANSLATE_NOOP("interchange",
                                         "the column \"%1\" is named twice (\"%2\" and \"%3\")"),
                       {kColumnNames[column],
                        trimmed(header.fields[static_cast<std::size_t>(slot)]), name}));
            return out;
        }
        slot = static_cast<int>(i);
        // Keeps the header as typed beside its canonical name, for describeColumns.
        out.columns.emplace_back(name, kColumnNames[column]);
    }
    // A default counts only when the column is absent. A present column overrides it even when its
    // cells are blank, and a blank cell then refuses the line.
    out.eventFromDefaults = at[kEvent] < 0 && !defaults.event.empty();
    out.routineFromDefaults = at[kRoutine] < 0 && !defaults.routine.empty();
    // The last name has no file-wide default, so its message leaves out the hint about choosing it
    // for the whole file.
    for (const Column required : {kEvent, kRoutine, kLastName}) {
        const bool given = (required == kEvent && out.eventFromDefaults) ||
                           (required == kRoutine && out.routineFromDefaults);
        if (at[required] < 0 && !given) {
            out.fileError = headerFault(
                required == kLastName
                    ? worded(words,
                             AQ_TRANSLATE_NOOP("interchange", "the column \"%1\" is missing"),
                             {kColumnNames[required]})
                    : worded(words,
                             AQ_TRANSLATE_NOOP("interchange",
                                               "the column \"%1\" is missing (or choose it for the "
                                               "whole file)"),
                             {kColumnNames[required]}));
            return out;
        }
    }
    for (std::size_t k = 1; k < table.records.size(); ++k) {
        const CsvRecord& r = table.records[k];
        // A record with the wrong number of fields is refused before any field is read. This also
        // keeps the indexes in `at` in range.
        if (r.fields.size() != header.fields.size()) {
            out.refused.push_back(
                {r.line,
                 worded(words,
                        AQ_TRANSLATE_NOOP("interchange", "%1 fields where the header names %2"),
                        {std::to_string(r.fields.size()), std::to_string(header.fields.size())})});
            continue;
        }
        EntryLine line;
        // A refused line keeps only its reason; whatever readLine filled in is dropped.
        const std::string reason = readLine(at, r, defaults, line, words);
        if (reason.empty())
            out.lines.push_back(std::move(line));
        else
            out.refused.push_back({r.line, reason});
    }
    return out;
}

EntryLines readEntryLines(std::string_view bytes, const LineDefaults& defaults,
                          const i18n::Words& words)
{
    // Parses the bytes first; a parse failure reaches fileError through the table overload.
    return readEntryLines(readCsv(bytes, words), defaults, words);
}

// Builds text such as `Columns: "Nom" as Last name; the event chosen for the whole file`, or
// returns an empty string when there is nothing to list.
std::string describeColumns(const EntryLines& lines, const i18n::Words& words)
{
    std::string read;
    for (const auto& [header, column] : lines.columns)
        read += (read.empty() ? "" : ", ") +
                worded(words, AQ_TRANSLATE_NOOP("interchange", "\"%1\" as %2"), {header, column});
    std::vector<std::string> parts;
    if (!read.empty())
        parts.push_back(read);
    if (lines.eventFromDefaults)
        parts.push_back(
            worded(words, AQ_TRANSLATE_NOOP("interchange", "the event chosen for the whole file")));
    if (lines.routineFromDefaults)
        parts.push_back(worded(
            words, AQ_TRANSLATE_NOOP("interchange", "the routine chosen for the whole file")));
    std::string joined;
    for (const std::string& p : parts)
        joined += (joined.empty() ? "" : "; ") + p;
    return joined.empty()
               ? joined
               : worded(words, AQ_TRANSLATE_NOOP("interchange", "Columns: %1"), {joined});
}

std::optional<int> yearOfEventDate(const std::string& date)
{
    // Takes the year from the text after the last '/'. A date without '/', a non-number there, or
    // a year below 1900 (as in "1/2/30") gives nullopt.
    const auto slash = date.rfind('/');
    if (slash == std::string::npos)
        return std::nullopt;
    const std::optional<int> year = wholeNumber(trimmed(date.substr(slash + 1)));
    if (!year || *year < 1900)
        return std::nullopt;
    return year;
}

// Age is meet year minus birth year, with no birthday taken into account. Names are tried in array
// order and the first whose range holds the age is returned, spelled as given. Blank names and
// names not starting with a number are skipped.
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
            // Handles "13-15", "13 - 15" and "13 to 15" alike: first 13, high 15, so age 14
            // matches. A non-number after the dash skips the name.
            const std::string second = trimmed(rest.substr(rest[0] == '-' ? 1 : 3));
            const std::optional<int> to = wholeNumber(second);
            if (!to)
                continue;
            high = *to;
        } else if (rest == "+" || rest == "& over" || rest == "and over" || rest == "& o" ||
                   rest == "over") {
            // "+" and "over" forms have no upper bound in practice, and "under" forms lower the
            // bound to 0, so "12 & under" holds ages 0 to 12.
            high = 1000;
        } else if (rest == "& under" || rest == "and under" || rest == "& u" || rest == "under") {
            low = 0;
        } else if (!rest.empty()) {
            // Any other text after the number skips the name, so only a bare number such as "12"
            // matches exactly one age.
            continue;
        }
        // Both bounds are inclusive.
        if (age >= low && age <= high)
            return name;
    }
    return std::nullopt;
}

} // namespace interchange
