// The rankings' fast reads against the recordset reads they replace, over a real database file:
// the same rows in the same order, equal names and age groups (which the engine may order either
// way) included.
#include "data/DrawOrderTable.h"
#include "data/RankingRows.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The columns both reads give.
std::string described(const tagDRAWREC& r)
{
    std::ostringstream out;
    out.precision(17);
    out << r.drawOrder << "/" << r.drawNumber << "/" << r.firstName << "/" << r.lastName << "/"
        << r.affilId << "/" << r.ageGroup << " " << r.teamBonus << " " << r.figures << " "
        << r.technical << " " << r.artistic << " " << r.techPenalties << " " << r.timePenalties
        << " " << r.teamPenalties;
    return out.str();
}

struct StoredShape
{
    const char* name;
    int rowsPerRoutine;
    int cachePages; // the engine's page cache, which bounds its in-memory sort; 0: as set up
};

void PrintTo(const StoredShape& shape, std::ostream* out)
{
    *out << shape.name;
}

class RankingRows : public ::testing::TestWithParam<StoredShape>
{
protected:
    // Rows of event 4 in both routines, inserted in a random order with names equal but for
    // case, age groups equal but for case, and a second event's rows between them.
    void fill(int perRoutine)
    {
        std::mt19937 random(static_cast<unsigned>(perRoutine));
        const auto pick = [&](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        const std::vector<std::string> firsts = {"Ann", "ann", "Bea", "Zoë"};
        const std::vector<std::string> lasts = {"Lee", "LEE", "O'Brien"};
        const std::vector<std::string> groups = {"", "13-15", "13-15", "Open", "open"};
        std::vector<std::pair<int, int>> places;
        for (int routine = 0; routine < 2; ++routine)
            for (int d = 1; d <= perRoutine; ++d)
                places.emplace_back(routine, d);
        std::shuffle(places.begin(), places.end(), random);
        ASSERT_TRUE(db.conn().BeginTrans());
        for (const auto& [routine, d] : places) {
            const int event = pick(8) == 0 ? 5 : 4;
            ASSERT_TRUE(db.conn().ExecuteBound(
                "INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, DRAW_NUMBER, FNAME, "
                "LNAME, AFFIL_ID, AGE_GROUP, TEAM_BONUS, FIGURES, TECHNICAL, ARTISTIC, "
                "TECH_PENALTIES, JUDGE1_PANEL1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {event, routine, d, pick(1000), firsts[static_cast<std::size_t>(pick(4))],
                 lasts[static_cast<std::size_t>(pick(3))], 1 + pick(3),
                 groups[static_cast<std::size_t>(pick(5))], pick(4) == 0 ? 1.0 : 0.0,
                 60.0 + pick(3), 40.0 + pick(3), 40.5, pick(5) == 0 ? 0.5 : 0.0, 8.5}));
        }
        ASSERT_TRUE(db.conn().CommitTrans());
    }

    TempDatabase db;
};

TEST_P(RankingRows, SameRowsInTheSameOrderAsTheRecordsetReads)
{
    fill(GetParam().rowsPerRoutine);
    if (GetParam().cachePages > 0) {
        ASSERT_TRUE(
            db.conn().Execute("PRAGMA cache_size = " + std::to_string(GetParam().cachePages)));
    }
    std::vector<data::RoutineDrawRec> expected;
    std::vector<data::RoutineDrawRec> fast;
    ASSERT_TRUE(data::readRankingRows(db.conn(), 4, expected));
    ASSERT_TRUE(data::readRankedRows(db.conn(), 4, fast));
    ASSERT_EQ(fast.size(), expected.size());
    for (std::size_t k = 0; k < fast.size(); ++k) {
        ASSERT_EQ(described(fast[k].draw), described(expected[k].draw)) << "row " << k;
        ASSERT_EQ(fast[k].routine, expected[k].routine) << "row " << k;
    }
    for (int routine : {kTechRoutine, kFreeRoutine}) {
        const std::vector<tagDRAWREC> byAge =
            data::readRoutineRows(db.conn(), 4, routine, data::RoutineRowOrder::AgeGroup);
        const std::vector<tagDRAWREC> fastByAge = data::readRowsByAgeGroup(db.conn(), 4, routine);
        ASSERT_EQ(fastByAge.size(), byAge.size());
        for (std::size_t k = 0; k < byAge.size(); ++k)
            ASSERT_EQ(described(fastByAge[k]), described(byAge[k])) << "row " << k;
    }
}

// With a small cache the engine sorts in several runs merged on disk, cut at other rows for the
// recordset's whole rows than for the fast read's few columns: the order of equal keys must not
// depend on it.
INSTANTIATE_TEST_SUITE_P(Sizes, RankingRows,
                         ::testing::Values(StoredShape{"Few", 12, 0},
                                           StoredShape{"Hundreds", 400, 0},
                                           StoredShape{"ThousandsSortedInRuns", 6000, 20}),
                         [](const ::testing::TestParamInfo<StoredShape>& info) {
                             return std::string(info.param.name);
                         });

TEST(RankingRow, OneRowByItsPlaceAndNoneWhenAbsentOrTwice)
{
    TempDatabase db;
    ASSERT_TRUE(db.conn().Execute(
        "INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, FNAME, TECHNICAL) VALUES "
        "(4, 1, 2, 'Ann', 41.5), (4, 0, 2, 'Bea', 40), (4, 1, 3, 'Cy', 1), (4, 1, 3, 'Di', 2)"));
    const std::optional<tagDRAWREC> row = data::readRankedRow(db.conn(), 4, kFreeRoutine, 2);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->firstName, "Ann");
    EXPECT_DOUBLE_EQ(row->technical, 41.5);
    EXPECT_FALSE(data::readRankedRow(db.conn(), 4, kFreeRoutine, 1).has_value());
    EXPECT_FALSE(data::readRankedRow(db.conn(), 4, kFreeRoutine, 3).has_value());
}

TEST(RankingRow, AnUnreadableWeighedColumnFailsTheRankingAndLeavesTheRowOutOfTheReport)
{
    TempDatabase db;
    ASSERT_TRUE(db.conn().Execute(
        "INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, FNAME, TECHNICAL) VALUES "
        "(4, 0, 1, 'Ann', 41.5), (4, 0, 2, 'Bea', 'forty'), (4, 0, 3, 'Cy', 39)"));
    std::vector<data::RoutineDrawRec> rows;
    EXPECT_FALSE(data::readRankedRows(db.conn(), 4, rows));
    EXPECT_TRUE(rows.empty());
    const std::vector<tagDRAWREC> report = data::readRowsByAgeGroup(db.conn(), 4, kTechRoutine);
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(report[0].firstName, "Ann");
    EXPECT_EQ(report[1].firstName, "Cy");
}

} // namespace
