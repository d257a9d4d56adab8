// The desk's draw-list steps on a large event through the main window, each beside the raw
// engine's floor for the same rows in the same run: Move (two rows exchanged), Insert and Delete
// of one entry, a correction of one scored entry, and the full reload of the list.
#include "BenchMeet.h"
#include "app/CSorvDlg.h"
#include "app/StationRoot.h"
#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "data/Schema.h"
#include "events/EntryCommandIds.h"
#include "platform/velado/CVelADOConnection.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <sqlite3.h>
#include <string>

namespace {

// A meet folder with one active event (five judges) whose entries are all scored but the last,
// open in the main window.
class DeskMeet
{
public:
    explicit DeskMeet(int rows) : m_rows(rows)
    {
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(m_folder.path()));
        m_eventId = bench::seedScoredDuet(path(), rows, rows / 2);
        m_window = std::make_unique<CSorvDlg>(path());
    }
    std::string path() const { return m_folder.path() + "/Sorv.db"; }
    int rows() const { return m_rows; }
    int eventId() const { return m_eventId; }
    CSorvDlg& window() { return *m_window; }
    StationRoot& root() { return m_window->root(); }
    CVelADOConnection& connection() { return root().session().station().connection(); }

private:
    bench::TempFolder m_folder; // outlives the window
    int m_rows;
    int m_eventId = 0;
    std::unique_ptr<CSorvDlg> m_window;
};

// The raw engine on the same file, in the station's journal mode, statements prepared once.
class RawEngine
{
public:
    explicit RawEngine(const std::string& path)
    {
        if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK ||
            sqlite3_exec(m_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr,
                         nullptr) != SQLITE_OK)
            std::abort();
    }
    ~RawEngine()
    {
        for (sqlite3_stmt* st : m_statements)
            sqlite3_finalize(st);
        sqlite3_close(m_db);
    }
    RawEngine(const RawEngine&) = delete;
    RawEngine& operator=(const RawEngine&) = delete;
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
            std::abort();
        m_statements.push_back(st);
        return st;
    }
    void exec(const char* sql) { sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }
    bool step(sqlite3_stmt* st)
    {
        const bool done = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
        return done;
    }

private:
    sqlite3* m_db = nullptr;
    std::vector<sqlite3_stmt*> m_statements;
};

// Move Down then Move Up of the entry in the middle, through the page's command.
void BM_DeskMove(benchmark::State& state)
{
    DeskMeet meet(static_cast<int>(state.range(0)));
    StationRoot& c = meet.root();
    int index = meet.rows() / 2 - 10;
    bool down = true;
    for (auto _ : state) {
        meet.window().selectDrawEntry(index);
        c.entries().entryCommand(down ? cmd::kMoveDown : cmd::kMoveUp);
        index += down ? 1 : -1;
        down = !down;
    }
    if (meet.window().drawEntries().size() != static_cast<size_t>(meet.rows()))
        state.SkipWithError("rows lost");
}
BENCHMARK(BM_DeskMove)->Arg(100)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The floor of a move: two rows' DRAW_ORDER exchanged by row id, one durable commit.
void BM_SwapTwoRowsFloor(benchmark::State& state)
{
    DeskMeet meet(static_cast<int>(state.range(0)));
    RawEngine raw(meet.path());
    sqlite3_stmt* set = raw.prepare("UPDATE DRAW_ORDERS SET DRAW_ORDER = ? WHERE rowid = ?");
    const int a = meet.rows() / 2 - 10;
    int k = 0;
    for (auto _ : state) {
        raw.exec("BEGIN IMMEDIATE");
        for (int row : {a, a + 1}) {
            sqlite3_bind_int(set, 1, (row == a) == (k % 2 == 0) ? a + 1 : a);
            sqlite3_bind_int(set, 2, row);
            if (!raw.step(set))
                state.SkipWithError("update failed");
        }
        raw.exec("COMMIT");
        ++k;
    }
}
BENCHMARK(BM_SwapTwoRowsFloor)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);

