// The browser's Accept-Language read into ranges and matched against the station's languages.
#include "i18n/AcceptLanguage.h"
#include "i18n/Languages.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One header and the range strings parseAcceptLanguage must return for it, in the order it must
// return them.
struct RangesCase
{
    const char* header;
    std::vector<std::string> ranges; // most wanted first
};

class ParseAcceptLanguage : public testing::TestWithParam<RangesCase>
{
};

// Only the range text is compared, so q-values are not checked here; the header is printed on a
// failure to name the case.
TEST_P(ParseAcceptLanguage, ReadsRangesMostWantedFirst)
{
    std::vector<std::string> got;
    for (const i18n::LanguageRange& r : i18n::parseAcceptLanguage(GetParam().header))
        got.push_back(r.range);
    EXPECT_EQ(got, GetParam().ranges) << GetParam().header;
}

// The cases fix the rules. Ranges sort by descending q. Entries are dropped one by one without
// losing the rest when their q is 0, above 1 or empty, when they carry an unknown parameter or a
// repeated q, and for ranges such as "d3" and "toolongrange". Blank entries and spaces around ';'
// are skipped. A q with four decimals is malformed, so nothing is left.
INSTANTIATE_TEST_SUITE_P(
    Headers, ParseAcceptLanguage,
    testing::Values(RangesCase{"", {}}, RangesCase{"fr", {"fr"}},
                    RangesCase{"de;q=0.5, ja, fr-CH;q=0.9", {"ja", "fr-CH", "de"}},
                    // Equal q-values keep the header's order.
                    RangesCase{"it;q=0.8,es;q=0.8", {"it", "es"}},
                    // Refused (q=0) and malformed entries are left out.
                    RangesCase{"ru;q=0, de", {"de"}}, RangesCase{"de;q=1.5, fr", {"fr"}},
                    RangesCase{"de;q=, fr;x=1, es;q=0.5;q=0.4, it", {"it"}},
                    RangesCase{"d3, toolongrange, ja-JP, *;q=0.1", {"ja-JP", "*"}},
                    RangesCase{" , ,zh-Hans-CN ;  q=0.700 ,", {"zh-Hans-CN"}},
                    RangesCase{"en;q=0.0001", {}}));

// A header and the code negotiateLanguage must pick from the shipped codes, with "en" as the
// fallback.
struct NegotiateCase
{
    const char* header;
    const char* language;
};

class NegotiateLanguage : public testing::TestWithParam<NegotiateCase>
{
};

TEST_P(NegotiateLanguage, PicksTheBestServedLanguage)
{
    EXPECT_EQ(i18n::negotiateLanguage(GetParam().header, i18n::shippedCodes(), "en"),
              GetParam().language)
        << GetParam().header;
}

// Traced: "pt-BR, es;q=0.5" gives es because no shipped code serves pt. "nl, *;q=0.5" gives the
// fallback rather than any shipped code. zh-CN and zh-Hans reach zh_CN while zh-TW and zh-Hant-HK
// do not. "DE-at" shows case is ignored, and "de;q=0.2, ru;q=0.9" shows q outranks header order.
INSTANTIATE_TEST_SUITE_P(
    Headers, NegotiateLanguage,
    testing::Values(NegotiateCase{"", "en"}, NegotiateCase{"fr-CA,fr;q=0.9,en;q=0.8", "fr"},
                    NegotiateCase{"pt-BR, es;q=0.5", "es"}, NegotiateCase{"nl, *;q=0.5", "en"},
                    NegotiateCase{"nl, sv", "en"}, NegotiateCase{"zh-CN", "zh_CN"},
                    NegotiateCase{"zh-Hans", "zh_CN"}, NegotiateCase{"zh-TW, ja;q=0.5", "ja"},
                    NegotiateCase{"zh-Hant-HK", "en"}, NegotiateCase{"DE-at", "de"},
                    NegotiateCase{"de;q=0.2, ru;q=0.9", "ru"},
                    // The pseudo-language is not shipped, so a browser cannot ask for it.
                    NegotiateCase{"en-XA", "en"}, NegotiateCase{"ru;q=0, de;q=0", "en"}));

// Every added entry is ", xx;q=0.1", so a range other than ja or xx could only be a cut piece of
// one; ja keeps the default q and so stays first.
TEST(AcceptLanguage, AnOverlongHeaderIsReadOnlyInWholeEntries)
{
    // A header far beyond the limit keeps its first entries and never reads a cut range.
    std::string header = "ja";
    while (header.size() < 5000)
        header += ", xx;q=0.1";
    const std::vector<i18n::LanguageRange> ranges = i18n::parseAcceptLanguage(header);
    ASSERT_FALSE(ranges.empty());
    EXPECT_EQ(ranges.front().range, "ja");
    EXPECT_LE(ranges.size(), i18n::kMaxLanguageRanges);
    for (const i18n::LanguageRange& r : ranges)
        EXPECT_TRUE(r.range == "ja" || r.range == "xx") << r.range;
}

