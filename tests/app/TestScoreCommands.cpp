// The score area's commands at the main window, worked with real clicks and keys: whatever
// starts a command first takes the box being typed in through its rule, and what is stored is
// what the boxes show.
#include "MainWindowFixture.h"

#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "app/ScoreArea.h"
#include "data/DrawOrderTable.h"
#include "dialogs/CEditJudgeScore.h"
#include "dialogs/CSorvPenComboBox.h"
#include "events/EntryCommandIds.h"
#include "support/ModalDialogs.h"

#include "support/WaitFor.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// Clicks into a box and types over its text; the focus stays in the box.
void typeOver(QWidget* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QWidget* edit = QApplication::focusWidget();
    ASSERT_TRUE(edit);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(edit, text);
}

class ScoreCommands : public MainWindowFixture
{
protected:
    // An active event (5 technical judges in two panels) with three entries, its window shown
    // and active, the first entry current.
    CSorvDlg& openWindow()
    {
        eventId = seedEvent("Duet A", kTechRoutine, true);
        {
            CVelADOConnection c;
            EXPECT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
            for (int i = 1; i <= 3; ++i) {
                tagDRAWREC r;
                r.drawOrder = r.drawNumber = i;
                r.firstName = "First" + std::to_string(i);
                r.lastName = "Last";
                r.affilId = 1;
                EXPECT_TRUE(data::insertDrawRec(c, eventId, kTechRoutine, r));
            }
        }
        window = std::make_unique<CSorvDlg>(dbPath());
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->selectDrawEntry(0);
        window->root().entries().entryCommand(cmd::kMakeCurrent);
        return *window;
    }

    ScoreArea& area() { return *window->scoreArea(); }
    QPushButton* button(int id) { return area().button(id); }

    // Next by mouse, then the marks typed judge by judge, each box left with Tab; the last box
    // of panel 2 is left with Tab too unless `leaveLast` is false.
    void scoreWithMarks(const std::vector<QString>& p1, const std::vector<QString>& p2,
                        bool leaveLast = true)
    {
        QTest::mouseClick(button(ctl::kNext), Qt::LeftButton);
        ASSERT_TRUE(button(ctl::kAccept)->isVisible());
        const std::vector<QString>* panels[] = {&p1, &p2};
        for (int panel = 0; panel < 2; ++panel)
            for (size_t j = 0; j < panels[panel]->size(); ++j) {
                QWidget* box = area().mark(panel, static_cast<int>(j) + 1);
                typeOver(box, (*panels[panel])[j]);
                if (leaveLast || panel == 0 || j + 1 < panels[panel]->size())
                    QTest::keyClick(box, Qt::Key_Tab);
            }
    }

    tagDRAWREC storedRow(int drawOrder)
    {
        CVelADOConnection c;
        EXPECT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        for (tagDRAWREC& r : data::readDrawOrders(c, eventId, kTechRoutine))
            if (r.drawOrder == drawOrder)
                return r;
        ADD_FAILURE() << "no row " << drawOrder;
        return {};
    }

    QString text(int id) { return static_cast<QLineEdit*>(area().control(id))->text(); }
    QString penaltyText(int id)
    {
        return static_cast<CSorvPenComboBox*>(area().control(id))->currentText();
    }

    // The stored row holds what the boxes show: each mark, both panel scores, the penalties.
    void expectStoredAsShown(const tagDRAWREC& r)
    {
        for (int panel = 0; panel < 2; ++panel)
            for (int j = 1; j <= 5; ++j)
                EXPECT_DOUBLE_EQ(r.judge(panel, j), area().mark(panel, j)->text().toDouble())
                    << "panel " << panel + 1 << " judge " << j;
        EXPECT_EQ(QString::asprintf("%.3f", r.technical), text(ctl::kPanel1Score));
        EXPECT_EQ(QString::asprintf("%.3f", r.artistic), text(ctl::kPanel2Score));
        EXPECT_DOUBLE_EQ(r.techPenalties, penaltyText(ctl::kTechPenalty).toDouble());
        EXPECT_DOUBLE_EQ(r.timePenalties, penaltyText(ctl::kTimePenalty).toDouble());
    }

    int eventId = -1;
    std::unique_ptr<CSorvDlg> window;
};

// The last edit made before Accept is clicked, with the focus left in the box.
struct PendingEdit
{
    const char* name;
    std::function<void(ScoreArea&)> edit;
    std::function<void(const tagDRAWREC&)> expectStored;
};

