// The "Event Order" page's entry commands as the operator meets them, each from the press of OK
// (or the Yes of "Are you sure?") until the event loop is idle again: the row written, the list,
// the ranking, the rosters and the live pages following. Beside each its floor: the same rows
// written by the raw engine in one durable commit. Also the Add dialog's opening, beside the
// same dialog opened with no names to offer, and a correction (Edit Penalties) after OK.
#include "DeskDriver.h"
#include "DeskTable.h"
#include "RawEngine.h"

#include "app/CSorvDlg.h"
#include "app/StationRoot.h"
#include "events/CSorvAddDiverDlg.h"
#include "events/EntryCommandIds.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

// A text typed into a field of a dialog, found by its object name, whatever kind of box it is.
void typeInto(QWidget* dialog, const char* field, const QString& text)
{
    QWidget* w = dialog->findChild<QWidget*>(QLatin1String(field));
    if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setEditText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else
        std::abort();
}

QAbstractButton* okOf(QWidget* dialog)
{
    auto* box = dialog->findChild<QDialogButtonBox*>();
    if (!box || !box->button(QDialogButtonBox::Ok))
        std::abort();
    return box->button(QDialogButtonBox::Ok);
}

// Presses `buttonName` and works the Add/Insert dialog it opens: a new swimmer's names, then OK.
// Returns the window thread's CPU from OK until the event loop is idle.
double addThroughDialog(desk::DeskWindow& d, const char* buttonName, int serial)
{
    double c0 = 0;
    desk::whenModal(QStringLiteral("addDiverDialog"), [&](QWidget* dialog) {
        typeInto(dialog, "lastName", QStringLiteral("Newcomer"));
        typeInto(dialog, "firstName", QStringLiteral("Entry %1").arg(serial));
        typeInto(dialog, "affiliation", QStringLiteral("Team 3"));
        c0 = desk::threadCpuMs();
        okOf(dialog)->click();
    });
    d.button(buttonName)->click();
    desk::drain();
    return desk::threadCpuMs() - c0;
}

// Selects `index`, presses Delete and answers Yes; the window thread's CPU until idle.
double deleteRow(desk::DeskWindow& d, int index)
{
    d.window().selectDrawEntry(index);
    desk::answerYes();
    const double c0 = desk::threadCpuMs();
    d.button("deleteButton")->click();
    desk::drain();
    return desk::threadCpuMs() - c0;
}

int shown(desk::DeskWindow& d)
{
    return static_cast<int>(d.window().drawEntries().size());
}

// Insert at the middle of the list (the rows after it move down one place), timed; then the new
// entry deleted again, not timed, so the list keeps its size.
void BM_InsertAfterOk(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    desk::DeskWindow d(rows);
    double cpu = 0;
    int n = 0;
    for (auto _ : state) {
        d.window().selectDrawEntry(rows / 2);
        const double c = addThroughDialog(d, "insertButton", n);
        state.SetIterationTime(c / 1e3);
        cpu += c;
        ++n;
        if (shown(d) != rows + 1)
            state.SkipWithError("the entry was not inserted");
        deleteRow(d, rows / 2);
    }
    desk::record("insert", rows, cpu / n);
}

// Delete of an entry in the middle (the rows after it move up one place), timed; then an entry
// inserted there again, not timed.
void BM_DeleteAfterOk(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    desk::DeskWindow d(rows);
    double cpu = 0;
    int n = 0;
    for (auto _ : state) {
        const double c = deleteRow(d, rows / 2);
        state.SetIterationTime(c / 1e3);
        cpu += c;
        ++n;
        if (shown(d) != rows - 1)
            state.SkipWithError("the entry was not deleted");
        d.window().selectDrawEntry(rows / 2);
        addThroughDialog(d, "insertButton", 100000 + n);
    }
    desk::record("delete", rows, cpu / n);
}

