// The data-access layer over a small meet database: every template form, quoting, case, keys,
// cursor movement and transactions.
#include "data/Columns.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "platform/velado/CVelADORecordset.h"
#include "platform/velado/Transaction.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One DRAW_ORDERS row as SetUp inserts it. event, routine and order go to EVENT_ID, EVENT_TYPE and
// DRAW_ORDER; a row's text form in rowsOf is "event/routine/order".
struct Swimmer
{
    int event, routine, order;
    const char* first;
    const char* last;
    int affil;
    int status;
};

// Event 7 has routine 0 with orders 1 to 3 and routine 1 with orders 1 and 2. Event 8 has one row.
// Only Bo in 7/0 has status 1, which the "current row" case finds. The quote in O'Brien exercises
// quoting, and Lee appears under two events.
const Swimmer kRows[] = {
    {7, 0, 1, "Ann", "Lee", 1, 0}, {7, 0, 2, "Bo", "O'Brien", 2, 1}, {7, 0, 3, "Cy", "Moe", 1, 0},
    {7, 1, 1, "Ann", "Lee", 1, 0}, {7, 1, 2, "Bo", "O'Brien", 2, 0}, {8, 0, 1, "Dee", "Lee", 3, 0},
};

class RecordsetTest : public ::testing::Test
{
protected:
    // The rows go in through a whole-table cursor with AddNew, SetData and Update, so every test
    // also depends on that insert path. A failed Update stops the test and prints the cursor's
    // error.
    void SetUp() override
    {
        CVelADORecordset rs;
        ASSERT_TRUE(
            rs.Open(formatSql(sql::kSelectAll, {data::kDrawOrders}), db.conn().GetConnection()));
        for (const Swimmer& s : kRows) {
            ASSERT_TRUE(rs.AddNew());
            rs.SetData(data::kEventId, s.event);
            rs.SetData(data::kEventType, s.routine);
            rs.SetData(data::kDrawOrder, s.order);
            rs.SetData(data::kFName, s.first);
            rs.SetData(data::kLName, s.last);
            rs.SetData(data::kAffilId, s.affil);
            rs.SetData(data::kStatus, s.status);
            ASSERT_TRUE(rs.Update()) << rs.GetLastError();
        }
    }

    // Draw orders of the rows a query returns, in cursor order.
    std::vector<std::string> rowsOf(const std::string& query)
    {
        // Plain text becomes a BoundSql with no values, so both forms share one Open path.
        return rowsOf(BoundSql{query, {}});
    }
    // Each row is turned into text such as "7/0/2". Expectations then compare the whole sequence,
    // order included.
    std::vector<std::string> rowsOf(const BoundSql& query)
    {
        std::vector<std::string> out;
        CVelADORecordset rs;
        EXPECT_TRUE(rs.Open(query.text, query.values, db.conn().GetConnection()))
            << query.text << rs.GetLastError();
        // The loop runs while the move returns nonzero, so an empty result gives an empty vector.
        for (int on = rs.MoveFirst(); on; on = rs.MoveNext()) {
            int event = 0, routine = 0, order = 0;
            rs.GetData(data::kEventId, event);
            rs.GetData(data::kEventType, routine);
            rs.GetData(data::kDrawOrder, order);
            out.push_back(std::to_string(event) + "/" + std::to_string(routine) + "/" +
                          std::to_string(order));
        }
        return out;
    }

    // Each test gets its own database, filled by SetUp.
    TempDatabase db;
};

using V = std::vector<std::string>;

