/*
 * Pins the fixed-width data that buildEventToScoreData and buildScoreboardData make from draw
 * rows, box texts, affiliations and rank records, and the sizes of the frames that
 * eventToScoreFrame and scoreboardFrame wrap around that data. Every field is a byte slot at a set
 * offset: names and teams go out as single-byte Windows-1252 text, cut to their slot and padded
 * with spaces, and numbers are right-aligned. One shared input is built per message, and each test
 * changes a few fields and reads back a slice by offset. The data is 149 bytes for event-to-score
 * and 934 for the scoreboard, and each frame adds 14.
 */
#include "link/MessageFrames.h"
#include "link/Payloads.h"
#include "scoring/RankTab.h"
#include "scoring/RoutineScore.h"

#include <gtest/gtest.h>

using namespace consolelink;

namespace {

// Pads with spaces to width, counted in bytes, so expected strings hold already-converted
// single-byte text; s must be no longer than width.
std::string pad(const std::string& s, std::size_t width)
{
    return s + std::string(width - s.size(), ' ');
}

// Sets only the draw number, names, affiliation id and age group; tests that need scores set those
// fields themselves.
tagDRAWREC row(int drawNumber, const char* first, const char* last, int affil, const char* age)
{
    tagDRAWREC r;
    r.drawNumber = drawNumber;
    r.firstName = first;
    r.lastName = last;
    r.affilId = affil;
    r.ageGroup = age;
    return r;
}

// Fills three marks of the first panel row and its result; every other box stays empty, which
// gives the blank slots in kPanels.
MarkBoxTexts sampleBoxes()
{
    MarkBoxTexts b;
    b.marks[0][0] = "7.5";
    b.marks[0][1] = "8.0";
    b.marks[0][2] = "10.0";
    b.results[0] = "40.000";
    return b;
}

// Two panel rows of 43 bytes each, starting at offset 59, each with nine 4-byte mark slots and
// then a 7-byte result. Row 0 holds 7.5, 8.0 and 10.0, six blank slots and 40.000; row 1 is all
// blank, with its marks starting at 102 and its result at 138.
const std::string kPanels =
    " 7.5 8.010.0" + std::string(24, ' ') + " 40.000" + std::string(36, ' ') + std::string(7, ' ');

// Entry 7 of affiliation 3, with the sample boxes and a 1.5 penalty total; the single affiliation
// lets the team slot show its full name.
EventToScoreInput eventToScoreInput()
{
    EventToScoreInput in;
    in.entry = row(7, "Anna", "M\xC3\xBCller", 3, "13-15");
    in.boxes = sampleBoxes();
    in.penaltyTotal = 1.5;
    in.affiliations = {{3, "Toronto Synchro", "TSC"}};
    return in;
}

TEST(EventToScoreData, Layout)
{
    // The draw number takes 4 bytes, the name 20, the team 20, the age group 8 and 7 blanks
    // follow, making 59 bytes before the panels; the penalty takes the last 4 bytes, from 145. The
    // two-byte UTF-8 letter in the last name is one byte on the wire.
    const std::string expected = "   7" + pad("Anna M\xFCller", 20) + pad("Toronto Synchro", 20) +
                                 pad("13-15", 8) + std::string(7, ' ') + kPanels + " 1.5";
    EXPECT_EQ(buildEventToScoreData(eventToScoreInput()), expected);
}

// Penalty boxes whose sum is zero, or rounds to zero from below, send " 0.0", never "-0.0".
class ZeroPenaltySum : public testing::TestWithParam<std::array<const char*, 3>>
{
};

TEST_P(ZeroPenaltySum, SendsUnsignedZero)
{
    EventToScoreInput in = eventToScoreInput();
    const auto& p = GetParam();
    // ComputePenaltySum adds the three texts. 0.3 - 0.1 - 0.2 in doubles can come out as a tiny
    // negative, and -0.01 is negative too, yet the slot at 145 must print no sign.
    in.penaltyTotal = scoring::ComputePenaltySum(p[0], p[1], p[2]);
    EXPECT_EQ(buildEventToScoreData(in).substr(145), " 0.0");
}

INSTANTIATE_TEST_SUITE_P(Texts, ZeroPenaltySum,
                         testing::Values(std::array<const char*, 3>{"-0", "-", "-0.0"},
                                         std::array<const char*, 3>{"0.3", "-0.1", "-0.2"},
                                         std::array<const char*, 3>{"-0.01", "", ""}));

// A box still showing a refused text sends a blank mark slot; the marks around it go as shown.
class RefusedBoxText : public testing::TestWithParam<const char*>
{
};

TEST_P(RefusedBoxText, SendsABlankSlot)
{
    EventToScoreInput in = eventToScoreInput();
    in.boxes.marks[0][1] = GetParam();
    // The comparison is with the same input after that box is cleared, so the test only pins that
    // each refused text acts like an empty box.
    EXPECT_EQ(buildEventToScoreData(in), buildEventToScoreData([] {
                  EventToScoreInput blank = eventToScoreInput();
                  blank.boxes.marks[0][1].clear();
                  return blank;
              }()));
}

INSTANTIATE_TEST_SUITE_P(Texts, RefusedBoxText, testing::Values("NaN", "-5", "abc", "12.5"));

// With no entry row the draw number prints as 0 and name, team and age stay blank, while the
// panels and the penalty keep their offsets.
TEST(EventToScoreData, MissingRowLeavesTextsBlankNumberZeroAndLengthExact)
{
    EventToScoreInput in = eventToScoreInput();
    in.entry.reset();
    const std::string data = buildEventToScoreData(in);
    ASSERT_EQ(data.size(), kEventToScoreSize);
    EXPECT_EQ(data.substr(0, 59), "   0" + std::string(55, ' '));
    EXPECT_EQ(data.substr(59), kPanels + " 1.5");
}

// A mark keeps its first 4 bytes and a result its first 7, so 12345 becomes 1234 at 102 and
// 1000.0000 becomes 1000.00 at 138; neither spills into the next slot.
TEST(EventToScoreData, OverlongBoxTextsAreCut)
{
    EventToScoreInput in = eventToScoreInput();
    in.boxes.marks[1][0] = "12345";
    in.boxes.results[1] = "1000.0000";
    const std::string data = buildEventToScoreData(in);
    ASSERT_EQ(data.size(), kEventToScoreSize);
    EXPECT_EQ(data.substr(102, 4), "1234");
    EXPECT_EQ(data.substr(138, 7), "1000.00");
}

// A combination event on its free routine: entry 12 at place 2 with a technical and a free row,
// next entry 13 at place 5, two rank records, names shown last comma first and teams as
// abbreviations. The free row starts as a copy of the technical row, so it keeps the 0.5 team
// bonus and figures 60.
ScoreboardInput scoreboardInput()
{
    ScoreboardInput in;
    in.setup.title = "Provincial Championships 2024 Senior";
    in.setup.eventType = kCombination;
    in.setup.figuresPct = 50;
    in.setup.techPct = 25;
    in.setup.freePct = 25;
    in.routineState = kFreeRoutine;
    in.entry = row(12, "Anna", "M\xC3\xBCller", 3, "13-15");
    in.entryPlace = 2;

    tagDRAWREC tech = *in.entry;
    tech.technical = 40;
    tech.artistic = 42;
    tech.timePenalties = 1;
    tech.techPenalties = 0.5;
    tech.teamBonus = 0.5;
    tech.figures = 60;
    tagDRAWREC free = tech;
    free.technical = 41;
    free.artistic = 43;
    free.timePenalties = 0.5;
    free.techPenalties = 0;
    free.teamPenalties = 1.0;
    in.entryRows = {{tech, kTechRoutine}, {free, kFreeRoutine}};

    in.boxes = sampleBoxes();
    in.next = row(13, "Bea", "Chan", 4, "16-18");
    in.nextPlace = 5;
    tagRankRec cara{"Cara", "Diaz", "13-15", 3, 30, 20.25, 21.125, 0, 0, 0};
    tagRankRec anna{"Anna", "M\xC3\xBCller", "13-15", 3, 30, 20.25, 20.75, 0, 0, 0};
    in.ranks = {cara, anna};
    in.routineRows = {*in.entry};
    in.affiliations = {{3, "Toronto Synchro", "TSC"}, {4, "Ottawa", "OSC"}};
    in.settings.nameDisplay = 1;
    in.settings.teamDisplay = 1;
    return in;
}

TEST(ScoreboardData, Layout)
{
    // Technical 81.0 and free 83.0 (bonus in, penalties out), weighted 25/25, figures 60 at 50.
    const std::string summary = "0.50 83.000 30.000 20.250 20.750 71.000";
    // Title cut to 30 bytes, a 5-byte event word and a 9-byte routine word, then place and draw
    // number of 4 bytes each from 44. After the entry's fields come 59 blanks, the panels at 159,
    // the penalty at 245 and the 39-byte summary at 249 (bonus, current routine, weighted figures,
    // technical and free, and the total at 281). The next entry fills 288 to 343, and 59-byte
    // standings lines start at 344; the eight unused lines are blank.
    const std::string expected =
        "Provincial Championships 2024 " + std::string("Combo") + pad("Free", 9) + "   2" + "  12" +
        pad("M\xFCller, Anna", 20) + pad("TSC", 20) + pad("13-15", 8) + std::string(59, ' ') +
        kPanels + " 1.5" + summary + "   5" + "  13" + pad("Chan, Bea", 20) + pad("OSC", 20) +
        pad("16-18", 8) + "    " + pad("Diaz, Cara", 20) + pad("TSC", 20) + pad("13-15", 8) +
        " 71.375" + "  12" + pad("M\xFCller, Anna", 20) + pad("TSC", 20) + pad("13-15", 8) +
        " 71.000" + std::string(8 * 59, ' ');
    // 40 + 42 - 1 - 0.5 + 0.5 = 81 and 41 + 43 - 0.5 - 1 + 0.5 = 83 give 30 + 20.25 + 20.75 = 71.
    // The standings lines take Cara's 30 + 20.25 + 21.125 = 71.375 and Anna's 71.000 from the rank
    // records; only Anna's line carries a draw number, the 12 that is in routineRows.
    EXPECT_EQ(buildScoreboardData(scoreboardInput()), expected);
}

TEST(ScoreboardData, UnscoredRoutineGetsNoBonusInCurrent)
{
    ScoreboardInput in = scoreboardInput();
    tagDRAWREC& free = in.entryRows[1].draw;
    free.technical = free.artistic = 0;
    free.timePenalties = free.teamPenalties = 0;
    const std::string data = buildScoreboardData(in);
    // Free score 0; current 0 - 0 stays 0 without the 0.50 bonus; total 30 + 20.25.
    EXPECT_EQ(data.substr(249, 39), "0.50  0.000 30.000 20.250  0.000 50.250");
}

TEST(ScoreboardData, NoEntryRowsLeavePenaltyAndSummaryBlank)
{
    // Without entry rows the penalty and the summary, 43 bytes from 245, are spaces rather than
    // zeros.
    ScoreboardInput in = scoreboardInput();
    in.entryRows.clear();
    in.entry.reset();
    in.entryPlace = -1;
    const std::string data = buildScoreboardData(in);
    ASSERT_EQ(data.size(), kScoreboardSize);
    EXPECT_EQ(data.substr(44, 56), "       0" + std::string(48, ' ')); // no place, number 0
    EXPECT_EQ(data.substr(245, 43), std::string(43, ' '));
}

// Each case sets the next entry's place and whether its row exists, and gives the 56 bytes
// expected from offset 288.
struct NextCase
{
    const char* name;
    int place;
    bool rowRead;
    std::string expected; // data offsets 288 to 343
};

void PrintTo(const NextCase& c, std::ostream* os)
{
    *os << c.name;
}

class NextEntry : public testing::TestWithParam<NextCase>
{
};

TEST_P(NextEntry, PlaceThenEntryOnlyWhenPlaced)
{
    ScoreboardInput in = scoreboardInput();
    in.nextPlace = GetParam().place;
    if (!GetParam().rowRead) {
        in.next.reset();
    }
    const std::string data = buildScoreboardData(in);
    ASSERT_EQ(data.size(), kScoreboardSize);
    EXPECT_EQ(data.substr(288, 56), GetParam().expected);
}

// A place of 0 or below blanks all 56 bytes whether the row exists or not; a positive place prints
// even when the row is missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextEntry,
    testing::Values(
        NextCase{"Placed", 5, true,
                 "   5  13" + pad("Chan, Bea", 20) + pad("OSC", 20) + pad("16-18", 8)},
        NextCase{"NoPlace", 0, true, std::string(56, ' ')},
        NextCase{"NegativePlace", -3, true, std::string(56, ' ')},
        // A row that cannot be read: its draw number prints as 0 and its texts are blank.
        NextCase{"PlacedRowUnread", 5, false, "   5   0" + std::string(48, ' ')},
        NextCase{"NoPlaceRowUnread", 0, false, std::string(56, ' ')}),
    [](const auto& info) { return std::string(info.param.name); });