void BM_AddAtEndAfterOk(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    desk::DeskWindow d(rows);
    double cpu = 0;
    int n = 0;
    for (auto _ : state) {
        const double c = addThroughDialog(d, "addButton", n);
        state.SetIterationTime(c / 1e3);
        cpu += c;
        ++n;
        if (shown(d) != rows + 1)
            state.SkipWithError("the entry was not added");
        deleteRow(d, rows);
    }
    desk::record("addEnd", rows, cpu / n);
}

void BM_DeleteLastAfterOk(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    desk::DeskWindow d(rows);
    double cpu = 0;
    int n = 0;
    for (auto _ : state) {
        const double c = deleteRow(d, rows - 1);
        state.SetIterationTime(c / 1e3);
        cpu += c;
        ++n;
        if (shown(d) != rows - 1)
            state.SkipWithError("the entry was not deleted");
        addThroughDialog(d, "addButton", 100000 + n);
    }
    desk::record("deleteLast", rows, cpu / n);
}

// The floors: the same rows changed by the raw engine, one durable commit each. Inserting in the
// middle moves the later rows' DRAW_ORDER one place down, deleting moves them back up.
void BM_InsertDeleteFloor(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const bool middle = state.range(1) != 0;
    desk::DeskWindow d(rows);
    desk::RawEngine raw(d.meetPath());
    sqlite3_stmt* shiftDown = raw.prepare(
        "UPDATE DRAW_ORDERS SET DRAW_ORDER = DRAW_ORDER + 1 WHERE EVENT_ID = 1 AND EVENT_TYPE = 0 "
        "AND DRAW_ORDER >= ?");
    sqlite3_stmt* shiftUp = raw.prepare(
        "UPDATE DRAW_ORDERS SET DRAW_ORDER = DRAW_ORDER - 1 WHERE EVENT_ID = 1 AND EVENT_TYPE = 0 "
        "AND DRAW_ORDER > ?");
    sqlite3_stmt* add = raw.prepare("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, "
                                    "FNAME, LNAME, AFFIL_ID) VALUES (1, 0, ?, 'New', 'Entry', 2)");
    sqlite3_stmt* remove = raw.prepare(
        "DELETE FROM DRAW_ORDERS WHERE EVENT_ID = 1 AND EVENT_TYPE = 0 AND DRAW_ORDER = ?");
    const int at = middle ? rows / 2 : rows + 1;
    double cpuAdd = 0;
    double cpuRemove = 0;
    int n = 0;
    for (auto _ : state) {
        double c0 = desk::threadCpuMs();
        raw.exec("BEGIN IMMEDIATE");
        raw.bind(shiftDown, 1, at);
        raw.bind(add, 1, at);
        if ((middle && !raw.step(shiftDown)) || !raw.step(add))
            state.SkipWithError("insert failed");
        raw.exec("COMMIT");
        const double a = desk::threadCpuMs() - c0;
        c0 = desk::threadCpuMs();
        raw.exec("BEGIN IMMEDIATE");
        raw.bind(remove, 1, at);
        raw.bind(shiftUp, 1, at);
        if (!raw.step(remove) || (middle && !raw.step(shiftUp)))
            state.SkipWithError("delete failed");
        raw.exec("COMMIT");
        const double r = desk::threadCpuMs() - c0;
        state.SetIterationTime((a + r) / 2e3);
        cpuAdd += a;
        cpuRemove += r;
        ++n;
    }
    desk::recordFloor(middle ? "insert" : "addEnd", rows, cpuAdd / n);
    desk::recordFloor(middle ? "delete" : "deleteLast", rows, cpuRemove / n);
}

// From the press of Add until the dialog is drawn and waits for the operator (then cancelled).
void BM_AddDialogOpening(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    desk::DeskWindow d(rows);
    double cpu = 0;
    int n = 0;
    for (auto _ : state) {
        double c = 0;
        const double c0 = desk::threadCpuMs();
        desk::whenModal(QStringLiteral("addDiverDialog"), [&](QWidget* dialog) {
            c = desk::threadCpuMs() - c0;
            static_cast<QDialog*>(dialog)->reject();
        });
        d.button("addButton")->click();
        desk::drain();
        state.SetIterationTime(c / 1e3);
        cpu += c;
        ++n;
    }
    desk::record("addDialog", rows, cpu / n);
}

