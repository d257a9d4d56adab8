/*
 * Checks the page frame that composePage wraps around a report body, the local time stamp from
 * pageStamp, and the order and file names of the report catalogue. The first test takes each piece
 * added for browsers out of a composed page and compares what is left with the frame's listed
 * bytes. The next two pin down what those added pieces hold and where the screen and print rules
 * sit inside the style sheet. PageStamp sets TZ for each case and puts the old value back in
 * TearDown, so the cases can run in any order without leaking a zone into other tests.
 */
#include "reports/PageFrame.h"
#include "reports/ReportCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

using namespace reports;

namespace {

// This stamp is passed through verbatim into the "Made" paragraph.
constexpr const char* kMade = "2026-06-20 14:05:09 UTC+02:00";

// Takes `piece` out of `page` where it stands once; the test fails when it is missing or doubled.
void takeOut(std::string& page, const std::string& piece)
{
    // A failed ASSERT returns from takeOut only, so the erase is skipped and the caller's later
    // comparison fails as well.
    const std::size_t at = page.find(piece);
    ASSERT_NE(at, std::string::npos) << piece;
    EXPECT_EQ(page.find(piece, at + 1), std::string::npos) << piece;
    page.erase(at, piece.size());
}

// The frame's own bytes stay as they were, in order: taking out what was added for browsers
// gives them back exactly.
TEST(PageFrame, PageIsHeaderBodyFooterWithTheListedBytes)
{
    const std::string expected =
        "<HTML><STYLE>BODY {font-family:verdana; font-size:11px;}"
        "TD {font-family:verdana; font-size:11px;}</STYLE>"
        "<BODY><Table><TR><TD Align=LEFT><IMG SRC=\"VelLogo.bmp\"></TD>"
        "<TD Align=LEFT WIDTH=80%><H1>Total Results</H1></TD></TR><TR><CENTER></Table>"
        "<H2>body</H2>"
        "</TR></Table></CENTER></Body></Html>";
    std::string page = composePage("Total Results", "<H2>body</H2>", kMade);
    // Each browser addition must occur exactly once. What remains after taking them out must be
    // the frame's listed bytes in their old order.
    for (const std::string& added :
         {std::string(kPageHead) + "<TITLE>Total Results</TITLE>", std::string(kScreenStyle),
          std::string(kPrintStyle), std::string("</HEAD>"),
          "<P><SMALL>Made " + std::string(kMade) + "</SMALL></P>"})
        takeOut(page, added);
    EXPECT_EQ(page, expected);
}

// What a browser needs, for one page: the character set, the phone's viewport and the escaped
// title in a HEAD that holds the style sheet; fonts Debian has after Verdana; tables that scroll
// on a phone; the time it was made just before the footer. Still ASCII on one line.
TEST(PageFrame, HeadCarriesCharsetViewportTitleFontsAndTheTimeMade)
{
    // The UTF-8 é becomes &#233;, and & and <> become named entities in both the TITLE and the H1,
    // which keeps the page ASCII.
    const std::string page =
        composePage("Caf\xC3\xA9 & <Co>", "<TABLE><TR><TD>x</TD></TR></TABLE>", kMade);
    EXPECT_EQ(page.rfind("<HTML><HEAD><META charset=\"utf-8\"><META name=\"viewport\" "
                         "content=\"width=device-width, initial-scale=1\">"
                         "<TITLE>Caf&#233; &amp; &lt;Co&gt;</TITLE>"
                         "<STYLE>BODY {font-family:verdana; font-size:11px;}",
                         0),
              0u);
    for (const char* piece :
         {"HTML BODY,BODY TD,BODY TH{font-family:Verdana,\"DejaVu Sans\",\"Liberation Sans\","
          "Arial,sans-serif}",
          "@media screen and (max-width:640px){TABLE{display:block;max-width:100%;"
          "overflow-x:auto}}",
          "TD {font-family:verdana; font-size:11px;}</STYLE></HEAD><BODY><Table>",
          "<H1>Caf&#233; &amp; &lt;Co&gt;</H1>",
          "</TABLE><P><SMALL>Made 2026-06-20 14:05:09 UTC+02:00</SMALL></P></TR></Table>"})
        EXPECT_NE(page.find(piece), std::string::npos) << piece;
    // The page has no newline and no byte of 0x80 or above.
    EXPECT_EQ(page.find('\n'), std::string::npos);
    EXPECT_TRUE(std::all_of(page.begin(), page.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    // An empty stamp leaves out the "Made" paragraph altogether.
    EXPECT_EQ(composePage("T", "", "").find("Made"), std::string::npos);
}

TEST(PageFrame, ScreenAndPrintRulesSitInsideTheStyleBetweenTheTwoListedRules)
{
    const std::string page = composePage("T", "", kMade);
    const std::string first = "<STYLE>BODY {font-family:verdana; font-size:11px;}";
    // The screen rules start right after the first BODY rule, and the print rules start right
    // where the screen rules end.
    const std::size_t screen = page.find(kScreenStyle);
    EXPECT_EQ(page.find(first) + first.size(), screen);
    EXPECT_EQ(page.find(kPrintStyle), screen + std::string(kScreenStyle).size());
    // The print rules end in "}}", which closes a nested block directly before the TD rule.
    EXPECT_NE(page.find("}}TD {font-family:verdana; font-size:11px;}</STYLE>"), std::string::npos);
}

// Local time with its offset from UTC, east and west of Greenwich, in summer and in winter.
struct StampCase
{
    const char* name;
    const char* tz; // POSIX rule, so no zone files are needed
    std::time_t when;
    const char* expected;
};

class PageStamp : public ::testing::TestWithParam<StampCase>
{
protected:
    // The old TZ is saved if it was set. An empty m_saved means it was unset, so TearDown unsets
    // it.
    void SetUp() override
    {
        if (const char* tz = std::getenv("TZ"))
            m_saved = tz;
    }
    void TearDown() override
    {
        if (m_saved)
            ::setenv("TZ", m_saved->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    std::optional<std::string> m_saved;
};

TEST_P(PageStamp, LocalTimeWithItsOffset)
{
    ::setenv("TZ", GetParam().tz, 1);
    ::tzset();
    // tzset must follow setenv here too, or pageStamp would convert with the zone read earlier.
    EXPECT_EQ(pageStamp(GetParam().when), GetParam().expected);
}

// The same instant prints with +01:00 in CET winter. The half-hour zone prints +05:30. The largest
// time_t gives an empty string instead of a stamp.
INSTANTIATE_TEST_SUITE_P(
    Zones, PageStamp,
    ::testing::Values(
        StampCase{"Utc", "UTC0", 1800000000, "2027-01-15 08:00:00 UTC+00:00"},
        StampCase{"CentralEuropeWinter", "CET-1CEST,M3.5.0,M10.5.0/3", 1800000000,
                  "2027-01-15 09:00:00 UTC+01:00"},
        StampCase{"CentralEuropeSummer", "CET-1CEST,M3.5.0,M10.5.0/3", 1786000000,
                  "2026-08-06 09:06:40 UTC+02:00"},
        StampCase{"EasternAmericaSummer", "EST5EDT,M3.2.0,M11.1.0", 1786000000,
                  "2026-08-06 03:06:40 UTC-04:00"},
        StampCase{"HalfHourOffset", "IST-5:30", 1800000000, "2027-01-15 13:30:00 UTC+05:30"},
        StampCase{"BeyondTheCalendar", "UTC0", std::numeric_limits<std::time_t>::max(), ""}),
    [](const ::testing::TestParamInfo<StampCase>& info) { return info.param.name; });

// Each kind's index equals its position in kCatalogue. The four routine reports share " -
// FreeResults.html" as fileName, and titles keep their leading and trailing spaces.
TEST(Catalogue, FileNamesAndTitlesInDialogOrder)
{
    const std::vector<std::array<std::string, 3>> expected = {
        {"Starting List", "Start List.html", "Start List"},
        {"Figures Results", "Figures Results.html", " Figures Results "},
        {"Technical Results(By Draw)", " - FreeResults.html", "Technical Results - By Draw "},
        {"Technical Results(By Rank)", " - FreeResults.html", "Technical Results - By Rank "},
        {"Free Results(By Draw)", " - FreeResults.html", "Free Results - By Draw "},
        {"Free Results(By Rank)", " - FreeResults.html", "Free Results - By Rank "},
        {"Total Results", "Total Results.html", "Total Results"},
        {"Marks and Corrections", "Marks and Corrections.html", "Marks and Corrections"},
        {"Score Sheets", "Score Sheets.html", "Score Sheets"},
    };
    ASSERT_EQ(kCatalogue.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(static_cast<std::size_t>(kCatalogue[k].kind), k);
        EXPECT_EQ(kCatalogue[k].dialogName, expected[k][0]);
        EXPECT_EQ(kCatalogue[k].fileName, expected[k][1]);
        EXPECT_EQ(kCatalogue[k].title, expected[k][2]);
    }
    // Only the first seven entries are checked for ownFileName. A null ownFileName counts as "",
    // and the routine reports each have their own name.
    const std::vector<std::string> own = {"",
                                          "",
                                          "Technical Results by Draw.html",
                                          "Technical Results by Rank.html",
                                          "Free Results by Draw.html",
                                          "Free Results by Rank.html",
                                          ""};
    for (std::size_t k = 0; k < own.size(); ++k)
        EXPECT_EQ(kCatalogue[k].ownFileName ? kCatalogue[k].ownFileName : "", own[k]);
    // csvFileName swaps the extension and keeps the shared leading " - ".
    EXPECT_EQ(csvFileName(catalogueFor(ReportKind::FreeByRank)), " - FreeResults.csv");
    EXPECT_EQ(csvFileName(catalogueFor(ReportKind::StartList)), "Start List.csv");
}

} // namespace
