// The main window's start-up, single-instance rule, tabs and shutdown, driven offscreen.
#include "MainWindowFixture.h"

#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "app/ScoreArea.h"
#include "app/StatusWidgets.h"
#include "controls/CSorvTabWnd.h"
#include "dialogs/CEditJudgeScore.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QSysInfo>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

using MainWindow = MainWindowFixture;

// Counts the score-area status bars marked in use by scanning slots 0 through 17. Tests compare
// the result with the judge count for the open routine: 14 when free is latched and 10 when
// technical is latched.
int statusBarsInUse(CSorvDlg& w)
{
    int n = 0;
    for (int slot = 0; slot < 18; ++slot)
        n += w.scoreArea()->statusBar(slot)->inUse() ? 1 : 0;
    return n;
}

// On an empty database, start-up must show no prompt and open no event (id -1). It must also seed
// an UNATTACHED affiliation with id 1 and exactly one TIMER row.
TEST_F(MainWindow, EmptyDatabaseStartsWithNoEventAndScoringOff)
{
    CSorvDlg w(dbPath());
    EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
    EXPECT_EQ(w.windowTitle(), "Aquavox");
    EXPECT_EQ(w.openEventId(), -1);
    EXPECT_EQ(query("SELECT AFFIL_ID FROM AFFILIATIONS WHERE AFFIL_LOC = 'UNATTACHED'"), 1);
    EXPECT_EQ(query("SELECT count(*) FROM TIMER"), 1);
    // Each failing expectation streams the control id, so the message names the control in this
    // list that broke it.
    for (int id : {ctl::kNext, ctl::kAccept, ctl::kTech, ctl::kFree, ctl::kRoutineStart,
                   ctl::kPanel1Score, ctl::kPanel1Marks[0], ctl::kPanel2Marks[2]})
        EXPECT_FALSE(w.control(id)->isEnabled()) << id;
    // The stop buttons are expected to be hidden, not merely disabled, while no event is open.
    for (int id : {ctl::kRoutineStop, ctl::kDeckStop, ctl::kTeamStop})
        EXPECT_TRUE(w.control(id)->isHidden()) << id;
    // One of the latching pair is pressed, the routine state: technical.
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(w.control(ctl::kTech))->isChecked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(w.control(ctl::kFree))->isChecked());
    EXPECT_EQ(statusBarsInUse(w), 0);
    // Commands not built yet are there but cannot be chosen; Exit, About and Reports can.
    EXPECT_TRUE(w.command(cmd::kViewReports)->isEnabled());
    EXPECT_FALSE(w.command(cmd::kAddSwimmer)->isEnabled());
    EXPECT_TRUE(w.command(cmd::kExit)->isEnabled());
    EXPECT_TRUE(w.command(cmd::kAbout)->isEnabled());
    EXPECT_EQ(w.tabWindow()->currentIndex(), 0);
    EXPECT_EQ(w.tabWindow()->tabText(0), "Event Order");
    // The five captions are collected in tab order, so any reordering or renaming of a tab fails
    // this comparison.
    const QStringList tabs = {w.tabWindow()->tabText(0), w.tabWindow()->tabText(1),
                              w.tabWindow()->tabText(2), w.tabWindow()->tabText(3),
                              w.tabWindow()->tabText(4)};
    EXPECT_EQ(tabs, (QStringList{"Event Order", "Rank", "Rosters", "Affiliations", "Test"}));
}