void PrintTo(const PendingEdit& c, std::ostream* os)
{
    *os << c.name;
}

class AcceptClicked : public ScoreCommands, public ::testing::WithParamInterface<PendingEdit>
{
};

// Marks 8 7.5 9 8.5 7 in panel 1 (40.000) and 6 in panel 2 (30.000); each case types once
// more and clicks Accept without leaving the box.
TEST_P(AcceptClicked, TakesTheBoxBeingTypedInThroughItsRuleFirst)
{
    openWindow();
    const bool lastLeft = std::string(GetParam().name) != "LastMarkStillFocused";
    scoreWithMarks({"8", "75", "9", "85", "7"}, {"6", "6", "6", "6", "6"}, lastLeft);
    GetParam().edit(area());
    QTest::mouseClick(button(ctl::kAccept), Qt::LeftButton);
    ASSERT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
    EXPECT_TRUE(button(ctl::kNext)->isVisible());
    const tagDRAWREC r = storedRow(1);
    GetParam().expectStored(r);
    expectStoredAsShown(r);
}

INSTANTIATE_TEST_SUITE_P(
    MouseOnAccept, AcceptClicked,
    ::testing::Values(
        PendingEdit{"MarkRetyped", [](ScoreArea& a) { typeOver(a.mark(0, 1), "85"); },
                    [](const tagDRAWREC& r) {
                        EXPECT_DOUBLE_EQ(r.judge(0, 1), 8.5);
                        // 8.5 7.5 8.5 once 9 and 7 are dropped: 24.5 / 3 x 5.
                        EXPECT_NEAR(r.technical, 40.833, 0.0005);
                    }},
        PendingEdit{"TechnicalPenaltyTyped",
                    [](ScoreArea& a) { typeOver(a.control(ctl::kTechPenalty), "15"); },
                    [](const tagDRAWREC& r) { EXPECT_DOUBLE_EQ(r.techPenalties, 1.5); }},
        PendingEdit{"PanelScoreTyped",
                    [](ScoreArea& a) { typeOver(a.control(ctl::kPanel1Score), "41"); },
                    [](const tagDRAWREC& r) { EXPECT_DOUBLE_EQ(r.technical, 40.0); }},
        PendingEdit{"LastMarkStillFocused", [](ScoreArea&) {},
                    [](const tagDRAWREC& r) {
                        EXPECT_DOUBLE_EQ(r.judge(1, 5), 6.0);
                        EXPECT_DOUBLE_EQ(r.artistic, 30.0);
                    }}),
    [](const ::testing::TestParamInfo<PendingEdit>& info) { return info.param.name; });

// Every other way of starting a command takes the box being typed in first, too.
struct CommandRoute
{
    const char* name;
    std::function<void(CSorvDlg&)> run;
};

void PrintTo(const CommandRoute& c, std::ostream* os)
{
    *os << c.name;
}

class CommandStarted : public ScoreCommands, public ::testing::WithParamInterface<CommandRoute>
{
};

TEST_P(CommandStarted, TakesTheBoxBeingTypedInFirst)
{
    openWindow();
    scoreWithMarks({"8", "75", "9", "85", "7"}, {"6", "6", "6", "6", "6"});
    ASSERT_EQ(text(ctl::kPanel1Score), "40.000");
    typeOver(area().mark(0, 1), "85");
    GetParam().run(*window);
    // An accessibility tool's press is an animated click: it lands a moment later.
    EXPECT_TRUE(waitFor([this] { return area().mark(0, 1)->text() == "8.5"; }));
    EXPECT_DOUBLE_EQ(area().mark(0, 1)->value(), 8.5);
    EXPECT_EQ(text(ctl::kPanel1Score), "40.833");
}