// Each form run twice: with its values written into the text and with them bound to a
// statement compiled once per form; both select the same rows in the same order.
TEST_F(RecordsetTest, EveryTemplateFormSelectsTheRightRowsInOrder)
{
    using namespace data;
    struct Case
    {
        const char* name;
        std::string tmpl;
        std::vector<SqlArg> args;
        V expected;
    };
    // A few traced cases. "from order on" keeps orders 2 and above: descending gives 3 then 2,
    // ascending gives 2 then 3. "duplicate check" finds O'Brien from lower-case "o'brien" and
    // "bo". "by names ordered" sorts Lee, Moe, O'Brien, so the Lee rows come first and O'Brien's
    // last.
    const Case cases[] = {
        {"event", sql::kSelectWhereInt, {kDrawOrders, kEventId, 8}, V{"8/0/1"}},
        {"event and routine ordered",
         sql::kSelectWhere2IntOrderBy,
         {kDrawOrders, kEventId, 7, kEventType, 1, kDrawOrder},
         V{"7/1/1", "7/1/2"}},
        {"one row",
         sql::kSelectWhere3Int,
         {kDrawOrders, kEventId, 7, kEventType, 0, kDrawOrder, 3},
         V{"7/0/3"}},
        {"from order on, descending",
         sql::kSelectFromIntDesc,
         {kDrawOrders, kDrawOrder, 2, kEventId, 7, kEventType, 0, kDrawOrder},
         V{"7/0/3", "7/0/2"}},
        {"from order on, ascending",
         sql::kSelectFromIntAsc,
         {kDrawOrders, kDrawOrder, 2, kEventId, 7, kEventType, 0, kDrawOrder},
         V{"7/0/2", "7/0/3"}},
        {"person with a quote",
         sql::kSelectIntTextTextInt,
         {kDrawOrders, kEventId, 7, kFName, "Bo", kLName, "O'Brien", kAffilId, 2},
         V{"7/0/2", "7/1/2"}},
        {"person ignores letter case",
         sql::kSelectIntIntTextTextInt,
         {kDrawOrders, kEventId, 7, kEventType, 1, kFName, "ANN", kLName, "lee", kAffilId, 1},
         V{"7/1/1"}},
        {"duplicate check",
         sql::kSelectTextTextIntIntInt,
         {kDrawOrders, kLName, "o'brien", kFName, "bo", kEventType, 0, kAffilId, 2, kEventId, 7},
         V{"7/0/2"}},
        {"by names ordered",
         sql::kSelectWhereIntOrderBy3,
         {kDrawOrders, kEventId, 7, kLName, kFName, kAffilId},
         V{"7/0/1", "7/1/1", "7/0/3", "7/0/2", "7/1/2"}},
        {"current row",
         sql::kSelectWhere3Int,
         {kDrawOrders, kStatus, 1, kEventId, 7, kEventType, 0},
         V{"7/0/2"}},
        {"appended condition and order",
         std::string(sql::kSelectWhereInt) + sql::kAndInt + sql::kOrderBy,
         {kDrawOrders, kEventId, 7, kEventType, 0, kLName},
         V{"7/0/1", "7/0/3", "7/0/2"}},
        {"nothing matches", sql::kSelectWhereInt, {kDrawOrders, kEventId, 99}, V{}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rowsOf(formatSql(c.tmpl, c.args)), c.expected) << c.name;
        const BoundSql bound = bindSql(c.tmpl, c.args);
        // No quote in the bound text means text values such as O'Brien travel as bound values and
        // are never written into the statement.
        EXPECT_EQ(bound.text.find('\''), std::string::npos) << c.name << ": " << bound.text;
        EXPECT_EQ(rowsOf(bound), c.expected) << c.name << " (bound)";
    }
}

// A value bound to a statement is stored with the same type and bytes as the same value written
// into the statement's text.
TEST(RecordsetBinding, BoundValuesAreStoredAsTheirLiteralsWouldBe)
{
    TempDatabase db;
    ASSERT_TRUE(db.conn().Execute("CREATE TABLE T (K INTEGER, V)"));
    struct Case
    {
        const char* literal;
        VelValue bound;
    };
    // The cases cover NULL, zero and the 32-bit minimum, reals with whole values that must stay
    // reals, a doubled quote, empty text, and non-ASCII text holding characters that look like
    // format or placeholder marks.
    const Case cases[] = {
        {"NULL", VelValue()},
        {"0", VelValue(int64_t{0})},
        {"-2147483648", VelValue(int64_t{-2147483648LL})},
        {"0.0", VelValue(0.0)},
        {"10.0", VelValue(10.0)},
        {"-0.5", VelValue(-0.5)},
        {"40.125", VelValue(40.125)},
        {"'O''Brien'", VelValue(std::string("O'Brien"))},
        {"''", VelValue(std::string())},
        {"'Zoë %d ?'", VelValue(std::string("Zoë %d ?"))},
    };
    int k = 0;
    for (const Case& c : cases) {
        ++k;
        // The literal row is stored under key k and the bound row under -k, so one query fetches
        // the pair. ORDER BY K puts the bound row first.
        ASSERT_TRUE(db.conn().Execute("INSERT INTO T VALUES (" + std::to_string(k) + ", " +
                                      c.literal + ")"));
        ASSERT_TRUE(
            db.conn().Execute("INSERT INTO T VALUES (?, ?)", {VelValue(int64_t{-k}), c.bound}))
            << c.literal;
        std::vector<std::string> stored;
        // typeof plus quote exposes both storage class and value. For example, "real:10.0" and
        // "integer:10" would not compare equal.
        ASSERT_TRUE(db.conn().QueryTexts("SELECT typeof(V) || ':' || quote(V) FROM T WHERE K IN (" +
                                             std::to_string(k) + ", " + std::to_string(-k) +
                                             ") ORDER BY K",
                                         stored));
        ASSERT_EQ(stored.size(), 2u) << c.literal;
        EXPECT_EQ(stored[0], stored[1]) << c.literal;
    }
}