struct PageCase
{
    int pageCode;
    int routine;
};

class ScoreboardPage : public testing::TestWithParam<PageCase>
{
};

TEST_P(ScoreboardPage, ReadsTheRowOfItsRoutine)
{
    EXPECT_EQ(scoreboardEntryRoutine(GetParam().pageCode), GetParam().routine);
}

// Page codes 11 to 13 read the technical row; 21 to 23, and 0, read the free row.
INSTANTIATE_TEST_SUITE_P(Codes, ScoreboardPage,
                         testing::Values(PageCase{11, kTechRoutine}, PageCase{12, kTechRoutine},
                                         PageCase{13, kTechRoutine}, PageCase{21, kFreeRoutine},
                                         PageCase{22, kFreeRoutine}, PageCase{23, kFreeRoutine},
                                         PageCase{0, kFreeRoutine}));

// With no rank records all 590 bytes from 344 are spaces. Twelve records with totals from 50 down
// to 39 still fill only ten lines within the fixed length: the tenth line, at 344 + 9 x 59 = 875,
// is L9 with 41.000 and no draw number.
TEST(ScoreboardData, StandingsHoldTenLinesAtMost)
{
    ScoreboardInput in = scoreboardInput();
    in.ranks.clear();
    EXPECT_EQ(buildScoreboardData(in).substr(344), std::string(590, ' '));
    for (int i = 0; i < 12; ++i) {
        tagRankRec r{"F", "L" + std::to_string(i), "13-15", 3, 0, 0, 50.0 - i, 0, 0, 0};
        in.ranks.push_back(r);
    }
    const std::string data = buildScoreboardData(in);
    ASSERT_EQ(data.size(), kScoreboardSize);
    EXPECT_EQ(data.substr(344 + 9 * 59, 59),
              "    " + pad("L9, F", 20) + pad("TSC", 20) + pad("13-15", 8) + " 41.000");
}

