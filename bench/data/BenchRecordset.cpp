// The data layer's cost for the station's common reads: every draw row of an event, in order,
// and editing each row in turn (the shape of a draw-order shift).
#include "data/Columns.h"
#include "data/Schema.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A meet database in a temporary folder holding `rows` entries of one event and routine.
class BenchDatabase
{
public:
    explicit BenchDatabase(int rows)
    {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "aquavox-bench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data()))
            std::abort();
        m_folder = tmpl;
        if (!m_conn.ConnectMSAccess(m_folder + "/Sorv.db", 0, "") || !db::EnsureSchema(m_conn))
            std::abort();
        m_conn.BeginTrans();
        CVelADORecordset rs;
        rs.Open(FormatSql(sql::kSelectAll, {db::kDrawOrders}), m_conn.GetConnection());
        for (int i = 1; i <= rows; ++i) {
            rs.AddNew();
            rs.SetData(db::kEventId, 1);
            rs.SetData(db::kDrawOrder, i);
            rs.SetData(db::kLName, "Swimmer " + std::to_string(i));
            rs.Update();
        }
        rs.Close();
        m_conn.CommitTrans();
    }
    ~BenchDatabase()
    {
        m_conn.Close();
        std::filesystem::remove_all(m_folder);
    }
    CVelADOConnection& conn() { return m_conn; }

private:
    std::string m_folder;
    CVelADOConnection m_conn;
};

void BM_ReadEveryDrawRow(benchmark::State& state)
{
    BenchDatabase db(static_cast<int>(state.range(0)));
    const std::string query =
        FormatSql(sql::kSelectWhere2IntOrderBy,
                  {db::kDrawOrders, db::kEventId, 1, db::kEventType, 0, db::kDrawOrder});
    for (auto _ : state) {
        CVelADORecordset rs;
        rs.Open(query, db.conn().GetConnection());
        double sum = 0;
        for (int on = rs.MoveFirst(); on; on = rs.MoveNext()) {
            for (const char* col : db::kJudgeColumns) {
                double v = 0;
                rs.GetData(col, v);
                sum += v;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadEveryDrawRow)->Arg(100)->Arg(1000);

void BM_ShiftEveryDrawRowInOneTransaction(benchmark::State& state)
{
    BenchDatabase db(static_cast<int>(state.range(0)));
    const std::string query =
        FormatSql(sql::kSelectFromIntDesc, {db::kDrawOrders, db::kDrawOrder, 1, db::kEventId, 1,
                                            db::kEventType, 0, db::kDrawOrder});
    int delta = 1;
    for (auto _ : state) {
        db.conn().BeginTrans();
        CVelADORecordset rs;
        rs.Open(query, db.conn().GetConnection());
        for (int on = rs.MoveFirst(); on; on = rs.MoveNext()) {
            int order = 0;
            rs.GetData(db::kDrawOrder, order);
            rs.SetData(db::kDrawOrder, order + delta);
        }
        rs.Close();
        db.conn().CommitTrans();
        delta = -delta;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ShiftEveryDrawRowInOneTransaction)->Arg(100);

} // namespace
