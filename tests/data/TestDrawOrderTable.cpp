// DRAW_ORDERS and AFFILIATIONS reads over a real database file.
#include "data/AffiliationTable.h"
#include "data/DrawOrderTable.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Every column of one row with a value of its own, so a column read into the wrong field shows.
void insertDistinctRow(TempDatabase& db)
{
    // The column list and the value list grow side by side, so the n-th value always lands in the
    // n-th column. Every column gets a value no other column has, so a field filled from the wrong
    // column fails its own check below.
    std::string columns = "EVENT_ID, EVENT_TYPE, DRAW_ORDER, DRAW_NUMBER, FNAME, LNAME, AFFIL_ID, "
                          "AGE_GROUP, STATUS, TEAM_BONUS, FIGURES, TECHNICAL, ARTISTIC, "
                          "TECH_PENALTIES, TIME_PENALTIES, TEAM_PENALTIES";
    // The doubled quote in 'O''Brien' is the SQL escape for one quote, and it reads back as
    // O'Brien. EVENT_TYPE 1 makes this row one of event 7's kFreeRoutine rows in the read below.
    std::string values = "7, 1, 3, 42, 'Zoë', 'O''Brien', 5, '13-15', 1, 0.75, 61.5, 40.25, "
                         "41.125, 1.5, 2.5, 3.5";
    // Each judge column is given the text panel.judge, so JUDGE4_PANEL2 holds 2.4. A mark read
    // from the wrong judge or the wrong panel then differs from its expected value.
    for (int panel = 1; panel <= 2; ++panel) {
        for (int judge = 1; judge <= 9; ++judge) {
            columns += ", JUDGE" + std::to_string(judge) + "_PANEL" + std::to_string(panel);
            values += ", " + std::to_string(panel) + "." + std::to_string(judge);
        }
    }
    ASSERT_TRUE(
        db.conn().Execute("INSERT INTO DRAW_ORDERS (" + columns + ") VALUES (" + values + ")"));
}

} // namespace

TEST(DrawOrderTable, ReadsEveryColumnOfTheRoutineRows)
{
    TempDatabase db;
    insertDistinctRow(db);
    // The first row belongs to another routine (EVENT_TYPE 0) and the second to another event (8).
    // Only the third, at DRAW_ORDER 1, should be read together with the distinct row.
    ASSERT_TRUE(db.conn().Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER) "
                                  "VALUES (7, 0, 1), (8, 1, 1), (7, 1, 1)"));

    const std::vector<tagDRAWREC> rows = data::readDrawOrders(db.conn(), 7, kFreeRoutine);
    // The row at DRAW_ORDER 1 was inserted after the distinct row but is expected first. This
    // shows that the read returns rows in DRAW_ORDER order, not in the order they were inserted.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].drawOrder, 1);
    const tagDRAWREC& r = rows[1];
    EXPECT_EQ(r.drawOrder, 3);
    EXPECT_EQ(r.drawNumber, 42);
    EXPECT_EQ(r.firstName, "Zoë");
    EXPECT_EQ(r.lastName, "O'Brien");
    EXPECT_EQ(r.affilId, 5);
    EXPECT_EQ(r.ageGroup, "13-15");
    EXPECT_EQ(r.status, 1);
    EXPECT_DOUBLE_EQ(r.teamBonus, 0.75);
    EXPECT_DOUBLE_EQ(r.figures, 61.5);
    EXPECT_DOUBLE_EQ(r.technical, 40.25);
    EXPECT_DOUBLE_EQ(r.artistic, 41.125);
    EXPECT_DOUBLE_EQ(r.techPenalties, 1.5);
    EXPECT_DOUBLE_EQ(r.timePenalties, 2.5);
    EXPECT_DOUBLE_EQ(r.teamPenalties, 3.5);
    for (int panel = 0; panel < 2; ++panel) {
        // r.judge counts panels from 0 while the column names count them from 1, hence panel + 1
        // in the expected value. For example, panel 1 with judge 4 expects 2.4.
        for (int judge = 1; judge <= 9; ++judge)
            EXPECT_DOUBLE_EQ(r.judge(panel, judge), (panel + 1) + judge / 10.0)
                << panel << "/" << judge;
    }
}

TEST(DrawOrderTable, NoRowsGiveAnEmptyList)
{
    TempDatabase db;
    EXPECT_TRUE(data::readDrawOrders(db.conn(), 1, kTechRoutine).empty());
}

