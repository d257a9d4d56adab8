// Whole page bodies compared byte for byte with what the report layouts prescribe.
#include "ReportRows.h"

#include "reports/CSorvPOFiguresResults.h"
#include "reports/CSorvPOFinalResults.h"
#include "reports/CSorvPOFreeResults.h"
#include "reports/CSorvPOStartList.h"

#include <gtest/gtest.h>

using namespace reports;
using reporttest::Row;
using reporttest::SetAwards;

namespace {

// Opening tag of every head cell in the expected pages.
const std::string TH = "<TH ALIGN=CENTER BGCOLOR=LIGHTGREY>";
// Six non-breaking spaces, written without semicolons exactly as the reports emit them; head and
// name padding must match byte for byte.
const std::string NB6 = "&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp";
// Nine: NB6 plus three more.
const std::string NB9 = NB6 + "&nbsp&nbsp&nbsp";

class ReportPages : public testing::Test
{
protected:
    // Every page test starts from the title "Spring Solo" with weights 20/40/40. A test raises one
    // weight to 25 or 50 where its worked numbers need it. Only affiliation ids 2 and 3 have
    // names.
    ReportPages()
    {
        event.title = "Spring Solo";
        event.setup.figuresPct = 20;
        event.setup.techPct = 40;
        event.setup.freePct = 40;
        teams = {{2, "Dolphins"}, {3, "Sharks"}};
    }