TEST_F(MainWindow, ActiveEventIsOpenedWithItsRoutine)
{
    // Only the event seeded with the active flag is opened; the inactive "Other" event must not be
    // picked even though it exists.
    const int id = seedEvent("Duet A", kFreeRoutine, true);
    seedEvent("Other", kTechRoutine, false);
    CSorvDlg w(dbPath());
    EXPECT_EQ(w.openEventId(), id);
    EXPECT_EQ(w.windowTitle(), "Aquavox - Duet A");
    // The accessible name must track the window title, so assistive tools announce the open event
    // too.
    EXPECT_EQ(w.accessibleName(), "Aquavox - Duet A");
    EXPECT_EQ(w.routineState(), kFreeRoutine);
    auto* tech = static_cast<QPushButton*>(w.control(ctl::kTech));
    auto* free = static_cast<QPushButton*>(w.control(ctl::kFree));
    EXPECT_TRUE(free->isChecked());
    EXPECT_FALSE(tech->isChecked());
    EXPECT_TRUE(tech->isEnabled());
    EXPECT_TRUE(free->isEnabled());
    EXPECT_EQ(statusBarsInUse(w), 14); // 7 free-routine judges in each row
    // This button's caption follows the routine. It reads "Technical" while free is latched and
    // "Execution" while technical is latched, as checked after the switch below.
    EXPECT_EQ(static_cast<QPushButton*>(w.control(ctl::kShowTechnical))->text(), "Technical");
}

TEST_F(MainWindow, RoutineLatchesSwitchAndStoreTheRoutine)
{
    const int id = seedEvent("Duet A", kFreeRoutine, true);
    CSorvDlg w(dbPath());
    w.show();
    // The window is shown first so the mouse click reaches a visible button and drives the real
    // toggle path.
    QTest::mouseClick(w.control(ctl::kTech), Qt::LeftButton);
    EXPECT_EQ(w.routineState(), kTechRoutine);
    EXPECT_TRUE(static_cast<QPushButton*>(w.control(ctl::kTech))->isChecked());
    EXPECT_FALSE(static_cast<QPushButton*>(w.control(ctl::kFree))->isChecked());
    EXPECT_EQ(statusBarsInUse(w), 10);
    EXPECT_EQ(static_cast<QPushButton*>(w.control(ctl::kShowTechnical))->text(), "Execution");
    EXPECT_EQ(query("SELECT EVENT_STATE FROM EVENTS WHERE EVENT_ID = " + std::to_string(id)), 0);

    // While an entry's scoring is open the switch is refused and the latches stay.
    w.station().setIdle(kTechRoutine, false);
    QTest::mouseClick(w.control(ctl::kFree), Qt::LeftButton);
    EXPECT_EQ(w.routineState(), kTechRoutine);
    EXPECT_TRUE(static_cast<QPushButton*>(w.control(ctl::kTech))->isChecked());
    EXPECT_FALSE(static_cast<QPushButton*>(w.control(ctl::kFree))->isChecked());
    // The refusal message is compared word for word as the first prompt shown.
    EXPECT_EQ(
        Prompts::shown().value(0).toStdString(),
        "Unable to change states when scoring is open! Finish scoring or choose Back to Next");
}

TEST_F(MainWindow, RoutineWithoutWeightCannotBeChosen)
{
    // A technical weight of 0 disables the technical latch, while the free routine, weighted 100,
    // stays selectable.
    seedEvent("Free only", kFreeRoutine, true, /*techPct=*/0, /*freePct=*/100);
    CSorvDlg w(dbPath());
    EXPECT_FALSE(w.control(ctl::kTech)->isEnabled());
    EXPECT_TRUE(w.control(ctl::kFree)->isEnabled());
}

TEST_F(MainWindow, SecondInstanceSaysSoAndClosesWithoutTheQuitQuestion)
{
    // Both windows use the same database path in one process, so the second one meets the
    // single-instance lock the first already holds.
    CSorvDlg first(dbPath());
    first.show();
    ASSERT_TRUE(first.ownsProgram());
    {
        CSorvDlg second(dbPath());
        second.show();
        EXPECT_FALSE(second.ownsProgram());
        EXPECT_EQ(Prompts::shown(), QStringList{"Sorv is already running!"});
        // Processing events lets the second window's close run. It must end hidden, having shown
        // only the "already running" message.
        QApplication::processEvents();
        EXPECT_FALSE(second.isVisible());
        EXPECT_EQ(Prompts::shown().size(), 1); // no quit question
    }
    EXPECT_TRUE(first.isVisible());
    // After the second window is destroyed at the end of the block, the first must still hold the
    // lock.
    EXPECT_TRUE(first.ownsProgram());
}