// The event word slot is 5 bytes wide, so Duet is followed by a space before the 9-byte routine
// word.
TEST(ScoreboardData, EventTypeWords)
{
    ScoreboardInput in = scoreboardInput();
    in.setup.eventType = kDuet;
    in.routineState = kTechRoutine;
    EXPECT_EQ(buildScoreboardData(in).substr(30, 14), "Duet Technical");
}

struct NameCase
{
    const char* name;
    std::string first;
    std::string last;
    std::string team;
    bool missingRows;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class FrameSizes : public testing::TestWithParam<NameCase>
{
};

// Whatever the names, "0065" is 163 bytes and "0067" 948 on the wire.
TEST_P(FrameSizes, AreFixed)
{
    // The names go on the event-to-score entry and on both scoreboard rows, and teamDisplay 0 puts
    // the full team name in the slot, so long and multibyte teams are cut as well.
    const NameCase& c = GetParam();
    EventToScoreInput e = eventToScoreInput();
    ScoreboardInput s = scoreboardInput();
    for (auto* r : {&*e.entry, &*s.entry, &*s.next}) {
        r->firstName = c.first;
        r->lastName = c.last;
    }
    e.affiliations[0].name = s.affiliations[0].name = c.team;
    s.settings.teamDisplay = 0;
    if (c.missingRows) {
        e.entry.reset();
        s.entry.reset();
        s.next.reset();
        s.entryRows.clear();
    }
    EXPECT_EQ(eventToScoreFrame(5, e).size(), 163u);
    EXPECT_EQ(scoreboardFrame(23, s).size(), 948u);
}

// The long names overrun their 20-byte slots, the multibyte ones shrink in conversion, and
// MissingRows drops every row and entry row.
INSTANTIATE_TEST_SUITE_P(
    Names, FrameSizes,
    testing::Values(NameCase{"Short", "A", "B", "C", false},
                    NameCase{"Long", "Maximiliana-Josephine", "Vanderhoeven-Castellanos",
                             "Synchro Club of the Greater Metropolitan Area", false},
                    NameCase{"Utf8", "\xC3\x89l\xC3\xA9onore", "M\xC3\xBCller-\xE6\x9D\x8E",
                             "\xC3\x89quipe \xC3\xA9toile du Qu\xC3\xA9"
                             "bec",
                             false},
                    NameCase{"Empty", "", "", "", false},
                    NameCase{"MissingRows", "", "", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

// One entry's total appears twice on the page: in its score summary and in its standings line,
// which comes from the rank tab. Both follow the same rules, so they can never disagree.
struct OneTotalCase
{
    const char* name;
    double figures;
    std::array<double, 4> tech; // TECHNICAL, ARTISTIC, TIME_PENALTIES, TEAM_BONUS
    std::array<double, 4> free;
    std::array<int, 3> percents; // FIGURESPct, TECHPct, FREEPct
    const char* total;
};
void PrintTo(const OneTotalCase& c, std::ostream* os)
{
    *os << c.name;
}

class OneTotal : public testing::TestWithParam<OneTotalCase>
{
};

// Builds a technical and a free row for one entry, ranks them with buildRankRecords, and reads the
// total both at 281 in the summary and at 396, the total slot of the first standings line.
TEST_P(OneTotal, SummaryAndStandingsLineAgree)
{
    const OneTotalCase& c = GetParam();
    std::vector<scoring::RoutineRow> rows;
    for (const auto& [routine, v] :
         {std::pair{kTechRoutine, c.tech}, std::pair{kFreeRoutine, c.free}}) {
        tagDRAWREC r = row(12, "Anna", "Lee", 3, "13-15");
        r.figures = c.figures;
        r.technical = v[0];
        r.artistic = v[1];
        r.timePenalties = v[2];
        r.teamBonus = v[3];
        rows.push_back({r, routine});
    }
    ScoreboardInput in = scoreboardInput();
    in.setup.figuresPct = c.percents[0];
    in.setup.techPct = c.percents[1];
    in.setup.freePct = c.percents[2];
    in.entryRows = rows;
    in.ranks = scoring::buildRankRecords(rows, in.setup);
    in.routineRows = {rows[1].draw};
    const std::string data = buildScoreboardData(in);
    ASSERT_EQ(in.ranks.size(), 1u);
    EXPECT_EQ(data.substr(281, 7), c.total);      // summary total
    EXPECT_EQ(data.substr(344 + 52, 7), c.total); // the entry's standings line
}

INSTANTIATE_TEST_SUITE_P(
    Entries, OneTotal,
    testing::Values(
        // Weighed -1 x 20 %, the missing score once took 0.200 off the summary alone.
        OneTotalCase{"MissingFiguresWeighsZero",
                     -1.0,
                     {40, 42, 1, 0.5},
                     {41, 43, 0.5, 0},
                     {20, 40, 40},
                     " 66.000"},
        // Summed in another order, the summary once showed 72.994 beside the rank's 72.995.
        OneTotalCase{"HalfThousandthRoundsAlike",
                     74.645,
                     {34.25, 40.875, 2, 0.75},
                     {34.375, 36.625, 1, 1},
                     {35, 25, 40},
                     " 72.995"},
        OneTotalCase{"UnscoredFreeCountsZero",
                     60,
                     {40, 42, 1, 0.5},
                     {0, 0, 1, 0.75},
                     {50, 25, 25},
                     " 50.375"}),
    [](const auto& info) { return std::string(info.param.name); });

// Maximiliana and the space take 12 bytes, which leaves 8 for the last name; the cut counts bytes
// after conversion, so the one-byte first letter leaves room for 7 more.
TEST(EventToScoreData, LongNameIsCutAtTwentyBytes)
{
    EventToScoreInput in = eventToScoreInput();
    in.entry->firstName = "Maximiliana";
    in.entry->lastName = "\xC3\x96sterreicher";
    EXPECT_EQ(buildEventToScoreData(in).substr(4, 20), "Maximiliana \xD6sterrei");
}

} // namespace
