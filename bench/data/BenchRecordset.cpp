// The data layer's cost against the engine it wraps, in pairs: each recordset benchmark has a
// twin running the same statements on the same kind of file (write-ahead log,
// synchronous=FULL) straight on SQLite. Compare the pairs' times within one run.
#include "BenchMeet.h"
#include "data/Columns.h"
#include "data/Schema.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"
#include "platform/velado/Transaction.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

// Rows seeded in every database built here. It is also the item count per iteration for the read
// and insert pairs, and the fixed iteration count of the accept pair, so each draw order from 1 to
// kRows is updated exactly once.
constexpr int kRows = 1000;

// A meet database in a temporary folder holding `rows` entries of event 1, routine 0, with the
// station's connection and a plain engine connection on the same file.
class BenchDatabase
{
public:
    explicit BenchDatabase(int rows)
    {
        const std::string path = m_folder.path() + "/Sorv.db";
        // Any failure aborts the process, because no benchmark can be measured on a meet that did
        // not open or lacks its schema.
        if (!m_conn.ConnectMSAccess(path, 0, "") || !data::ensureSchema(m_conn))
            std::abort();
        {
            // Seeding goes through the station's own recordset path in a single transaction, so
            // all `rows` entries (orders 1 to rows) are committed once before any timing starts.
            velado::Transaction t(m_conn);
            CVelADORecordset rs;
            rs.Open(formatSql(sql::kSelectAll, {data::kDrawOrders}), m_conn.GetConnection());
            for (int i = 1; i <= rows; ++i)
                addEntry(rs, 1, i);
            rs.Close();
            t.commit();
        }
        // The plain connection opens only after the seed commit, so it sees every seeded row.
        if (sqlite3_open(path.c_str(), &m_raw) != SQLITE_OK)
            std::abort();
        // journal_mode=WAL is stored in the file, while synchronous is a per-connection setting,
        // so FULL here governs only the plain connection.
        exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
        sqlite3_stmt* st = nullptr;
        // LIMIT 0 only compiles the statement, so the column names and declared types are known
        // without stepping a row.
        sqlite3_prepare_v2(m_raw, "SELECT * FROM DRAW_ORDERS LIMIT 0", -1, &st, nullptr);
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            m_columns.push_back(sqlite3_column_name(st, c));
            const std::string type = sqlite3_column_decltype(st, c);
            // Only the exact declared types INTEGER and REAL are told apart, and anything else
            // counts as text. For example, a column declared VARCHAR(50) gets 't'.
            m_kinds.push_back(type == "INTEGER" ? 'i' : type == "REAL" ? 'd' : 't');
        }
        sqlite3_finalize(st);
    }
    // The plain handle is closed before the station's connection, and the temporary folder,
    // declared first, is destroyed after both.
    ~BenchDatabase()
    {
        sqlite3_close(m_raw);
        m_conn.Close();
    }

    // Appends one row to an already open recordset and stores it with Update. The draw number
    // equals the order, and the last name carries the order, so text lengths vary: order 7 gives
    // "Swimmer 7" (9 characters), order 1000 gives 12.
    static void addEntry(CVelADORecordset& rs, int event, int order)
    {
        rs.AddNew();
        rs.SetData(data::kEventId, event);
        rs.SetData(data::kEventType, 0);
        rs.SetData(data::kDrawOrder, order);
        rs.SetData(data::kDrawNumber, order);
        rs.SetData(data::kFName, "Ann");
        rs.SetData(data::kLName, "Swimmer " + std::to_string(order));
        rs.SetData(data::kAffilId, 1);
        rs.SetData(data::kAgeGroup, "13-15");
        rs.Update();
    }

    // The return code is not examined, so callers get no status from statements run this way.
    void exec(const char* sql) { sqlite3_exec(m_raw, sql, nullptr, nullptr, nullptr); }

    CVelADOConnection& conn() { return m_conn; }
    sqlite3* raw() { return m_raw; }
    const std::vector<std::string>& columns() const { return m_columns; }
    const std::vector<char>& kinds() const { return m_kinds; }

private:
    bench::TempFolder m_folder; // outlives both connections
    CVelADOConnection m_conn;
    // Plain engine handle on the same file as m_conn, opened in the constructor and closed in the
    // destructor.
    sqlite3* m_raw = nullptr;
    std::vector<std::string> m_columns;
    std::vector<char> m_kinds; // 'i', 'd' or 't' per column, as declared
};

