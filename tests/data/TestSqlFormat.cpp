// Filling SQL templates: identifiers, numbers and quoted text.
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"

#include <gtest/gtest.h>

namespace {

// Each case fills a template from a braced list that mixes texts and ints. A %s slot takes a name
// as written and a %d slot a decimal. A text slot wraps its value in single quotes and doubles
// each quote inside it. The expected empty string marks each case where the kind or count of the
// arguments does not match the template.
TEST(SqlFormat, FillsNamesNumbersAndQuotedText)
{
    struct Case
    {
        const char* name;
        // Filled while the array is built, so every call runs before the first check.
        std::string got;
        std::string expected;
    };
    // The smallest int is spelled -2147483647 - 1 because 2147483648 alone does not fit in an int.
    // The backslash case sends A\'B, and only the quote doubles, giving 'A\''B'. Text outside the
    // slots, the DELETE form included, passes through unchanged.
    const Case cases[] = {
        {"names and a number", formatSql(sql::kSelectWhereInt, {"EVENTS", "EVENT_ID", 7}),
         "SELECT * FROM EVENTS WHERE EVENT_ID = 7"},
        {"negative number", formatSql(sql::kSelectWhereInt, {"DRAW_ORDERS", "AFFIL_ID", -1}),
         "SELECT * FROM DRAW_ORDERS WHERE AFFIL_ID = -1"},
        {"quote doubled",
         formatSql(sql::kSelectWhereText, {"AFFILIATIONS", "AFFIL_LOC", "O'Brien"}),
         "SELECT * FROM AFFILIATIONS WHERE AFFIL_LOC = 'O''Brien' COLLATE NAMECASE"},
        {"extreme numbers",
         formatSql("SELECT * FROM %s WHERE %s = %d OR %s = %d",
                   {"EVENTS", "EVENT_ID", 2147483647, "EVENT_ID", -2147483647 - 1}),
         "SELECT * FROM EVENTS WHERE EVENT_ID = 2147483647 OR EVENT_ID = -2147483648"},
        {"percent signs in text stay text",
         formatSql(sql::kSelectWhereText, {"AFFILIATIONS", "AFFIL_LOC", "50% Club %s %d"}),
         "SELECT * FROM AFFILIATIONS WHERE AFFIL_LOC = '50% Club %s %d' COLLATE NAMECASE"},
        {"backslash kept", formatSql(sql::kSelectWhereText, {"ROSTERS", "L_NAME", "A\\'B"}),
         "SELECT * FROM ROSTERS WHERE L_NAME = 'A\\''B' COLLATE NAMECASE"},
        {"empty text", formatSql(sql::kSelectWhereText, {"AFFILIATIONS", "AFFIL_LOC", ""}),
         "SELECT * FROM AFFILIATIONS WHERE AFFIL_LOC = '' COLLATE NAMECASE"},
        {"delete form kept", formatSql(sql::kDeleteWhereInt, {"EVENTS", "EVENT_ID", 3}),
         "DELETE * FROM EVENTS WHERE EVENT_ID = 3"},
        {"text where a name belongs", formatSql(sql::kSelectAll, {"EVENTS WHERE 1=1"}), ""},
        {"number where text belongs", formatSql(sql::kSelectWhereText, {"A", "B", 3}), ""},
        {"text where a number belongs", formatSql(sql::kSelectWhereInt, {"A", "B", "3"}), ""},
        {"too few arguments", formatSql(sql::kSelectWhereInt, {"A", "B"}), ""},
        {"too many arguments", formatSql(sql::kSelectAll, {"A", "B"}), ""},
    };
    // EXPECT rather than ASSERT, so one run reports every failing case, each tagged with its name.
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.name;
}

// The same templates for a statement compiled once: every value leaves the text for a mark.
TEST(SqlFormat, BindsValuesAndKeepsNames)
{
    struct Case
    {
        const char* name;
        BoundSql got;
        std::string text;
        // Expected numbers are built as int64_t and texts as std::string, so the check covers how
        // each value is held as well as its content.
        VelValues values;
    };
    // Only number and text slots become ? marks, while names are still written into the text. In
    // the ordering case, six names fill the UPDATE and 3, 1 and -2 leave as three marks in that
    // order. Quoted text is one value, kept undoubled.
    const Case cases[] = {
        {"names and a number",
         bindSql(sql::kSelectWhereInt, {"EVENTS", "EVENT_ID", 7}),
         "SELECT * FROM EVENTS WHERE EVENT_ID = ?",
         {int64_t{7}}},
        {"quoted text is one value, quotes and all",
         bindSql(sql::kSelectWhereText, {"AFFILIATIONS", "AFFIL_LOC", "O'Brien"}),
         "SELECT * FROM AFFILIATIONS WHERE AFFIL_LOC = ? COLLATE NAMECASE",
         {std::string("O'Brien")}},
        {"percent signs in text stay text",
         bindSql(sql::kSelectWhereText, {"AFFILIATIONS", "AFFIL_LOC", "50% %s %d"}),
         "SELECT * FROM AFFILIATIONS WHERE AFFIL_LOC = ? COLLATE NAMECASE",
         {std::string("50% %s %d")}},
        {"empty text",
         bindSql(sql::kSelectWhereText, {"AFFILIATIONS", "AFFIL_LOC", ""}),
         "SELECT * FROM AFFILIATIONS WHERE AFFIL_LOC = ? COLLATE NAMECASE",
         {std::string()}},
        {"values in order",
         bindSql(sql::kShiftUpFrom, {"DRAW_ORDERS", "DRAW_ORDER", "DRAW_ORDER", "EVENT_ID", 3,
                                     "EVENT_TYPE", 1, "DRAW_ORDER", -2}),
         "UPDATE DRAW_ORDERS SET DRAW_ORDER = DRAW_ORDER + 1 WHERE EVENT_ID = ? AND EVENT_TYPE = "
         "? AND DRAW_ORDER >= ?",
         {int64_t{3}, int64_t{1}, int64_t{-2}}},
        {"text where a name belongs", bindSql(sql::kSelectAll, {"EVENTS WHERE 1=1"}), "", {}},
        {"number where text belongs", bindSql(sql::kSelectWhereText, {"A", "B", 3}), "", {}},
        {"too few arguments", bindSql(sql::kSelectWhereInt, {"A", "B"}), "", {}},
        {"too many arguments", bindSql(sql::kSelectWhereInt, {"A", "B", 1, 2}), "", {}},
    };
    // A refused template must give both an empty text and no values.
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.text, c.text) << c.name;
        EXPECT_EQ(c.got.values, c.values) << c.name;
    }
}

} // namespace