// Insert of one entry at the end of the routine and its delete, each with the list following,
// as the page's commands do after their dialog. Each step is timed alone.
void BM_DeskInsertAtEnd(benchmark::State& state)
{
    DeskMeet meet(static_cast<int>(state.range(0)));
    StationRoot& c = meet.root();
    const int order = meet.rows() + 1;
    tagDRAWREC rec;
    rec.drawOrder = order;
    rec.firstName = "New";
    rec.lastName = "Entry";
    rec.affilId = 2;
    for (auto _ : state) {
        if (!data::insertDrawRec(c.entries().connection(), meet.eventId(), kTechRoutine, rec))
            state.SkipWithError("insert failed");
        c.entries().showDrawListChange(DrawOrderHost::RowChange::Inserted, order, 0, -1);
        state.PauseTiming();
        if (!data::deleteDrawRec(c.entries().connection(), meet.eventId(), kTechRoutine, order))
            state.SkipWithError("delete failed");
        c.entries().showDrawListChange(DrawOrderHost::RowChange::Removed, order, 0, -1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeskInsertAtEnd)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_DeskDeleteLast(benchmark::State& state)
{
    DeskMeet meet(static_cast<int>(state.range(0)));
    StationRoot& c = meet.root();
    const int order = meet.rows() + 1;
    tagDRAWREC rec;
    rec.drawOrder = order;
    rec.firstName = "New";
    rec.lastName = "Entry";
    rec.affilId = 2;
    for (auto _ : state) {
        state.PauseTiming();
        if (!data::insertDrawRec(c.entries().connection(), meet.eventId(), kTechRoutine, rec))
            state.SkipWithError("insert failed");
        c.entries().showDrawListChange(DrawOrderHost::RowChange::Inserted, order, 0, -1);
        state.ResumeTiming();
        if (!data::deleteDrawRec(c.entries().connection(), meet.eventId(), kTechRoutine, order))
            state.SkipWithError("delete failed");
        c.entries().showDrawListChange(DrawOrderHost::RowChange::Removed, order, 0, -1);
    }
}
BENCHMARK(BM_DeskDeleteLast)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The floor of an insert and of a delete: one row added or removed, one durable commit.
void BM_InsertOrDeleteOneRowFloor(benchmark::State& state)
{
    DeskMeet meet(static_cast<int>(state.range(0)));
    RawEngine raw(meet.path());
    sqlite3_stmt* add = raw.prepare("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, "
                                    "FNAME, LNAME, AFFIL_ID) VALUES (?, 0, ?, 'New', 'Entry', 2)");
    sqlite3_stmt* remove =
        raw.prepare("DELETE FROM DRAW_ORDERS WHERE EVENT_ID = ? AND EVENT_TYPE = 0 AND "
                    "DRAW_ORDER = ?");
    bool adding = true;
    for (auto _ : state) {
        sqlite3_stmt* st = adding ? add : remove;
        raw.exec("BEGIN IMMEDIATE");
        sqlite3_bind_int(st, 1, meet.eventId());
        sqlite3_bind_int(st, 2, meet.rows() + 1);
        if (!raw.step(st))
            state.SkipWithError("write failed");
        raw.exec("COMMIT");
        adding = !adding;
    }
}
BENCHMARK(BM_InsertOrDeleteOneRowFloor)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

// A correction of a scored entry's penalties with its change records, the list row and the
// ranks following, as Edit Penalties does after its dialog.
void BM_DeskCorrection(benchmark::State& state)
{
    DeskMeet meet(static_cast<int>(state.range(0)));
    StationRoot& c = meet.root();
    const int order = meet.rows() / 3;
    int k = 0;
    for (auto _ : state) {
        if (!data::setRowPenalties(c.entries().connection(), meet.eventId(), kTechRoutine, order,
                                   0.5 * (k % 3), 0.0, 0.0, {"Edit Penalties", "bench"}))
            state.SkipWithError("correction failed");
        c.entries().showDrawListChange(DrawOrderHost::RowChange::Edited, order, 0, order - 1);
        c.entries().refreshRankRow(kTechRoutine, order);
        ++k;
    }
}
BENCHMARK(BM_DeskCorrection)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The floor of a correction: one row's update, one durable commit.
void BM_UpdateOneRowFloor(benchmark::State& state)
{
    DeskMeet meet(static_cast<int>(state.range(0)));
    RawEngine raw(meet.path());
    sqlite3_stmt* set = raw.prepare("UPDATE DRAW_ORDERS SET TECH_PENALTIES = ? WHERE rowid = ?");
    int k = 0;
    for (auto _ : state) {
        raw.exec("BEGIN IMMEDIATE");
        sqlite3_bind_double(set, 1, 0.5 * (k++ % 3));
        sqlite3_bind_int(set, 2, meet.rows() / 3);
        if (!raw.step(set))
            state.SkipWithError("update failed");
        raw.exec("COMMIT");
    }
}
BENCHMARK(BM_UpdateOneRowFloor)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The whole list read again: every row, the teams, the model reset.
void BM_DeskReloadDrawList(benchmark::State& state)
{
    DeskMeet meet(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        meet.window().reloadDrawList();
        if (meet.window().drawEntries().size() != static_cast<size_t>(meet.rows()))
            state.SkipWithError("rows missing");
    }
}
BENCHMARK(BM_DeskReloadDrawList)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
