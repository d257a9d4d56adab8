// "Score Sheets": how each entry's marks became its result, sheet by sheet, in the page and its
// CSV: marks with the dropped ones marked, panel scores, each penalty by its kind, the bonus,
// every correction with its time and reason, the routine total and the weighted routine.
#include "ReportRows.h"

#include "reports/CSorvPOScoreSheets.h"

#include <gtest/gtest.h>

using namespace reports;
using reporttest::Row;
using reporttest::SetAwards;

namespace {

TEST(ScoreSheets, EachEntrysSheetShowsHowItsMarksBecameItsResult)
{
    ReportEvent event;
    event.title = "Team <Open>";
    event.setup.techPct = 0;
    event.setup.freePct = 60;
    event.setup.figuresPct = 40;
    event.setup.free.judges = 5;
    // Panels of 41.667 and 40.000: 81.667 of marks, 1.0 of penalties off, 0.25 of bonus on.
    tagDRAWREC kes = Row("", "Kestrel Aquatics A", 2, "Senior", 125.0 / 3.0, 40.0);
    kes.drawNumber = 7;
    SetAwards(kes, 0, {8.5, 8.0, 9.0, 8.5, 7.5});
    SetAwards(kes, 1, {8.0, 8.0, 8.0, 8.0, 8.0});
    kes.timePenalties = 1.0;
    kes.teamBonus = 0.25;
    tagDRAWREC waiting = Row("", "Orcas", 3, "");
    waiting.drawNumber = 8;
    audit::AuditRecord fix;
    fix.lastName = "Kestrel Aquatics A";
    fix.timeLocal = "2026-12-13 10:15:00";
    fix.what = "Time penalty";
    fix.oldValue = "0.0";
    fix.newValue = "1.0";
    fix.source = "Edit Penalties";
    fix.correction = 1;
    fix.reason = "deck walk over 10 s";

    const CSorvPOScoreSheets page(event, {}, {kes, waiting}, {}, {fix}, {{2, "Kestrel Aquatics"}});
    EXPECT_EQ(page.title(), "Score Sheets");
    const std::string& body = page.body();
    const auto has = [&](const std::string& piece) {
        EXPECT_NE(body.find(piece), std::string::npos) << piece << "\n" << body;
    };
    has("<H2>Team &lt;Open&gt;</H2>");
    EXPECT_EQ(body.find("Technical Routine"), std::string::npos); // not weighed
    has("<H3>Free Routine</H3><H4>7. Kestrel Aquatics A (Kestrel Aquatics), Senior</H4>");
    // Judges 3 (highest) and 5 (lowest) dropped in the first panel.
    has("<TR><TD>Technical Merit</TD><TD ALIGN=CENTER>8.5</TD><TD ALIGN=CENTER>8.0</TD>"
        "<TD ALIGN=CENTER>(9.0)</TD><TD ALIGN=CENTER>8.5</TD><TD ALIGN=CENTER>(7.5)</TD>"
        "<TD ALIGN=CENTER>41.667</TD></TR>");
    has("<TD>Artistic Impression</TD>");
    has("<TR><TD>Panel scores</TD><TD COLSPAN=6 ALIGN=RIGHT>81.667</TD></TR>");
    has("<TR><TD>Time penalty</TD><TD COLSPAN=6 ALIGN=RIGHT>1.0</TD></TR>");
    has("<TR><TD>Technical penalty</TD><TD COLSPAN=6 ALIGN=RIGHT>0.0</TD></TR>");
    has("<TR><TD>Team bonus</TD><TD COLSPAN=6 ALIGN=RIGHT>0.25</TD></TR>");
    has("<TR><TD>Routine total</TD><TD COLSPAN=6 ALIGN=RIGHT>80.917</TD></TR>");
    has("<TR><TD>Weighted (60%)</TD><TD COLSPAN=6 ALIGN=RIGHT>48.550</TD></TR>");
    has("<TR><TD><I>Correction, 2026-12-13 10:15:00</I></TD><TD COLSPAN=6>Time penalty: 0.0 "
        "&#8594; 1.0 (Edit Penalties; reason: deck walk over 10 s)</TD></TR>");
    has("<H4>8. Orcas</H4>");
    has("<TR><TD COLSPAN=7>Not yet scored</TD></TR>");

    const std::string csv = page.csvBytes();
    const auto row = [&](const std::string& line) {
        EXPECT_NE(csv.find(line + "\r\n"), std::string::npos) << line << "\n" << csv;
    };
    row("Routine,Draw,Last Name,First Name,Affiliation,Line,Judge 1,Judge 2,Judge 3,Judge 4,"
        "Judge 5,Judge 6,Judge 7,Judge 8,Judge 9,Value,Time,Reason");
    row("Free,7,Kestrel Aquatics A,,Kestrel Aquatics,Technical Merit,8.5,8.0,(9.0),8.5,(7.5),,,,,"
        "41.667");
    row("Free,7,Kestrel Aquatics A,,Kestrel Aquatics,Time penalty,,,,,,,,,,1.0");
    row("Free,7,Kestrel Aquatics A,,Kestrel Aquatics,Routine total,,,,,,,,,,80.917");
    row("Free,7,Kestrel Aquatics A,,Kestrel Aquatics,Correction: Time penalty,,,,,,,,,,"
        "0.0 \u2192 1.0,2026-12-13 10:15:00,deck walk over 10 s");
    row("Free,8,Orcas,,,Not yet scored,,,,,,,,,,");
}

} // namespace
