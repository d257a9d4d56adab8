/*
 * Checks the number formatting behind the frames against the C library. formatFixed is compared
 * with snprintf over several widths and precisions, formatInt with %d padding, and twoDigits with
 * %02d plus its clamping. appendLeft and appendRight are checked for field padding and cutting.
 * One test switches to a comma-decimal locale to show that formatFixed and readLeadingInt keep
 * points while printf follows the locale.
 */
#include "link/FixedFormat.h"
#include "scoring/Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

using namespace consolelink;

namespace {

std::string cFormat(const char* fmt, double v)
{
    // 512 bytes hold %f of 1e20 and of every value in the tested range. snprintf would truncate
    // anything longer.
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

// The tests run in the C locale (CTest sets LC_ALL=C.UTF-8), so printf is the reference.
TEST(FormatFixed, MatchesCPrintfForTheFrameFormats)
{
    // Edge values: zero and negative zero, ties like 0.05 or 2.675 whose binary value lies off the
    // decimal tie, values that carry into another digit (9.95, 99.95), a value far wider than the
    // field (1e20), and values under the last shown digit.
    const double edges[] = {0.0,   -0.0,  7.5,    10.0,    0.05,   0.15,  0.25, 0.35,
                            9.95,  99.95, 100.0,  -1.0,    -0.04,  40.0,  1e20, 123456.789,
                            0.125, 2.675, 1.0005, 99.9999, 0.0004, -12.5, 5e-7, 71.375};
    // A fixed seed makes the same 2000 values every run, so a failure can be reproduced.
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> dist(-150.0, 150.0);
    std::vector<double> values(std::begin(edges), std::end(edges));
    for (int i = 0; i < 2000; ++i) {
        values.push_back(dist(rng));
    }
    for (double v : values) {
        EXPECT_EQ(scoring::formatFixed(v, 4, 1), cFormat("%4.1f", v)) << v;
        EXPECT_EQ(scoring::formatFixed(v, 7, 3), cFormat("%7.3f", v)) << v;
        EXPECT_EQ(scoring::formatFixed(v, 4, 2), cFormat("%4.2f", v)) << v;
    }
}

TEST(FormatFixed, NonFiniteValuesAsPrintf)
{
    // Non-finite values come out padded to the width like printf, in lowercase.
    EXPECT_EQ(scoring::formatFixed(std::numeric_limits<double>::infinity(), 7, 3), "    inf");
    EXPECT_EQ(scoring::formatFixed(std::numeric_limits<double>::quiet_NaN(), 4, 1), " nan");
}

TEST(FormatInt, MatchesPercentD)
{
    EXPECT_EQ(formatInt(7, 4), "   7");
    EXPECT_EQ(formatInt(-12, 4), " -12");
    // A value wider than the width is written in full, not cut.
    EXPECT_EQ(formatInt(12345, 4), "12345");
    EXPECT_EQ(formatInt(5, 1), "5");
}

// A desktop with a comma decimal separator must still put points on the wire.
TEST(FormatFixed, IgnoresACommaDecimalLocale)
{
    // Passing nullptr only queries the locale. The result is copied because the next setlocale
    // call may overwrite the returned text.
    const char* saved = std::setlocale(LC_ALL, nullptr);
    const std::string restore = saved ? saved : "C";
    const char* found = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            found = name;
            break;
        }
    }
    if (found == nullptr) {
        // GTEST_SKIP returns from the test before any locale has been set.
        GTEST_SKIP() << "no comma-decimal locale installed";
    }
    const std::string localeText = cFormat("%4.1f", 7.5);
    const std::string ours = scoring::formatFixed(7.5, 4, 1);
    const int parsed = scoring::readLeadingInt(" 12");
    // The locale is restored before any EXPECT runs, so a failure cannot leave later tests in the
    // comma locale.
    std::setlocale(LC_ALL, restore.c_str());
    EXPECT_EQ(localeText, " 7,5") << found;
    EXPECT_EQ(ours, " 7.5");
    EXPECT_EQ(parsed, 12);
}

// Every value "%02d" writes in two bytes is written as printf does, "-1" included (a TIMER port
// column with nothing selected holds -1).
TEST(TwoDigits, MatchesPercent02dWhereItFitsTwoBytes)
{
    // -9 to 99 is every value %02d writes in exactly two bytes, for example 5 as "05" and -9 as
    // "-9".
    for (int v = -9; v <= 99; ++v) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d", v);
        EXPECT_EQ(twoDigits(v), buf) << v;
    }
}

TEST(TwoDigits, ClampsTheRestToTwoBytes)
{
    // Values above 99 clamp to "99" and values below -9 clamp to "-9", even INT_MIN.
    EXPECT_EQ(twoDigits(123), "99");
    EXPECT_EQ(twoDigits(-10), "-9");
    EXPECT_EQ(twoDigits(std::numeric_limits<int>::min()), "-9");
}

TEST(Fields, LeftIsPaddedAndCutRightIsCut)
{
    std::string out;
    // Left fields pad with spaces on the right and cut from the right: "Anna  " and "abc". Right
    // fields pad on the left (" 40.000") and cut from the right too ("1234.56").
    appendLeft(out, "Anna", 6);
    appendLeft(out, "abcdefgh", 3);
    appendRight(out, "40.000", 7);
    appendRight(out, "1234.567", 7);
    EXPECT_EQ(out, "Anna  abc 40.0001234.56");
}

} // namespace
