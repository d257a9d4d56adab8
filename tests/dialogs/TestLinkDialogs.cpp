// The link's dialogs driven offscreen with real clicks and keys: "Timer", "Display Options",
// "Choose settings:", the port "Setup" and the "Monitor" window.
#include "dialogs/CSorvDlgDisplay.h"
#include "dialogs/CSorvDlgTest.h"
#include "dialogs/CSorvSettingsDlg.h"
#include "dialogs/CSorvTimerDlg.h"
#include "dialogs/MonitorWindow.h"
#include "dialogs/PortSetupDialog.h"
#include "link/MessageFrames.h"
#include "platform/SerialPorts.h"
#include "platform/prompts/Prompts.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Runs `act` on the dialog once its modal loop is running.
void whenShown(std::function<void(QWidget*)> act)
{
    // A zero-delay single shot runs only once the event loop spins, which here means inside the
    // dialog's exec(); whenShown must therefore be called before exec(), and activeModalWidget()
    // is then the dialog itself.
    QTimer::singleShot(0, [act] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        act(w);
    });
}

class LinkDialogs : public ::testing::Test
{
protected:
    // Each test runs with Prompts in test mode, so the messages a dialog would show can be read
    // back through Prompts::shown(); TearDown switches test mode off again after every test.
    void SetUp() override { Prompts::setTestMode(true); }
    void TearDown() override { Prompts::setTestMode(false); }
};

// These values are what the dialog must display: numLines 8 appears as "8", meetPort 2 as
// "RillNet" in the meet port box, and showLead 0 checks the "No" button.
TimerSettings row()
{
    TimerSettings s;
    s.numLines = 8;
    s.multiDisplay = 1;
    s.showLead = 0;
    s.logging = 1;
    s.meetPort = 2;
    s.scorePort = 1;
    s.rtdPort = 0;
    return s;
}

TEST_F(LinkDialogs, TimerLoadsTheRowAndAcceptStoresTypedLines)
{
    std::optional<TimerDialogFields> saved;
    // The callback receives the fields only on accept, and the TimerSave value it returns decides
    // whether the dialog closes.
    CSorvTimerDlg dlg(row(), [&](const TimerDialogFields& f) {
        saved = f;
        return TimerSave::Saved;
    });
    EXPECT_EQ(dlg.windowTitle(), "Timer");
    auto* lines = dlg.findChild<QComboBox*>("numLinesBox");
    EXPECT_EQ(lines->currentText(), "8");
    EXPECT_EQ(dlg.findChild<QComboBox*>("meetPortBox")->currentText(), "RillNet");
    EXPECT_TRUE(dlg.findChild<QRadioButton*>("showLeadNo")->isChecked());
    whenShown([](QWidget* w) {
        auto* box = w->findChild<QComboBox*>("numLinesBox");
        // Selecting everything makes "12" replace the loaded 8 rather than being appended to it.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), "12");
        QTest::mouseClick(w->findChild<QRadioButton*>("loggingNo"), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QPushButton*>("acceptButton"), Qt::LeftButton);
    });
    // Fields the clicks did not touch keep the row's values: multiDisplay 1 and ports 2, 1 and 0.
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->numLines, 12);
    EXPECT_EQ(saved->logging, 0);
    EXPECT_EQ(saved->multiDisplay, 1);
    EXPECT_EQ(saved->meetPort, 2);
    EXPECT_EQ(saved->scorePort, 1);
    EXPECT_EQ(saved->rtdPort, 0);
}