// Builds the query text shared by both read twins from event id 1, event type 0 and the draw-order
// column. Both callers build it once, before their timed loops.
std::string everyRowInOrder()
{
    return formatSql(sql::kSelectWhere2IntOrderBy,
                     {data::kDrawOrders, data::kEventId, 1, data::kEventType, 0, data::kDrawOrder});
}

// Reading every column of 1,000 rows. The work of one iteration sits in a function of its own so
// that an instruction count (valgrind --tool=callgrind --toggle-collect) can pair it too.
[[gnu::noinline]] double readAllColumnsRecordset(BenchDatabase& db, const std::string& query)
{
    // The recordset is opened inside the timed function, so each iteration pays for running the
    // query as well as reading it.
    CVelADORecordset rs;
    rs.Open(query, db.conn().GetConnection());
    double sum = 0;
    std::string text;
    // A zero return from MoveFirst or MoveNext ends the loop, so an empty result reads nothing and
    // returns 0.
    for (int on = rs.MoveFirst(); on; on = rs.MoveNext()) {
        for (size_t c = 0; c < db.columns().size(); ++c) {
            const std::string& name = db.columns()[c];
            int i = 0;
            double d = 0;
            // The per-column kind chooses which GetData overload runs, mirroring the accessor
            // choice in the raw twin. Every value is folded into sum, and text adds its length, so
            // no read can be optimised away.
            switch (db.kinds()[c]) {
            case 'i':
                rs.GetData(name, i);
                sum += i;
                break;
            case 'd':
                rs.GetData(name, d);
                sum += d;
                break;
            default:
                rs.GetData(name, text);
                sum += static_cast<double>(text.size());
            }
        }
    }
    return sum;
}

void BM_ReadAllColumns_Recordset(benchmark::State& state)
{
    // The database is built before the timed loop, so only the loop body is measured.
    BenchDatabase db(kRows);
    const std::string query = everyRowInOrder();
    for (auto _ : state)
        benchmark::DoNotOptimize(readAllColumnsRecordset(db, query));
    // Reports rows per second. For example, 50 iterations give 50,000 items.
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadAllColumns_Recordset);

[[gnu::noinline]] double readAllColumnsRaw(BenchDatabase& db, sqlite3_stmt* st)
{
    double sum = 0;
    std::string text;
    // Stepping stops at the first result that is not a row, whether the statement finished or
    // failed.
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (size_t c = 0; c < db.columns().size(); ++c) {
            const int col = static_cast<int>(c);
            switch (db.kinds()[c]) {
            case 'i':
                sum += sqlite3_column_int(st, col);
                break;
            case 'd':
                sum += sqlite3_column_double(st, col);
                break;
            default:
                // The text is fetched before its byte count, so the count describes that UTF-8
                // text.
                text.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, col)),
                            static_cast<size_t>(sqlite3_column_bytes(st, col)));
                sum += static_cast<double>(text.size());
            }
        }
    }
    // Rewinds the statement so the next iteration reads every row again with the same compiled
    // statement.
    sqlite3_reset(st);
    return sum;
}

