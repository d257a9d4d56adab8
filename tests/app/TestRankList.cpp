// The rank list after one row's score changed, over a real database file: after each of many
// changes full of equal totals it must be exactly what a full refresh gives, and the "Rank" page's
// model, told only of the rows that moved, must show what a model of the full refresh shows.
#include "app/RankList.h"
#include "app/RankModel.h"
#include "support/TempDatabase.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The event that all seeded and updated rows belong to; the last test's raw SQL writes the literal
// 3, so the two have to stay equal.
constexpr int kEvent = 3;

// Writes each record as one text line: its rank, then name, affiliation, age group, draw number
// and the five scores. Two lists compare equal only when every line matches in order. Precision 17
// prints doubles that differ in their last bits differently, so the comparison is exact and not
// rounded.
std::string described(const RankList& list)
{
    std::ostringstream out;
    out.precision(17);
    for (std::size_t k = 0; k < list.records().size(); ++k) {
        const tagRankRec& r = list.records()[k];
        out << list.ranks()[k] << " " << r.firstName << "/" << r.lastName << "/" << r.affilId << "/"
            << r.ageGroup << "/" << r.drawNumber << " " << r.figures << " " << r.technical << " "
            << r.free << " " << r.teamBonus << " " << r.total << "\n";
    }
    return out.str();
}

// Collects the model's display text row by row, with each row's columns in order, so that cell
// index = row * columns + column; the first test turns a cell index back into its row this way.
std::vector<QString> texts(const RankModel& model)
{
    std::vector<QString> cells;
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            cells.push_back(model.index(row, column).data().toString());
    return cells;
}

// One weighting of the event. The name labels the test instance, and the three percentages are
// copied into the event setup before the database is seeded.
struct Weights
{
    const char* name;
    int figuresPct, techPct, freePct;
};

// Lets gtest print a parameter by its name in failure messages instead of dumping the struct's
// bytes.
void PrintTo(const Weights& w, std::ostream* out)
{
    *out << w.name;
}

// Each test gets a fresh temporary database seeded with kRows rows in each of the two routines of
// kEvent, using the parameter's weights.
class RankListInPlace : public ::testing::TestWithParam<Weights>
{
protected:
    void SetUp() override
    {
        setup.figuresPct = GetParam().figuresPct;
        setup.techPct = GetParam().techPct;
        setup.freePct = GetParam().freePct;
        // Adds a second affiliation; the seeded rows below alternate AFFIL_ID between 1 and 2.
        ASSERT_TRUE(db.conn().Execute("INSERT INTO AFFILIATIONS (AFFIL_LOC, AFFIL_ABBR) "
                                      "VALUES ('Second', 'S')"));
        // Competitors in one or both routines, some names equal but for case.
        const std::vector<std::string> firsts = {"Ann", "ann", "Bea", "Cy", "Di", "Eve"};
        // All 60 inserts go through in one transaction, and a failed assertion inside it stops the
        // setup.
        ASSERT_TRUE(db.conn().BeginTrans());
        // For draw order d, the first name is firsts[(d * (routine + 1)) % 6], so the same draw
        // order gets different names in the two routines, and last names repeat every 7 draws. For
        // example d = 6 gives "Lee6", AFFIL_ID 1 and FIGURES -1.0, while d = 7 gives "Lee0",
        // AFFIL_ID 2 and 60.0. Adding 100 * routine to d keeps draw numbers apart between the
        // routines.
        for (int routine : {kTechRoutine, kFreeRoutine})
            for (int d = 1; d <= kRows; ++d)
                ASSERT_TRUE(db.conn().ExecuteBound(
                    "INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, DRAW_NUMBER, "
                    "FNAME, LNAME, AFFIL_ID, FIGURES) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {kEvent, routine, d, d + 100 * routine,
                     firsts[static_cast<std::size_t>((d * (routine + 1)) % 6)],
                     "Lee" + std::to_string(d % 7), 1 + d % 2, d % 3 == 0 ? -1.0 : 60.0}));
        ASSERT_TRUE(db.conn().CommitTrans());
    }

    // Rows per routine. The first test only updates rows, so draw orders 1..kRows always exist.
    static constexpr int kRows = 30;
    TempDatabase db;
    tagEventSetup setup;
};

