#pragma once
// The lines of an entries file as values: the header names the columns, each line below is one
// entry (or, with routine "member", one swimmer of a team's roster). Checks what a line says by
// itself; what it means for the meet (which event, already there) is ImportPlan's. Pure: no Qt,
// no database.

#include "i18n/Words.h"
#include "interchange/CsvReader.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace interchange {

// The columns an entries file may name, as written in its header. A header is read without
// regard to letter case, accents, blanks, "_", "-" and "." ("Last name", "LAST_NAME" and
// "lastname" are one), and each column has the usual other names of a club's or a federation's
// file (kColumnAliases): "Last name;First name;Club;Birth year" reads as last_name, first_name,
// team and birth_year.
inline constexpr const char* kColumnNames[] = {
    "event",     "routine",    "last_name",   "first_name", "team",   "team_abbreviation",
    "age_group", "birth_year", "draw_number", "team_bonus", "figures"};
// The other names of each column of kColumnNames, in the same order, as the guide lists them.
inline constexpr const char* kColumnAliases[] = {"competition",
                                                 "",
                                                 "last, family name, family, surname",
                                                 "first, given name, given, forename",
                                                 "club, affiliation",
                                                 "abbreviation, abbr, club abbreviation",
                                                 "category, categorie, age",
                                                 "birth year, year of birth, YOB, born",
                                                 "draw, draw no",
                                                 "bonus",
                                                 "figures score"};

// Every known column with its other names, as the refusals of a header list them:
// "event (or competition), routine, last_name (or last, family name, ...), ..."; the columns'
// names stay English in every language, as a file names them.
std::string knownColumnsText(const i18n::Words& words = i18n::Words());

// What lines take when their file has no column for it (a club's file names no event nor
// routine): the event's title and one of technical, free or both. Empty: the column is required.
struct LineDefaults
{
    std::string event;
    std::string routine;
};

enum class LineKind
{
    Entry, // a draw row in the routines named
    Member // a swimmer added to the team's roster for the event's type; no draw row
};

struct EntryLine
{
    int line = 0;
    LineKind kind = LineKind::Entry;
    std::string event;
    bool technical = false;
    bool free = false;
    std::string lastName;
    std::string firstName;
    std::string team;
    std::string teamAbbreviation;
    std::string ageGroup;
    std::optional<int> birthYear;
    std::optional<int> drawNumber;
    double teamBonus = 0.0;
    std::optional<double> figures;
};

struct RefusedLine
{
    int line = 0;
    std::string reason;
};

struct EntryLines
{
    std::vector<EntryLine> lines;
    std::vector<RefusedLine> refused;
    // How the header was read: each column as the file names it, and the known column it is
    // ("Club" -> "team"), in the file's order.
    std::vector<std::pair<std::string, std::string>> columns;
    // The file has no event (routine) column: its lines take the defaults given.
    bool eventFromDefaults = false;
    bool routineFromDefaults = false;
    // Set when the file as a whole cannot be read (encoding, header, limits): no line counts.
    std::string fileError;
};

// Reads the records of a parsed file: the first is the header. Refusals are written in the
// words' language (English by default, as the command line prints them).
EntryLines readEntryLines(const CsvTable& table, const LineDefaults& defaults = {},
                          const i18n::Words& words = i18n::Words());
// The same from the file's bytes.
EntryLines readEntryLines(std::string_view bytes, const LineDefaults& defaults = {},
                          const i18n::Words& words = i18n::Words());

// How the file's header was read: "Columns: \"Last name\" as last_name, \"Club\" as team",
// and whether the event and routine come from the choices for the whole file, in the words'
// language (the columns' names stay as the file and the known columns spell them).
std::string describeColumns(const EntryLines& lines, const i18n::Words& words = i18n::Words());

// The age group of a swimmer born in `birthYear` at a meet in `meetYear`: the first of the
// event's names such as "13-15", "12 & Under", "19+" or "19 & Over" that holds the age.
std::optional<std::string> ageGroupForBirthYear(const std::array<std::string, 9>& names,
                                                int meetYear, int birthYear);
// The year of an event date "month/day/year"; none when the text has no year.
std::optional<int> yearOfEventDate(const std::string& date);

// Number of characters (code points) of UTF-8 text.
std::size_t characterCount(const std::string& utf8);

} // namespace interchange