// Execute's result is compared to 1 even when two rows go, so it reports success, not a row count.
// The count works out as 6 − 1 (7/0/2) − 2 (routine 1) − 1 (event 8) = 2.
TEST_F(RecordsetTest, DeleteTemplatesRemoveOnlyTheirRows)
{
    using namespace data;
    EXPECT_EQ(db.conn().Execute(formatSql(
                  sql::kDeleteWhere3Int, {kDrawOrders, kEventId, 7, kEventType, 0, kDrawOrder, 2})),
              1);
    EXPECT_EQ(rowsOf(formatSql(sql::kSelectWhere2IntOrderBy,
                               {kDrawOrders, kEventId, 7, kEventType, 0, kDrawOrder})),
              (V{"7/0/1", "7/0/3"}));
    EXPECT_EQ(db.conn().Execute(
                  formatSql(sql::kDeleteWhere2Int, {kDrawOrders, kEventId, 7, kEventType, 1})),
              1);
    EXPECT_EQ(db.conn().Execute(formatSql(sql::kDeleteWhereInt, {kDrawOrders, kEventId, 8})), 1);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM DRAW_ORDERS"), 2);
}

TEST_F(RecordsetTest, QuotedTextNeverChangesTheStatement)
{
    using namespace data;
    // Inlined unquoted, this text would turn the condition into one that matches every row.
    // Nothing matches it until a row actually holds it.
    const std::string evil = "x' OR '1'='1";
    EXPECT_TRUE(rowsOf(formatSql(sql::kSelectWhereText, {kDrawOrders, kLName, evil})).empty());
    CVelADORecordset rs;
    ASSERT_TRUE(rs.Open(formatSql(sql::kSelectWhereInt, {kDrawOrders, kEventId, 8}),
                        db.conn().GetConnection()));
    ASSERT_TRUE(rs.MoveFirst());
    ASSERT_TRUE(rs.SetData(kLName, evil));
    ASSERT_TRUE(rs.Update());
    // After event 8's last name is set to the text, both the formatted and the bound forms find
    // exactly that row.
    EXPECT_EQ(rowsOf(formatSql(sql::kSelectWhereText, {kDrawOrders, kLName, evil})), V{"8/0/1"});
    EXPECT_EQ(rowsOf(bindSql(sql::kSelectWhereText, {kDrawOrders, kLName, evil})), V{"8/0/1"});
    // A name where an identifier belongs is refused outright.
    EXPECT_EQ(formatSql(sql::kSelectAll, {"DRAW_ORDERS; DROP TABLE EVENTS"}), "");
}

// Edits made without Update are stored when the cursor moves on. The last row's edit is stored by
// the MoveNext that ends the loop. Orders 1, 2 and 3 give DRAW_NUMBER 10 + 20 + 30 = 60.
TEST_F(RecordsetTest, EditsAreStoredByUpdateOrByMovingOn)
{
    using namespace data;
    {
        CVelADORecordset rs;
        ASSERT_TRUE(rs.Open(formatSql(sql::kSelectWhere2IntOrderBy,
                                      {kDrawOrders, kEventId, 7, kEventType, 0, kDrawOrder}),
                            db.conn().GetConnection()));
        for (int on = rs.MoveFirst(); on; on = rs.MoveNext()) {
            int order = 0;
            rs.GetData(kDrawOrder, order);
            rs.SetData(kDrawNumber, order * 10); // stored by the next move
        }
        rs.SetData(kFigures, 1.0); // past the end: refused, nothing pending
        rs.Close();
    }
    EXPECT_EQ(
        db.scalar("SELECT sum(DRAW_NUMBER) FROM DRAW_ORDERS WHERE EVENT_ID = 7 AND EVENT_TYPE = 0"),
        60);
}

// After the first row is deleted, MoveNext lands on order 2 rather than skipping over it. Routine
// 0 of event 7 drops from 3 rows to 2.
TEST_F(RecordsetTest, DeleteCurrentThenMoveNextLandsOnTheFollowingRow)
{
    using namespace data;
    CVelADORecordset rs;
    ASSERT_TRUE(rs.Open(formatSql(sql::kSelectWhere2IntOrderBy,
                                  {kDrawOrders, kEventId, 7, kEventType, 0, kDrawOrder}),
                        db.conn().GetConnection()));
    ASSERT_TRUE(rs.MoveFirst());
    ASSERT_TRUE(rs.DeleteCurrent());
    ASSERT_TRUE(rs.MoveNext());
    int order = 0;
    rs.GetData(kDrawOrder, order);
    EXPECT_EQ(order, 2);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM DRAW_ORDERS WHERE EVENT_ID = 7 AND EVENT_TYPE = 0"),
              2);
}