INSTANTIATE_TEST_SUITE_P(
    Routes, CommandStarted,
    ::testing::Values(CommandRoute{"ScoreboardButtonClicked",
                                   [](CSorvDlg& w) {
                                       QTest::mouseClick(w.scoreArea()->button(ctl::kShowTotal),
                                                         Qt::LeftButton);
                                   }},
                      CommandRoute{"ScoreboardButtonPressedByAccessibility",
                                   [](CSorvDlg& w) {
                                       QAccessibleInterface* itf =
                                           QAccessible::queryAccessibleInterface(
                                               w.scoreArea()->button(ctl::kShowTotal));
                                       ASSERT_TRUE(itf && itf->actionInterface());
                                       itf->actionInterface()->doAction(
                                           QAccessibleActionInterface::pressAction());
                                   }},
                      CommandRoute{"BackToNextByShortcut",
                                   [](CSorvDlg&) {
                                       QTest::keyClick(QApplication::focusWidget(), Qt::Key_B,
                                                       Qt::ControlModifier);
                                   }},
                      CommandRoute{"BackToNextFromTheEntryMenu",
                                   [](CSorvDlg& w) {
                                       auto* list =
                                           w.findChild<QTableView*>(QStringLiteral("drawList"));
                                       ASSERT_TRUE(list);
                                       emit list->customContextMenuRequested(QPoint(5, 5));
                                       w.command(cmd::kBackToNext)->trigger();
                                       w.entryMenu()->close();
                                   }},
                      CommandRoute{"AboutFromTheHelpMenu",
                                   [](CSorvDlg& w) {
                                       QTimer::singleShot(0, [] {
                                           if (QWidget* box = QApplication::activeModalWidget())
                                               box->close();
                                       });
                                       w.command(cmd::kAbout)->trigger();
                                   }}),
    [](const ::testing::TestParamInfo<CommandRoute>& info) { return info.param.name; });

// Accept and Next share a place: the second click of a double click on one never presses the
// other.
TEST_F(ScoreCommands, DoubleClickPressesOnlyTheButtonUnderTheFirstClick)
{
    CSorvDlg& w = openWindow();
    auto doubleClick = [&w](QWidget* button) {
        QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {},
                           button->mapTo(&w, button->rect().center()));
    };
    doubleClick(button(ctl::kNext));
    EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
    ASSERT_TRUE(button(ctl::kAccept)->isVisible());
    ASSERT_EQ(w.station().currentDrawOrder(), 1);

    for (int panel = 0; panel < 2; ++panel)
        for (int j = 1; j <= 5; ++j) {
            typeOver(area().mark(panel, j), "8");
            QTest::keyClick(area().mark(panel, j), Qt::Key_Tab);
        }
    doubleClick(button(ctl::kAccept));
    EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
    EXPECT_TRUE(w.station().idle(kTechRoutine)); // accepted, and Next not pressed after it
    EXPECT_TRUE(button(ctl::kNext)->isVisible());
    EXPECT_EQ(w.station().currentDrawOrder(), 1);
    EXPECT_DOUBLE_EQ(storedRow(1).technical, 40.0);
    EXPECT_EQ(query("SELECT STATUS FROM DRAW_ORDERS WHERE DRAW_ORDER = 2"), 0);
}

// However a latch is pressed, the routine switches (or the switch is refused) and the latches
// show the routine in force.
struct LatchPress
{
    const char* name;
    std::function<void(QPushButton*)> press;
};

void PrintTo(const LatchPress& c, std::ostream* os)
{
    *os << c.name;
}

class LatchPressed : public ScoreCommands, public ::testing::WithParamInterface<LatchPress>
{
};

TEST_P(LatchPressed, SwitchesTheRoutineOrIsRefused)
{
    CSorvDlg& w = openWindow();
    QPushButton* tech = button(ctl::kTech);
    QPushButton* free = button(ctl::kFree);
    ASSERT_TRUE(tech->isChecked());
    GetParam().press(free);
    ASSERT_TRUE(waitFor([&] { return w.routineState() == kFreeRoutine; }));
    EXPECT_TRUE(free->isChecked());
    EXPECT_FALSE(tech->isChecked());
    EXPECT_EQ(query("SELECT EVENT_STATE FROM EVENTS WHERE EVENT_ID = " + std::to_string(eventId)),
              kFreeRoutine);

    // While an entry is scored the switch is refused and the latches show the routine in force.
    GetParam().press(tech);
    ASSERT_TRUE(waitFor([&] { return w.routineState() == kTechRoutine; }));
    w.selectDrawEntry(0);
    w.root().entries().entryCommand(cmd::kMakeCurrent);
    QTest::mouseClick(button(ctl::kNext), Qt::LeftButton);
    GetParam().press(free);
    ASSERT_TRUE(waitFor([] { return !Prompts::shown().isEmpty(); }));
    EXPECT_EQ(
        Prompts::shown().value(0).toStdString(),
        "Unable to change states when scoring is open! Finish scoring or choose Back to Next");
    EXPECT_EQ(w.routineState(), kTechRoutine);
    EXPECT_TRUE(tech->isChecked());
    EXPECT_FALSE(free->isChecked());
}