void BM_ReadAllColumns_Raw(benchmark::State& state)
{
    BenchDatabase db(kRows);
    const std::string query = everyRowInOrder();
    sqlite3_stmt* st = nullptr;
    // Prepared once outside the loop, so the timed work is stepping and reading only.
    sqlite3_prepare_v2(db.raw(), query.c_str(), -1, &st, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(readAllColumnsRaw(db, st));
    sqlite3_finalize(st);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadAllColumns_Raw);

// Accepting a score: find one entry by event, routine and order, write its marks, panel
// results and penalties, each in its own transaction. One iteration is one update.
const char* const kAcceptColumns[] = {data::kTechnical, data::kArtistic, data::kTechPenalties,
                                      data::kTimePenalties, data::kTeamPenalties};

// One accept per call, committed in its own transaction, so every iteration pays one durable
// commit. Every judge column gets 7.5, and each column in kAcceptColumns gets half the order
// (order 3 gives 1.5).
[[gnu::noinline]] void acceptRecordset(BenchDatabase& db, int order)
{
    velado::Transaction t(db.conn());
    CVelADORecordset rs;
    rs.Open(formatSql(sql::kSelectWhere3Int, {data::kDrawOrders, data::kEventId, 1,
                                              data::kEventType, 0, data::kDrawOrder, order}),
            db.conn().GetConnection());
    // The first row of the result is the one updated.
    rs.MoveFirst();
    for (const char* judge : data::kJudgeColumns)
        rs.SetData(judge, 7.5);
    for (const char* column : kAcceptColumns)
        rs.SetData(column, 0.5 * order);
    rs.Update();
    rs.Close();
    t.commit();
}

void BM_AcceptUpdate_Recordset(benchmark::State& state)
{
    BenchDatabase db(kRows);
    int order = 0;
    for (auto _ : state) {
        // Cycles through orders 1 to kRows: 0 becomes 1, and 1000 wraps back to 1.
        order = order % kRows + 1;
        acceptRecordset(db, order);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AcceptUpdate_Recordset)->Iterations(kRows);

std::string acceptUpdateSql()
{
    // Produces "UPDATE DRAW_ORDERS SET j1 = ?, …, TEAM_PENALTIES = ? WHERE rowid = ?". The
    // placeholder order (judges, then accept columns, then rowid) is the order in which acceptRaw
    // binds.
    std::string update = "UPDATE DRAW_ORDERS SET ";
    for (const char* judge : data::kJudgeColumns)
        update += std::string(judge) + " = ?, ";
    for (const char* column : kAcceptColumns)
        update += std::string(column) + " = ?, ";
    // Drops the trailing ", " left by the last assignment.
    update.resize(update.size() - 2);
    return update + " WHERE rowid = ?";
}

[[gnu::noinline]] void acceptRaw(BenchDatabase& db, sqlite3_stmt* up, int order)
{
    // IMMEDIATE takes the write lock at the start, so the find and the update form one
    // transaction, as on the recordset side.
    db.exec("BEGIN IMMEDIATE");
    // The same finding statement the recordset runs, compiled per entry as its text is.
    const std::string find = "SELECT rowid, * FROM \"DRAW_ORDERS\" WHERE EVENT_ID = 1 AND "
                             "EVENT_TYPE = 0 AND DRAW_ORDER = " +
                             std::to_string(order);
    sqlite3_stmt* sel = nullptr;
    sqlite3_prepare_v2(db.raw(), find.c_str(), -1, &sel, nullptr);
    sqlite3_int64 rowid = 0;
    // If no row matches, rowid stays 0.
    if (sqlite3_step(sel) == SQLITE_ROW)
        rowid = sqlite3_column_int64(sel, 0);
    sqlite3_finalize(sel);
    // Parameters are numbered from 1. After both loops, i is the last placeholder, the rowid.
    int i = 1;
    for (size_t j = 0; j < std::size(data::kJudgeColumns); ++j)
        sqlite3_bind_double(up, i++, 7.5);
    for (size_t j = 0; j < std::size(kAcceptColumns); ++j)
        sqlite3_bind_double(up, i++, 0.5 * order);
    sqlite3_bind_int64(up, i, rowid);
    sqlite3_step(up);
    // Resetting lets the same prepared update run in the next iteration; all its placeholders are
    // bound again there.
    sqlite3_reset(up);
    db.exec("COMMIT");
}

void BM_AcceptUpdate_Raw(benchmark::State& state)
{
    BenchDatabase db(kRows);
    sqlite3_stmt* up = nullptr;
    sqlite3_prepare_v2(db.raw(), acceptUpdateSql().c_str(), -1, &up, nullptr);
    int order = 0;
    for (auto _ : state) {
        order = order % kRows + 1;
        acceptRaw(db, up, order);
    }
    sqlite3_finalize(up);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AcceptUpdate_Raw)->Iterations(kRows);

// Adding 1,000 entries in one transaction; the rows are removed again outside the timing.
[[gnu::noinline]] void insertRecordset(BenchDatabase& db)
{
    velado::Transaction t(db.conn());
    CVelADORecordset rs;
    rs.Open(formatSql(sql::kSelectAll, {data::kDrawOrders}), db.conn().GetConnection());
    for (int i = 1; i <= kRows; ++i)
        BenchDatabase::addEntry(rs, 2, i);
    rs.Close();
    t.commit();
}

void BM_Insert_Recordset(benchmark::State& state)
{
    BenchDatabase db(kRows);
    for (auto _ : state) {
        insertRecordset(db);
        // The delete runs untimed, so each timed insert meets the same 1,000 seeded rows.
        state.PauseTiming();
        db.conn().Execute("DELETE FROM DRAW_ORDERS WHERE EVENT_ID = 2");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Insert_Recordset);

[[gnu::noinline]] void insertRaw(BenchDatabase& db, sqlite3_stmt* ins)
{
    db.exec("BEGIN IMMEDIATE");
    for (int i = 1; i <= kRows; ++i) {
        const std::string last = "Swimmer " + std::to_string(i);
        // Placeholders follow the column list of the INSERT in BM_Insert_Raw, and the values
        // mirror addEntry with event 2.
        sqlite3_bind_int(ins, 1, 2);
        sqlite3_bind_int(ins, 2, 0);
        sqlite3_bind_int(ins, 3, i);
        sqlite3_bind_int(ins, 4, i);
        // SQLITE_STATIC suits string literals, which live as long as the program. `last` is
        // destroyed at the end of the loop body, so it is bound as SQLITE_TRANSIENT, which makes
        // SQLite copy it.
        sqlite3_bind_text(ins, 5, "Ann", -1, SQLITE_STATIC);
        sqlite3_bind_text(ins, 6, last.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(ins, 7, 1);
        sqlite3_bind_text(ins, 8, "13-15", -1, SQLITE_STATIC);
        sqlite3_step(ins);
        sqlite3_reset(ins);
    }
    db.exec("COMMIT");
}

void BM_Insert_Raw(benchmark::State& state)
{
    BenchDatabase db(kRows);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db.raw(),
                       "INSERT INTO \"DRAW_ORDERS\" (\"EVENT_ID\", \"EVENT_TYPE\", \"DRAW_ORDER\", "
                       "\"DRAW_NUMBER\", \"FNAME\", \"LNAME\", \"AFFIL_ID\", \"AGE_GROUP\") VALUES "
                       "(?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &ins, nullptr);
    for (auto _ : state) {
        insertRaw(db, ins);
        state.PauseTiming();
        db.exec("DELETE FROM DRAW_ORDERS WHERE EVENT_ID = 2");
        state.ResumeTiming();
    }
    sqlite3_finalize(ins);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Insert_Raw);

// Adding one row through a cursor on the whole table costs the same whatever the table holds.
void BM_AddOneRowToTheWholeTable(benchmark::State& state)
{
    // Seeds range(0) rows, so registering 100 and 10,000 compares the cost of an add against table
    // size.
    BenchDatabase db(static_cast<int>(state.range(0)));
    int order = 0;
    for (auto _ : state) {
        velado::Transaction t(db.conn());
        CVelADORecordset rs;
        rs.Open(formatSql(sql::kSelectAll, {data::kDrawOrders}), db.conn().GetConnection());
        // Event 3 with a rising order never collides with the seed. Nothing is deleted, so each
        // run leaves 200 extra rows.
        BenchDatabase::addEntry(rs, 3, ++order);
        rs.Close();
        t.commit();
    }
}
// A fixed 200 iterations gives both table sizes the same number of adds.
BENCHMARK(BM_AddOneRowToTheWholeTable)->Arg(100)->Arg(10000)->Iterations(200);

// Renumbering every draw row of an event in one transaction (the shape of a draw-order shift).
void BM_ShiftEveryDrawRowInOneTransaction(benchmark::State& state)
{
    BenchDatabase db(static_cast<int>(state.range(0)));
    const std::string query =
        formatSql(sql::kSelectFromIntDesc, {data::kDrawOrders, data::kDrawOrder, 1, data::kEventId,
                                            1, data::kEventType, 0, data::kDrawOrder});
    // The sign flips after every iteration, so each run undoes the previous one (order 5 becomes
    // 6, then 5 again), and the orders return to their seeded values after an even count.
    int delta = 1;
    for (auto _ : state) {
        velado::Transaction t(db.conn());
        CVelADORecordset rs;
        rs.Open(query, db.conn().GetConnection());
        for (int on = rs.MoveFirst(); on; on = rs.MoveNext()) {
            int order = 0;
            rs.GetData(data::kDrawOrder, order);
            rs.SetData(data::kDrawOrder, order + delta);
        }
        rs.Close();
        t.commit();
        delta = -delta;
    }
    // Each iteration renumbers range(0) rows.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ShiftEveryDrawRowInOneTransaction)->Arg(100);

} // namespace