// The cursor takes its row list at MoveFirst. Each later landing rereads its row, so it shows
// another cursor's edit and finds a row deleted since then gone.
TEST_F(RecordsetTest, LandingOnARowShowsEditsAndDeletionsMadeSinceTheFirstRead)
{
    using namespace data;
    const std::string routine0 = formatSql(sql::kSelectWhere2IntOrderBy,
                                           {kDrawOrders, kEventId, 7, kEventType, 0, kDrawOrder});
    CVelADORecordset cursor;
    ASSERT_TRUE(cursor.Open(routine0, db.conn().GetConnection()));
    ASSERT_TRUE(cursor.MoveFirst()); // the rows are read here
    {
        CVelADORecordset other;
        ASSERT_TRUE(other.Open(routine0, db.conn().GetConnection()));
        // Open leaves a cursor on the first row, so a single MoveNext reaches order 2.
        ASSERT_TRUE(other.MoveNext()); // order 2
        ASSERT_TRUE(other.SetData(kLName, "Changed"));
        ASSERT_TRUE(other.Update());
    }
    ASSERT_EQ(db.conn().Execute(formatSql(
                  sql::kDeleteWhere3Int, {kDrawOrders, kEventId, 7, kEventType, 0, kDrawOrder, 3})),
              1);
    ASSERT_TRUE(cursor.MoveNext());
    std::string last;
    ASSERT_TRUE(cursor.GetData(kLName, last));
    EXPECT_EQ(last, "Changed");
    EXPECT_FALSE(cursor.MoveNext()); // order 3 is gone
    EXPECT_TRUE(cursor.GetEOF());
}

// The Transaction is never committed, so leaving its scope undoes the update. The cursor saw
// "Undone" inside the transaction, but landing on the next row afterwards gives the stored value,
// not an uncommitted one.
TEST_F(RecordsetTest, ValuesReadInsideAnUndoneTransactionAreReadAgain)
{
    using namespace data;
    const std::string routine0 = formatSql(sql::kSelectWhere2IntOrderBy,
                                           {kDrawOrders, kEventId, 7, kEventType, 0, kDrawOrder});
    CVelADORecordset cursor;
    ASSERT_TRUE(cursor.Open(routine0, db.conn().GetConnection()));
    {
        velado::Transaction t(db.conn());
        ASSERT_TRUE(db.conn().Execute("UPDATE DRAW_ORDERS SET LNAME = 'Undone'"));
        ASSERT_TRUE(cursor.MoveFirst()); // reads the uncommitted names
        std::string name;
        ASSERT_TRUE(cursor.GetData(kLName, name));
        ASSERT_EQ(name, "Undone");
    }
    ASSERT_TRUE(cursor.MoveNext());
    std::string name;
    ASSERT_TRUE(cursor.GetData(kLName, name));
    EXPECT_EQ(name, "O'Brien");
}

// After Update the new row is current, and its unset columns read back their defaults; the first
// judge column's default is -1.0. A full pass then counts the six fixture rows plus this one.
TEST_F(RecordsetTest, RowAddedThroughAWholeTableCursorIsCurrentThenListedWithTheRest)
{
    using namespace data;
    CVelADORecordset rs;
    ASSERT_TRUE(rs.Open(formatSql(sql::kSelectAll, {kDrawOrders}), db.conn().GetConnection()));
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.SetData(kLName, "New"));
    ASSERT_TRUE(rs.Update());
    EXPECT_FALSE(rs.GetEOF());
    double mark = 0;
    ASSERT_TRUE(rs.GetData(kJudgeColumns[0], mark)); // the column's default, read back
    EXPECT_EQ(mark, -1.0);
    int rows = 0;
    for (int on = rs.MoveFirst(); on; on = rs.MoveNext())
        ++rows;
    EXPECT_EQ(rows, static_cast<int>(std::size(kRows)) + 1);
}

