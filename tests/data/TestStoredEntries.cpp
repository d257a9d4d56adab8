// The change-record check's row read against the recordset read it replaces, over a real
// database file: the same entries in the same order, and a row that cannot be read fails both.
#include "data/DrawOrderTable.h"
#include "data/StoredEntries.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Renders entries as lines, so two lists compare in one EXPECT_EQ and a mismatch prints readably.
// Precision 17 tells any two distinct doubles apart, so values differing only in the last bit
// still differ here.
std::string described(const std::vector<audit::StoredEntry>& entries)
{
    std::ostringstream out;
    out.precision(17);
    for (const audit::StoredEntry& e : entries) {
        out << e.drawOrder << "/" << e.firstName << "/" << e.lastName;
        for (const double v : e.values)
            out << " " << v;
        out << "\n";
    }
    return out.str();
}

// A test parameter whose name also becomes the instance's test name.
struct StoredRows
{
    const char* name;
    const char* insert; // rows of DRAW_ORDERS; the read is of event 4, routine 1
};

// Lets gtest print the parameter by its name in failure output instead of as raw bytes.
void PrintTo(const StoredRows& rows, std::ostream* out)
{
    *out << rows.name;
}

class StoredEntries : public ::testing::TestWithParam<StoredRows>
{
};

// The recordset read reports the rows it cannot read through unreadable, and its rows, turned into
// entries one by one, are the expected list. The row read must fail exactly when that report is
// non-empty and leave its output empty then. Otherwise it must give the same entries in the same
// order.
TEST_P(StoredEntries, SameEntriesAsTheRecordsetReadAndFailWhereItFindsAnUnreadableRow)
{
    TempDatabase db;
    // Stops the test if the insert fails, since two reads of an empty table would agree and prove
    // nothing.
    ASSERT_TRUE(db.conn().Execute(GetParam().insert));
    std::vector<int> unreadable;
    std::vector<audit::StoredEntry> expected;
    for (const tagDRAWREC& row : data::readDrawOrders(db.conn(), 4, kFreeRoutine, &unreadable))
        expected.push_back(data::storedEntry(row));
    std::vector<audit::StoredEntry> read;
    const bool readable = data::readStoredEntries(db.conn(), 4, kFreeRoutine, read);
    EXPECT_EQ(readable, unreadable.empty());
    if (readable)
        EXPECT_EQ(described(read), described(expected));
    else
        EXPECT_TRUE(read.empty());
}

// The first case puts rows of event 5 and of routine 0 among routine 1's rows, inserted out of
// draw order, so both reads must pick and sort the same rows. The middle cases put text in numeric
// columns. The last holds no row of routine 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, StoredEntries,
    ::testing::Values(
        StoredRows{"MarksPenaltiesAndOtherRoutinesBetween",
                   "INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, FNAME, LNAME, "
                   "TECHNICAL, ARTISTIC, TECH_PENALTIES, TIME_PENALTIES, TEAM_PENALTIES, "
                   "FIGURES, TEAM_BONUS, JUDGE1_PANEL1, JUDGE9_PANEL2) VALUES "
                   "(4, 1, 3, 'Cy', 'Ng', 40.25, 41, 0.5, 1, 0, 61.5, 1, 8.5, 7.9), "
                   "(4, 0, 1, 'Ann', 'Lee', 1, 2, 0, 0, 0, 0, 0, 9, 9), "
                   "(4, 1, 1, 'Bea', 'Lee', 0, 0, 0, 0, 2, -1, 0, 6.3, 0), "
                   "(5, 1, 2, 'Di', 'Ro', 1, 1, 1, 1, 1, 1, 1, 1, 1), "
                   "(4, 1, 2, 'Ed', 'Ma', 39.1, 38.7, 0, 0.5, 0, 70, 0, 7.1, 6.8)"},
        StoredRows{"NumbersStoredAsTexts",
                   "INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, FNAME, TECHNICAL, "
                   "JUDGE3_PANEL1) VALUES (4, 1, 1, 'Bo', '40.5', 7), (4, 1, 2, 'Ann', 3, '8.5')"},
        StoredRows{"AMarkThatIsNotANumber",
                   "INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, FNAME, "
                   "JUDGE4_PANEL2) VALUES (4, 1, 1, 'Ann', 8), (4, 1, 2, 'Bea', 'eight'), "
                   "(4, 1, 3, 'Cy', 7)"},
        StoredRows{"AStatusThatIsNotANumber",
                   "INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, FNAME, STATUS) "
                   "VALUES (4, 1, 1, 'Ann', 'done')"},
        StoredRows{"NoRows", "INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, FNAME) "
                             "VALUES (4, 0, 1, 'Ann')"}),
    [](const ::testing::TestParamInfo<StoredRows>& info) { return std::string(info.param.name); });

} // namespace