    ReportEvent event;
    AffiliationNames teams;
};

TEST_F(ReportPages, StartList)
{
    // Ann has team 2 and group 12-13. Bea's affiliation 9 is not in `teams` and her group is
    // empty, so both of those cells come out empty.
    tagDRAWREC ann = Row("Ann", "Lee", 2, "12-13");
    tagDRAWREC bea = Row("Bea", "Moss", 9, "");
    const CSorvPOStartList page(event, {ann, bea}, {}, teams);
    // The same head row opens both sections, so it is built once and used twice in `expected`.
    const std::string heads = "<TABLE BORDER=0>" + TH + "Draw</TH>" + TH + "Swimmer" + NB9 +
                              "</TH>" + TH + "&nbspAffiliation" + NB6 + "</TH>" + TH + "Age Group" +
                              NB6 + "</TH>";
    // Both rows sit in the technical section, numbered 1 and 2 in the order given. The free list
    // is empty, so its section shows only heads and the closing tag.
    const std::string expected =
        "<H2>Spring Solo</H2>"
        "<H3>Technical Draw Order</H3><TR></TR>" +
        heads +
        "<TR><TD ALIGN=CENTER>1</TD><TD>Lee, Ann</TD><TD>Dolphins</TD><TD>12-13</TD></TR>"
        "<TR><TD ALIGN=CENTER>2</TD><TD>Moss, Bea</TD><TD></TD><TD></TD></TR>"
        "</TABLE>"
        "<TR><H3>Free Draw Order</H3></TR><TR></TR>" +
        heads + "</TABLE>";
    EXPECT_EQ(page.title(), "Start List");
    EXPECT_EQ(page.body(), expected);
}

// A team entry stored with its name as the last name and no first name prints as its name,
// without a trailing comma.
TEST_F(ReportPages, TeamEntryWithoutAFirstNamePrintsItsNameAlone)
{
    // The entry has an empty first name and the team's name as its last name.
    const CSorvPOStartList page(event, {Row("", "Kestrel Aquatics A", 2, "")}, {}, teams);
    EXPECT_NE(page.body().find("<TD>Kestrel Aquatics A</TD>"), std::string::npos) << page.body();
    EXPECT_EQ(page.body().find("Kestrel Aquatics A,"), std::string::npos);
}

TEST_F(ReportPages, FiguresResults)
{
    // At 25% the weighted number needs all three decimals: 70.5 x 0.25 = 17.625.
    event.setup.figuresPct = 25;
    tagDRAWREC ann = Row("Ann", "Lee", 2, "12-13");
    ann.figures = 70.5;
    tagDRAWREC bea = Row("Bea", "Moss", 3, "");
    bea.figures = -1.0; // no figures score: its score and weighted cells stay empty
    const CSorvPOFiguresResults page(event, {ann, bea}, teams);
    const std::string expected = "<H2>Spring Solo</H2>"
                                 "<TABLE BORDER=0>" +
                                 TH + "Draw</TH>" + TH + "&nbspSwimmer" + NB9 + "</TH>" + TH +
                                 "&nbspAffiliation" + NB6 + "</TH>" + TH + "&nbspAge Group" + NB6 +
                                 "</TH>" + TH + "Figures</TH>" + TH + "&nbsp&nbsp 25%" + NB6 +
                                 "</TH>" + "<TR><TD ALIGN=CENTER>1</TD><TD>Lee, Ann" + NB6 +
                                 "</TD><TD>Dolphins</TD><TD>12-13</TD>"
                                 "<TD ALIGN=CENTER>70.500</TD><TD ALIGN=CENTER>17.625</TD></TR>"
                                 "<TR><TD ALIGN=CENTER>2</TD><TD>Moss, Bea" +
                                 NB6 +
                                 "</TD><TD>Sharks</TD><TD></TD>"
                                 "<TD ALIGN=CENTER></TD><TD ALIGN=CENTER></TD></TR>"
                                 "</TABLE>";
    EXPECT_EQ(page.title(), " Figures Results ");
    EXPECT_EQ(page.body(), expected);
    // Three CSV rows for two entries. In the third row, cells 5 and 6 must be empty strings,
    // matching the empty HTML cells for the missing figures score.
    ASSERT_EQ(page.csv().size(), 3u);
    EXPECT_EQ(page.csv()[2][5], "");
    EXPECT_EQ(page.csv()[2][6], "");
}

TEST_F(ReportPages, TechnicalResultsByDraw)
{
    // Technical at 50% with three judges: three judge columns, and each weighted number is half
    // its score.
    event.setup.techPct = 50;
    event.setup.tech.judges = 3;
    // Table order: draw 2 before draw 1.
    tagDRAWREC ann = Row("Ann", "Lee", 2, "12-13", 40.0, 35.0);
    ann.drawOrder = 2;
    ann.timePenalties = 1.0;
    ann.teamBonus = 0.5;
    SetAwards(ann, 0, {7.5, 8.0, -1.0});
    SetAwards(ann, 1, {6.5, 7.0, 7.5});
    // Bea: 45 + 40 = 85.000, weighted 42.500, with no penalty or bonus; draw order 1 puts her
    // first although she is passed second.
    tagDRAWREC bea = Row("Bea", "Moss", 3, "", 45.0, 40.0);
    bea.drawOrder = 1;
    SetAwards(bea, 0, {9.0, 9.0, 9.0});
    SetAwards(bea, 1, {8.0, 8.0, 8.0});
    const CSorvPOFreeResults page(event, kTechRoutine, RoutineOrder::ByDraw, {ann, bea}, teams);

    // Each entry takes two lines ending in "\r\n", then a blank line. The first line holds the
    // draw, the names and the set-0 awards, then an empty centred cell and an empty cell. The
    // second line opens with four empty cells and ends with the score and the weighted score.
    const std::string cell = "<TD ALIGN=CENTER>";
    const std::string expected =
        "<H2>Spring Solo</H2>"
        "<H2 ALIGN=CENTER>Execution \\ Overall Impression</H2>\r\n"
        "<TABLE BORDER=0 WIDTH=95%>" +
        TH + "Draw</TH>\r\n" + TH + "Swimmer" + NB6 + "</TH>\r\n" + TH + "Affiliation" + NB6 +
        "</TH>\r\n" + TH + "Age Group" + NB6 + "</TH>\r\n" + TH + "&nbsp1</TH>\r\n" + TH +
        "&nbsp2</TH>\r\n" + TH + "&nbsp3</TH>\r\n" + TH + "Technical</TH>\r\n" + TH +
        "50%</TH>\r\n" +
        // Position 1 (draw 1) on the plain colour, both lines.
        "<TR><TD ALIGN=CENTER>1</TD><TD>Moss, Bea" + NB6 + "</TD><TD>Sharks</TD><TD></TD>" + cell +
        "9.0</TD>" + cell + "9.0</TD>" + cell + "9.0</TD>" +
        "<TD ALIGN=CENTER></TD><TD></TD></TR>\r\n"
        "<TR><TD></TD><TD></TD><TD></TD><TD></TD>" +
        cell + "8.0</TD>" + cell + "8.0</TD>" + cell + "8.0</TD>" + cell + "85.000</TD>" + cell +
        "42.500</TD></TR>\r\n\r\n" +
        // Position 2 on light blue; the missing mark shows "--".
        "<TR BGCOLOR=LIGHTBLUE><TD ALIGN=CENTER>2</TD><TD>Lee, Ann" + NB6 +
        "</TD><TD>Dolphins</TD><TD>12-13</TD>" + cell + "7.5</TD>" + cell + "8.0</TD>" + cell +
        "--</TD><TD ALIGN=CENTER></TD><TD></TD></TR>\r\n"
        "<TR BGCOLOR=LIGHTBLUE><TD></TD><TD></TD><TD></TD><TD></TD>" +
        cell + "6.5</TD>" + cell + "7.0</TD>" + cell + "7.5</TD>" + cell + "74.500</TD>" + cell +
        "37.250</TD></TR>\r\n\r\n"
        "</TABLE>\r\n";
    EXPECT_EQ(page.title(), "Technical Results - By Draw ");
    EXPECT_EQ(page.body(), expected);
}

TEST_F(ReportPages, FreeResultsByRank)
{
    event.setup.freePct = 50;
    event.setup.free.judges = 0; // outside 3..9: no judge columns
    // Slots 0 and 2 are named and slot 1 stays empty; the expected page has no section for the
    // empty slot.
    event.setup.ageGroups[0] = "12-13";
    event.setup.ageGroups[2] = "14-15";
    // Eve's group matches no slot, so she appears nowhere on the page. Bea's empty group sends her
    // to the open section.
    const std::vector<tagDRAWREC> rows = {
        Row("Bea", "Moss", 3, "", 45.0, 40.0),        // 85
        Row("Ann", "Lee", 2, "12-13", 40.0, 34.5),    // 74.5
        Row("Cara", "Nye", 2, "14-15", 35.0, 35.0),   // 70
        Row("Dee", "Orr", 3, "12-13", 40.0, 40.0),    // 80
        Row("Eve", "Pike", 3, "Masters", 45.0, 45.0), // not an age group of the event
    };
    const CSorvPOFreeResults page(event, kFreeRoutine, RoutineOrder::ByRank, rows, teams);

    // Ranked heads begin with Rank and have no age-group column. With zero judges they have no
    // judge columns either.
    const std::string heads = "<TABLE BORDER=0 WIDTH=95%>" + TH + "Rank</TH>" + TH + "Swimmer" +
                              NB6 + "</TH>" + TH + "Affiliation" + NB6 + "</TH>" + TH +
                              "Free</TH>" + TH + "50%</TH>";
    // One entry's two lines, plus the blank line; `start` is the row opening tag, which carries
    // the colour.
    auto line = [](const std::string& start, int rank, const std::string& name,
                   const std::string& team, const std::string& score, const std::string& weighted) {
        return start + "<TD ALIGN=CENTER>" + std::to_string(rank) + "</TD><TD>" + name + NB6 +
               "</TD><TD>" + team + "</TD><TD ALIGN=CENTER></TD><TD></TD></TR>\r\n" + start +
               "<TD></TD><TD></TD><TD></TD><TD ALIGN=CENTER>" + score + "</TD><TD ALIGN=CENTER>" +
               weighted + "</TD></TR>\r\n\r\n";
    };
    // Rank and colour restart in each group: every group's first row is plain, and only Ann,
    // second in 12-13, is light blue.
    const std::string blue = "<TR BGCOLOR=LIGHTBLUE>";
    // 12-13 ranks Dee (80) above Ann (74.5), 14-15 holds Cara alone, and the open group holds Bea.
    // Her 85 is the best score on the page but is ranked only within her own group.
    const std::string expected =
        "<H2>Spring Solo</H2><TABLE ALIGN=CENTER BORDER=0>"
        "<H2>12-13</H2>" +
        heads + line("<TR>", 1, "Orr, Dee", "Sharks", "80.000", "40.000") +
        line(blue, 2, "Lee, Ann", "Dolphins", "74.500", "37.250") + "</TABLE>" + "<H2>14-15</H2>" +
        heads + line("<TR>", 1, "Nye, Cara", "Dolphins", "70.000", "35.000") + "</TABLE>" +
        "<H2>Open age group<H2>" + heads +
        line("<TR>", 1, "Moss, Bea", "Sharks", "85.000", "42.500") + "</TABLE>";
    EXPECT_EQ(page.title(), "Free Results - By Rank ");
    EXPECT_EQ(page.body(), expected);
}

TEST_F(ReportPages, TotalResults)
{
    // Two named slots; Bea's empty group puts her under the open heading, after them.
    event.setup.ageGroups[0] = "12-13";
    event.setup.ageGroups[1] = "14-15";
    tagDRAWREC ann = Row("Ann", "Lee", 2, "12-13", 40.0, 40.0);
    ann.figures = 70.0;
    ann.teamBonus = 1.0;
    tagDRAWREC bea = Row("Bea", "Moss", 3, "", 35.0, 35.0);
    bea.figures = 60.0;
    tagDRAWREC cara = Row("Cara", "Nye", 2, "14-15", 30.0, 30.0);
    cara.figures = 50.0;
    // The technical rows start with Bea, yet sections still follow slot order.
    const std::vector<tagDRAWREC> tech = {bea, ann, cara};
    // Ann's free row supplies her free score. Dave has only a free row and is left out of the
    // totals.
    const std::vector<tagDRAWREC> free = {Row("Ann", "Lee", 2, "12-13", 45.0, 45.0),
                                          Row("Dave", "Quinn", 3, "12-13", 45.0, 45.0)};
    // Cara: figures 0.2 x 50 = 10, technical 0.4 x 60 = 24, and no free row so 0.000, total 34.
    // Bea: 12 + 28 + 0 = 40.
    const CSorvPOFinalResults page(event, tech, free, teams);

    // The total heads pad every column, including six spaces before Affiliation.
    const std::string heads = "<TABLE BORDER=0>" + TH + "Rank</TH>" + TH + "Swimmer" + NB6 +
                              "</TH>" + TH + NB6 + "Affiliation" + NB6 + "</TH>" + TH + "Figures" +
                              NB6 + "</TH>" + TH + "Technical" + NB6 + "</TH>" + TH + "Free" + NB6 +
                              "</TH>" + TH + "Total" + NB6 + "</TH>";
    // Ann: figures 0.2 x 70, technical 0.4 x (80 - 1 bonus), free 0.4 x 90; total 81.6 printed
    // with her technical row's bonus.
    const std::string expected =
        "<H2>Spring Solo</H2><TABLE ALIGN=CENTER BORDER=0>"
        "<H2>12-13</H2>" +
        heads + "<TR><TD ALIGN=CENTER>1</TD><TD>Lee, Ann" + NB6 +
        "</TD><TD>Dolphins</TD><TD>14.000</TD><TD>31.600</TD><TD>36.000</TD>"
        "<TD ALIGN=RIGHT>82.600</TD></TR></TABLE>"
        "<H2>14-15</H2>" +
        heads + "<TR><TD ALIGN=CENTER>1</TD><TD>Nye, Cara" + NB6 +
        "</TD><TD>Dolphins</TD><TD>10.000</TD><TD>24.000</TD><TD>0.000</TD>"
        "<TD ALIGN=RIGHT>34.000</TD></TR></TABLE>"
        "<H2>Open age group<H2>" +
        heads + "<TR><TD ALIGN=CENTER>1</TD><TD>Moss, Bea" + NB6 +
        "</TD><TD>Sharks</TD><TD>12.000</TD><TD>28.000</TD><TD>0.000</TD>"
        "<TD ALIGN=RIGHT>40.000</TD></TR></TABLE>";
    EXPECT_EQ(page.title(), "Total Results");
    EXPECT_EQ(page.body(), expected);
}

} // namespace