// Its floor: the same dialog with nothing to offer in its name boxes, opened and drawn.
void BM_AddDialogFloorNoNames(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    desk::DeskWindow d(rows);
    double cpu = 0;
    int n = 0;
    for (auto _ : state) {
        const double c0 = desk::threadCpuMs();
        EntryChoices choices;
        choices.ageGroups = {QStringLiteral("13-15")};
        CSorvAddDiverDlg dialog(EntryMode::Add, choices, EntryForm{}, {}, &d.window());
        dialog.show();
        desk::drain();
        const double c = desk::threadCpuMs() - c0;
        dialog.reject();
        state.SetIterationTime(c / 1e3);
        cpu += c;
        ++n;
    }
    desk::recordFloor("addDialog", rows, cpu / n);
}

// Edit Penalties of a scored entry from the entry menu: a new technical penalty and a reason,
// then OK; timed from OK until idle.
void BM_CorrectionAfterOk(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    desk::DeskWindow d(rows);
    QAction* edit = d.window().command(cmd::kEditPenalties);
    double cpu = 0;
    int n = 0;
    for (auto _ : state) {
        d.window().selectDrawEntry(rows / 3 + n % 50);
        double c0 = 0;
        desk::whenModal(QStringLiteral("editPenaltiesDialog"), [&](QWidget* dialog) {
            typeInto(dialog, "penalty0", n % 2 ? QStringLiteral("0.5") : QStringLiteral("1"));
            typeInto(dialog, "reasonBox", QStringLiteral("bench"));
            c0 = desk::threadCpuMs();
            okOf(dialog)->click();
        });
        // The menu enables its commands as it opens.
        edit->setEnabled(true);
        edit->trigger();
        desk::drain();
        const double c = desk::threadCpuMs() - c0;
        state.SetIterationTime(c / 1e3);
        cpu += c;
        ++n;
    }
    desk::record("correction", rows, cpu / n);
}

void BM_CorrectionFloorOneRow(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    desk::DeskWindow d(rows);
    desk::RawEngine raw(d.meetPath());
    sqlite3_stmt* set = raw.prepare("UPDATE DRAW_ORDERS SET TECH_PENALTIES = ? WHERE rowid = ?");
    double cpu = 0;
    int n = 0;
    for (auto _ : state) {
        const double c0 = desk::threadCpuMs();
        raw.exec("BEGIN IMMEDIATE");
        raw.bind(set, 1, 0.5 * (n % 3));
        raw.bind(set, 2, rows / 3);
        if (!raw.step(set))
            state.SkipWithError("update failed");
        raw.exec("COMMIT");
        const double c = desk::threadCpuMs() - c0;
        state.SetIterationTime(c / 1e3);
        cpu += c;
        ++n;
    }
    desk::recordFloor("correction", rows, cpu / n);
}

void sizes(benchmark::internal::Benchmark* b, int iterations)
{
    b->Arg(1000)
        ->Arg(10000)
        ->Arg(50000)
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_InsertAfterOk)->Apply([](auto* b) { sizes(b, 10); });
BENCHMARK(BM_DeleteAfterOk)->Apply([](auto* b) { sizes(b, 10); });
BENCHMARK(BM_AddAtEndAfterOk)->Apply([](auto* b) { sizes(b, 10); });
BENCHMARK(BM_DeleteLastAfterOk)->Apply([](auto* b) { sizes(b, 10); });
BENCHMARK(BM_InsertDeleteFloor)
    ->ArgsProduct({{1000, 10000, 50000}, {1, 0}})
    ->Iterations(50)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddDialogOpening)->Apply([](auto* b) { sizes(b, 5); });
BENCHMARK(BM_AddDialogFloorNoNames)->Apply([](auto* b) { sizes(b, 5); });
BENCHMARK(BM_CorrectionAfterOk)->Apply([](auto* b) { sizes(b, 20); });
BENCHMARK(BM_CorrectionFloorOneRow)->Apply([](auto* b) { sizes(b, 100); });

} // namespace