void accessibleAction(QPushButton* b, const QString& action)
{
    QAccessibleInterface* itf = QAccessible::queryAccessibleInterface(b);
    ASSERT_TRUE(itf && itf->actionInterface());
    itf->actionInterface()->doAction(action);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, LatchPressed,
    ::testing::Values(LatchPress{"MouseClick",
                                 [](QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }},
                      LatchPress{"SpaceBar",
                                 [](QPushButton* b) {
                                     b->setFocus();
                                     QTest::keyClick(b, Qt::Key_Space);
                                 }},
                      LatchPress{"AccessiblePress",
                                 [](QPushButton* b) {
                                     accessibleAction(b, QAccessibleActionInterface::pressAction());
                                 }},
                      LatchPress{"AccessibleToggle",
                                 [](QPushButton* b) {
                                     accessibleAction(b,
                                                      QAccessibleActionInterface::toggleAction());
                                 }}),
    [](const ::testing::TestParamInfo<LatchPress>& info) { return info.param.name; });

// The window goes while a changed box has the focus: leaving the box reaches no controller.
TEST_F(ScoreCommands, ClosingWithAChangedBoxFocusedCallsNothingAfterTheController)
{
    openWindow();
    scoreWithMarks({"8", "75", "9", "85", "7"}, {"6", "6", "6", "6", "6"});
    typeOver(area().mark(0, 1), "85");
    ASSERT_EQ(QApplication::focusWidget(), area().mark(0, 1));
    window.reset();
    EXPECT_EQ(query("SELECT CAST(JUDGE1_PANEL1 * 10 AS INTEGER) FROM DRAW_ORDERS WHERE "
                    "DRAW_ORDER = 1"),
              -10); // never stored
}

// After Accept the boxes keep showing the accepted marks; the next entry's Next empties them.
// Leaving one of them untouched then takes nothing: no recompute fills the score boxes with
// the scores of empty marks.
TEST_F(ScoreCommands, LeavingAnUntouchedBoxAfterAcceptRecomputesNothing)
{
    CSorvDlg& w = openWindow();
    scoreWithMarks({"8", "75", "9", "85", "7"}, {"6", "6", "6", "6", "6"});
    QTest::mouseClick(button(ctl::kAccept), Qt::LeftButton);
    ASSERT_TRUE(w.station().idle(kTechRoutine));
    ASSERT_EQ(text(ctl::kPanel1Score), "40.000");

    QTest::mouseClick(button(ctl::kNext), Qt::LeftButton);
    ASSERT_EQ(w.station().currentDrawOrder(), 2);
    ASSERT_EQ(QApplication::focusWidget(), area().mark(0, 1));
    for (int i = 0; i < 13; ++i) // every mark box and both panel scores, none typed in
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (int id : {ctl::kPanel1Score, ctl::kPanel2Score, ctl::kRoutineTotal})
        EXPECT_EQ(text(id), "") << id;

    // Marks typed afterwards are taken as ever.
    for (const auto& [judge, mark] : {std::pair{1, "8"}, {2, "9"}, {3, "7"}}) {
        typeOver(area().mark(0, judge), mark);
        QTest::keyClick(area().mark(0, judge), Qt::Key_Tab);
    }
    EXPECT_EQ(text(ctl::kPanel1Score), "13.333"); // 8 of 8 9 7, over three
}

// The accepted marks stay shown after Accept as marks, not as refused texts: their values are
// forgotten, their look is not.
TEST_F(ScoreCommands, AcceptedMarksAreNotShownRefused)
{
    CSorvDlg& w = openWindow();
    scoreWithMarks({"8", "75", "9", "85", "7"}, {"6", "6", "6", "6", "6"});
    QTest::mouseClick(button(ctl::kAccept), Qt::LeftButton);
    ASSERT_TRUE(w.station().idle(kTechRoutine));
    for (int panel = 0; panel < 2; ++panel)
        for (int judge = 1; judge <= 5; ++judge) {
            EXPECT_FALSE(area().mark(panel, judge)->isRefused()) << panel << " " << judge;
            EXPECT_DOUBLE_EQ(area().mark(panel, judge)->value(), -1.0);
        }
    EXPECT_EQ(area().mark(0, 2)->text(), "7.5");
}

} // namespace
