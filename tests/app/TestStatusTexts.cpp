// The link's state in words, one row per state the light and the port can be in; the values put
// into a line land where its words (in any language) put them, and are never read as marks.
#include "app/StatusTexts.h"
#include "link/LinkState.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One row of the link table: the test's name (also used as the parameter name in the output), the
// facts fed in, and the exact English line expected back.
struct LinkCase
{
    const char* name;
    status::LinkFacts facts;
    const char* text;
};

// Builds the facts for one row. The port path is always "/dev/ttyUSB0", which is why the expected
// texts below name that port.
status::LinkFacts facts(bool setUp, bool open, int light, int missed, bool heard)
{
    status::LinkFacts f;
    f.portSetUp = setUp;
    f.portPath = "/dev/ttyUSB0";
    f.portOpen = open;
    f.light = light;
    f.missedHeartbeats = missed;
    f.heard = heard;
    return f;
}

class LinkStatusText : public ::testing::TestWithParam<LinkCase>
{
};

TEST_P(LinkStatusText, SaysWhatTheLinkIsDoing)
{
    // Called without a Words argument, linkStatusText gives the English line, so the table
    // compares plain English texts.
    EXPECT_EQ(status::linkStatusText(GetParam().facts), GetParam().text);
}

using namespace consolelink;
// The rows pin which facts matter. An open port that has never heard the console and has no missed
// beats ("JustOpened"), or 3 missed beats ("NeverAnswered"), still reads as waiting. A light lost
// with 6 missed beats reads "No answer for 6 s" whether or not the console was ever heard. A light
// waiting between beats after being heard still reads as answering.
INSTANTIATE_TEST_SUITE_P(
    States, LinkStatusText,
    ::testing::Values(
        LinkCase{"NoPort", facts(false, false, kLightLost, 0, false),
                 "No port set up: Options > Communications... > Setup"},
        LinkCase{"PortMissing", facts(true, false, kLightLost, 0, false),
                 "Port /dev/ttyUSB0 cannot be opened: Options > Communications... > Setup"},
        LinkCase{"JustOpened", facts(true, true, kLightLost, 0, false),
                 "Waiting for the console on /dev/ttyUSB0"},
        LinkCase{"NeverAnswered", facts(true, true, kLightWaiting, 3, false),
                 "Waiting for the console on /dev/ttyUSB0"},
        LinkCase{"Answering", facts(true, true, kLightDataArrived, 0, true), "Console answering"},
        LinkCase{"BetweenBeats", facts(true, true, kLightWaiting, 1, true), "Console answering"},
        LinkCase{"Silent", facts(true, true, kLightLost, 6, true), "No answer for 6 s"},
        LinkCase{"NeverHeardThenSilent", facts(true, true, kLightLost, 6, false),
                 "No answer for 6 s"}),
    [](const auto& info) { return std::string(info.param.name); });

// A language that puts the values first, and has no words for the rest (English shows then).
i18n::Words valuesFirst()
{
    // The lookup is handed a context and the English source line. It answers only for the two
    // lines below. Every other source gets no translation, so that line shows in English, as the
    // last check of the test relies on.
    return i18n::Words("xx", [](const char*, const char* source) -> std::string {
        const std::string s = source;
        // The numbering follows the English source: %1 is the row number and %2 the title. With
        // title "Duet A" and row 3, this gives "Duet A / 3 ?", with the values in the opposite
        // order to English.
        if (s == "Row %1 of %2 could not be read")
            return "%2 / %1 ?";
        if (s == "Port %1 cannot be opened: Options > Communications... > Setup")
            return "%1 ?";
        return {};
    });
}

// One language case: whether to use valuesFirst, the title and port path to put in, and the two
// expected results (the unreadable-rows text and the port line).
struct FilledCase
{
    const char* name;
    bool translated;
    std::string title;
    std::string portPath;
    std::string rows, port;
};

class ValuesInTheLine : public ::testing::TestWithParam<FilledCase>
{
};

TEST_P(ValuesInTheLine, LandWhereTheLinePutsThem)
{
    const FilledCase& c = GetParam();
    // A default-constructed Words is English, so the untranslated cases read the source lines
    // themselves.
    const i18n::Words words = c.translated ? valuesFirst() : i18n::Words();
    // Two unreadable rows, 3 and 12, give two lines joined by a newline, each filled in
    // separately.
    EXPECT_EQ(status::unreadableRowsText(c.title, {3, 12}, words), c.rows);
    // Set up but not open gives the "cannot be opened" line. Only its path is swapped for the
    // case's own.
    status::LinkFacts f = facts(true, false, consolelink::kLightLost, 0, false);
    f.portPath = c.portPath;
    EXPECT_EQ(status::linkStatusText(f, words), c.port);
    // A line the language has no words for shows in English.
    EXPECT_EQ(status::emptyStateHint(false, false, words), status::emptyStateHint(false, false));
}

// The suffix shared by every English port line; the translated line drops it.
const char* const kSetup = ": Options > Communications... > Setup";

// The "MarksInValues" cases put %1 and %2 inside the values themselves. They come out as literal
// text and are not filled a second time, e.g. "Solo %2 %1" stays as it is in both rows.
INSTANTIATE_TEST_SUITE_P(
    Lines, ValuesInTheLine,
    ::testing::Values(
        FilledCase{"English", false, "Duet A", "/dev/ttyS0",
                   "Row 3 of Duet A could not be read\nRow 12 of Duet A could not be read",
                   std::string("Port /dev/ttyS0 cannot be opened") + kSetup},
        FilledCase{"EnglishMarksInValues", false, "Solo %2 %1", "/dev/tty%2",
                   "Row 3 of Solo %2 %1 could not be read\nRow 12 of Solo %2 %1 could not be read",
                   std::string("Port /dev/tty%2 cannot be opened") + kSetup},
        FilledCase{"ValuesFirst", true, "Duet A", "/dev/ttyS0", "Duet A / 3 ?\nDuet A / 12 ?",
                   "/dev/ttyS0 ?"},
        FilledCase{"ValuesFirstMarksInValues", true, "Solo %1", "/dev/tty%1%2",
                   "Solo %1 / 3 ?\nSolo %1 / 12 ?", "/dev/tty%1%2 ?"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
