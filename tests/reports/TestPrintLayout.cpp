// The pure parts of reports on paper and of the pages' heads: where pages break, the results'
// status in words, the meet's days, and what each report puts on paper.
#include "ReportRows.h"
#include "reports/CSorvPOFreeResults.h"
#include "reports/CSorvPOMarksAndCorrections.h"
#include "reports/CSorvPOScoreSheets.h"
#include "reports/CSorvPOStartList.h"
#include "reports/MeetHeading.h"
#include "reports/PageFrame.h"
#include "reports/PrintPagination.h"
#include "reports/ResultStatus.h"

#include <gtest/gtest.h>

namespace {

using reports::PageSpan;
using reports::PlannedPage;
using reports::TableHeights;

// A plan as text: pages split by "|", each span "t<table>:<first>-<end>" with "+" when it goes
// on from an earlier page, "n" for the notes.
std::string planText(const std::vector<PlannedPage>& pages)
{
    // For example, "t0:0-2|t0:2-4+" means that page one holds rows 0 and 1 of table 0 (the end is
    // exclusive) and page two goes on with rows 2 and 3.
    std::string out;
    for (const PlannedPage& page : pages) {
        if (!out.empty())
            out += "|";
        std::string spans;
        for (const PageSpan& s : page.spans)
            spans += (spans.empty() ? "" : " ") + std::string("t") + std::to_string(s.table) + ":" +
                     std::to_string(s.firstRow) + "-" + std::to_string(s.endRow) +
                     (s.continued ? "+" : "");
        if (page.notes)
            spans += spans.empty() ? "n" : " n";
        out += spans;
    }
    return out;
}

struct PlanCase
{
    const char* name;
    std::vector<TableHeights> tables;
    double notes;
    const char* plan;
};

class PageBreaks : public testing::TestWithParam<PlanCase>
{
};

TEST_P(PageBreaks, Fall)
{
    // Each page is 100 high and tables are 5 apart. Only the notes height changes from case to
    // case.
    reports::PageFrame frame;
    frame.height = 100;
    frame.tableGap = 5;
    frame.notesHeight = GetParam().notes;
    EXPECT_EQ(planText(reports::planPages(GetParam().tables, frame)), GetParam().plan);
}

// The arguments are the heading height, the column-head height, each row's height, and per row
// whether it is held to the row before it.
TableHeights rows(double heading, double head, std::vector<double> heights,
                  std::vector<bool> keep = {})
{
    return TableHeights{heading, head, std::move(heights), std::move(keep)};
}

// Worked numbers: 10+10+4×20 = 100 fits exactly. With 30-high rows, 80 is used after two rows and
// a third would make 110, so the page breaks at row 2. After table 0 uses 90, table 1 needs
// 5+10+10+30 more, so it starts a page. Held rows 1–3 need 65 on top of 40, so row 1 moves with
// them to the next page. When 10+50+50 = 110 does not fit even a fresh page, the hold is given up.
// A 150-high row gets its own page. Notes of 30 fit after 30 but not after 80.
INSTANTIATE_TEST_SUITE_P(
    Plans, PageBreaks,
    testing::Values(PlanCase{"Nothing", {}, 0, ""},
                    PlanCase{"OnePageExactlyFull", {rows(10, 10, {20, 20, 20, 20})}, 0, "t0:0-4"},
                    PlanCase{"RowThatWouldBeCutGoesOnUnderTheHeadsAgain",
                             {rows(10, 10, {30, 30, 30, 30})},
                             0,
                             "t0:0-2|t0:2-4+"},
                    PlanCase{"HeadingNeverEndsAPageAlone",
                             {rows(0, 10, {40, 40}), rows(10, 10, {30})},
                             0,
                             "t0:0-2|t1:0-1"},
                    PlanCase{"SecondTableFollowsAfterAGap",
                             {rows(0, 10, {20}), rows(10, 10, {20})},
                             0,
                             "t0:0-1 t1:0-1"},
                    PlanCase{"RowsHeldToTheirEntryMoveWithIt",
                             {rows(0, 10, {30, 30, 20, 15}, {false, false, true, true})},
                             0,
                             "t0:0-1|t0:1-4+"},
                    PlanCase{"HeldRowsTooTallForAnyPageBreakAfterAll",
                             {rows(0, 10, {30, 50, 50}, {false, false, true})},
                             0,
                             "t0:0-2|t0:2-3+"},
                    PlanCase{"RowTallerThanAPageGetsOneOfItsOwn",
                             {rows(0, 10, {20, 150, 20})},
                             0,
                             "t0:0-1|t0:1-2+|t0:2-3+"},
                    PlanCase{"NotesFollowOnTheLastPage", {rows(0, 10, {20})}, 30, "t0:0-1 n"},
                    PlanCase{"NotesThatDoNotFitTakeAPage", {rows(0, 10, {20, 50})}, 30, "t0:0-2|n"},
                    PlanCase{"EmptyTableShowsItsHeads", {rows(10, 10, {})}, 0, "t0:0-0"}),
    [](const testing::TestParamInfo<PlanCase>& i) { return std::string(i.param.name); });

struct StatusCase
{
    const char* name;
    std::vector<reports::RoutineConfirmation> routines;
    const char* text;
};

class ResultStatus : public testing::TestWithParam<StatusCase>
{
};

TEST_P(ResultStatus, Reads)
{
    // The cases show that an empty list gives "". Any unconfirmed routine makes the whole result
    // "Unofficial". Confirmation times are cut to the minute, and the routine is named in
    // parentheses only when several are listed, separated by "; ".
    EXPECT_EQ(reports::resultStatusText(GetParam().routines), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, ResultStatus,
    testing::Values(StatusCase{"NoResults", {}, ""},
                    StatusCase{"NotConfirmed", {{"Free", false, "", ""}}, "Unofficial"},
                    StatusCase{"Confirmed",
                               {{"Free", true, "Jane Roe", "2026-06-13 17:42:09"}},
                               "Official \u2014 confirmed by Jane Roe, 2026-06-13 17:42"},
                    StatusCase{"OneOfTwoConfirmed",
                               {{"Technical", true, "Jane Roe", "2026-06-13 17:42:09"},
                                {"Free", false, "", ""}},
                               "Unofficial"},
                    StatusCase{
                        "BothConfirmed",
                        {{"Technical", true, "Jane Roe", "2026-06-13 17:42:09"},
                         {"Free", true, "Ola Nordmann", "2026-06-14 11:02:00"}},
                        "Official \u2014 confirmed by Jane Roe, 2026-06-13 17:42 (Technical); Ola "
                        "Nordmann, 2026-06-14 11:02 (Free)"}),
    [](const testing::TestParamInfo<StatusCase>& i) { return std::string(i.param.name); });

struct DaysCase
{
    const char* name;
    const char* first;
    const char* last;
    const char* text;
};

class MeetDays : public testing::TestWithParam<DaysCase>
{
};

TEST_P(MeetDays, Read)
{
    // The cases show that ISO days print as day, month name and year. A repeated day prints once.
    // A range within one month joins the day numbers with an en dash. Text that is not a day
    // passes through unchanged.
    EXPECT_EQ(reports::meetDaysText(GetParam().first, GetParam().last), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Days, MeetDays,
    testing::Values(DaysCase{"None", "", "", ""},
                    DaysCase{"OneDay", "2026-06-13", "", "13 June 2026"},
                    DaysCase{"SameDayTwice", "2026-06-13", "2026-06-13", "13 June 2026"},
                    DaysCase{"SameMonth", "2026-06-13", "2026-06-15", "13\u201315 June 2026"},
                    DaysCase{"TwoMonths", "2026-06-30", "2026-07-02", "30 June \u2013 2 July 2026"},
                    DaysCase{"TwoYears", "2026-12-30", "2027-01-02",
                             "30 December 2026 \u2013 2 January 2027"},
                    DaysCase{"NotADayStaysAsTyped", "Easter weekend", "", "Easter weekend"}),
    [](const testing::TestParamInfo<DaysCase>& i) { return std::string(i.param.name); });

TEST(MeetHeading, NameThenVenueAndDaysOnePieceLeftOutWhenEmpty)
{
    MeetDetails d;
    // With no details there are no lines. The venue alone is one line. With a name, the name comes
    // first and the venue is joined to the days by a middle dot.
    EXPECT_TRUE(reports::meetHeadingLines(d).empty());
    d.venue = "Velmora Aquatic Centre";
    EXPECT_EQ(reports::meetHeadingLines(d), std::vector<std::string>{"Velmora Aquatic Centre"});
    d.name = "Spring Meet";
    d.firstDay = "2026-04-04";
    EXPECT_EQ(
        reports::meetHeadingLines(d),
        (std::vector<std::string>{"Spring Meet", "Velmora Aquatic Centre \u00b7 4 April 2026"}));
}

// This is a team event with the free routine at 100% and five judges. The title carries "<" so
// escaping shows.
reports::ReportEvent teamEvent()
{
    reports::ReportEvent e;
    e.title = "Team <Open>";
    e.setup.eventType = kTeam;
    e.setup.freePct = 100;
    e.setup.free.judges = 5;
    return e;
}

TEST(StartListPaper, TeamEntriesCarryTheirMembersOnPageCsvAndPaper)
{
    tagDRAWREC a = reporttest::Row("", "Kestrel A", 2, "");
    tagDRAWREC b = reporttest::Row("", "Otters & <Co>", 3, "");
    // Members are looked up by affiliation id. Their names are escaped on the page, joined with ",
    // " in the CSV's extra "Members" column, and added raw on their own line of the paper cell.
    const TeamMembers members = {{2, {"Nora Berg", "Elsa Lindqvist"}}, {3, {"Zo\u00eb <b>"}}};
    const reports::CSorvPOStartList page(teamEvent(), {}, {a, b}, {{2, "Kestrel"}, {3, "Otters"}},
                                         members);
    EXPECT_NE(page.body().find("<BR><SMALL>Nora Berg, Elsa Lindqvist</SMALL></TD>"),
              std::string::npos);
    EXPECT_NE(page.body().find("<SMALL>Zo&#235; &lt;b&gt;</SMALL>"), std::string::npos);
    EXPECT_EQ(page.csv().front().back(), "Members");
    EXPECT_EQ(page.csv()[1].back(), "Nora Berg, Elsa Lindqvist");
    const reports::PrintDocument& paper = page.printDocument();
    ASSERT_EQ(paper.tables.size(), 1u);
    EXPECT_EQ(paper.tables[0].heading, "Free Draw Order");
    EXPECT_EQ(paper.tables[0].rows[1].cells[1], "Otters & <Co>\nZo\u00eb <b>");
    // A start list carries no signature lines on paper.
    EXPECT_FALSE(paper.signatures);
}

TEST(StartListPaper, SoloEntriesHaveNoMembersColumn)
{
    reports::ReportEvent e = teamEvent();
    e.setup.eventType = kSolo;
    // For a solo event the members map is ignored, the CSV ends with "Age Group", and the paper
    // shows the name as "Last, First".
    const reports::CSorvPOStartList page(e, {}, {reporttest::Row("Ann", "Lee", 2, "")}, {},
                                         {{2, {"Someone Else"}}});
    EXPECT_EQ(page.csv().front().back(), "Age Group");
    EXPECT_EQ(page.body().find("Someone Else"), std::string::npos);
    EXPECT_EQ(page.printDocument().tables[0].rows[0].cells[1], "Lee, Ann");
}

TEST(RoutinePaper, EachCompetitorIsOneRowOfTwoLinesWithSignatures)
{
    tagDRAWREC r = reporttest::Row("Ann", "Lee", 2, "", 40.0, 35.0);
    // Five execution awards against four impression awards leave the fifth judge's cell as
    // "8.0\n--". The score cells fill only the second line, 40 + 35 = 75.000.
    reporttest::SetAwards(r, 0, {8.0, 8.5, 7.5, 8.0, 8.0});
    reporttest::SetAwards(r, 1, {7.0, 7.0, 7.0, 7.0});
    const reports::CSorvPOFreeResults page(teamEvent(), kFreeRoutine, reports::RoutineOrder::ByDraw,
                                           {r}, {{2, "Kestrel"}});
    const reports::PrintDocument& paper = page.printDocument();
    EXPECT_TRUE(paper.signatures);
    EXPECT_TRUE(paper.landscape);
    ASSERT_EQ(paper.tables.size(), 1u);
    const reports::PrintRow& row = paper.tables[0].rows[0];
    EXPECT_EQ(row.cells[4], "8.0\n7.0");
    EXPECT_EQ(row.cells[8], "8.0\n--");
    EXPECT_EQ(row.cells[9], "\n75.000");
    EXPECT_EQ(row.cells[10], "\n75.000");
}

TEST(MarksPaper, CorrectionsStayWithTheirEntry)
{
    tagDRAWREC r = reporttest::Row("Ann", "Lee", 2, "", 40.0, 35.0);
    r.drawOrder = 1;
    reporttest::SetAwards(r, 0, {8.0, 8.0, 8.0, 8.0, 8.0});
    reporttest::SetAwards(r, 1, {7.0, 7.0, 7.0, 7.0, 7.0});
    audit::AuditRecord fix;
    fix.eventId = 1;
    fix.routine = kFreeRoutine;
    fix.drawOrder = 1;
    fix.firstName = "Ann";
    fix.lastName = "Lee";
    fix.what = "Time penalty";
    fix.oldValue = "0.0";
    fix.newValue = "1.0";
    fix.source = "Edit Penalties";
    fix.correction = 1;
    fix.timeLocal = "2026-06-13 17:00:00";
    // The correction's names, event, routine and draw order all match the entry, and on paper it
    // is the row right after it, kept with it.
    const reports::CSorvPOMarksAndCorrections page(teamEvent(), {}, {r}, {}, {fix},
                                                   {{2, "Kestrel"}}, "record verified");
    const reports::PrintTable& table = page.printDocument().tables.at(0);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].cells[3], "Technical Merit\nArtistic Impression");
    EXPECT_TRUE(table.rows[1].keepWithPrevious);
    // The correction text starts in cell 1 and spans the cells after it. The arrow stays a raw
    // character on paper.
    EXPECT_EQ(table.rows[1].spanFrom, 1);
    EXPECT_NE(table.rows[1].cells[1].find("Time penalty: 0.0 \u2192 1.0"), std::string::npos);
}

TEST(PageHead, MeetAndStatusHeadThePageAndAreEscaped)
{
    // The "plain" list gets no meet heading or status, so its page must lack the meet paragraph.
    const reports::CSorvPOStartList plain(teamEvent(), {}, {}, {});
    reports::CSorvPOStartList page(teamEvent(), {}, {}, {});
    page.setMeetHeading({"Spring <Meet>", "Pool & Park"});
    page.setResultStatus("Official \u2014 confirmed by Jane Roe, 2026-06-13 17:42");
    const std::string bytes = page.pageBytes("");
    const std::string head = reports::pageHeader(page.title());
    // The page starts with the usual header. The escaped meet and status paragraphs then come
    // directly before the body's H2, and the em dash becomes &#8212;.
    ASSERT_EQ(bytes.compare(0, head.size(), head), 0);
    EXPECT_NE(bytes.find("<P CLASS=meet><B>Spring &lt;Meet&gt;</B><BR>Pool &amp; Park</P>"
                         "<P CLASS=status><B>Official &#8212; confirmed by Jane Roe, "
                         "2026-06-13 17:42</B></P><H2>"),
              std::string::npos);
    // Without them the page is what it was.
    EXPECT_EQ(plain.pageBytes("").find("CLASS=meet"), std::string::npos);
}

TEST(ScoreSheetsPaper, EachSheetIsATableHeldTogetherUnderItsEntryWithItsMembers)
{
    tagDRAWREC r = reporttest::Row("", "Kestrel A", 2, "", 40.0, 35.0);
    r.drawNumber = 4;
    reporttest::SetAwards(r, 0, {8.0, 8.0, 8.0, 8.0, 8.0});
    reporttest::SetAwards(r, 1, {7.0, 7.0, 7.0, 7.0, 7.0});
    tagDRAWREC waiting = reporttest::Row("", "Otters", 3, "");
    waiting.drawNumber = 5;
    // The waiting entry has no scores. It still gets a sheet of its own, whose first cell reads
    // "Not yet scored".
    const reports::CSorvPOScoreSheets page(teamEvent(), {}, {r, waiting}, {}, {},
                                           {{2, "Kestrel"}, {3, "Otters"}},
                                           {{2, {"Nora Berg", "Zo\u00eb <b>"}}});
    EXPECT_NE(page.body().find("<P><SMALL>Nora Berg, Zo&#235; &lt;b&gt;</SMALL></P>"),
              std::string::npos);
    const reports::PrintDocument& paper = page.printDocument();
    ASSERT_EQ(paper.tables.size(), 2u); // a sheet per entry
    const reports::PrintTable& sheet = paper.tables[0];
    EXPECT_NE(sheet.heading.find("Free Routine: 4. Kestrel A"), std::string::npos);
    ASSERT_EQ(sheet.columns.size(), 7u); // the panel, five judges, the score
    ASSERT_GE(sheet.rows.size(), 4u);
    EXPECT_EQ(sheet.rows[0].cells[1], "Nora Berg, Zo\u00eb <b>");
    EXPECT_EQ(sheet.rows[1].cells.back(), "40.000"); // the first panel's score
    EXPECT_EQ(sheet.rows[1].cells.size(), sheet.columns.size());
    // Every row after the members row is held to the one before it, so a sheet never splits across
    // pages.
    for (std::size_t i = 1; i < sheet.rows.size(); ++i)
        EXPECT_TRUE(sheet.rows[i].keepWithPrevious) << i;
    EXPECT_EQ(sheet.rows.back().cells.back(), "75.000"); // the routine weighted at 100%
    EXPECT_EQ(paper.tables[1].rows.at(0).cells[0], "Not yet scored");
}

} // namespace
