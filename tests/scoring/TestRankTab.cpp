/*
 * Checks buildRankRecords, which turns routine rows into ordered rank records, against fixed cases
 * and against literalRanking, a row-by-row reference. A row pairs with the last later row whose
 * first name, last name and affiliation match exactly. The earlier row supplies identity and
 * figures and decides which slot its own score fills, and the partner is then used up. Rows with
 * both names empty and affiliation -1 are skipped, and when the tech or free weight is 100 every
 * row stands alone with its unweighted base score. Records come out by descending rankTotal, and
 * sharedRanks gives equal totals one rank and skips the places they fill.
 */
#include "scoring/RankTab.h"

#include "scoring/MarkText.h"
#include "scoring/Weights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

using namespace scoring;

namespace {

class RankTab : public testing::Test
{
protected:
    // A scored routine row: panels split evenly so that TECHNICAL + ARTISTIC = sum.
    static RoutineRow row(const std::string& first, const std::string& last, int affil, int routine,
                          double sum, double penalties = 0.0, double bonus = 0.0)
    {
        RoutineRow r;
        r.routine = routine;
        r.draw.firstName = first;
        r.draw.lastName = last;
        r.draw.affilId = affil;
        r.draw.technical = sum / 2;
        r.draw.artistic = sum / 2;
        r.draw.techPenalties = penalties;
        r.draw.teamBonus = bonus;
        // A figures value of -1 means no figures score, so it weighs 0 unless a test sets one.
        r.draw.figures = -1.0;
        return r;
    }

    // Whole percents; every case here sums them to 100.
    void setWeights(int figures, int tech, int free)
    {
        event.figuresPct = figures;
        event.techPct = tech;
        event.freePct = free;
    }

    // Tests set event and rows before each build.
    std::vector<tagRankRec> build() const { return buildRankRecords(rows, event); }

