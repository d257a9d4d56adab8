// The pseudo-language's texts: accented, bracketed, longer, and still usable where they go.
#include "i18n/Pseudo.h"
#include "i18n/Words.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Characters, not bytes, of UTF-8 text.
std::size_t characters(const std::string& s)
{
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

struct PseudoCase
{
    const char* source;
    const char* kept; // a part that must come through unchanged ("" for none)
};

class PseudoText : public testing::TestWithParam<PseudoCase>
{
};

TEST_P(PseudoText, IsAccentedBracketedAndLongerKeepingMarkers)
{
    const std::string source = GetParam().source;
    const std::string text = i18n::pseudoText(source);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.front(), '[');
    EXPECT_EQ(text.back(), ']');
    EXPECT_GE(characters(text) * 10, characters(source) * 14) << text;
    EXPECT_NE(text.find(GetParam().kept), std::string::npos) << text;
    // No plain letter is left outside the kept markers.
    std::string rest = text;
    const std::string kept = GetParam().kept;
    for (std::size_t at; !kept.empty() && (at = rest.find(kept)) != std::string::npos;)
        rest.erase(at, kept.size());
    // A closing tag is markup too.
    for (std::size_t at; (at = rest.find("</b>")) != std::string::npos;)
        rest.erase(at, 4);
    for (char c : rest)
        EXPECT_FALSE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << text;
}

INSTANTIATE_TEST_SUITE_P(Texts, PseudoText,
                         testing::Values(PseudoCase{"Exit", ""}, PseudoCase{"&Options", "&"},
                                         PseudoCase{"Event %1 of %2", "%1"},
                                         PseudoCase{"%n judges", "%n"},
                                         PseudoCase{"Total %L1", "%L1"},
                                         PseudoCase{"<b>Draw</b>", "<b>"},
                                         PseudoCase{"Tom &amp; Jerry", "&amp;"},
                                         PseudoCase{"Age Group", " "}, PseudoCase{"x", ""}));

TEST(PseudoText, AnEmptyTextStaysEmpty)
{
    EXPECT_EQ(i18n::pseudoText(""), "");
}

TEST(Words, EnglishGivesEveryTextBackAsWritten)
{
    const i18n::Words english;
    EXPECT_TRUE(english.isSource());
    EXPECT_EQ(english.translate("reports", "Draw"), "Draw");
    // English ignores a lookup even when one is given.
    const i18n::Words alsoEnglish("en", [](const char*, const char*) { return std::string("x"); });
    EXPECT_EQ(alsoEnglish.translate("reports", "Draw"), "Draw");
    const i18n::Words partial("zh_CN", [](const char*, const char* s) {
        return std::string(s) == "Draw" ? std::string("抽签") : std::string();
    });
    EXPECT_EQ(partial.translate("reports", "Draw"), "抽签");
    EXPECT_EQ(partial.translate("reports", "Swimmer"), "Swimmer");
    EXPECT_EQ(partial.tag(), "zh-CN");
}

} // namespace
