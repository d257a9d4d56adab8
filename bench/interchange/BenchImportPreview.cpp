// The "Import Entries" preview of a club file of 20,000 lines (goal: under 1 s), shown offscreen:
// the file read and planned against the meet, and the dialog laid out and painted. The plan alone
// beside it, the floor the dialog adds to. Own main: the dialog needs a QApplication.
#include "BenchMeet.h"
#include "data/EventTable.h"
#include "data/Schema.h"
#include "interchange/EntryImport.h"
#include "interchange/ImportEntriesDialog.h"
#include "platform/velado/CVelADOConnection.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr int kLines = 20000;

// Two solo events, 40 teams, every line a new entry of one routine with a birth year.
std::string clubFile()
{
    std::string s = "event,routine,last_name,first_name,team,birth_year\n";
    for (int i = 0; i < kLines; ++i) {
        s += (i % 2 ? "Solo B" : "Solo A");
        s += i % 4 < 2 ? ",technical," : ",free,";
        s += "Swimmer " + std::to_string(i) + ",First " + std::to_string(i) + ",Team " +
             std::to_string(i % 40) + "," + std::to_string(2008 + i % 6) + "\n";
    }
    return s;
}

struct Meet
{
    bench::TempFolder folder;
    CVelADOConnection conn;
    std::string file = folder.path() + "/club.csv";
    Meet()
    {
        if (!conn.ConnectMSAccess(folder.path() + "/Sorv.db", 0, "") || !data::ensureSchema(conn))
            std::abort();
        bench::addTeams(conn, 40);
        for (const char* title : {"Solo A", "Solo B"}) {
            tagEventSetup s;
            s.title = title;
            s.date = "7/4/2026";
            s.ageGroups = {"13-15", "16-18"};
            int id = 0;
            if (!data::createEvent(conn, s, id))
                std::abort();
        }
        std::ofstream(file, std::ios::binary) << clubFile();
    }
};

void BM_ImportPreviewTwentyThousandLines(benchmark::State& state)
{
    Meet meet;
    int rows = 0;
    for (auto _ : state) {
        interchange::ImportEntriesDialog dlg(meet.conn, QString::fromStdString(meet.file));
        dlg.show();
        QApplication::processEvents(); // laid out and painted
        rows = static_cast<int>(dlg.plan().lines.size());
    }
    if (rows != kLines)
        state.SkipWithError("the preview does not hold every line");
}
BENCHMARK(BM_ImportPreviewTwentyThousandLines)->Unit(benchmark::kMillisecond);

// The floor: reading and planning the file, without the dialog.
void BM_ImportPlanTwentyThousandLinesFloor(benchmark::State& state)
{
    Meet meet;
    const std::string file = clubFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            interchange::planImport(meet.conn, interchange::readEntryLines(file)));
}
BENCHMARK(BM_ImportPlanTwentyThousandLinesFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
