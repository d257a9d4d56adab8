// Reloading the "Event Order" page for one routine of a large event on a real SQLite file:
// the routine's rows, the team names, the model reset, selecting the entry being scored.
#include "data/Columns.h"
#include "data/Schema.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "events/CSorvDlgEventOrder.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"
#include "platform/velado/Transaction.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kEventId = 1;
constexpr int kTeams = 40;

// A meet database in a temporary folder: `rows` scored entries of one event's technical
// routine (the middle one being scored), as many in its free routine, and 40 teams.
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
        if (!m_conn.ConnectMSAccess(m_folder + "/Sorv.db", 0, "") || !data::ensureSchema(m_conn))
            std::abort();
        velado::Transaction t(m_conn);
        CVelADORecordset teams;
        teams.Open(formatSql(sql::kSelectAll, {data::kAffiliations}), m_conn.GetConnection());
        for (int i = 0; i < kTeams; ++i) {
            teams.AddNew();
            teams.SetData(data::kAffilLoc, "Team " + std::to_string(i));
            teams.SetData(data::kAffilAbbr, "T" + std::to_string(i));
            teams.Update();
        }
        CVelADORecordset rs;
        rs.Open(formatSql(sql::kSelectAll, {data::kDrawOrders}), m_conn.GetConnection());
        for (int routine = 0; routine < 2; ++routine) {
            for (int i = 1; i <= rows; ++i) {
                rs.AddNew();
                rs.SetData(data::kEventId, kEventId);
                rs.SetData(data::kEventType, routine);
                rs.SetData(data::kDrawOrder, i);
                rs.SetData(data::kDrawNumber, i);
                rs.SetData(data::kFName, "First " + std::to_string(i));
                rs.SetData(data::kLName, "Swimmer " + std::to_string(i));
                rs.SetData(data::kAffilId, 2 + i % kTeams);
                rs.SetData(data::kAgeGroup, "12 & Under");
                rs.SetData(data::kTechnical, 40.0 + i % 7);
                rs.SetData(data::kArtistic, 41.5);
                rs.SetData(data::kTimePenalties, 0.5);
                rs.SetData(data::kStatus, i == rows / 2 ? 1 : 0);
                rs.Update();
            }
        }
        rs.Close();
        teams.Close();
        if (!t.commit())
            std::abort();
    }
    ~BenchDatabase()
    {
        m_conn.Close();
        std::filesystem::remove_all(m_folder);
    }
    BenchDatabase(const BenchDatabase&) = delete;
    BenchDatabase& operator=(const BenchDatabase&) = delete;
    CVelADOConnection& conn() { return m_conn; }

private:
    std::string m_folder;
    CVelADOConnection m_conn;
};

void BM_ReloadEventOrderPage(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    BenchDatabase db(rows);
    CSorvDlgEventOrder page;
    page.resize(900, 400);
    page.show();
    for (auto _ : state) {
        const int current = page.reload(db.conn(), kEventId, kTechRoutine);
        if (current != rows / 2)
            state.SkipWithError("the entry being scored was not found");
        benchmark::DoNotOptimize(current);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ReloadEventOrderPage)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