// AddNew hands out the key before Update. A fresh database already holds affiliation 1, so the
// first new key is 2. Once 2 is deleted, the next AddNew gives 3, not 2 again.
TEST(RecordsetKeys, AutoNumberIsReadableBeforeUpdateAndNeverReused)
{
    TempDatabase db;
    using namespace data;
    CVelADORecordset rs;
    ASSERT_TRUE(rs.Open(formatSql(sql::kSelectAll, {kAffiliations}), db.conn().GetConnection()));
    ASSERT_TRUE(rs.AddNew());
    int id = 0;
    ASSERT_TRUE(rs.GetData(kAffilId, id));
    EXPECT_EQ(id, 2); // 1 is UNATTACHED
    rs.SetData(kAffilLoc, "Sharks");
    ASSERT_TRUE(rs.Update());
    ASSERT_EQ(db.conn().Execute(formatSql(sql::kDeleteWhereInt, {kAffiliations, kAffilId, 2})), 1);
    ASSERT_TRUE(rs.AddNew());
    rs.GetData(kAffilId, id);
    EXPECT_EQ(id, 3);
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(db.scalar("SELECT AFFIL_ID FROM AFFILIATIONS WHERE AFFIL_ID = 3"), 3);
}

// An inner rollback drops only B, and the outer commit keeps A, so one row remains. The DELETE is
// then rolled back too, still leaving one row, and the depth returns to 0.
TEST(RecordsetTransactions, RollbackLeavesNothingAndNestedLevelsUnwind)
{
    TempDatabase db;
    auto& c = db.conn();
    ASSERT_TRUE(c.BeginTrans());
    ASSERT_TRUE(c.Execute("INSERT INTO ROSTERS (L_NAME) VALUES ('A')"));
    ASSERT_TRUE(c.BeginTrans());
    ASSERT_TRUE(c.Execute("INSERT INTO ROSTERS (L_NAME) VALUES ('B')"));
    ASSERT_TRUE(c.RollbackTrans()); // drops B only
    ASSERT_TRUE(c.CommitTrans());
    EXPECT_EQ(db.scalar("SELECT count(*) FROM ROSTERS"), 1);

    ASSERT_TRUE(c.BeginTrans());
    ASSERT_TRUE(c.Execute("DELETE * FROM ROSTERS"));
    ASSERT_TRUE(c.RollbackTrans());
    EXPECT_EQ(db.scalar("SELECT count(*) FROM ROSTERS"), 1);
    EXPECT_EQ(c.TransDepth(), 0);
}

// Each failure is reported through a return value. A bad table, empty text or a null connection
// makes Open fail, and a failed Open leaves the cursor at EOF, refusing moves and reads. An open
// on the empty EVENTS table is also at EOF.
TEST(RecordsetFailures, ReportFailureByResultNeverByCrash)
{
    TempDatabase db;
    CVelADORecordset rs;
    EXPECT_FALSE(rs.Open("SELECT * FROM NO_SUCH_TABLE", db.conn().GetConnection()));
    EXPECT_FALSE(rs.Open("", db.conn().GetConnection()));
    EXPECT_FALSE(rs.Open("SELECT * FROM EVENTS", nullptr));
    EXPECT_TRUE(rs.GetEOF());
    EXPECT_FALSE(rs.MoveFirst());
    int v = 0;
    EXPECT_FALSE(rs.GetData("EVENT_ID", v));
    ASSERT_TRUE(rs.Open("SELECT * FROM EVENTS", db.conn().GetConnection()));
    EXPECT_TRUE(rs.GetEOF());
    EXPECT_FALSE(rs.GetData("EVENT_ID", v));
    EXPECT_FALSE(rs.SetData("NO_COLUMN", 1));
    EXPECT_FALSE(rs.DeleteCurrent());
    // A failed Execute returns 0 and leaves its reason in GetLastError.
    EXPECT_EQ(db.conn().Execute("DELETE * FROM NOWHERE"), 0);
    EXPECT_FALSE(db.conn().GetLastError().empty());
    // Values that do not fit the statement's marks are refused, never bound short.
    EXPECT_FALSE(rs.Open("SELECT * FROM EVENTS WHERE EVENT_ID = ?", {}, db.conn().GetConnection()));
    EXPECT_FALSE(
        rs.Open("SELECT * FROM EVENTS", {VelValue(int64_t{1})}, db.conn().GetConnection()));
    // Execute and QueryInt return 0 when the values do not match the statement's marks, in the
    // same way Open refuses above.
    EXPECT_EQ(db.conn().Execute("DELETE * FROM EVENTS WHERE EVENT_ID = ?", VelValues{}), 0);
    int n = 0;
    EXPECT_EQ(db.conn().QueryInt("SELECT count(*) FROM EVENTS WHERE EVENT_ID = ?", {}, n), 0);
}

} // namespace