TEST_F(MainWindow, LockLeftByACrashedStationDoesNotBlock)
{
    // A lock file whose process is gone, as a killed station leaves it.
    const QString lockPath = QString::fromStdString(m_runtime.path()) + "/Sorv.lock";
    QFile f(lockPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Writes three lines: a process id, an application name and this machine's host name. A lock
    // from the local host whose process is not running must be treated as stale.
    f.write("4194303\naquavox\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    f.close();
    CSorvDlg w(dbPath());
    EXPECT_TRUE(w.ownsProgram());
    EXPECT_TRUE(Prompts::shown().isEmpty());
}

TEST_F(MainWindow, QuitNoKeepsEverythingAndQuitYesSavesTheEventState)
{
    const int id = seedEvent("Duet A", kFreeRoutine, true);
    const std::string where = " FROM EVENTS WHERE EVENT_ID = " + std::to_string(id);
    CSorvDlg w(dbPath());
    w.show();
    // Something else cleared the stored state behind the station's back.
    {
        // A separate connection plays the other writer. Its scope ends before the window is
        // closed, so the quit path works against the cleared rows.
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        ASSERT_TRUE(c.Execute("UPDATE EVENTS SET EVENT_ACTIVE = 0, EVENT_STATE = 0"));
    }
    // Answers are queued before close because the quit question is asked during the close call and
    // consumes the next queued answer.
    Prompts::queueAnswer(Prompts::No);
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Prompts::shown(), QStringList{"Are you sure you want to quit Aquavox?"});
    // Answering No leaves the cleared row untouched and the event still open in the window.
    EXPECT_EQ(query("SELECT EVENT_ACTIVE" + where), 0);
    EXPECT_EQ(w.openEventId(), id);

    Prompts::queueAnswer(Prompts::Yes);
    w.close();
    EXPECT_FALSE(w.isVisible());
    // Answering Yes writes the open event back as active, with its latched routine as the stored
    // state.
    EXPECT_EQ(query("SELECT EVENT_ACTIVE" + where), 1);
    EXPECT_EQ(query("SELECT EVENT_STATE" + where), kFreeRoutine);
}

TEST_F(MainWindow, ExitCommandAsksTheQuitQuestion)
{
    CSorvDlg w(dbPath());
    w.show();
    Prompts::queueAnswer(Prompts::Yes);
    // The action is triggered directly. Processing events afterwards lets any deferred close
    // complete before visibility is checked.
    w.command(cmd::kExit)->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Prompts::shown(), QStringList{"Are you sure you want to quit Aquavox?"});
}

TEST_F(MainWindow, UnusableDatabaseIsNamedLeftAloneAndTheWindowStillComesUp)
{
    platform::makePrivateFolderFor(dbPath());
    const std::string junk = "not a database at all";
    // Plain text in place of a database. The window must report the failure and still be
    // constructible.
    std::ofstream(dbPath()) << junk;
    ::chmod(dbPath().c_str(), 0600); // private, as the meet's files are
    CSorvDlg w(dbPath());
    // Exactly one prompt is expected, and it must name the database path so the operator knows
    // which file failed.
    ASSERT_EQ(Prompts::shown().size(), 1);
    EXPECT_TRUE(Prompts::shown()[0].contains(QString::fromStdString(dbPath())))
        << Prompts::shown()[0].toStdString();
    EXPECT_EQ(w.openEventId(), -1);
    std::ifstream in(dbPath());
    std::stringstream content;
    content << in.rdbuf();
    // The file is read back whole and compared with what was written, proving start-up neither
    // rewrote nor repaired it.
    EXPECT_EQ(content.str(), junk);
}