    tagEventSetup event;
    std::vector<RoutineRow> rows;
};

TEST_F(RankTab, EqualTotalsShareARank)
{
    setWeights(0, 50, 50);
    rows = {row("Ann", "A", 1, kTechRoutine, 161.0), row("Bea", "B", 1, kTechRoutine, 161.0),
            row("Cat", "C", 1, kTechRoutine, 158.0)};
    const std::vector<tagRankRec> ranked = build();
    ASSERT_EQ(ranked.size(), 3u);
    // Each row stands alone: 161 x 50% = 80.5, while 158 gives 79.
    EXPECT_EQ(FormatScore(rankTotal(ranked[0])), "80.500");
    EXPECT_EQ(ranked[0].firstName, "Bea"); // the exchange loop puts the second of a tie first
    EXPECT_EQ(ranked[1].firstName, "Ann");
    // Two records at 80.5 share rank 1, so the next one takes rank 3.
    EXPECT_EQ(sharedRanks(ranked), (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(ranked[2].total, rankTotal(ranked[2]));
}

TEST_F(RankTab, SharedRanksSkipPositions)
{
    // Only technical is filled, so each rankTotal is the listed total in the given order.
    std::vector<tagRankRec> ordered(4);
    const double totals[] = {90.0, 80.0, 80.0, 70.0};
    for (std::size_t k = 0; k < ordered.size(); ++k)
        ordered[k].technical = totals[k];
    EXPECT_EQ(sharedRanks(ordered), (std::vector<int>{1, 2, 2, 4}));
}

TEST_F(RankTab, PairsBothRoutinesOfACompetitor)
{
    setWeights(20, 40, 40);
    RoutineRow tech = row("Ann", "A", 3, kTechRoutine, 80.0, 1.0, 0.5);
    tech.draw.figures = 70.0;
    tech.draw.drawNumber = 12;
    tech.draw.ageGroup = "13-15";
    rows = {tech, row("Ann", "A", 3, kFreeRoutine, 90.0)};
    const std::vector<tagRankRec> ranked = build();
    ASSERT_EQ(ranked.size(), 1u);
    // 70 x 20% = 14. The technical part is (80 - 1 + 0.5) x 40% = 31.8, with the bonus added and
    // the penalty taken off, and free is 90 x 40% = 36. Identity fields come from the first row.
    EXPECT_DOUBLE_EQ(ranked[0].figures, 14.0);
    EXPECT_DOUBLE_EQ(ranked[0].technical, (80.0 - 1.0 + 0.5) * 0.4);
    EXPECT_DOUBLE_EQ(ranked[0].free, 36.0);
    EXPECT_EQ(ranked[0].drawNumber, 12);
    EXPECT_EQ(ranked[0].ageGroup, "13-15");
    EXPECT_EQ(ranked[0].affilId, 3);
}

TEST_F(RankTab, EarlierRowsRoutineDecidesTheParts)
{
    setWeights(0, 50, 50);
    // The free row comes first, so its 90 x 50% = 45 fills free and its partner's 80 fills
    // technical.
    rows = {row("Ann", "A", 3, kFreeRoutine, 90.0), row("Ann", "A", 3, kTechRoutine, 80.0)};
    const std::vector<tagRankRec> ranked = build();
    ASSERT_EQ(ranked.size(), 1u);
    EXPECT_DOUBLE_EQ(ranked[0].technical, 40.0);
    EXPECT_DOUBLE_EQ(ranked[0].free, 45.0);
}

TEST_F(RankTab, LastLaterRowOfTheSameCompetitorIsThePartner)
{
    setWeights(0, 50, 50);
    // Row 0 pairs with row 2 (60), not row 1. Row 1 then stands alone as 70 x 50% = 35 in free,
    // and ranks below 40 + 30 = 70.
    rows = {row("Ann", "A", 3, kTechRoutine, 80.0), row("Ann", "A", 3, kFreeRoutine, 70.0),
            row("Ann", "A", 3, kFreeRoutine, 60.0)};
    const std::vector<tagRankRec> ranked = build();
    ASSERT_EQ(ranked.size(), 2u);
    EXPECT_DOUBLE_EQ(ranked[0].technical, 40.0);
    EXPECT_DOUBLE_EQ(ranked[0].free, 30.0);
    EXPECT_DOUBLE_EQ(ranked[1].technical, 0.0);
    EXPECT_DOUBLE_EQ(ranked[1].free, 35.0);
}

TEST_F(RankTab, UnscoredRoutineCountsZeroEvenWithPenaltiesAndBonus)
{
    setWeights(0, 50, 50);
    // Ann's free row has both panels at 0, so it counts 0 rather than its penalties and bonus.
    // Ann's 40 ranks above Bea's 35, and Bea has no partner, so her free part is 0.
    rows = {row("Ann", "A", 3, kTechRoutine, 80.0), row("Ann", "A", 3, kFreeRoutine, 0.0, 1.0, 1.0),
            row("Bea", "B", 3, kTechRoutine, 70.0)};
    const std::vector<tagRankRec> ranked = build();
    ASSERT_EQ(ranked.size(), 2u);
    EXPECT_EQ(FormatScore(ranked[0].free), "0.000");
    EXPECT_EQ(FormatScore(ranked[1].free), "0.000");
    EXPECT_EQ(ranked[1].firstName, "Bea");
}

TEST_F(RankTab, SingleRoutineModeCountsEveryRowUnweighted)
{
    // With free at 100 each row is its own record: free holds routineBase unweighted and teamBonus
    // is copied. Row 0 becomes 0 - 1 = -1, since the base keeps penalties and has neither a
    // not-scored rule nor the bonus.
    setWeights(0, 0, 100);
    rows = {row("Ann", "A", 3, kFreeRoutine, 0.0, 1.0, 0.75),
            row("Ann", "A", 3, kFreeRoutine, 80.0, 0.0, 0.25)};
    rows[1].draw.drawNumber = 4;
    const std::vector<tagRankRec> ranked = build();
    ASSERT_EQ(ranked.size(), 2u);
    EXPECT_DOUBLE_EQ(ranked[0].free, 80.0);
    EXPECT_DOUBLE_EQ(ranked[0].teamBonus, 0.25);
    EXPECT_EQ(ranked[0].drawNumber, 4);
    EXPECT_DOUBLE_EQ(ranked[1].free, -1.0); // B of an unscored row: minus its penalties
    EXPECT_DOUBLE_EQ(ranked[1].technical, 0.0);

    // With tech at 100 the same free rows fill technical: the weight, not the row's routine, picks
    // the slot.
    setWeights(0, 100, 0);
    const std::vector<tagRankRec> technical = build();
    EXPECT_DOUBLE_EQ(technical[0].technical, 80.0);
    EXPECT_DOUBLE_EQ(technical[0].free, 0.0);
}

TEST_F(RankTab, BlankRowsAndCaseDifferencesAreNotPaired)
{
    setWeights(0, 50, 50);
    // Blank needs both names empty and affilId -1; noNames keeps affilId 5 and is ranked.
    RoutineRow blank = row("", "", -1, kTechRoutine, 99.0);
    RoutineRow noNames = row("", "", 5, kTechRoutine, 10.0);
    // Names compare with case, so Ann and ann are separate competitors with no partner.
    rows = {blank, row("Ann", "A", 3, kTechRoutine, 80.0), row("ann", "A", 3, kFreeRoutine, 60.0),
            noNames};
    const std::vector<tagRankRec> ranked = build();
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(ranked[0].firstName, "Ann");
    EXPECT_EQ(ranked[1].firstName, "ann");
    EXPECT_EQ(ranked[2].affilId, 5);

    // Single-routine mode skips the same blank row and keeps the other three rows.
    setWeights(0, 100, 0);
    EXPECT_EQ(build().size(), 3u);
}

TEST_F(RankTab, MissingFiguresScoreWeighsZero)
{
    setWeights(0, 50, 50);
    rows = {row("Ann", "A", 3, kTechRoutine, 80.0)};
    // A figures value of -1 weighs 0 whatever the figures weight is.
    EXPECT_EQ(FormatScore(build()[0].figures), "0.000");
    setWeights(20, 40, 40);
    EXPECT_DOUBLE_EQ(build()[0].figures, 0.0);
}

TEST_F(RankTab, NegativeFiguresOtherThanMissingAreWeighted)
{
    // The entry box accepts a negative score as typed; only -1 means "no score".
    setWeights(20, 40, 40);
    rows = {row("Ann", "A", 3, kTechRoutine, 80.0)};
    // -5 x 20% = -1 and 80 x 40% = 32, so the total is 31.
    rows[0].draw.figures = -5.0;
    const tagRankRec record = build().at(0);
    EXPECT_DOUBLE_EQ(record.figures, -1.0);
    EXPECT_DOUBLE_EQ(rankTotal(record), 31.0);
}

TEST_F(RankTab, NoRowsNoRecords)
{
    setWeights(0, 50, 50);
    EXPECT_TRUE(build().empty());
    // sharedRanks of an empty list is empty.
    EXPECT_TRUE(sharedRanks({}).empty());
}

// The ranking exactly as the rule is written: rows searched pairwise, partners blanked, and the
// exchange loop run over whole records. The reference for the fast build.
std::vector<tagRankRec> literalRanking(std::vector<RoutineRow> rows, const tagEventSetup& event)
{
    // Used-up partners are made blank too, so this test also keeps them from pairing or ranking
    // again.
    const auto blank = [](const tagDRAWREC& r) {
        return r.firstName.empty() && r.lastName.empty() && r.affilId == -1;
    };
    const auto makeBlank = [](tagDRAWREC& r) {
        r.firstName.clear();
        r.lastName.clear();
        r.affilId = -1;
    };
    // Both panels at 0 means unscored and weighs 0 before penalties or bonus; otherwise the
    // routine result is weighted by the percent of that row's routine.
    const auto w = [&](const RoutineRow& r) {
        if (r.draw.technical == 0.0 && r.draw.artistic == 0.0)
            return 0.0;
        return weightedPart(r.routine == kTechRoutine ? event.techPct : event.freePct,
                            ComputeRoutineResult(r.draw));
    };
    const auto start = [&](const tagDRAWREC& r) {
        tagRankRec rec;
        rec.firstName = r.firstName;
        rec.lastName = r.lastName;
        rec.ageGroup = r.ageGroup;
        rec.affilId = r.affilId;
        rec.drawNumber = r.drawNumber;
        rec.figures = weightedFigures(event.figuresPct, r.figures);
        return rec;
    };
    std::vector<tagRankRec> records;
    // One weight at 100 means one routine counts, so no pairing is done.
    const bool single = event.freePct == 100 || event.techPct == 100;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (blank(rows[i].draw))
            continue;
        tagRankRec rec = start(rows[i].draw);
        if (single) {
            (event.freePct == 100 ? rec.free : rec.technical) = routineBase(rows[i].draw);
            rec.teamBonus = rows[i].draw.teamBonus;
            records.push_back(rec);
            continue;
        }
        // rows.size() means no partner; the loop keeps overwriting, so the last later match wins.
        std::size_t partner = rows.size();
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            const tagDRAWREC& a = rows[i].draw;
            const tagDRAWREC& b = rows[j].draw;
            // Exact string comparison, so letter case keeps rows apart.
            if (!blank(b) && a.firstName == b.firstName && a.lastName == b.lastName &&
                a.affilId == b.affilId)
                partner = j;
        }
        const double own = w(rows[i]);
        const double other = partner < rows.size() ? w(rows[partner]) : 0.0;
        // The row's own routine decides its slot; the partner goes in the other slot whatever its
        // routine.
        rec.technical = rows[i].routine == kTechRoutine ? own : other;
        rec.free = rows[i].routine == kTechRoutine ? other : own;
        // Blanking the partner stops it from becoming a record of its own when the outer loop
        // reaches it.
        if (partner < rows.size())
            makeBlank(rows[partner].draw);
        makeBlank(rows[i].draw);
        records.push_back(rec);
    }
    // Every pair is compared and swapped when b's total is below a's, which leaves totals
    // descending. Equal totals can change places: Ann, Bea and Cat at 80.5, 80.5 and 79 end as
    // Bea, Ann, Cat.
    for (std::size_t a = 0; a < records.size(); ++a)
        for (std::size_t b = 0; b < records.size(); ++b)
            if (rankTotal(records[b]) < rankTotal(records[a]))
                std::swap(records[a], records[b]);
    return records;
}

std::string described(const std::vector<tagRankRec>& records)
{
    std::ostringstream out;
    // 17 significant digits tell any two doubles apart, so a difference in the last bit fails the
    // comparison.
    out.precision(17);
    // rankTotal is printed as well, so one string compares fields, totals and order together.
    for (const tagRankRec& r : records)
        out << r.firstName << "/" << r.lastName << "/" << r.affilId << "/" << r.ageGroup << "/"
            << r.drawNumber << " " << r.figures << " " << r.technical << " " << r.free << " "
            << r.teamBonus << " " << rankTotal(r) << "\n";
    return out.str();
}

// Random events full of equal totals and of names equal but for letter case, in the load order
// (by names without regard to case, as the database gives them) or in any order.
struct RankShape
{
    const char* name;
    int figuresPct, techPct, freePct;
    // When set, rows are sorted by case-folded names before the build, as the database loads them.
    bool loadOrder;
};

void PrintTo(const RankShape& shape, std::ostream* out)
{
    *out << shape.name;
}

class RankTabAgainstTheRule : public ::testing::TestWithParam<RankShape>
{
};

TEST_P(RankTabAgainstTheRule, SameRecordsInTheSameOrder)
{
    const RankShape shape = GetParam();
    tagEventSetup event;
    event.figuresPct = shape.figuresPct;
    event.techPct = shape.techPct;
    event.freePct = shape.freePct;
    // The seed depends only on the shape, so each shape replays the same events on every run.
    std::mt19937 random(3 + shape.figuresPct + shape.techPct * 7 + (shape.loadOrder ? 1 : 0));
    const std::vector<std::string> firsts = {"Ann", "ann", "ANN", "Bea", "bea"};
    const std::vector<std::string> lasts = {"Lee", "lee", "Ng"};
    const std::vector<double> sums = {0.0, 70.0, 75.0, 80.0};
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // 200 events of 1 to 60 rows each.
    for (int round = 0; round < 200; ++round) {
        std::vector<RoutineRow> rows(static_cast<std::size_t>(1 + pick(60)));
        int drawNumber = 0;
        for (RoutineRow& r : rows) {
            r.routine = pick(2);
            // About one row in twelve is blank. The others draw from a few names that differ only
            // by case, so pairs, triples and near-misses are common.
            if (pick(12) == 0) {
                r.draw.affilId = -1; // blank
            } else {
                r.draw.firstName = firsts[static_cast<std::size_t>(pick(5))];
                r.draw.lastName = lasts[static_cast<std::size_t>(pick(3))];
                r.draw.affilId = 1 + pick(2);
            }
            // A sum of 0 gives an unscored routine.
            const double sum = sums[static_cast<std::size_t>(pick(4))];
            r.draw.technical = sum / 2;
            r.draw.artistic = sum / 2;
            r.draw.timePenalties = pick(4) == 0 ? 0.5 : 0.0;
            r.draw.teamBonus = pick(5) == 0 ? 1.0 : 0.0;
            // About a third of rows have no figures score.
            r.draw.figures = pick(3) == 0 ? -1.0 : 60.0 + 5 * pick(2);
            r.draw.ageGroup = pick(2) ? "13-15" : "";
            r.draw.drawNumber = ++drawNumber;
        }
        // fold lowercases ASCII capitals only. stable_sort keeps draw order within equal keys, so
        // Ann and ann rows end up next to each other.
        if (shape.loadOrder) {
            const auto fold = [](std::string s) {
                std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
                    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
                });
                return s;
            };
            std::stable_sort(rows.begin(), rows.end(),
                             [&](const RoutineRow& a, const RoutineRow& b) {
                                 return std::make_tuple(fold(a.draw.lastName),
                                                        fold(a.draw.firstName), a.draw.affilId) <
                                        std::make_tuple(fold(b.draw.lastName),
                                                        fold(b.draw.firstName), b.draw.affilId);
                             });
        }
        // The round number identifies the random event that differed.
        ASSERT_EQ(described(buildRankRecords(rows, event)), described(literalRanking(rows, event)))
            << "round " << round;
    }
}

