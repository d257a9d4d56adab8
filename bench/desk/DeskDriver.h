#pragma once
// What the operator's benchmarks share: the meets their scoring left (seeded once per size and
// copied for each benchmark), the main window over a copy, shown as at the desk, the clocks an
// operator's step is timed by (the window thread's CPU, and the wall), the event loop run until
// it is idle, and dialogs worked from inside their exec() as the operator would.

#include <QString>
#include <functional>
#include <memory>
#include <string>

class CSorvDlg;
class QAbstractButton;
class QWidget;
class StationRoot;

namespace desk {

// CPU time of the calling thread, and the monotonic wall clock, in milliseconds.
double threadCpuMs();
double wallMs();

// Runs the event loop until nothing is left to do: posted events, zero-delay timers, the
// repaint of every widget that asked for one, and what those bring in turn.
void drain();

// The path of the meet of `rows` entries per routine that bench::seedRecordedMeet writes, made
// once per program run (later calls reuse it).
const std::string& seededMeet(int rows);

// The peak resident memory of this process in megabytes, and a reset of it to the present.
double peakMegabytes();
double residentMegabytes();
void resetPeak();

// A copy of the seeded meet of `rows` entries in a folder of its own, open in the main window,
// shown at 1024 x 768 with the event loop drained: the desk as the operator finds it.
class DeskWindow
{
public:
    explicit DeskWindow(int rows);
    ~DeskWindow();
    DeskWindow(const DeskWindow&) = delete;
    DeskWindow& operator=(const DeskWindow&) = delete;

    int rows() const { return m_rows; }
    const std::string& folder() const { return m_folder; }
    std::string meetPath() const { return m_folder + "/Sorv.db"; }
    CSorvDlg& window() { return *m_window; }
    StationRoot& root();
    // A button of the window by its object name; aborts when there is none.
    QAbstractButton* button(const char* objectName);
    // The score area's buttons by control id (ctl::kAccept, ctl::kNext ...).
    QAbstractButton* scoreButton(int controlId);
    // Selects the draw list's row `index`, presses Make Current and Next, and types a mark into
    // each of the routine's boxes; the marks follow `seed`, so each seed gives another total.
    // The event loop is drained: what follows is the Accept alone.
    void openScoring(int index, unsigned seed);
    // Waits for what runs beside the desk to finish: the start-up's check of the change record,
    // a rolling backup being taken.
    void settle();

private:
    int m_rows;
    std::string m_folder;
    std::unique_ptr<CSorvDlg> m_window;
};

// Runs `step` on the modal dialog named `objectName` once its exec() shows it (after its first
// drawing); the step must close it. Aborts when no such dialog comes up.
void whenModal(const QString& objectName, std::function<void(QWidget*)> step);

// The answers of questions asked in the window (Prompts in test mode): Yes for the next one.
void answerYes();

} // namespace desk
