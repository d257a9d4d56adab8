// The edge cases of the four reports, one named row each: the page is built from a few records
// and checked for how often pieces occur and in which order they stand.
#include "ReportRows.h"

#include "reports/CSorvPOFiguresResults.h"
#include "reports/CSorvPOFinalResults.h"
#include "reports/CSorvPOFreeResults.h"
#include "reports/CSorvPOStartList.h"

#include <functional>
#include <gtest/gtest.h>

using namespace reports;
using reporttest::Row;
using reporttest::SetAwards;

namespace {

// One named row of the table: `build` makes the page body, each `counts` pair gives a piece and
// the exact number of times it must occur (0 proves it is absent), and `order` lists pieces that
// must be found left to right without sharing any text.
struct EdgeCase
{
    const char* name;
    std::function<std::string()> build; // the page body
    std::vector<std::pair<std::string, int>> counts;
    std::vector<std::string> order; // pieces that must stand in this order
};

// googletest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of the struct's raw bytes.
void PrintTo(const EdgeCase& c, std::ostream* out)
{
    *out << c.name;
}

// Every case starts from the same event: titled "Meet", three judges for both technical and free,
// and only the three routine weights (percent) chosen by the caller. A case overrides only the
// field it tests.
ReportEvent Event(int figures, int tech, int free)
{
    ReportEvent e;
    e.title = "Meet";
    e.setup.figuresPct = figures;
    e.setup.techPct = tech;
    e.setup.freePct = free;
    e.setup.tech.judges = 3;
    e.setup.free.judges = 3;
    return e;
}

// Technical results in draw order with an empty affiliation table, so the case sees only what the
// rows themselves carry.
std::string TechByDraw(const ReportEvent& e, std::vector<tagDRAWREC> rows)
{
    return CSorvPOFreeResults(e, kTechRoutine, RoutineOrder::ByDraw, std::move(rows), {}).body();
}

// The same page ranked by score; the cases below expect it to split rows into age-group sections
// and to drop a row whose group the event lacks.
std::string TechByRank(const ReportEvent& e, std::vector<tagDRAWREC> rows)
{
    return CSorvPOFreeResults(e, kTechRoutine, RoutineOrder::ByRank, std::move(rows), {}).body();
}

// Overlapping occurrences count too, because each search restarts one character after the previous
// match: "aaa" holds "aa" twice.
std::size_t Occurrences(const std::string& text, const std::string& piece)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

// Each row becomes its own test named after `name`, so names must stay unique and be made of
// letters and digits only.
const EdgeCase kCases[] = {
    {"StartListWithoutTechnicalPercentHasNoTechnicalSection",
     [] {
         // Figures 20% and free 80%, technical 0: technical rows are passed in, but the case
         // expects neither their heading nor their names, while the free section and its row print
         // once.
         return CSorvPOStartList(Event(20, 0, 80), {Row("A", "Tech", 1, "")},
                                 {Row("B", "Free", 1, "")}, {})
             .body();
     },
     {{"Technical Draw Order", 0}, {"Tech, A", 0}, {"<H3>Free Draw Order</H3>", 1}, {"Free, B", 1}},
     {}},
    {"StartListSectionWithoutRowsShowsHeadsOnly",
     [] { return CSorvPOStartList(Event(0, 50, 50), {Row("A", "Tech", 1, "")}, {}, {}).body(); },
     {{"<TABLE BORDER=0>", 2}, {"</TABLE>", 2}, {"<TD ALIGN=CENTER>1</TD>", 1}},
     {"Technical Draw Order", "Tech, A", "Free Draw Order"}},
    {"FiguresListOnlyTheRowsGiven",
     [] { return CSorvPOFiguresResults(Event(100, 0, 0), {Row("A", "Only", 1, "")}, {}).body(); },
     {{"<TD ALIGN=CENTER>1</TD>", 1}, {"<TD ALIGN=CENTER>2</TD>", 0}, {"&nbsp&nbsp100%", 1}},
     {}},
    {"FiveJudgesShowFiveHeadsAndFiveAwardsOnEachLine",
     [] {
         // Five technical judges: the heads stop at "&nbsp5", and the score is the two element
         // scores 40 + 40 = 80.000.
         ReportEvent e = Event(0, 100, 0);
         e.setup.tech.judges = 5;
         tagDRAWREC r = Row("A", "Five", 1, "", 40.0, 40.0);
         // Award set 0 fills the entry's first line and set 1 its second. The order check puts 1.0
         // to 5.0 before the second line's empty leading cells and 6.0 to 9.5 after them, then the
         // score.
         SetAwards(r, 0, {1.0, 2.0, 3.0, 4.0, 5.0});
         SetAwards(r, 1, {6.0, 7.0, 8.0, 9.0, 9.5});
         return TechByDraw(e, {r});
     },
     {{"&nbsp5</TH>", 1}, {"&nbsp6</TH>", 0}, {"<TD ALIGN=CENTER>5.0</TD>", 1}, {"--", 0}},
     {"<TD ALIGN=CENTER>1.0</TD>", "<TD ALIGN=CENTER>5.0</TD>", "<TD></TD><TD></TD><TD></TD>",
      "<TD ALIGN=CENTER>6.0</TD>", "<TD ALIGN=CENTER>9.5</TD>", "80.000"}},
    {"JudgeCountOutsideThreeToNineShowsNoJudgeColumns",
     [] {
         // Ten judges falls outside the three-to-nine range the case name gives. The case expects
         // no judge heads and no dash cells, only the first line's empty closing cells.
         ReportEvent e = Event(0, 100, 0);
         e.setup.tech.judges = 10;
         return TechByDraw(e, {Row("A", "Ten", 1, "", 40.0, 40.0)});
     },
     {{"&nbsp1</TH>", 0}, {"--", 0}, {"<TD ALIGN=CENTER></TD><TD></TD></TR>", 1}},
     {}},
    {"MissingMarksShowDashesOnBothLines",
     [] { return TechByDraw(Event(0, 100, 0), {Row("A", "None", 1, "")}); },
     {{"<TD ALIGN=CENTER>--</TD>", 6}},
     {}},
    {"ByDrawNumbersPositionsNotStoredDrawOrders",
     [] {
         // Loaded as 23 then 17, the rows must print as positions 1 (stored 17) and 2 (stored 23).
         // Neither stored number appears, and the second position takes the light-blue colour on
         // both of its lines.
         tagDRAWREC late = Row("B", "Late", 1, "", 10.0, 10.0);
         late.drawOrder = 23;
         tagDRAWREC early = Row("A", "Early", 1, "", 10.0, 10.0);
         early.drawOrder = 17;
         return TechByDraw(Event(0, 100, 0), {late, early});
     },
     {{"<TD ALIGN=CENTER>17</TD>", 0}, {"<TD ALIGN=CENTER>23</TD>", 0}},
     {"<TR><TD ALIGN=CENTER>1</TD><TD>Early, A", "</TR>\r\n<TR><TD></TD>",
      "<TR BGCOLOR=LIGHTBLUE><TD ALIGN=CENTER>2</TD><TD>Late, B",
      "</TR>\r\n<TR BGCOLOR=LIGHTBLUE><TD></TD>"}},
    {"ZeroPercentByDrawPrintsScoresAndZeroWeighted",
     [] { return TechByDraw(Event(50, 0, 50), {Row("A", "Zero", 1, "", 40.0, 40.0)}); },
     {{"<TD ALIGN=CENTER>80.000</TD><TD ALIGN=CENTER>0.000</TD>", 1}, {">0%</TH>", 1}},
     {}},
    {"ZeroPercentByRankKeepsLoadOrderWithZeroScores",
     [] {
         // Technical weight 0, ranked: both entries show 0.000 as score and as weighted score, so
         // Low's 30 + 30 = 60.000 never appears. The rows stay in the order given, Low before
         // High.
         return TechByRank(Event(50, 0, 50), {Row("A", "Low", 1, "", 30.0, 30.0),
                                              Row("B", "High", 1, "", 45.0, 45.0)});
     },
     {{"<TD ALIGN=CENTER>0.000</TD><TD ALIGN=CENTER>0.000</TD>", 2}, {"60.000", 0}},
     {"Low, A", "High, B"}},
    {"ByRankOrdersByScoreWithinTheGroup",
     [] {
         // High's 45 + 45 = 90 ranks above Low's 30 + 30 = 60, although High is loaded second.
         return TechByRank(Event(50, 50, 0), {Row("A", "Low", 1, "", 30.0, 30.0),
                                              Row("B", "High", 1, "", 45.0, 45.0)});
     },
     {},
     {"<TD ALIGN=CENTER>1</TD><TD>High, B", "<TD ALIGN=CENTER>2</TD><TD>Low, A"}},
    {"EqualScoresGetConsecutiveRanks",
     [] {
         // Two totals of 80.000 do not share a rank: the rows keep their load order and take ranks
         // 1 and 2.
         return TechByRank(Event(50, 50, 0), {Row("A", "First", 1, "", 40.0, 40.0),
                                              Row("B", "Second", 1, "", 40.0, 40.0)});
     },
     {{"<TD ALIGN=CENTER>80.000</TD>", 2}},
     {"<TD ALIGN=CENTER>1</TD><TD>First, A", "<TD ALIGN=CENTER>2</TD><TD>Second, B"}},
    {"UnknownAgeGroupIsMissingByRank",
     [] {
         // Group "X" is not one of the event's groups, so ranked output leaves that row out
         // entirely while the row with an empty group prints. The next case shows the same row
         // printing by draw, with "X" in its age cell.
         return TechByRank(Event(0, 100, 0),
                           {Row("A", "Known", 1, "", 1.0, 1.0), Row("B", "Odd", 1, "X", 9.0, 9.0)});
     },
     {{"Odd, B", 0}, {"Known, A", 1}},
     {}},
    {"UnknownAgeGroupIsPresentByDraw",
     [] { return TechByDraw(Event(0, 100, 0), {Row("B", "Odd", 1, "X", 9.0, 9.0)}); },
     {{"Odd, B", 1}, {"<TD>X</TD>", 1}},
     {}},
    {"TotalResultsLeaveOutCompetitorsWithOnlyAFreeRow",
     [] {
         // Technical 50% and free 50%: B has only a free row and must not appear. A's total is 0.5
         // x 80 + 0.5 x 80 = 80.000, printed once.
         return CSorvPOFinalResults(
                    Event(0, 50, 50), {Row("A", "Both", 1, "", 40.0, 40.0)},
                    {Row("A", "Both", 1, "", 40.0, 40.0), Row("B", "FreeOnly", 1, "", 45.0, 45.0)},
                    {})
             .body();
     },
     {{"FreeOnly", 0}, {"<TD ALIGN=RIGHT>80.000</TD>", 1}},
     {}},
    {"TotalResultsGroupsFollowTheNamedSlotsThenOpen",
     [] {
         // Slots 0 and 2 are named and slot 1 is left empty. Sections follow slot order, A1 then
         // A3, whatever the load order, and rows with no group come last under the open heading:
         // three tables in all.
         ReportEvent e = Event(0, 100, 0);
         e.setup.ageGroups[0] = "A1";
         e.setup.ageGroups[2] = "A3";
         return CSorvPOFinalResults(e,
                                    {Row("O", "Open", 1, "", 50.0, 50.0),
                                     Row("T", "Three", 1, "A3", 40.0, 40.0),
                                     Row("W", "One", 1, "A1", 30.0, 30.0)},
                                    {}, {})
             .body();
     },
     {{"<TABLE BORDER=0>", 3}, {"</TABLE>", 3}},
     {"<H2>A1</H2>", "One, W", "<H2>A3</H2>", "Three, T", "<H2>Open age group<H2>", "Open, O"}},
    {"TotalResultsEqualTotalsGetConsecutiveRanks",
     [] {
         // A and B each reach 40.25 + 40.25 = 80.500, so that total prints twice; they still take
         // ranks 1 and 2, and C with 79 takes rank 3.
         return CSorvPOFinalResults(Event(0, 100, 0),
                                    {Row("A", "Tie", 1, "", 40.25, 40.25),
                                     Row("B", "Tie", 1, "", 40.25, 40.25),
                                     Row("C", "Low", 1, "", 39.5, 39.5)},
                                    {}, {})
             .body();
     },
     {{"<TD ALIGN=RIGHT>80.500</TD>", 2}},
     {">1</TD>", ">2</TD>", ">3</TD><TD>Low, C"}},
    {"NamesTitlesAndTeamsAreEscaped",
     [] {
         // Title, names, age group and team name carry markup characters and non-ASCII bytes. The
         // case expects &, <, > and the double quote as entities and each non-ASCII character as a
         // numeric character reference, while the apostrophe in the title stays as typed.
         ReportEvent e = Event(0, 100, 0);
         e.title = "Tom & Jerry's <Cup>";
         return CSorvPOStartList(e, {Row("Zo\xC3\xAB", "O\"Neil", 2, "<12")}, {},
                                 {{2, "\xC3\x87"
                                      "a & Co"}})
             .body();
     },
     {{"<H2>Tom &amp; Jerry's &lt;Cup&gt;</H2>", 1},
      {"<TD>O&quot;Neil, Zo&#235;</TD>", 1},
      {"<TD>&#199;a &amp; Co</TD>", 1},
      {"<TD>&lt;12</TD>", 1}},
     {}},
};

class ReportEdgeCases : public testing::TestWithParam<EdgeCase>
{
};

TEST_P(ReportEdgeCases, Holds)
{
    // The body is built once per case and shared by both kinds of check.
    const std::string body = GetParam().build();
    // EXPECT rather than ASSERT, so every wrong count is reported, each tagged with its piece.
    for (const auto& [piece, count] : GetParam().counts)
        EXPECT_EQ(Occurrences(body, piece), static_cast<std::size_t>(count)) << piece;
    // `from` moves past the end of each found piece, so the next piece must start after it; a
    // piece that occurs only earlier fails. ASSERT stops at the first miss because every later
    // search depends on where that piece was found.
    std::size_t from = 0;
    for (const std::string& piece : GetParam().order) {
        const std::size_t at = body.find(piece, from);
        ASSERT_NE(at, std::string::npos) << piece << " not found in order";
        from = at + piece.size();
    }
}

// The lambda turns each case's name into its test name, e.g.
// Reports/ReportEdgeCases.Holds/ByRankOrdersByScoreWithinTheGroup.
INSTANTIATE_TEST_SUITE_P(Reports, ReportEdgeCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EdgeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FiguresRoutine, AsksOnlyWhenBothRoutinesWeigh)
{
    // Both lambdas count each call in `asked`; the comma expression increments it and then yields
    // the answer.
    int asked = 0;
    auto yes = [&] { return ++asked, true; };
    auto no = [&] { return ++asked, false; };
    tagEventSetup both;
    both.techPct = 40;
    both.freePct = 40;
    // With technical and free both weighted, figuresRoutine asks: yes picks the technical routine
    // and no picks the free one, which makes two asks.
    EXPECT_EQ(figuresRoutine(both, yes), kTechRoutine);
    EXPECT_EQ(figuresRoutine(both, no), kFreeRoutine);
    EXPECT_EQ(asked, 2);
    // Events with one weighted routine are not asked. Free only and figures only both give the
    // free routine, technical only gives technical, and `asked` is still 2 at the end.
    tagEventSetup freeOnly;
    freeOnly.freePct = 100;
    EXPECT_EQ(figuresRoutine(freeOnly, yes), kFreeRoutine);
    tagEventSetup techOnly;
    techOnly.techPct = 100;
    EXPECT_EQ(figuresRoutine(techOnly, yes), kTechRoutine);
    tagEventSetup figuresOnly;
    figuresOnly.figuresPct = 100;
    EXPECT_EQ(figuresRoutine(figuresOnly, yes), kFreeRoutine);
    EXPECT_EQ(asked, 2);
}

} // namespace
