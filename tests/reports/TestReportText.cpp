// Text that reports copy in: HTML escaping, CSV fields and event folder names.
#include "reports/CsvText.h"
#include "reports/HtmlText.h"
#include "reports/SafeFolderName.h"

#include <gtest/gtest.h>

using namespace reports;

namespace {

// The name becomes the test name through CaseName, so it must be unique within its suite and use
// only letters, digits and underscores.
struct TextCase
{
    const char* name;
    std::string input;
    std::string expected;
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.name;
}

// Name generator passed to each INSTANTIATE_TEST_SUITE_P below, so a failure shows the case name
// instead of its index.
std::string CaseName(const testing::TestParamInfo<TextCase>& info)
{
    return info.param.name;
}

class HtmlEscaping : public testing::TestWithParam<TextCase>
{
};

// htmlEscape turns &, <, > and " into entities and each valid multi-byte UTF-8 letter into a
// decimal reference, so "\xC3\xAB" becomes &#235;. Each byte it cannot accept becomes its own
// &#65533;: the three surrogate bytes give three replacements. Control characters become &#65533;
// too, including NUL, DEL and the two-byte C1 character. Tab, CR and LF are kept.
TEST_P(HtmlEscaping, Escapes)
{
    EXPECT_EQ(htmlEscape(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Text, HtmlEscaping,
    testing::Values(TextCase{"PlainAsciiStays", "Lee, Ann 12-13 'x'", "Lee, Ann 12-13 'x'"},
                    TextCase{"MarkupCharactersBecomeEntities", "a&b<c>\"d\"",
                             "a&amp;b&lt;c&gt;&quot;d&quot;"},
                    TextCase{"EntityLookalikeIsEscaped", "&nbsp", "&amp;nbsp"},
                    TextCase{"TwoByteLetter", "Zo\xC3\xAB", "Zo&#235;"},
                    TextCase{"ThreeByteSign", "\xE2\x82\xAC", "&#8364;"},
                    TextCase{"FourByteSign", "\xF0\x9F\x98\x80", "&#128512;"},
                    TextCase{"StrayContinuationByte", "a\x80z", "a&#65533;z"},
                    TextCase{"TruncatedSequenceAtEnd", "a\xC3", "a&#65533;"},
                    TextCase{"TruncatedSequenceBeforeAscii", "\xE2\x82<", "&#65533;&#65533;&lt;"},
                    TextCase{"OverlongSlash", "\xC0\xAF", "&#65533;&#65533;"},
                    TextCase{"Surrogate", "\xED\xA0\x80", "&#65533;&#65533;&#65533;"},
                    TextCase{"ControlCharacters", std::string("a\x01\x7F") + '\0' + "b",
                             "a&#65533;&#65533;&#65533;b"},
                    TextCase{"C1ControlCharacter", "\xC2\x85", "&#65533;"},
                    TextCase{"TabAndLineBreaksStay", "a\tb\r\nc", "a\tb\r\nc"}),
    CaseName);

class FolderNames : public testing::TestWithParam<TextCase>
{
};

// Every case uses event id 7. Whatever the title, the result must never contain '/' and must never
// be "." or "..".
TEST_P(FolderNames, AreSafe)
{
    const std::string name = safeFolderName(GetParam().input, 7);
    EXPECT_EQ(name, GetParam().expected);
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_NE(name, ".");
    EXPECT_NE(name, "..");
}

// A title that needs no change stays as it is. A changed title gets " (event 7)" appended. One
// that ends up empty, blank or only dots becomes "Event 7". For "../../etc/passwd", the slashes
// become underscores, ".._.._etc_passwd", and then the leading dots are dropped, leaving
// "_.._etc_passwd".
INSTANTIATE_TEST_SUITE_P(
    Text, FolderNames,
    testing::Values(TextCase{"PlainTitleStays", "Spring Solo 2026", "Spring Solo 2026"},
                    TextCase{"NonAsciiStays", "R\xC3\xA9gional", "R\xC3\xA9gional"},
                    TextCase{"Slashes", "A/B\\C", "A_B_C (event 7)"},
                    TextCase{"ParentFolder", "..", "Event 7"},
                    TextCase{"CurrentFolder", ".", "Event 7"},
                    TextCase{"ClimbOut", "../../etc/passwd", "_.._etc_passwd (event 7)"},
                    TextCase{"AbsolutePath", "/tmp/x", "_tmp_x (event 7)"},
                    TextCase{"Empty", "", "Event 7"}, TextCase{"Blanks", "   ", "Event 7"},
                    TextCase{"HiddenFolder", ".hidden", "hidden (event 7)"},
                    TextCase{"ControlCharacters", "a\tb\nc\x7F", "a_b_c_ (event 7)"},
                    TextCase{"ReservedOnOtherDesktops", "a:b*c?d\"e<f>g|h",
                             "a_b_c_d_e_f_g_h (event 7)"},
                    TextCase{"SurroundingBlanks", "  Final  ", "Final (event 7)"}),
    CaseName);

// The title is "x" plus 100 two-byte letters, 201 bytes in all. Cutting at 120 bytes would split
// the sixtieth letter, so the name keeps "x" and 59 letters (119 bytes) before the suffix.
TEST(FolderNames, LongTitleIsCutOnACharacterBoundary)
{
    std::string title;
    for (int k = 0; k < 100; ++k)
        title += "\xC3\xA9"; // two bytes each
    title = "x" + title;
    const std::string name = safeFolderName(title, 7);
    const std::string suffix = " (event 7)";
    ASSERT_GT(name.size(), suffix.size());
    EXPECT_EQ(name.substr(name.size() - suffix.size()), suffix);
    const std::string cut = name.substr(0, name.size() - suffix.size());
    EXPECT_EQ(cut.size(), 119u); // "x" then whole two-byte letters within 120 bytes
    EXPECT_EQ(static_cast<unsigned char>(cut.back()), 0xA9);
}

class CsvFields : public testing::TestWithParam<TextCase>
{
};

// csvField wraps a field in quotes when it holds a comma, quote, CR or LF, and doubles any quote
// inside. A field starting with =, @, + or - gets a leading apostrophe, so "-" alone becomes "'-".
// A negative number like "-1.500" is left as it is. When both rules apply, the apostrophe goes
// inside the quotes.
TEST_P(CsvFields, Quote)
{
    EXPECT_EQ(csvField(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Text, CsvFields,
                         testing::Values(TextCase{"PlainStays", "Lee", "Lee"},
                                         TextCase{"EmptyStaysEmpty", "", ""},
                                         TextCase{"Comma", "Lee, Ann", "\"Lee, Ann\""},
                                         TextCase{"Quote", "O\"Neil", "\"O\"\"Neil\""},
                                         TextCase{"LineBreak", "a\nb", "\"a\nb\""},
                                         TextCase{"CarriageReturn", "a\rb", "\"a\rb\""},
                                         TextCase{"Utf8Stays", "Zo\xC3\xAB", "Zo\xC3\xAB"},
                                         TextCase{"FormulaKeptAsText", "=1+2", "'=1+2"},
                                         TextCase{"AtSignKeptAsText", "@SUM(A1)", "'@SUM(A1)"},
                                         TextCase{"MinusFormula", "-2+3", "'-2+3"},
                                         TextCase{"PlusCommand", "+cmd", "'+cmd"},
                                         TextCase{"FormulaWithQuotes", "=HYPERLINK(\"x\",\"y\")",
                                                  "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
                                         TextCase{"NegativeNumberStays", "-1.500", "-1.500"},
                                         TextCase{"LoneMinusKeptAsText", "-", "'-"}),
                         CaseName);

// csvText starts with the UTF-8 byte order mark, joins the fields with commas and ends every
// record, the last included, with CRLF. An empty field leaves nothing after its comma.
TEST(CsvText, RecordsEndInCrLfAfterAByteOrderMark)
{
    EXPECT_EQ(csvText({{"Rank", "Name"}, {"1", "Lee, Ann"}, {"2", ""}}),
              "\xEF\xBB\xBF"
              "Rank,Name\r\n1,\"Lee, Ann\"\r\n2,\r\n");
}

} // namespace
