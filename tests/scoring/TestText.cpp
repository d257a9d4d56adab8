/*
 * Checks the byte-level text helpers: character classes, trimming both ends, removing one
 * character, a digits-only test, and taking the first UTF-8 character of a string.
 */
#include "scoring/Text.h"

#include <gtest/gtest.h>

#include <cctype>

using namespace scoring;

namespace {

// The C library in the C locale is the oracle for every byte.
TEST(Text, DigitsAndBlanksAreTheCLocales)
{
    // The helpers take char, which may be negative above 127, while std::isdigit and std::isspace
    // get the int 0..255 they require. A program runs in the C locale until it calls setlocale.
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        EXPECT_EQ(isDigit(ch), std::isdigit(c) != 0) << c;
        EXPECT_EQ(isBlank(ch), std::isspace(c) != 0) << c;
    }
}

TEST(Text, TrimBlanksCutsBothEndsOnly)
{
    EXPECT_EQ(trimBlanks(" 8.5"), "8.5");
    EXPECT_EQ(trimBlanks("\t10.0 \r\n"), "10.0");
    // Blanks inside the text are kept.
    EXPECT_EQ(trimBlanks(" 2 : 30 "), "2 : 30");
    EXPECT_EQ(trimBlanks("    "), "");
}

TEST(Text, WithoutRemovesEveryCopy)
{
    EXPECT_EQ(without("2:30:", ':'), "230");
    EXPECT_EQ(without("1.0.0", '.'), "100");
    EXPECT_EQ(without("", '%'), "");
}

TEST(Text, AllDigitsNeedsAtLeastOne)
{
    EXPECT_TRUE(allDigits("4125"));
    EXPECT_FALSE(allDigits("41.5"));
    EXPECT_FALSE(allDigits("-412"));
    EXPECT_FALSE(allDigits(""));
}

TEST(Text, FirstUtf8CharIsWholeOrOneStrayByte)
{
    EXPECT_EQ(firstUtf8Char(""), "");
    EXPECT_EQ(firstUtf8Char("Anna"), "A");
    // A lead byte takes its continuation bytes with it: two bytes here and three in the next case.
    EXPECT_EQ(firstUtf8Char("\xC3\x89lise"), "\xC3\x89");
    EXPECT_EQ(firstUtf8Char("\xE6\x9D\x8E"), "\xE6\x9D\x8E");
    EXPECT_EQ(firstUtf8Char("\xC3"), "\xC3");      // cut off: one byte
    EXPECT_EQ(firstUtf8Char("\x89\x89x"), "\x89"); // stray continuation: one byte
}

} // namespace