TEST_P(RankListInPlace, EachChangedRowGivesTheFullRefreshsList)
{
    RankList list;
    RankModel model;
    // Checks every signal the model sends against what it then answers.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    list.refresh(db.conn(), kEvent, setup);
    model.fill(list);
    // The seed follows freePct, so each weighting replays its own fixed sequence: 67, 57, 117 and
    // 17 for the four instances.
    std::mt19937 random(17 + GetParam().freePct);
    // Uniform pick from 0 to n - 1.
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // Only four mark values are used, so totals tie often and the ranks of equal totals get
    // exercised.
    const std::vector<double> halves = {0.0, 35.0, 37.5, 40.0};
    int inPlace = 0;
    for (int step = 0; step < 80; ++step) {
        const int routine = pick(2);
        // Always one of the seeded draw orders, 1..kRows.
        const int drawOrder = 1 + pick(kRows);
        // Sets a time penalty of 0.5 about one time in four and a team bonus of 1.0 about one time
        // in six.
        ASSERT_TRUE(db.conn().ExecuteBound(
            "UPDATE DRAW_ORDERS SET TECHNICAL = ?, ARTISTIC = ?, TIME_PENALTIES = ?, "
            "TEAM_BONUS = ? WHERE EVENT_ID = ? AND EVENT_TYPE = ? AND DRAW_ORDER = ?",
            {halves[static_cast<std::size_t>(pick(4))], halves[static_cast<std::size_t>(pick(4))],
             pick(4) == 0 ? 0.5 : 0.0, pick(6) == 0 ? 1.0 : 0.0, kEvent, routine, drawOrder}));
        // Taken before the list and model change, so that cells outside the reported range can be
        // checked as untouched afterwards.
        const std::vector<QString> before = texts(model);
        list.refreshRow(db.conn(), kEvent, setup, routine, drawOrder);
        model.fill(list);

        // Built from scratch after the same database change; this is the reference the in-place
        // list must equal line for line.
        RankList full;
        full.refresh(db.conn(), kEvent, setup);
        ASSERT_EQ(described(list), described(full)) << "step " << step;
        RankModel fullModel;
        fullModel.fill(full);
        const std::vector<QString> after = texts(model);
        ASSERT_EQ(after, texts(fullModel)) << "step " << step;
        // Rows outside the range the model was told of must not have changed.
        const RankList::Change& change = list.lastChange();
        // A whole change means the list was rebuilt, so no row range can be checked.
        if (!change.whole) {
            ++inPlace;
            for (std::size_t cell = 0; cell < after.size(); ++cell) {
                // Row from the flattened index: cell = row * kColumnCount + column.
                const int row = static_cast<int>(cell) / RankModel::kColumnCount;
                if (row < change.first || row > change.last) {
                    ASSERT_EQ(after[cell], before[cell]) << "step " << step << " row " << row;
                }
            }
        }
    }
    // Requires most of the 80 steps to be followed in place, so a list that always reported a
    // whole change would fail.
    EXPECT_GT(inPlace, 40);
}

