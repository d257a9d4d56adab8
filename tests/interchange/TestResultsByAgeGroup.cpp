// File > "Export Results...": the CSV follows the standings pages it goes with, by age group and
// ranked within each, with the place over the whole event beside.
#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "data/Schema.h"
#include "interchange/ResultsCsv.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Checks that the results CSV lists entries by age group, ranks them within each group, and puts
// each entry's place over the whole event beside it. The test builds an event with two age groups
// in a temporary database and inserts five entries with known panel scores. It then reloads the
// setup, passes it to resultsCsv, and splits the CSV into rows. From each row it keeps four cells
// and compares them with the expected standings.
std::vector<std::string> lines(const std::string& csv)
{
    std::vector<std::string> out;
    // The three-byte prefix is dropped only when the text begins with it, because rfind starting
    // at position 0 can match only there.
    std::string text = csv.substr(csv.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0);
    std::size_t at = 0;
    while (at < text.size()) {
        // If the text ends with a CRLF, at reaches size and the loop stops, so no empty last row
        // is added. If the last row has no CRLF, end is npos, and substr takes the rest of the
        // text.
        const std::size_t end = text.find("\r\n", at);
        out.push_back(text.substr(at, end - at));
        if (end == std::string::npos)
            break;
        at = end + 2;
    }
    return out;
}

TEST(ResultsByAgeGroup, EachAgeGroupIsRankedWithinItselfInTheEventsOrder)
{
    TempDatabase db;
    int id = 0;
    ASSERT_TRUE(data::addEvent(db.conn(), id));
    tagEventSetup s;
    s.title = "Solo";
    s.techPct = 100;
    // Both routines get five judges in two panels.
    s.tech.judges = s.free.judges = 5;
    s.tech.panels = s.free.panels = 2;
    s.ageGroups[0] = "12-13";
    s.ageGroups[1] = "14-15";
    ASSERT_TRUE(data::saveEventSetup(db.conn(), id, s));
    // name, age group, panel scores: totals 90, 85, 85, 80, 70.
    const struct
    {
        const char* name;
        const char* age;
        double panel;
    } entries[] = {{"Ana", "14-15", 45.0},
                   {"Bea", "12-13", 42.5},
                   {"Cis", "14-15", 42.5},
                   {"Dot", "", 40.0},
                   {"Eva", "12-13", 35.0}};
    int order = 0;
    for (const auto& e : entries) {
        tagDRAWREC r;
        // Draw order and draw number both run 1 to 5 in the order of the table.
        r.drawOrder = r.drawNumber = ++order;
        r.lastName = e.name;
        r.affilId = 1;
        r.ageGroup = e.age;
        // Both panels get the same score, so each total is twice the panel score.
        r.technical = r.artistic = e.panel;
        ASSERT_TRUE(data::insertDrawRec(db.conn(), id, kTechRoutine, r));
    }
    tagEventSetup read;
    ASSERT_TRUE(data::loadEventSetup(db.conn(), id, read));
    std::vector<std::string> got;
    for (const std::string& l : lines(interchange::resultsCsv(db.conn(), id, read))) {
        // Rank, last name, age group and event rank.
        std::vector<std::string> cells;
        std::stringstream in(l);
        for (std::string cell; std::getline(in, cell, ',');)
            cells.push_back(cell);
        // Every row, the header included, must split into twelve cells on commas. A comma inside a
        // cell would break this split.
        ASSERT_EQ(cells.size(), 12u) << l;
        // The kept cells are 1, 2, 5 and 11, joined with spaces.
        got.push_back(cells[1] + " " + cells[2] + " " + cells[5] + " " + cells[11]);
    }
    // Groups follow the setup's order, not the scores: 14-15 holds the top total (Ana, 90) yet
    // comes after 12-13. Bea and Cis tie at 85, so both have event rank 2. Dot is 4th and Eva 5th.
    // Dot has no age group, so Dot forms a last group of its own, which leaves two spaces in Dot's
    // row.
    EXPECT_EQ(got, (std::vector<std::string>{"Rank Last Name Age Group Event Rank", "1 Bea 12-13 2",
                                             "2 Eva 12-13 5", "1 Ana 14-15 1", "2 Cis 14-15 2",
                                             "1 Dot  4"}));
}

} // namespace
