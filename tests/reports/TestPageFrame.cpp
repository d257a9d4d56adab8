#include "reports/PageFrame.h"
#include "reports/ReportCatalogue.h"

#include <gtest/gtest.h>

using namespace reports;

namespace {

std::string withoutPrintStyle(std::string page)
{
    const std::string style = kPrintStyle;
    const std::size_t at = page.find(style);
    if (at != std::string::npos)
        page.erase(at, style.size());
    return page;
}

TEST(PageFrame, PageIsHeaderBodyFooterWithTheListedBytes)
{
    const std::string expected =
        "<HTML><STYLE>BODY {font-family:verdana; font-size:11px;}"
        "TD {font-family:verdana; font-size:11px;}</STYLE>"
        "<BODY><Table><TR><TD Align=LEFT><IMG SRC=\"VelLogo.bmp\"></TD>"
        "<TD Align=LEFT WIDTH=80%><H1>Total Results</H1></TD></TR><TR><CENTER></Table>"
        "<H2>body</H2>"
        "</TR></Table></CENTER></Body></Html>";
    EXPECT_EQ(withoutPrintStyle(composePage("Total Results", "<H2>body</H2>")), expected);
}

TEST(PageFrame, PrintRulesSitInsideTheStyleBetweenTheTwoScreenRules)
{
    const std::string page = composePage("T", "");
    const std::string opening =
        "<HTML><STYLE>BODY {font-family:verdana; font-size:11px;}@media print{";
    EXPECT_EQ(page.rfind(opening, 0), 0u);
    EXPECT_NE(page.find("}}TD {font-family:verdana; font-size:11px;}</STYLE><BODY>"),
              std::string::npos);
    EXPECT_EQ(page.find('\n'), std::string::npos);
}

TEST(PageFrame, TitleIsEscaped)
{
    EXPECT_NE(pageHeader("A & <B>").find("<H1>A &amp; &lt;B&gt;</H1>"), std::string::npos);
}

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
    };
    ASSERT_EQ(kCatalogue.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(static_cast<std::size_t>(kCatalogue[k].kind), k);
        EXPECT_EQ(kCatalogue[k].dialogName, expected[k][0]);
        EXPECT_EQ(kCatalogue[k].fileName, expected[k][1]);
        EXPECT_EQ(kCatalogue[k].title, expected[k][2]);
    }
    const std::vector<std::string> own = {"",
                                          "",
                                          "Technical Results by Draw.html",
                                          "Technical Results by Rank.html",
                                          "Free Results by Draw.html",
                                          "Free Results by Rank.html",
                                          ""};
    for (std::size_t k = 0; k < own.size(); ++k)
        EXPECT_EQ(kCatalogue[k].ownFileName ? kCatalogue[k].ownFileName : "", own[k]);
    EXPECT_EQ(csvFileName(catalogueFor(ReportKind::FreeByRank)), " - FreeResults.csv");
    EXPECT_EQ(csvFileName(catalogueFor(ReportKind::StartList)), "Start List.csv");
}

} // namespace