// Entries added (new competitors and a routine's second row of one already entered), removed
// and moved, as the draw-order commands do it: after each, the list is what a full refresh gives
// and the model, told of one row come, gone or moved, shows what a model of the full refresh
// shows. A new competitor and a lone row's removal are followed without reading the event again.
TEST_P(RankListInPlace, EntriesAddedRemovedAndMovedGiveTheFullRefreshsList)
{
    RankList list;
    RankModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    list.refresh(db.conn(), kEvent, setup);
    model.fill(list);
    // Seeded like the first test but from 29, so the two tests walk different sequences.
    std::mt19937 random(29 + GetParam().freePct);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // Draw-order count per routine. It mirrors the table, whose draw orders for a routine run
    // 1..rows[routine].
    int rows[2] = {kRows, kRows};
    int followed = 0;
    int newcomers = 0;
    for (int step = 0; step < 40; ++step) {
        const int routine = pick(2);
        // Below 5 rows only inserts happen, so removals and exchanges always have a row to act on;
        // an exchange needs at least two rows.
        const int op = rows[routine] < 5 ? 0 : pick(3);
        std::string what;
        if (op == 0) {
            // Inserted at a place of the routine: the rows from there on move down one.
            const int at = 1 + pick(rows[routine] + 1);
            // Two times in three the last name is new ("New<step>"); otherwise it is one of
            // "Lee0".."Lee6", which may already be entered in a routine.
            const bool newcomer = pick(3) != 0;
            const std::string last =
                newcomer ? "New" + std::to_string(step) : "Lee" + std::to_string(pick(7));
            // The rows from `at` on are shifted down first, so the inserted row takes a draw order
            // that is free.
            ASSERT_TRUE(db.conn().ExecuteBound(
                "UPDATE DRAW_ORDERS SET DRAW_ORDER = DRAW_ORDER + 1 WHERE EVENT_ID = ? AND "
                "EVENT_TYPE = ? AND DRAW_ORDER >= ?",
                {kEvent, routine, at}));
            ASSERT_TRUE(db.conn().ExecuteBound(
                "INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, DRAW_NUMBER, FNAME, "
                "LNAME, AFFIL_ID, FIGURES, TECHNICAL, ARTISTIC) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?)",
                {kEvent, routine, at, 500 + step, "Zed", last, 1 + pick(2), pick(2) ? 55.0 : -1.0,
                 pick(2) ? 37.5 : 0.0, pick(2) ? 35.0 : 0.0}));
            ++rows[routine];
            // The list is told only after the database already holds the insert.
            list.rowInserted(db.conn(), kEvent, setup, routine, at);
            what = "insert at " + std::to_string(at) + " of " + last;
            newcomers += newcomer ? 1 : 0;
        } else if (op == 1) {
            const int at = 1 + pick(rows[routine]);
            // Deletes the row and then closes the gap, so draw orders stay 1..rows - 1.
            ASSERT_TRUE(db.conn().ExecuteBound(
                "DELETE FROM DRAW_ORDERS WHERE EVENT_ID = ? AND EVENT_TYPE = ? AND DRAW_ORDER = ?",
                {kEvent, routine, at}));
            ASSERT_TRUE(db.conn().ExecuteBound(
                "UPDATE DRAW_ORDERS SET DRAW_ORDER = DRAW_ORDER - 1 WHERE EVENT_ID = ? AND "
                "EVENT_TYPE = ? AND DRAW_ORDER > ?",
                {kEvent, routine, at}));
            --rows[routine];
            list.rowRemoved(db.conn(), kEvent, setup, routine, at);
            what = "remove " + std::to_string(at);
        } else {
            // a runs from 1 to rows - 1, so a + 1 always exists. The CASE swaps the two draw
            // orders in one statement.
            const int a = 1 + pick(rows[routine] - 1);
            ASSERT_TRUE(db.conn().ExecuteBound(
                "UPDATE DRAW_ORDERS SET DRAW_ORDER = CASE DRAW_ORDER WHEN ? THEN ? ELSE ? END "
                "WHERE EVENT_ID = ? AND EVENT_TYPE = ? AND DRAW_ORDER IN (?, ?)",
                {a, a + 1, a, kEvent, routine, a, a + 1}));
            // Passes no connection, so the list has to follow the swap from what it already holds.
            list.rowsExchanged(routine, a, a + 1);
            what = "exchange " + std::to_string(a);
        }
        model.fill(list);
        // Counts the operations that the list followed without a whole rebuild.
        followed += list.lastChange().whole ? 0 : 1;
        RankList full;
        full.refresh(db.conn(), kEvent, setup);
        ASSERT_EQ(described(list), described(full)) << what << " at step " << step;
        RankModel fullModel;
        fullModel.fill(full);
        ASSERT_EQ(texts(model), texts(fullModel)) << what << " at step " << step;
        // A score changed afterwards is still found at its row.
        const int d = 1 + pick(rows[routine]);
        ASSERT_TRUE(db.conn().ExecuteBound(
            "UPDATE DRAW_ORDERS SET TECHNICAL = ?, ARTISTIC = ? WHERE EVENT_ID = ? AND "
            "EVENT_TYPE = ? AND DRAW_ORDER = ?",
            {35.0 + pick(3), 36.0, kEvent, routine, d}));
        list.refreshRow(db.conn(), kEvent, setup, routine, d);
        model.fill(list);
        // The same reference list is refreshed again to check the score change.
        full.refresh(db.conn(), kEvent, setup);
        ASSERT_EQ(described(list), described(full)) << "score after " << what;
    }
    // Guards that the random walk really added several new competitors and followed most
    // operations in place.
    EXPECT_GT(newcomers, 5);
    EXPECT_GT(followed, 20);
}

// Four weightings: both routines, figures included, and each routine alone with the other at 0
// percent. Each instance is named after its Weights entry.
INSTANTIATE_TEST_SUITE_P(
    Events, RankListInPlace,
    ::testing::Values(Weights{"BothRoutines", 0, 50, 50}, Weights{"WithFigures", 20, 40, 40},
                      Weights{"FreeOnly", 0, 0, 100}, Weights{"TechnicalOnly", 0, 100, 0}),
    [](const ::testing::TestParamInfo<Weights>& info) { return std::string(info.param.name); });

TEST(RankListRow, ANameChangedElsewhereIsRankedByAFullRefresh)
{
    TempDatabase db;
    tagEventSetup setup;
    // Both routines count 50 percent. Ann (40/40) ranks above Bea (30/30) before the change.
    setup.techPct = setup.freePct = 50;
    ASSERT_TRUE(db.conn().Execute(
        "INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, FNAME, LNAME, AFFIL_ID, "
        "TECHNICAL, ARTISTIC) VALUES (3, 0, 1, 'Ann', 'Lee', 1, 40, 40), "
        "(3, 0, 2, 'Bea', 'Ng', 1, 30, 30)"));
    RankList list;
    list.refresh(db.conn(), kEvent, setup);
    ASSERT_EQ(list.records().size(), 2u);
    // Renames row 2 and raises its technical mark to 55 in the same update.
    ASSERT_TRUE(db.conn().Execute(
        "UPDATE DRAW_ORDERS SET FNAME = 'Cy', TECHNICAL = 55 WHERE DRAW_ORDER = 2"));
    list.refreshRow(db.conn(), kEvent, setup, kTechRoutine, 2);
    // A first name changed outside the list is expected to make it rebuild rather than move one
    // row. Cy then ranks first, with ranks 1 and 2 and no tie.
    EXPECT_TRUE(list.lastChange().whole);
    ASSERT_EQ(list.records().size(), 2u);
    EXPECT_EQ(list.records()[0].firstName, "Cy");
    EXPECT_EQ(list.ranks(), (std::vector<int>{1, 2}));
}

} // namespace
