/*
 * Gives the desk benchmarks their shared tools: clocks read from the kernel, an event-loop drain,
 * seeded meets built once per row count, and resident and peak memory read from /proc. Seeded
 * meets are cached in a folder that lives until the program exits. DeskWindow copies the cached
 * meet into a temporary folder of its own, points the runtime and data directories there, opens
 * the window, and waits for the start-up checks and any running backup. openScoring leaves a
 * scored entry ready, so the caller times the Accept alone. whenModal polls on zero-delay timers
 * for a named modal dialog and runs a step inside its exec().
 */
#include "DeskDriver.h"

#include "BenchMeet.h"
#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "app/ScoreArea.h"
#include "app/StationRoot.h"
#include "events/EntryCommandIds.h"
#include "platform/prompts/Prompts.h"
#include "safety/BackupFeature.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdlib.h>

namespace desk {

namespace fs = std::filesystem;

// Counts only the calling thread, so work done on the pages' or the checks' threads is left out; 2
// s and 500000 ns come to 2000.5 ms.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double wallMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The number of rounds is fixed at four: work that chains deeper than that waits for the next
// call.
void drain()
{
    // Each round takes what the round before left: a zero-delay timer armed by a posted event,
    // the repaint a handler asked for.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

namespace {

// The seeded meets of this run, in one folder removed at exit.
struct Seeds
{
    // A function-local static, so the folder and every meet in it are removed at program exit.
    bench::TempFolder folder;
    std::map<int, std::string> paths;
};

Seeds& seeds()
{
    static Seeds s;
    return s;
}

// Reads lines such as "VmHWM: 204800 kB" and turns the kB into MB, so 204800 gives 200; it returns
// 0 when the field is not found.
double statusMegabytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    const std::string want = std::string(field) + ":";
    while (status >> key) {
        if (key == want) {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        // Skips the rest of a line that is not the wanted field, up to 4096 characters.
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

} // namespace

const std::string& seededMeet(int rows)
{
    Seeds& s = seeds();
    auto it = s.paths.find(rows);
    if (it != s.paths.end())
        return it->second;
    const std::string path = s.folder.path() + "/meet-" + std::to_string(rows) + ".db";
    bench::seedRecordedMeet(path, rows);
    // std::map nodes never move, so the reference returned here stays valid while later sizes are
    // added.
    return s.paths.emplace(rows, path).first->second;
}

double peakMegabytes()
{
    return statusMegabytes("VmHWM");
}

double residentMegabytes()
{
    return statusMegabytes("VmRSS");
}

void resetPeak()
{
    // On Linux, writing this value resets the process's VmHWM to its present VmRSS, so the next
    // peak read covers only what follows.
    std::ofstream("/proc/self/clear_refs") << "5";
}

DeskWindow::DeskWindow(int rows) : m_rows(rows)
{
    std::string tmpl = (fs::temp_directory_path() / "aquavox-desk-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, which is why the buffer is written through data();
    // failing to make the folder aborts.
    if (!::mkdtemp(tmpl.data()))
        std::abort();
    m_folder = tmpl;
    fs::copy_file(seededMeet(rows), meetPath());
    fs::permissions(m_folder, fs::perms::owner_all);
    fs::permissions(meetPath(), fs::perms::owner_read | fs::perms::owner_write);
    // Set before the window is built, so its runtime and data files land in this folder and go
    // when it is removed.
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(m_folder));
    qputenv("AQUAVOX_DATA_DIR", QByteArray::fromStdString(m_folder));
    m_window = std::make_unique<CSorvDlg>(meetPath());
    m_window->resize(1024, 768);
    m_window->show();
    drain();
    settle();
}

void DeskWindow::settle()
{
    // The start-up's checks of the file and its change record run on a thread of their own; the
    // desk is measured once the whole check has said its verdict, as an operator scores after the
    // first minute.
    const double until = wallMs() + 300000;
    while (!root().startUpChecked() && wallMs() < until) {
        drain();
        QThread::msleep(2);
    }
    // Delivers what the last verdict posted before the backup is waited for.
    drain();
    if (safety::BackupFeature* backups = root().backups())
        backups->service().waitIdle();
}

DeskWindow::~DeskWindow()
{
    // The window goes first and its posted cleanup is drained, so nothing is still using the files
    // when the folder is removed.
    m_window.reset();
    drain();
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

StationRoot& DeskWindow::root()
{
    return m_window->root();
}

QAbstractButton* DeskWindow::button(const char* objectName)
{
    auto* b = m_window->findChild<QAbstractButton*>(QLatin1String(objectName));
    if (!b)
        std::abort();
    return b;
}

QAbstractButton* DeskWindow::scoreButton(int controlId)
{
    // qobject_cast yields null when the control is not a button, and that aborts.
    auto* b = qobject_cast<QAbstractButton*>(m_window->control(controlId));
    if (!b)
        std::abort();
    return b;
}

void DeskWindow::openScoring(int index, unsigned seed)
{
    m_window->selectDrawEntry(index);
    scoreButton(ctl::kMakeCurrentButton)->click();
    scoreButton(ctl::kNext)->click();
    for (int panel = 0; panel < 2; ++panel)
        for (int j = 1; j <= 5; ++j) {
            // Mixes the seed, the panel and the box, so each of the 10 marks differs. tenths runs
            // from 50 to 99, for example x % 50 == 23 gives 73, typed as "7.3".
            unsigned x = seed * 2654435761u + static_cast<unsigned>(panel * 16 + j) * 40503u;
            x ^= x >> 15;
            const int tenths = 50 + static_cast<int>(x % 50);
            root().scoring().markCommitted(
                panel, j, std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
        }
    drain();
}

namespace {

void pollModal(const QString& objectName, const std::function<void(QWidget*)>& step, int turns)
{
    // Each turn re-arms a zero-delay timer, so exec()'s own loop gets to show the dialog between
    // checks; whenModal allows 1000 turns.
    QTimer::singleShot(0, [=] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->isVisible() && w->objectName() == objectName) {
            // Its first drawing done, as the operator sees it.
            QCoreApplication::sendPostedEvents();
            step(w);
            return;
        }
        if (turns <= 0)
            std::abort(); // the dialog never came: the benchmark would measure nothing
        pollModal(objectName, step, turns - 1);
    });
}

} // namespace

void whenModal(const QString& objectName, std::function<void(QWidget*)> step)
{
    pollModal(objectName, step, 1000);
}

void answerYes()
{
    Prompts::queueAnswer(Prompts::Yes);
}

} // namespace desk