TEST_F(MainWindow, SelectingATabShowsOnlyItsPage)
{
    CSorvDlg w(dbPath());
    w.show();
    CSorvTabWnd* tabs = w.tabWindow();
    QWidget* eventOrder = tabs->widget(0);
    ASSERT_TRUE(eventOrder->isVisible());
    // The click lands at the centre of tab 1's rectangle, going through the tab bar like a user's
    // click.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(tabs->currentIndex(), 1);
    // Switching tabs must hide the previous page, not just raise the new one over it.
    EXPECT_FALSE(eventOrder->isVisible());
    EXPECT_TRUE(tabs->widget(1)->isVisible());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_TRUE(eventOrder->isVisible());
}

// Counts the Enter key presses that reach a widget.
class EnterCounter : public QObject
{
public:
    // Number of Return presses seen by every object this filter is installed on.
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Only Return is counted; the keypad Enter key is a different key code and is ignored.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return)
            ++count;
        // Returning false lets every event continue to its target, so the filter observes without
        // changing behaviour.
        return false;
    }
};

TEST_F(MainWindow, EnterInsideAPageNeverReachesTheMainWindow)
{
    seedEvent("Duet A", kTechRoutine, true);
    CSorvDlg w(dbPath());
    w.show();
    EnterCounter counter;
    w.installEventFilter(&counter);
    // Filters sit on both the window and its central widget, so a Return press that bubbles up to
    // either one is counted.
    w.centralWidget()->installEventFilter(&counter);
    // The page's list is found by object name, so renaming "drawList" breaks this lookup before
    // the key check runs.
    auto* list = w.tabWindow()->widget(0)->findChild<QTableView*>("drawList");
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(counter.count, 0);
}

TEST_F(MainWindow, AboutBoxShowsVersionAndSystemInformation)
{
    CSorvDlg w(dbPath());
    w.show();
    QString title, version, memoryName, networkName;
    bool systemPage = false;
    // The single-shot is queued before the command, so it runs inside the modal dialog's event
    // loop. An ASSERT in this lambda only leaves the lambda.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        if (auto* l = box->findChild<QLabel*>("versionLabel"))
            version = l->text();
        systemPage = box->findChild<QWidget*>("systemInfoPage") != nullptr;
        if (auto* l = box->findChild<QLabel*>("memory"))
            memoryName = l->accessibleName();
        if (auto* l = box->findChild<QLabel*>("network_protocols"))
            networkName = l->accessibleName();
        // Closing the box ends its modal loop, letting the trigger call return so the collected
        // values can be checked.
        box->close();
    });
    w.command(cmd::kAbout)->trigger();
    EXPECT_EQ(title, "About Aquavox");
    EXPECT_TRUE(version.startsWith("Version ")) << version.toStdString();
    EXPECT_TRUE(systemPage);
    // A screen reader hears the value with its caption.
    EXPECT_TRUE(memoryName.startsWith("Memory: ") && memoryName.contains("MB"))
        << memoryName.toStdString();
    EXPECT_TRUE(networkName.startsWith("Network protocols: ")) << networkName.toStdString();
}

