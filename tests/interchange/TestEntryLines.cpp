// An entries file's lines read by themselves: the header, and what each line may hold.
#include "interchange/EntryLines.h"
#include "support/TableName.h"

#include <gtest/gtest.h>

using namespace interchange;

namespace {

const std::string kHeader =
    "event,routine,last_name,first_name,team,draw_number,team_bonus,figures,birth_year\n";

// One case of a single data line: it is either read or refused with a reason that contains the
// given piece.
struct LineCase
{
    std::string name;
    std::string line;    // under kHeader
    std::string refusal; // a piece of the reason; empty when the line is read
};

class EntryLineTest : public testing::TestWithParam<LineCase>
{
};

// The header is always valid here, so the file itself must never be refused. A read case wants
// exactly one line and no refusals. A refused case wants exactly one refusal and no read lines, so
// a refused line is never also kept.
TEST_P(EntryLineTest, ReadsOrRefuses)
{
    const LineCase& c = GetParam();
    const EntryLines r = readEntryLines(kHeader + c.line + "\n");
    ASSERT_TRUE(r.fileError.empty()) << r.fileError;
    if (c.refusal.empty()) {
        EXPECT_EQ(r.lines.size(), 1u);
        // Google Test streams the message only when the check fails, that is only when refused
        // holds an entry, so front() has one to read.
        EXPECT_TRUE(r.refused.empty()) << r.refused.front().reason;
        return;
    }
    ASSERT_EQ(r.refused.size(), 1u);
    EXPECT_EQ(r.refused.front().line, 2);
    // Only a piece of the reason is matched, so a reason may carry more words around it without
    // breaking the case.
    EXPECT_NE(r.refused.front().reason.find(c.refusal), std::string::npos)
        << r.refused.front().reason;
    EXPECT_TRUE(r.lines.empty());
}

// Empty trailing fields are accepted, so draw number, bonus, figures and birth year may be left
// out. The routine is matched whatever its case. A team bonus of 0.75 is read while 0.3 is refused
// as off the scale. A quoted "12,5" is one field but is refused as a figures score. A quoted line
// break inside a name or a team is one field but is refused. "Solo,free,Lee" has 3 of the 9
// fields. The team name of 51 letters is one over the limit of 50.
INSTANTIATE_TEST_SUITE_P(
    Lines, EntryLineTest,
    testing::Values(
        LineCase{"FullLine", "Solo 13-15,both,Lee,Ann,Orcas,7,,12.5,2011", ""},
        LineCase{"MemberLine", "Team 13-15,member,Lee,Ann,Orcas,,,,", ""},
        LineCase{"RoutineCaseIgnored", "Solo,TECHNICAL,Lee,Ann,,,,,", ""},
        LineCase{"TeamBonusQuarter", "Team,free,Orcas,A,Orcas,,0.75,,", ""},
        LineCase{"EmptyEvent", ",both,Lee,Ann,,,,,", "the event is empty"},
        LineCase{"UnknownRoutine", "Solo,final,Lee,Ann,,,,,", "routine \"final\""},
        LineCase{"EmptyLastName", "Solo,free,,Ann,,,,,", "last name is empty"},
        LineCase{"DrawNumberNotWhole", "Solo,free,Lee,Ann,,3.5,,,", "draw number \"3.5\""},
        LineCase{"DrawNumberText", "Solo,free,Lee,Ann,,seven,,,", "not a whole number"},
        LineCase{"TeamBonusOffScale", "Team,free,Lee,Ann,,,0.3,,", "team bonus \"0.3\""},
        LineCase{"FiguresComma", "Solo,free,Lee,Ann,,,,\"12,5\",", "figures score"},
        LineCase{"BirthYearText", "Solo,free,Lee,Ann,,,,,abc", "birth year"},
        LineCase{"NameWithLineBreak", "Solo,free,\"Lee\nSmith\",Ann,,,,,",
                 "a name holds a line break"},
        LineCase{"TeamWithLineBreak", "Solo,free,Lee,Ann,\"Orcas\r\nB\",,,,",
                 "the team holds a line break"},
        LineCase{"TooFewFields", "Solo,free,Lee", "3 fields where the header names 9"},
        LineCase{"TeamNameTooLong", "Solo,free,Lee,Ann," + std::string(51, 'x') + ",,,,",
                 "longer than 50"}),
    TableName());

// Only the header is given; the test adds a data line below it.
struct HeaderCase
{
    std::string name;
    std::string header;
    std::string refusal;
};

class EntryHeaderTest : public testing::TestWithParam<HeaderCase>
{
};

TEST_P(EntryHeaderTest, RefusesTheWholeFile)
{
    // The short data line gives the file a body. A bad header must refuse the whole file before
    // any line is read.
    const EntryLines r = readEntryLines(GetParam().header + "\nSolo,free,Lee\n");
    EXPECT_NE(r.fileError.find(GetParam().refusal), std::string::npos) << r.fileError;
    // rfind from position 0 checks that the file error begins with the header's line number.
    EXPECT_EQ(r.fileError.rfind("Line 1: ", 0), 0u) << r.fileError;
    // Every refusal of a header says which names it would have read.
    EXPECT_NE(r.fileError.find("the known columns are event (or competition), routine, "
                               "last_name (or last, family name, family, surname)"),
              std::string::npos)
        << r.fileError;
    EXPECT_TRUE(r.lines.empty());
}

// "Surname" is read as last_name, so a second last_name column is refused, and the reason shows
// both spellings. "Event" next to "event" is refused as well, so header names are matched whatever
// their case.
INSTANTIATE_TEST_SUITE_P(
    Header, EntryHeaderTest,
    testing::Values(HeaderCase{"MissingEvent", "routine,last_name,first_name",
                               "\"event\" is missing"},
                    HeaderCase{"MissingRoutine", "event,last_name,first_name", "\"routine\""},
                    HeaderCase{"UnknownColumn", "event,routine,last_name,swimmer",
                               "\"swimmer\" is not one of the known columns"},
                    HeaderCase{"AliasOfAColumnNamed", "event,routine,last_name,Surname",
                               "\"last_name\" is named twice (\"last_name\" and \"Surname\")"},
                    HeaderCase{"ColumnTwice", "event,routine,last_name,Event", "named twice"}),
    TableName());

// A club's own list: its header names the columns its own way, with any of the three separators,
// and a file without an event or a routine column takes the ones chosen for the whole file.
struct ClubCase
{
    std::string name;
    std::string file;
    std::string columns; // how the header was read, as the preview says it
};

class ClubFileTest : public testing::TestWithParam<ClubCase>
{
};

// The defaults give the event "Solo 13-15" and the routine "both" for the whole file; they are
// used only where the header has no such column.
TEST_P(ClubFileTest, ReadsTheUsualColumnNames)
{
    const ClubCase& c = GetParam();
    const EntryLines r = readEntryLines(c.file, LineDefaults{"Solo 13-15", "both"});
    ASSERT_TRUE(r.fileError.empty()) << r.fileError;
    ASSERT_EQ(r.lines.size(), 1u);
    ASSERT_TRUE(r.refused.empty()) << r.refused.front().reason;
    // Every case holds the same person, so only the header's spellings and separators differ
    // between cases.
    const EntryLine& l = r.lines.front();
    EXPECT_EQ(l.lastName, "Lindahl");
    EXPECT_EQ(l.firstName, "Emma");
    EXPECT_EQ(l.team, "Velmora Aquatics");
    EXPECT_EQ(l.birthYear, std::optional<int>(2011));
    // describeColumns names each header cell and the field it was read as, then each field taken
    // from the defaults. In the tabs case both event and routine have columns, so neither default
    // is mentioned.
    EXPECT_EQ(describeColumns(r), c.columns);
}

// The separators tried are semicolons, tabs and commas. "Catégorie" is read as age_group even
// though its field is empty on the line, and a header with a non-ASCII letter is read.
INSTANTIATE_TEST_SUITE_P(
    Club, ClubFileTest,
    testing::Values(
        ClubCase{"SemicolonsNoEventNorRoutine",
                 "Last name;First name;Club;Birth year\nLindahl;Emma;Velmora Aquatics;2011\n",
                 "Columns: \"Last name\" as last_name, \"First name\" as first_name, \"Club\" as "
                 "team, \"Birth year\" as birth_year; the event chosen for the whole file; the "
                 "routine chosen for the whole file"},
        ClubCase{"TabsCapitalsAndUnderscores",
                 "SURNAME\tGIVEN_NAME\tAffiliation\tYOB\tEvent\tRoutine\n"
                 "Lindahl\tEmma\tVelmora Aquatics\t2011\tSolo 13-15\tfree\n",
                 "Columns: \"SURNAME\" as last_name, \"GIVEN_NAME\" as first_name, "
                 "\"Affiliation\" as team, \"YOB\" as birth_year, \"Event\" as event, "
                 "\"Routine\" as routine"},
        ClubCase{"AccentsAndCommas",
                 "Family name,Forename,Team,Born,Catégorie\nLindahl,Emma,Velmora Aquatics,2011,\n",
                 "Columns: \"Family name\" as last_name, \"Forename\" as first_name, \"Team\" as "
                 "team, \"Born\" as birth_year, \"Catégorie\" as age_group; the event chosen for "
                 "the whole file; the routine chosen for the whole file"}),
    TableName());

TEST(EntryFile, WithoutEventColumnNorChoiceIsRefused)
{
    // Without defaults, a header with no event column is refused, and the reason offers choosing
    // the event for the whole file.
    const EntryLines r = readEntryLines(std::string("Last name;First name\nLindahl;Emma\n"));
    EXPECT_NE(r.fileError.find("\"event\" is missing (or choose it for the whole file)"),
              std::string::npos)
        << r.fileError;
}

TEST(EntryFile, EmptyFileIsRefused)
{
    // A file of these three bytes alone has no header line, and it still ends in a file error
    // rather than an empty result.
    EXPECT_FALSE(readEntryLines(std::string_view("\xEF\xBB\xBF")).fileError.empty());
}

struct AgeCase
{
    std::string name;
    int birthYear;
    // expected is compared to value_or(""), so an empty string stands for no group found.
    std::string expected; // empty: no group fits
};

class BirthYearTest : public testing::TestWithParam<AgeCase>
{
};

TEST_P(BirthYearTest, FindsTheEventsGroup)
{
    // Nine names, five filled, with an empty one between "13-15" and "16 - 18". The groups are
    // written in mixed forms: "N & Under", "A-B", "A - B" with spaces, and "N+".
    const std::array<std::string, 9> names = {"12 & Under", "13-15", "", "16 - 18", "19+"};
    // With the event's year 2026, the cases take the age as 2026 minus the birth year: 2015 gives
    // 11 and 2014 gives 12, both "12 & Under"; 2013 gives 13 and 2011 gives 15, both "13-15"; 2009
    // gives 17, "16 - 18"; 1986 gives 40, "19+".
    const auto found = ageGroupForBirthYear(names, 2026, GetParam().birthYear);
    EXPECT_EQ(found.value_or(""), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ages, BirthYearTest,
    testing::Values(AgeCase{"Eleven", 2015, "12 & Under"}, AgeCase{"Twelve", 2014, "12 & Under"},
                    AgeCase{"Thirteen", 2013, "13-15"}, AgeCase{"Fifteen", 2011, "13-15"},
                    AgeCase{"Seventeen", 2009, "16 - 18"}, AgeCase{"Forty", 1986, "19+"}),
    TableName());

TEST(EventDate, YearIsTheLastPart)
{
    // "7/4/2026" yields 2026 from its last slash-separated part, and an empty date yields no year.
    EXPECT_EQ(yearOfEventDate("7/4/2026").value_or(0), 2026);
    EXPECT_FALSE(yearOfEventDate("").has_value());
}

} // namespace
