// Insert, delete and move of draw rows over a real database file: the stored bytes of every row
// they do not change stay as they were (awkward values included), and a process killed in the
// middle of any of them leaves a whole, gapless order.
#include "data/DrawOrderTable.h"
#include "data/Schema.h"
#include "support/TempDatabase.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kEvent = 3;

// Rows with values that a text-built statement or a careless binding would change: quotes, a
// name that is empty, non-ASCII, 0 and 10.0 (stored compactly by the engine), negative
// penalties, a percent sign.
tagDRAWREC awkward(int order)
{
    tagDRAWREC r;
    r.drawOrder = order;
    r.drawNumber = order * 7 % 5;
    r.firstName = order % 3 == 0 ? "" : "Zoë'" + std::to_string(order);
    r.lastName = "O'Brien %d " + std::to_string(order);
    r.affilId = order % 2 ? -1 : 0;
    r.ageGroup = "13-15";
    r.status = order == 2 ? 1 : 0;
    r.teamBonus = order % 2 ? 0.0 : 10.0;
    r.figures = 10.0;
    r.technical = order % 2 ? 0.0 : 40.125 + order;
    r.artistic = order % 2 ? 0.0 : 10.0;
    r.techPenalties = -0.5 * order;
    r.timePenalties = order % 2 ? -1.0 : 0.0;
    r.teamPenalties = 1e-3 * order;
    for (size_t i = 0; i < r.judges.size(); ++i)
        r.judges[i] = order % 2 ? -1.0 : 0.5 * static_cast<double>(i);
    return r;
}

class DrawOrderChanges : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int routine : {kTechRoutine, kFreeRoutine})
            for (int order = 1; order <= kRows; ++order)
                ASSERT_TRUE(data::insertDrawRec(db.conn(), kEvent, routine, awkward(order)));
    }

    // Every stored value of every row by row id, as the engine quotes it (type and bytes).
    std::map<int, std::vector<std::string>> stored()
    {
        std::vector<std::string> names;
        EXPECT_TRUE(
            db.conn().QueryTexts("SELECT name FROM pragma_table_info('DRAW_ORDERS')", names));
        std::string expr = "rowid";
        for (const std::string& n : names)
            expr += " || char(31) || typeof(" + n + ") || ':' || quote(" + n + ")";
        std::vector<std::string> lines;
        EXPECT_TRUE(db.conn().QueryTexts("SELECT " + expr + " FROM DRAW_ORDERS", lines));
        std::map<int, std::vector<std::string>> rows;
        for (const std::string& line : lines) {
            std::vector<std::string> fields;
            size_t from = 0;
            for (size_t at; (at = line.find('\x1f', from)) != std::string::npos; from = at + 1)
                fields.push_back(line.substr(from, at - from));
            fields.push_back(line.substr(from));
            rows[std::stoi(fields.front())] = {fields.begin() + 1, fields.end()};
        }
        return rows;
    }
    static constexpr size_t kDrawOrderField = 2; // EVENT_ID, EVENT_TYPE, DRAW_ORDER, ...

    static constexpr int kRows = 6;
    TempDatabase db;
};

struct MoveCase
{
    const char* name;
    int routine;
    int drawOrder;
    int step;
};

class MoveKeepsEveryByte : public DrawOrderChanges, public ::testing::WithParamInterface<MoveCase>
{
};