TEST_F(MainWindow, OpenEventFromTheMenuMakesItActiveAndRefreshesTheWindow)
{
    const int a = seedEvent("Solo A", kTechRoutine, true);
    const int b = seedEvent("Duet B", kFreeRoutine, false, /*techPct=*/0, /*freePct=*/100);
    CSorvDlg w(dbPath());
    w.show();
    ASSERT_EQ(w.openEventId(), a);
    // Solo A is switched to technical first, so the final query can show that its state was saved
    // when another event was opened.
    QTest::mouseClick(w.control(ctl::kTech),
                      Qt::LeftButton); // Solo A now runs its technical routine
    QTimer::singleShot(0, [&] {
        QWidget* picker = QApplication::activeModalWidget();
        ASSERT_NE(picker, nullptr);
        auto* list = picker->findChild<QTableView*>("eventList");
        ASSERT_NE(list, nullptr);
        QAbstractItemModel* m = list->model();
        // The row is located by its display text. If no row matches, the match list is empty and
        // value(0) yields an invalid index, which fails the assert.
        const QModelIndex row = m->match(m->index(0, 0), Qt::DisplayRole, "Duet B").value(0);
        ASSERT_TRUE(row.isValid());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
        // Selecting the row alone is not enough; the picker's action button confirms the choice
        // and closes it.
        QTest::mouseClick(picker->findChild<QPushButton*>("actionButton"), Qt::LeftButton);
    });
    w.command(cmd::kOpenEvent)->trigger();
    EXPECT_EQ(w.openEventId(), b);
    EXPECT_EQ(w.windowTitle(), "Aquavox - Duet B");
    EXPECT_EQ(w.routineState(), kFreeRoutine);
    // Duet B was seeded with no technical weight, so its technical latch must be disabled once it
    // is open.
    EXPECT_FALSE(w.control(ctl::kTech)->isEnabled());
    EXPECT_TRUE(static_cast<QPushButton*>(w.control(ctl::kFree))->isChecked());
    EXPECT_EQ(statusBarsInUse(w), 14);
    EXPECT_EQ(query("SELECT EVENT_ID FROM EVENTS WHERE EVENT_ACTIVE = 1"), b);
    // Opening an event must clear the active flag on every other event, leaving exactly one row
    // active.
    EXPECT_EQ(query("SELECT count(*) FROM EVENTS WHERE EVENT_ACTIVE = 1"), 1);
    EXPECT_EQ(query("SELECT EVENT_STATE FROM EVENTS WHERE EVENT_ID = " + std::to_string(a)),
              kTechRoutine);
}

TEST_F(MainWindow, WindowHasTheStationIcon)
{
    CSorvDlg w(dbPath());
    // A non-null 32x32 pixmap shows that an icon is set on the window.
    EXPECT_FALSE(w.windowIcon().pixmap(32, 32).isNull());
}

} // namespace

namespace {

// The caption beside a control, as a screen reader finds it through the label relation.
QString labelOf(QWidget* control)
{
    // Without an accessible interface there is no label relation, so an empty caption is returned.
    QAccessibleInterface* itf = QAccessible::queryAccessibleInterface(control);
    if (!itf)
        return {};
    // Returns the name of the first Label relation only. A control with no label relation falls
    // through to an empty string.
    for (const auto& [other, relation] : itf->relations(QAccessible::Label))
        return other->text(QAccessible::Name);
    return {};
}

} // namespace

TEST_F(MainWindow, PenaltyListsAndClocksAreLabelledByTheirCaptions)
{
    CSorvDlg w(dbPath());
    w.show();
    // Captions are compared exactly, including the abbreviation dots.
    EXPECT_EQ(labelOf(w.control(ctl::kTeamPenalty)), "Team pen.");
    EXPECT_EQ(labelOf(w.control(ctl::kTimePenalty)), "Time pen.");
    EXPECT_EQ(labelOf(w.control(ctl::kTechPenalty)), "Tech. pen.");
    EXPECT_EQ(labelOf(w.control(ctl::kRoutineClock)), "Routine");
}

TEST_F(MainWindow, ViewReportsOpensTheReportsDialogListingTheEvents)
{
    seedEvent("Solo A", kTechRoutine, true);
    seedEvent("Duet B", kTechRoutine, false);
    CSorvDlg w(dbPath());
    w.show();
    QString title;
    // -1 stays if the list is not found, so a missing "eventList" fails distinctly from an empty
    // one.
    int events = -1;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        if (auto* list = box->findChild<QAbstractItemView*>("eventList"))
            events = list->model()->rowCount();
        box->close();
    });
    w.command(cmd::kViewReports)->trigger();
    EXPECT_EQ(title, "View Reports");
    // Both events are listed whether active or not.
    EXPECT_EQ(events, 2);
}
