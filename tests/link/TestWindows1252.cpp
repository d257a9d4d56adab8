/*
 * Checks both directions of the conversion between UTF-8 and single-byte Windows-1252 text:
 * utf8ToWindows1252 keeps ASCII, maps what has a one-byte form and writes ? for the rest, and
 * windows1252ToUtf8 goes back.
 */
#include "link/Windows1252.h"

#include <gtest/gtest.h>

using consolelink::utf8ToWindows1252;
using consolelink::windows1252ToUtf8;

namespace {

struct Case
{
    const char* name;
    std::string utf8;
    std::string bytes;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class ToWindows1252 : public testing::TestWithParam<Case>
{
};

TEST_P(ToWindows1252, Converts)
{
    EXPECT_EQ(utf8ToWindows1252(GetParam().utf8), GetParam().bytes);
}

// Each byte of malformed UTF-8 becomes its own ?, so a lone continuation byte, a truncated end, a
// two-byte overlong form and a three-byte surrogate give one, one, two and three marks, while a
// valid four-byte character outside the table gives one. Control bytes, the start and EOT bytes
// among them, also turn into ?, so text never carries framing bytes.
INSTANTIATE_TEST_SUITE_P(Rules, ToWindows1252,
                         testing::Values(Case{"Ascii", "Anna Lee", "Anna Lee"},
                                         Case{"LatinOneIsOneByte", "M\xC3\xBCller", "M\xFCller"},
                                         Case{"EuroFromHighTable", "\xE2\x82\xAC", "\x80"},
                                         Case{"OeLigatureFromHighTable", "\xC5\x92", "\x8C"},
                                         Case{"CjkBecomesQuestionMark", "\xE6\x9D\x8E", "?"},
                                         Case{"EmojiBecomesOneQuestionMark", "\xF0\x9F\x98\x80",
                                              "?"},
                                         Case{"ControlBytesCannotBreakFraming",
                                              "A\x01"
                                              "B\x04"
                                              "C\tD",
                                              "A?B?C?D"},
                                         Case{"C1ControlIsNotWindows1252", "\xC2\x81", "?"},
                                         Case{"LoneContinuationByte", "a\x80z", "a?z"},
                                         Case{"TruncatedSequenceAtEnd", "ab\xC3", "ab?"},
                                         Case{"OverlongSlash", "\xC0\xAF", "??"},
                                         Case{"Surrogate", "\xED\xA0\x80", "???"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Windows1252, MullerIsSixBytesOnTheWire)
{
    // Six bytes, against seven in UTF-8.
    EXPECT_EQ(utf8ToWindows1252("M\xC3\xBCller").size(), 6u);
}

TEST(Windows1252, BackToUtf8)
{
    EXPECT_EQ(windows1252ToUtf8("M\xFCller"), "M\xC3\xBCller");
    EXPECT_EQ(windows1252ToUtf8("\x80"), "\xE2\x82\xAC");
    // A byte with no entry in the table, here 0x81, comes back as ?.
    EXPECT_EQ(windows1252ToUtf8("\x81"), "?");
    EXPECT_EQ(windows1252ToUtf8(" 8.5"), " 8.5");
}

} // namespace