// A move changes the DRAW_ORDER of its two rows and no other byte of the table.
TEST_P(MoveKeepsEveryByte, ButTheTwoOrders)
{
    const MoveCase& m = GetParam();
    auto expected = stored();
    int a = -1, b = -1;
    for (const auto& [rowid, fields] : expected) {
        const bool routine = fields[1] == "integer:" + std::to_string(m.routine);
        if (routine && fields[kDrawOrderField] == "integer:" + std::to_string(m.drawOrder))
            a = rowid;
        if (routine && fields[kDrawOrderField] == "integer:" + std::to_string(m.drawOrder + m.step))
            b = rowid;
    }
    ASSERT_TRUE(a > 0 && b > 0);
    std::swap(expected[a][kDrawOrderField], expected[b][kDrawOrderField]);
    ASSERT_EQ(data::moveDrawRec(db.conn(), kEvent, m.routine, m.drawOrder, m.step),
              data::MoveResult::Moved);
    EXPECT_EQ(stored(), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, MoveKeepsEveryByte,
                         ::testing::Values(MoveCase{"FirstDown", kTechRoutine, 1, +1},
                                           MoveCase{"ScoredUp", kTechRoutine, 4, -1},
                                           MoveCase{"CurrentDown", kTechRoutine, 2, +1},
                                           MoveCase{"LastUpFree", kFreeRoutine, 6, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// An insert and a delete of the same place give back every byte of every other row.
TEST_F(DrawOrderChanges, InsertThenDeleteGivesBackEveryOtherRowByteForByte)
{
    const auto before = stored();
    for (int place : {1, 3, kRows + 1}) {
        tagDRAWREC r = awkward(place);
        r.lastName = "New O'Neil";
        ASSERT_TRUE(data::insertDrawRec(db.conn(), kEvent, kTechRoutine, r));
        ASSERT_TRUE(data::deleteDrawRec(db.conn(), kEvent, kTechRoutine, place));
        EXPECT_EQ(stored(), before) << "at " << place;
    }
}

// A file of the version before the desk's indexes gets them by the upgrade, every row kept, and
// the lookups that use them find the same rows.
TEST(DrawOrderIndexes, UpgradeAddsThemAndKeepsEveryRow)
{
    TempFolder folder;
    const std::string path = folder.path() + "/Sorv.db";
    std::vector<std::string> before;
    {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(path, 0, "") && data::ensureSchema(c));
        for (int order = 1; order <= 4; ++order)
            ASSERT_TRUE(data::insertDrawRec(c, kEvent, kTechRoutine, awkward(order)));
        ASSERT_TRUE(c.Execute("DROP INDEX DRAW_ORDERS_CURRENT") &&
                    c.Execute("DROP INDEX DRAW_ORDERS_PERSON") &&
                    c.Execute("PRAGMA user_version = 3"));
        ASSERT_TRUE(
            c.QueryTexts("SELECT quote(LNAME) || quote(TECHNICAL) FROM DRAW_ORDERS", before));
    }
    CVelADOConnection c;
    data::SchemaReport report;
    ASSERT_TRUE(c.ConnectMSAccess(path, 0, "") && data::ensureSchema(c, &report))
        << c.GetLastError();
    EXPECT_EQ(report.upgradedFrom, 3);
    std::vector<std::string> indexes;
    ASSERT_TRUE(c.QueryTexts("SELECT name FROM sqlite_master WHERE type = 'index' AND name IN "
                             "('DRAW_ORDERS_CURRENT', 'DRAW_ORDERS_PERSON') ORDER BY name",
                             indexes));
    EXPECT_EQ(indexes, (std::vector<std::string>{"DRAW_ORDERS_CURRENT", "DRAW_ORDERS_PERSON"}));
    std::vector<std::string> after;
    ASSERT_TRUE(c.QueryTexts("SELECT quote(LNAME) || quote(TECHNICAL) FROM DRAW_ORDERS", after));
    EXPECT_EQ(after, before);
    // The person with a quote in both names is found through the team's index.
    const tagDRAWREC third = awkward(3);
    tagDRAWREC found;
    ASSERT_TRUE(data::readPersonRow(c, kEvent, kTechRoutine,
                                    {third.firstName, third.lastName, third.affilId}, found));
    EXPECT_EQ(found.drawOrder, 3);
    int current = -1;
    ASSERT_TRUE(data::advanceCurrent(c, kEvent, kTechRoutine, current));
    EXPECT_EQ(current, 3) << "the row after the one with STATUS 1";
}

// The routine's rows as names in DRAW_ORDER order; empty when the orders are not 1..n.
std::vector<std::string> gaplessNames(CVelADOConnection& c, int routine)
{
    std::vector<std::string> names;
    int order = 0;
    for (const tagDRAWREC& r : data::readDrawOrders(c, kEvent, routine)) {
        if (r.drawOrder != ++order)
            return {};
        names.push_back(r.lastName);
    }
    return names;
}

// A child process moves, inserts and deletes rows at random until it is killed; after each kill
// both routines hold every entry once, in orders 1..n, each row with all of its own values.
TEST_F(DrawOrderChanges, KilledMidwayLeavesEveryRowOnceAndTheOrderGapless)
{
    const auto original = stored();
    std::vector<std::string> everyone = gaplessNames(db.conn(), kTechRoutine);
    std::sort(everyone.begin(), everyone.end());
    std::mt19937 random(11);
    for (int round = 0; round < 8; ++round) {
        const unsigned seed = static_cast<unsigned>(random());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CVelADOConnection c;
            if (!c.ConnectMSAccess(db.path(), 0, ""))
                ::_exit(1);
            std::mt19937 pick(seed);
            tagDRAWREC extra = awkward(1);
            extra.lastName = "Extra";
            for (;;) {
                const int routine = static_cast<int>(pick() % 2);
                const int place = 1 + static_cast<int>(pick() % kRows);
                if (pick() % 3 == 0) {
                    extra.drawOrder = place;
                    data::insertDrawRec(c, kEvent, routine, extra);
                    data::deleteDrawRec(c, kEvent, routine, place);
                } else {
                    data::moveDrawRec(c, kEvent, routine, place, place == kRows ? -1 : +1);
                }
            }
        }
        ::usleep(20'000 + random() % 60'000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        for (int routine : {kTechRoutine, kFreeRoutine}) {
            std::vector<std::string> names = gaplessNames(db.conn(), routine);
            ASSERT_FALSE(names.empty()) << "round " << round << ": orders not 1..n";
            // An insert may have been killed after its commit and before its delete.
            names.erase(std::remove(names.begin(), names.end(), "Extra"), names.end());
            std::sort(names.begin(), names.end());
            ASSERT_EQ(names, everyone) << "round " << round;
        }
        // Every original row still holds its own values; only its place may differ.
        for (const auto& [rowid, fields] : stored()) {
            const auto was = original.find(rowid);
            if (was == original.end())
                continue; // an extra row
            auto now = fields;
            now[kDrawOrderField] = was->second[kDrawOrderField];
            ASSERT_EQ(now, was->second) << "round " << round << ", row " << rowid;
        }
    }
}

} // namespace
