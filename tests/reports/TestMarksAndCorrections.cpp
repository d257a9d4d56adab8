// "Marks and Corrections" for a small meet, byte for byte: dropped marks in parentheses, an
// unscored entry, a correction with its reason escaped, the record's verdict at the end.
#include "ReportRows.h"

#include "reports/CSorvPOMarksAndCorrections.h"
#include "reports/PageFrame.h"

#include <gtest/gtest.h>

using namespace reports;
using reporttest::Row;
using reporttest::SetAwards;

// The event weighs the technical routine at 50% and the free routine at 0%, and the expected body
// holds only a "Technical Routine" table. Ann's total traces as 41.25 + 35.0 - 0.5 technical
// penalty = 75.750.
TEST(MarksAndCorrections, SmallMeetPageAndCsv)
{
    ReportEvent event;
    event.title = "Spring Solo";
    event.setup.techPct = 50;
    event.setup.freePct = 0;
    // Four technical judges give the four judge headers &nbsp1 to &nbsp4, and four mark cells in
    // each panel row.
    event.setup.tech.judges = 4;
    tagDRAWREC ann = Row("Ann", "Lee", 2, "12-13", 41.25, 35.0);
    // The lowest mark (7.5) and the highest mark (9.0) appear in parentheses as dropped by the
    // trimmed mean, and 8.0 and 8.5 stay plain.
    SetAwards(ann, 0, {8.0, 7.5, 9.0, 8.5});
    // All four marks tie at 7.0, and the expected row marks the first two as dropped, so ties are
    // settled by judge order.
    SetAwards(ann, 1, {7.0, 7.0, 7.0, 7.0});
    ann.techPenalties = 0.5;
    // Affiliation 9 is missing from the name map and Bea has no marks, so her affiliation cell is
    // empty, every mark and score cell shows "--", both of her rows are LIGHTBLUE and no
    // correction follows. The apostrophe in her name is not escaped.
    tagDRAWREC bea = Row("Bea", "O'Brien", 9, "");
    // The accept record has no correction flag, and no line for it appears in the expected body or
    // CSV.
    audit::AuditRecord accepted;
    accepted.firstName = "Ann";
    accepted.lastName = "Lee";
    accepted.what = "Accept";
    // The copy keeps Ann's first and last names, which is how the correction lands under her row.
    audit::AuditRecord corrected = accepted;
    corrected.timeLocal = "2026-12-13 10:15:00";
    corrected.what = "Mark";
    // Panel 1 prints as "Execution", the same panel whose marks SetAwards fills with index 0.
    corrected.panel = 1;
    corrected.judge = 4;
    corrected.oldValue = "8.0";
    corrected.newValue = "8.5";
    corrected.source = "Edit Score";
    corrected.correction = 1;
    // The angle brackets come out as &lt; and &gt; on the page but stay raw in the CSV.
    corrected.reason = "keyed <8.0>";

    // The closing "record verified" is not part of body(). Only pageBytes adds it, as the change
    // record paragraph after the body.
    const CSorvPOMarksAndCorrections page(event, {ann, bea}, {}, {accepted, corrected}, {},
                                          {{2, "Dolphins"}}, "record verified");
    // These are short names for the header cell and the centred data cell, which the expected
    // string repeats.
    const std::string TH = "<TH ALIGN=CENTER BGCOLOR=LIGHTGREY>";
    const std::string C = "<TD ALIGN=CENTER>";
    const std::string expected =
        "<H2>Spring Solo</H2><P>Marks in parentheses were dropped by the trimmed mean.</P>"
        "<H3>Technical Routine</H3><TABLE BORDER=0 WIDTH=95%>" +
        TH + "Draw</TH>" + TH + "Swimmer</TH>" + TH + "Affiliation</TH>" + TH + "Panel</TH>" + TH +
        "&nbsp1</TH>" + TH + "&nbsp2</TH>" + TH + "&nbsp3</TH>" + TH + "&nbsp4</TH>" + TH +
        "Score</TH>" + TH + "Tech. Pen.</TH>" + TH + "Time Pen.</TH>" + TH + "Team Pen.</TH>" + TH +
        "Total</TH>" + "<TR>" + C + "1</TD><TD>Lee, Ann</TD><TD>Dolphins</TD>" +
        "<TD>Execution</TD>" + C + "8.0</TD>" + C + "(7.5)</TD>" + C + "(9.0)</TD>" + C +
        "8.5</TD>" + C + "41.250</TD>" + C + "0.5</TD>" + C + "0.0</TD>" + C + "0.0</TD>" + C +
        "75.750</TD></TR>" + "<TR><TD></TD><TD></TD><TD></TD><TD>Overall Impression</TD>" + C +
        "(7.0)</TD>" + C + "(7.0)</TD>" + C + "7.0</TD>" + C + "7.0</TD>" + C +
        "35.000</TD><TD></TD><TD></TD><TD></TD><TD></TD></TR>" +
        "<TR><TD></TD><TD COLSPAN=2><I>Correction, 2026-12-13 10:15:00</I></TD><TD COLSPAN=10>"
        "Execution, judge 4: 8.0 &#8594; 8.5 (Edit Score; reason: keyed &lt;8.0&gt;)</TD></TR>" +
        "<TR BGCOLOR=LIGHTBLUE>" + C + "2</TD><TD>O'Brien, Bea</TD><TD></TD><TD>Execution</TD>" +
        C + "--</TD>" + C + "--</TD>" + C + "--</TD>" + C + "--</TD>" + C +
        "--</TD><TD></TD><TD></TD><TD></TD><TD></TD></TR>" +
        "<TR BGCOLOR=LIGHTBLUE><TD></TD><TD></TD><TD></TD><TD>Overall Impression</TD>" + C +
        "--</TD>" + C + "--</TD>" + C + "--</TD>" + C + "--</TD>" + C +
        "--</TD><TD></TD><TD></TD><TD></TD><TD></TD></TR>" + "</TABLE>";
    EXPECT_EQ(page.title(), "Marks and Corrections");
    EXPECT_EQ(page.body(), expected);
    // pageBytes must equal composePage given the same title, the body followed by the change
    // record paragraph, and the stamp passed through unchanged.
    EXPECT_EQ(page.pageBytes("2026-12-13 10:20:00 UTC+01:00"),
              composePage("Marks and Corrections",
                          expected + "<P><B>Change record: record verified</B></P>",
                          "2026-12-13 10:20:00 UTC+01:00"));

    const std::string csv = page.csvBytes();
    // In the CSV, five empty fields follow the four marks before the 41.250 score.
    EXPECT_NE(csv.find("Technical,1,Lee,Ann,Dolphins,Execution,8.0,(7.5),(9.0),8.5,,,,,,41.250,"
                       "0.5,0.0,0.0,75.750\r\n"),
              std::string::npos)
        << csv;
    // The field "Execution, judge 4" contains a comma, so it is quoted. The reason keeps its raw
    // "<8.0>".
    EXPECT_NE(csv.find("Technical,1,Lee,Ann,Correction,2026-12-13 10:15:00,\"Execution, "
                       "judge 4\",8.0,8.5,Edit Score,keyed <8.0>\r\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("Change record,record verified\r\n"), std::string::npos) << csv;
}

// A correction made before the entry's names were edited still prints under the entry.
TEST(MarksAndCorrections, CorrectionsFollowTheEntryThroughARename)
{
    ReportEvent event;
    event.title = "Spring Solo";
    event.setup.techPct = 100;
    // Three judges, and the technical routine weighted at 100%.
    event.setup.tech.judges = 3;
    // The correction is stored under the old last name "Lea", while the only draw row is "Lee".
    audit::AuditRecord corrected;
    corrected.firstName = "Ann";
    corrected.lastName = "Lea";
    corrected.what = "Time penalty";
    corrected.oldValue = "0.0";
    corrected.newValue = "1.0";
    corrected.source = "Edit Penalties";
    corrected.correction = 1;
    // The rename record copies the correction's names. The CSV prints kRenamed as "Names", and
    // namesText("Ann", "Lea") as "Ann Lea".
    audit::AuditRecord renamed = corrected;
    renamed.what = audit::kRenamed;
    renamed.oldValue = audit::namesText("Ann", "Lea");
    renamed.newValue = audit::namesText("Ann", "Lee");
    renamed.source = "Edit Names";

    const CSorvPOMarksAndCorrections page(event, {Row("Ann", "Lee", 2, "")}, {},
                                          {corrected, renamed}, {}, {}, "record verified");
    const std::string csv = page.csvBytes();
    // An empty timeLocal leaves an empty field after "Correction", and an empty reason leaves a
    // trailing comma. Both records must print under the renamed entry.
    for (const char* line :
         {"Technical,1,Lee,Ann,Correction,,Time penalty,0.0,1.0,Edit Penalties,\r\n",
          "Technical,1,Lee,Ann,Correction,,Names,Ann Lea,Ann Lee,Edit Names,\r\n"})
        EXPECT_NE(csv.find(line), std::string::npos) << line << "\n" << csv;
}