struct LocaleCase
{
    std::vector<std::string> uiLanguages;
    const char* language;
};

class FirstStartLanguage : public testing::TestWithParam<LocaleCase>
{
};

TEST_P(FirstStartLanguage, FollowsTheDesktopWhereATranslationExists)
{
    EXPECT_EQ(i18n::languageForLocales(GetParam().uiLanguages), GetParam().language);
}

// The first desktop language with a translation wins: nl is passed over for de, pt_BR has none and
// so gives English, zh_TW does not fall to zh_CN, an encoding suffix and either separator are
// read, and "C" gives English.
INSTANTIATE_TEST_SUITE_P(Desktops, FirstStartLanguage,
                         testing::Values(LocaleCase{{}, "en"}, LocaleCase{{"fr-FR", "en-US"}, "fr"},
                                         LocaleCase{{"nl-NL", "de-DE"}, "de"},
                                         LocaleCase{{"pt_BR"}, "en"},
                                         LocaleCase{{"zh_CN"}, "zh_CN"},
                                         LocaleCase{{"zh_TW", "en"}, "en"},
                                         LocaleCase{{"ja_JP.UTF-8"}, "ja"},
                                         LocaleCase{{"ja-JP"}, "ja"}, LocaleCase{{"C"}, "en"}));

// The shipped list is exactly these eight in this order, and findLanguage returns the address of
// that same element; the pseudo-language is found by code though not in the shipped list, and "xx"
// gives nullptr.
TEST(Languages, EachShippedLanguageIsNamedInItsOwnLanguage)
{
    const std::vector<std::string> names = {"English", "Français", "Español", "Italiano",
                                            "Deutsch", "Русский",  "日本語",  "简体中文"};
    std::vector<std::string> got;
    for (const i18n::Language& l : i18n::shippedLanguages()) {
        got.emplace_back(l.nativeName);
        EXPECT_EQ(i18n::findLanguage(l.code), &l);
    }
    EXPECT_EQ(got, names);
    EXPECT_NE(i18n::findLanguage(i18n::kPseudoLanguage), nullptr);
    EXPECT_EQ(i18n::findLanguage("xx"), nullptr);
}

} // namespace

#include "i18n/PageLanguage.h"

namespace {

struct PageLanguageCase
{
    const char* chosen;
    const char* acceptLanguage;
    const char* language;
};

class PageLanguage : public testing::TestWithParam<PageLanguageCase>
{
};

// With en, fr and ja held, a chosen code counts only when held exactly, so "FR" and the markup
// string fall through; "de" falls to the header's ja, and with no header en is given.
TEST_P(PageLanguage, ALanguageLinkWinsOverTheBrowser)
{
    const std::vector<std::string> held = {"en", "fr", "ja"};
    EXPECT_EQ(i18n::pageLanguage(GetParam().chosen, GetParam().acceptLanguage, held),
              GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, PageLanguage,
    testing::Values(PageLanguageCase{"", "", "en"}, PageLanguageCase{"", "ja, fr", "ja"},
                    PageLanguageCase{"fr", "ja", "fr"}, PageLanguageCase{"en", "ja", "en"},
                    PageLanguageCase{"de", "ja", "ja"}, PageLanguageCase{"FR", "", "en"},
                    PageLanguageCase{"fr\"><script>", "", "en"}));

// variantPath adds no query for en and "?lang=" plus the code otherwise. languageLinks leaves out
// the current language and puts the code in href but the hyphen tag in hreflang and lang. It drops
// the quote and angle brackets from a path, so "/x\"><script>" becomes "/xscript".
TEST(PageLanguage, TheLinksNameEachOtherLanguageInItsOwnNameAndEscapeNothingUnsafe)
{
    EXPECT_EQ(i18n::variantPath("/events/3", "en"), "/events/3");
    EXPECT_EQ(i18n::variantPath("/events/3", "zh_CN"), "/events/3?lang=zh_CN");
    const std::string links = i18n::languageLinks("/events/3", "fr", {"en", "fr", "zh_CN"});
    EXPECT_NE(links.find("<a href=\"/events/3?lang=en\" hreflang=\"en\" lang=\"en\">English</a>"),
              std::string::npos)
        << links;
    EXPECT_NE(links.find("hreflang=\"zh-CN\" lang=\"zh-CN\">简体中文</a>"), std::string::npos);
    EXPECT_EQ(links.find("Français"), std::string::npos);
    const std::string hostile = i18n::languageLinks("/x\"><script>", "en", {"en", "ja"});
    EXPECT_EQ(hostile.find("<script>"), std::string::npos) << hostile;
    EXPECT_NE(hostile.find("href=\"/xscript?lang=ja\""), std::string::npos) << hostile;
}

} // namespace