// FreeOnly and TechnicalOnly take the single-routine branch; the others pair rows.
INSTANTIATE_TEST_SUITE_P(Events, RankTabAgainstTheRule,
                         ::testing::Values(RankShape{"PairedInLoadOrder", 0, 50, 50, true},
                                           RankShape{"PairedInAnyOrder", 0, 50, 50, false},
                                           RankShape{"FiguresInLoadOrder", 20, 40, 40, true},
                                           RankShape{"FiguresInAnyOrder", 20, 40, 40, false},
                                           RankShape{"FreeOnly", 0, 0, 100, true},
                                           RankShape{"TechnicalOnly", 0, 100, 0, false}),
                         [](const ::testing::TestParamInfo<RankShape>& info) {
                             return std::string(info.param.name);
                         });

// The records are kept as built for as long as the event is open: they take the room of one
// record per competitor, not one per row read (a pair, a blank row and a row alone).
struct RoomShape
{
    const char* name;
    int techPct, freePct;
    std::vector<std::pair<std::string, int>> rows; // first name ("" blank), routine
};

void PrintTo(const RoomShape& shape, std::ostream* out)
{
    *out << shape.name;
}

class RankTabRoom : public ::testing::TestWithParam<RoomShape>
{
};

TEST_P(RankTabRoom, RecordsTakeTheRoomOfOneRecordPerCompetitor)
{
    const RoomShape& shape = GetParam();
    tagEventSetup event;
    event.techPct = shape.techPct;
    event.freePct = shape.freePct;
    std::vector<RoutineRow> rows;
    for (const auto& [first, routine] : shape.rows) {
        RoutineRow r;
        r.routine = routine;
        // An empty name leaves the draw fields at their defaults, which stands for a blank row.
        if (!first.empty()) {
            r.draw.firstName = first;
            r.draw.lastName = "Lee";
            r.draw.affilId = 1;
        }
        // 40 + 40 on both panels makes every row scored.
        r.draw.technical = 40.0;
        r.draw.artistic = 40.0;
        rows.push_back(r);
    }
    // The count must equal the reference's, and capacity must equal size, so no room is held for
    // rows that did not become records.
    const RankBuild built = buildUnorderedRankRecords(rows, event);
    EXPECT_EQ(built.records.size(), literalRanking(rows, event).size());
    EXPECT_EQ(built.records.capacity(), built.records.size());
}

// In ThreeRowsOfOneCompetitor the first row pairs with the third, and the second stands alone.
INSTANTIATE_TEST_SUITE_P(
    Events, RankTabRoom,
    ::testing::Values(RoomShape{"PairsAndBlanks",
                                50,
                                50,
                                {{"Ann", kTechRoutine},
                                 {"Ann", kFreeRoutine},
                                 {"", kTechRoutine},
                                 {"Bea", kTechRoutine},
                                 {"Cy", kFreeRoutine},
                                 {"Cy", kTechRoutine}}},
                      RoomShape{
                          "ThreeRowsOfOneCompetitor",
                          50,
                          50,
                          {{"Ann", kTechRoutine}, {"Ann", kFreeRoutine}, {"Ann", kTechRoutine}}},
                      RoomShape{"FreeOnlyWithBlanks",
                                0,
                                100,
                                {{"Ann", kFreeRoutine},
                                 {"", kFreeRoutine},
                                 {"Bea", kFreeRoutine},
                                 {"", kTechRoutine}}}),
    [](const ::testing::TestParamInfo<RoomShape>& info) { return std::string(info.param.name); });

} // namespace