TEST(AffiliationTable, ReadsEveryTeamInTableOrder)
{
    TempDatabase db;
    // Only one team is inserted, yet two are expected. A new database already holds the UNATTACHED
    // team with id 1.
    ASSERT_TRUE(db.conn().Execute(
        "INSERT INTO AFFILIATIONS (AFFIL_LOC, AFFIL_ABBR) VALUES ('Łukasz''s Club', 'LUK')"));
    const std::vector<tagAFFILREC> teams = data::readAffiliations(db.conn());
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0].affilId, 1);
    EXPECT_EQ(teams[0].name, "UNATTACHED");
    EXPECT_EQ(teams[1].name, "Łukasz's Club");
    EXPECT_EQ(teams[1].abbreviation, "LUK");
    // The new team's id is only checked to come after 1, not to have an exact value.
    EXPECT_GT(teams[1].affilId, 1);
}

namespace {

// One row written by another program with a text where the column holds a number.
struct UnreadableRow
{
    const char* name;
    const char* column;
    // This is the DRAW_ORDER value before the column is spoiled.
    int row;   // DRAW_ORDER of the spoiled row, of five
    // The place in the read's order, which can differ from the row's number. The engine sorts a
    // text after every number, so a text put into DRAW_ORDER of row 2 moves that row to place 5.
    int place; // its place in DRAW_ORDER order
};

class DrawListWithAnUnreadableRow : public ::testing::TestWithParam<UnreadableRow>
{
};

// Every other row is still listed, and the spoiled one is named by its place instead of
// cutting the list short.
TEST_P(DrawListWithAnUnreadableRow, ListsEveryReadableRowAndNamesTheOther)
{
    const UnreadableRow& k = GetParam();
    TempDatabase db;
    for (int order = 1; order <= 5; ++order)
        ASSERT_TRUE(db.conn().Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, "
                                      "FNAME, LNAME) VALUES (7, 0, " +
                                      std::to_string(order) + ", 'Swimmer', 'Number " +
                                      std::to_string(order) + "')"));
    // The column name is spliced into the statement, and the text goes over that one row's value.
    ASSERT_TRUE(
        db.conn().Execute(std::string("UPDATE DRAW_ORDERS SET ") + k.column +
                          " = 'written by hand' WHERE DRAW_ORDER = " + std::to_string(k.row)));

    std::vector<int> unreadable;
    const std::vector<tagDRAWREC> rows =
        data::readDrawOrders(db.conn(), 7, kTechRoutine, &unreadable);
    std::vector<std::string> names;
    for (const tagDRAWREC& r : rows)
        names.push_back(r.lastName);
    std::vector<std::string> expected;
    for (int order = 1; order <= 5; ++order)
        if (order != k.row)
            expected.push_back("Number " + std::to_string(order));
    EXPECT_EQ(names, expected);
    // The unreadable rows are reported by their places in the read, not by their DRAW_ORDER
    // values.
    EXPECT_EQ(unreadable, std::vector<int>{k.place});
}

INSTANTIATE_TEST_SUITE_P(Table, DrawListWithAnUnreadableRow,
                         ::testing::Values(UnreadableRow{"TextInDrawOrderSortsLast", "DRAW_ORDER",
                                                         2, 5},
                                           UnreadableRow{"TextInAffiliation", "AFFIL_ID", 3, 3},
                                           UnreadableRow{"TextInAMark", "JUDGE4_PANEL2", 1, 1},
                                           UnreadableRow{"TextInFigures", "FIGURES", 5, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// A new start order over the readable rows would leave the unreadable one at its old place,
// sharing it with another: refused, nothing changed.
TEST(DrawOrderTable, NewStartOrderIsRefusedWhileARowCannotBeRead)
{
    TempDatabase db;
    // The middle row's FIGURES holds a text, so only orders 1 and 3 can be read.
    ASSERT_TRUE(db.conn().Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, "
                                  "FIGURES) VALUES (7, 0, 1, 0), (7, 0, 2, 'x'), (7, 0, 3, 0)"));
    std::vector<int> unreadable;
    std::vector<int> readable;
    for (const tagDRAWREC& r : data::readDrawOrders(db.conn(), 7, kTechRoutine, &unreadable))
        readable.push_back(r.drawOrder);
    ASSERT_EQ(unreadable, std::vector<int>{2});
    // Reversing the readable orders gives {3, 1}, a new order that leaves out row 2.
    std::vector<int> reversed(readable.rbegin(), readable.rend());
    EXPECT_FALSE(data::reorderDrawRecs(db.conn(), 7, kTechRoutine, reversed));
    // Three distinct orders remain and the spoiled row still sits at 2, so the refused reorder
    // wrote nothing.
    EXPECT_EQ(db.scalar("SELECT count(DISTINCT DRAW_ORDER) FROM DRAW_ORDERS"), 3);
    EXPECT_EQ(db.scalar("SELECT DRAW_ORDER FROM DRAW_ORDERS WHERE FIGURES = 'x'"), 2);
}