TEST_F(LinkDialogs, TimerClosedWithEscapeSavesNothing)
{
    int saves = 0;
    CSorvTimerDlg dlg(row(), [&](const TimerDialogFields&) {
        ++saves;
        return TimerSave::Saved;
    });
    // Escape rejects the dialog without calling the save callback.
    whenShown([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    EXPECT_EQ(saves, 0);
}

TEST_F(LinkDialogs, TimerStaysOpenWithoutATableAndReportsAMissingRow)
{
    TimerSave answer = TimerSave::NoTable;
    // With no row loaded, fields() reports meetPort -1 and showLead 1.
    CSorvTimerDlg dlg(std::nullopt, [&](const TimerDialogFields&) { return answer; });
    // Nothing loaded: no port selected, no pair checked.
    EXPECT_EQ(dlg.fields().meetPort, -1);
    EXPECT_EQ(dlg.fields().showLead, 1);
    // The first accept is answered NoTable and the dialog stays open; the second is answered
    // NoRow, which closes it as Accepted and adds the error prompt. Because shown() ends with
    // exactly one entry, the NoTable answer produced no prompt.
    whenShown([&](QWidget* w) {
        QTest::mouseClick(w->findChild<QPushButton*>("acceptButton"), Qt::LeftButton);
        EXPECT_TRUE(w->isVisible()); // the table could not be opened
        answer = TimerSave::NoRow;
        QTest::mouseClick(w->findChild<QPushButton*>("acceptButton"), Qt::LeftButton);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(Prompts::shown(), QStringList{"ERROR: Unable to save settings!"});
}

TEST_F(LinkDialogs, DisplayOptionsSavesTheChosenPositions)
{
    std::optional<std::pair<int, int>> saved;
    bool ok = true;
    // A name position of 9 is out of range, so the first position (0) is selected; the team
    // position 1 is kept.
    CSorvDlgDisplay dlg(9, 1, [&](int name, int team) {
        saved = {name, team};
        return ok;
    });
    EXPECT_EQ(dlg.windowTitle(), "Display Options");
    EXPECT_EQ(dlg.nameDisplay(), 0); // out of range selects the first
    EXPECT_EQ(dlg.teamDisplay(), 1);
    whenShown([](QWidget* w) {
        QTest::mouseClick(w->findChild<QRadioButton*>("name2"), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    // Clicking "name2" changes only the name position to 2, and the team stays at 1.
    EXPECT_EQ(saved, (std::pair<int, int>{2, 1}));
    EXPECT_TRUE(Prompts::shown().isEmpty());

    // `ok` is captured by reference, so this dialog's callback reports failure, which shows
    // "Unable to save settings!" without the "ERROR:" prefix that the Timer dialog uses.
    ok = false;
    CSorvDlgDisplay failing(0, 0, [&](int, int) { return ok; });
    whenShown([](QWidget* w) {
        QTest::mouseClick(w->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    failing.exec();
    EXPECT_EQ(Prompts::shown(), QStringList{"Unable to save settings!"});
}

struct ChoiceCase
{
    const char* name;
    // A null button means the case closes the dialog with Escape instead of a click.
    const char* button; // null: Escape
    int result;
};

// Deriving from LinkDialogs gives each parameterized case the same Prompts test mode.
class ChooseSettings : public LinkDialogs, public ::testing::WithParamInterface<ChoiceCase>
{
};

TEST_P(ChooseSettings, ReturnsTheButtonPressed)
{
    CSorvSettingsDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Choose settings:");
    const char* button = GetParam().button;
    whenShown([button](QWidget* w) {
        if (button)
            QTest::mouseClick(w->findChild<QPushButton*>(button), Qt::LeftButton);
        else
            QTest::keyClick(w, Qt::Key_Escape);
    });
    // exec() returns 2 for Console, 1 for the station button and 0 for Escape, which is
    // QDialog::Rejected.
    EXPECT_EQ(dlg.exec(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ChooseSettings,
                         ::testing::Values(ChoiceCase{"Console", "useConsoleButton", 2},
                                           ChoiceCase{"Station", "useStationButton", 1},
                                           ChoiceCase{"Escape", nullptr, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkDialogs, ChooseSettingsReadsItsWarningAndNamesButtonsByTheirCaptions)
{
    CSorvSettingsDlg dlg;
    dlg.show();
    const QString warning = "Warning: Settings between Aquavox and the Console are different, "
                            "choose which to use:";
    auto* label = dlg.findChild<QLabel*>("settingsWarning");
    ASSERT_TRUE(label);
    // The warning is both the label's accessible name and the whole dialog's accessible
    // description.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), warning);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dlg)->text(QAccessible::Description), warning);
    for (const char* name : {"useConsoleButton", "useStationButton"}) {
        auto* button = dlg.findChild<QPushButton*>(name);
        ASSERT_TRUE(button) << name;
        // Each button's accessible name must equal its caption.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
                  button->text());
    }
    EXPECT_EQ(dlg.findChild<QPushButton*>("useConsoleButton")->text(), "Console");
    EXPECT_EQ(dlg.findChild<QPushButton*>("useStationButton")->text(), "Vov Arivodod");
}

TEST_F(LinkDialogs, PortSetupTakesATypedPathAndBaudRate)
{
    streams::PortSettings initial;
    initial.path = "COM1";
    initial.baudRate = 38400;
    PortSetupDialog dlg(initial);
    EXPECT_EQ(dlg.findChild<QComboBox*>("portBox")->currentText(), "COM1");
    EXPECT_EQ(dlg.findChild<QComboBox*>("baudBox")->currentText(), "38400");
    whenShown([](QWidget* w) {
        auto* port = w->findChild<QComboBox*>("portBox");
        // Selecting everything makes the typed path replace "COM1" instead of being appended to
        // it.
        port->lineEdit()->selectAll();
        QTest::keyClicks(port->lineEdit(), "/dev/pts/9");
        auto* baud = w->findChild<QComboBox*>("baudBox");
        baud->lineEdit()->selectAll();
        QTest::keyClicks(baud->lineEdit(), "9600");
        // Parity index 1 comes back as Parity::Even; dataBits is not touched and is expected to be
        // 8.
        w->findChild<QComboBox*>("parityBox")->setCurrentIndex(1);
        QTest::mouseClick(w->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    ASSERT_EQ(dlg.exec(), QDialog::Accepted);
    const streams::PortSettings s = dlg.settings();
    EXPECT_EQ(s.path, "/dev/pts/9");
    EXPECT_EQ(s.baudRate, 9600);
    EXPECT_EQ(s.parity, streams::Parity::Even);
    EXPECT_EQ(s.dataBits, 8);
}

// The list holds the serial ports the system has; a typed path that is not listed is kept.
TEST_F(LinkDialogs, PortSetupListsTheSystemsPortsAndKeepsAnUnlistedPath)
{
    streams::PortSettings initial;
    initial.path = "/dev/pts/42";
    PortSetupDialog dlg(initial);
    auto* port = dlg.findChild<QComboBox*>("portBox");
    QStringList listed;
    for (int i = 0; i < port->count(); ++i)
        listed << port->itemText(i);
    // The expected list comes from the machine's own ports, so every path serialPortPaths()
    // returns must appear, while "COM1" must not.
    for (const std::string& p : platform::serialPortPaths())
        EXPECT_TRUE(listed.contains(QString::fromStdString(p))) << p;
    EXPECT_FALSE(listed.contains("COM1"));
    // The unlisted initial path is still the current text and is returned unchanged by settings().
    EXPECT_EQ(port->currentText(), "/dev/pts/42");
    EXPECT_EQ(dlg.settings().path, "/dev/pts/42");
}

TEST_F(LinkDialogs, MonitorListsFramesReadably)
{
    MonitorWindow monitor;
    QTableView* list = monitor.frames();
    EXPECT_EQ(list->accessibleName(), "Frames");
    // Heartbeats start hidden, so the checkbox is clicked before the heartbeat frame is added.
    monitor.show(); // heartbeats are listed when asked for
    QTest::mouseClick(monitor.findChild<QCheckBox*>("showHeartbeatsBox"), Qt::LeftButton);
    consolelink::FrameLogRecord r;
    r.wallTime = "10:00:00.000";
    r.direction = consolelink::FrameDirection::Out;
    r.frame = consolelink::heartbeatFrame();
    r.sequence = 7;
    monitor.addFrame(r);
    // The second add carries the same sequence 7 and is skipped, leaving one row.
    monitor.addFrame(r); // listed already (the live feed catching up with the history)
    const QAbstractItemModel& rows = *list->model();
    ASSERT_EQ(rows.rowCount(), 1);
    // Column 1 holds the direction in lower case and column 2 the frame's readable bytes.
    EXPECT_EQ(rows.index(0, 1).data().toString(), "out");
    EXPECT_EQ(rows.index(0, 2).data().toString(), "<SOH>000304000<STX>B9<EOT>");
    // An unreadable log returns false, leaves the existing row in place and reports the path in
    // the log note.
    EXPECT_FALSE(monitor.showLog("/nonexistent/Frames-2026-01-01.log"));
    EXPECT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(monitor.findChild<QLabel*>("logNote")->text(),
              "The frame log /nonexistent/Frames-2026-01-01.log cannot be read.");
}

TEST_F(LinkDialogs, TestPageShowsItsButtonsDisabled)
{
    CSorvDlgTest page;
    // All three buttons must exist and be disabled.
    for (const char* name : {"cycleButton", "showDigitButton", "showAddressButton"}) {
        auto* b = page.findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_FALSE(b->isEnabled());
    }
    // The C++ literal "\\" is a single backslash in the caption.
    EXPECT_EQ(page.findChild<QPushButton*>("cycleButton")->text(), "Cycle On\\Off");
}

} // namespace
