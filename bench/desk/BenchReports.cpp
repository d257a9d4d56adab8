// "Total Results" as the operator makes it: the reports dialog over the window (the one "View
// Reports..." opens, checking pages against the station's record verifier), the report and the
// event chosen, Create pressed and the event loop run until idle; the page goes to no browser.
// Between two pages an entry is scored and accepted (not timed), so each page sees new records
// and new totals. Beside it its floor: the event's rows of both routines
// read by the raw engine. The peak memory the page adds beyond the desk's is kept too.
#include "DeskDriver.h"
#include "DeskTable.h"
#include "RawEngine.h"

#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "app/StationRoot.h"
#include "reports/CSorvReportsDlg.h"
#include "reports/ReportCatalogue.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

void BM_TotalResultsPage(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    desk::DeskWindow d(rows);
    CSorvReportsDlg dialog(
        d.root().session().station().connection(), [](const QString&) { return true; },
        &d.window());
    dialog.setRecordVerifier(&d.root().recordVerifier());
    dialog.findChild<QComboBox*>(QStringLiteral("reportCombo"))
        ->setCurrentIndex(static_cast<int>(reports::ReportKind::TotalResults));
    auto* events = dialog.findChild<QTreeWidget*>(QStringLiteral("eventList"));
    events->topLevelItem(0)->setSelected(true);
    dialog.findChild<QLineEdit*>(QStringLiteral("reportFolderEdit"))
        ->setText(QString::fromStdString(d.folder() + "/reports"));
    dialog.show();
    desk::drain();
    auto* create = dialog.findChild<QPushButton*>(QStringLiteral("createButton"));
    double cpu = 0;
    double peak = 0;
    int n = 0;
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        d.openScoring(static_cast<int>(seed * 7919u % static_cast<unsigned>(rows - 1)), seed);
        ++seed;
        d.scoreButton(ctl::kAccept)->click();
        desk::drain();
        state.ResumeTiming();
        const double before = desk::residentMegabytes();
        desk::resetPeak();
        const double c0 = desk::threadCpuMs();
        create->click();
        desk::drain();
        const double c = desk::threadCpuMs() - c0;
        peak = std::max(peak, desk::peakMegabytes() - before);
        state.SetIterationTime(c / 1e3);
        cpu += c;
        ++n;
        if (dialog.lastWritten() != 1)
            state.SkipWithError("no page written");
    }
    state.counters["peak_more_MB"] = peak;
    desk::record("totalResults", rows, cpu / n);
    desk::record("totalResultsPeak", rows, peak);
}
BENCHMARK(BM_TotalResultsPage)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_TotalResultsFloorReadRows(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    desk::DeskWindow d(rows);
    desk::RawEngine raw(d.meetPath());
    sqlite3_stmt* read = raw.prepare(
        "SELECT * FROM DRAW_ORDERS WHERE EVENT_ID = 1 ORDER BY EVENT_TYPE, AGE_GROUP, DRAW_ORDER");
    double cpu = 0;
    int n = 0;
    for (auto _ : state) {
        const double c0 = desk::threadCpuMs();
        if (raw.readAll(read) != 2 * rows)
            state.SkipWithError("rows missing");
        const double c = desk::threadCpuMs() - c0;
        state.SetIterationTime(c / 1e3);
        cpu += c;
        ++n;
    }
    desk::recordFloor("totalResults", rows, cpu / n);
}
BENCHMARK(BM_TotalResultsFloorReadRows)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
