// Stored scores corrected from the entry menu: of the entry being judged (its marks come back
// into the score area) and of another entry (the score area stays as it is).
#include "FlowFixture.h"

#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "app/ScoreArea.h"
#include "controls/MenuLookup.h"

#include "data/AuditTable.h"
#include "data/ConfirmationTable.h"
#include "data/MeetTable.h"
#include "dialogs/CEditJudgeScore.h"
#include "dialogs/CSorvDlgEditPenalties.h"
#include "dialogs/CSorvEditScores.h"
#include "dialogs/ReasonBox.h"
#include "events/EntryCommandIds.h"
#include "platform/prompts/Prompts.h"
#include "support/ModalDialogs.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

class Corrections : public FlowFixture
{
protected:
    // Entries 1 and 2 accepted with the marks 8 7.5 9 8.5 7 in both panels; entry 2 current.
    StationRoot& scoreTwo()
    {
        seedEntries(2);
        StationRoot& c = start();
        view.selected = 0;
        c.entries().entryCommand(cmd::kMakeCurrent);
        for (int i = 0; i < 2; ++i) {
            c.scoring().next();
            typeMarks({"8", "75", "9", "85", "7"}, {"8", "75", "9", "85", "7"});
            EXPECT_TRUE(c.scoring().flow().accept());
        }
        return c;
    }
    // Runs "Technical Score" on `row`, typing `judge3` and clearing judge 1 before Accept.
    void correct(StationRoot& c, int row, const QString& judge3)
    {
        view.selected = row;
        // The handler is registered before the command that opens the modal dialog, so it runs
        // while that dialog is showing.
        whenModal("editScoresDialog", [&](QWidget* d) {
            auto* dlg = static_cast<CSorvEditScores*>(d);
            dlg->activateWindow();
            // The dialog must be the active window for the key clicks below to reach its boxes.
            ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
            dlg->markBox(1)->setFocus();
            // Judge 1's box is left empty; the first test expects the stored mark (8.0) to survive
            // this.
            dlg->markBox(1)->clear();
            dlg->markBox(3)->setFocus();
            // Selecting all first makes the typed mark replace the stored one instead of being
            // appended to it.
            dlg->markBox(3)->selectAll();
            QTest::keyClicks(dlg->markBox(3), judge3);
            QTest::keyClick(dlg->markBox(3), Qt::Key_Tab);
            dlg->reasonBox()->setFocus();
            // The reason is typed before Accept; without one, a correction is refused.
            QTest::keyClicks(dlg->reasonBox(), "sheet re-read");
            QTest::mouseClick(dlg->findChild<QPushButton*>("acceptButton"), Qt::LeftButton);
        });
        // The command acts on the row set in view.selected: row 0 is entry 1 and row 1 is entry 2.
        c.entries().entryCommand(cmd::kEditTechnicalScore);
    }
};

TEST_F(Corrections, OfTheCurrentEntryReloadsItsMarksAndNeverClearsOne)
{
    // After scoreTwo, entry 2 is current and its marks are in the score area, so correcting row 1
    // touches the entry being judged.
    StationRoot& c = scoreTwo();
    correct(c, 1, "6");
    const tagDRAWREC r = row(2);
    EXPECT_DOUBLE_EQ(r.judge(0, 1), 8.0); // the cleared box kept the stored mark
    EXPECT_DOUBLE_EQ(r.judge(0, 3), 6.0);
    EXPECT_DOUBLE_EQ(r.technical, 37.5); // 8 7.5 8.5 of 8 7.5 6 8.5 7, scaled to five
    // Judge 3's box (index 2) now shows the corrected mark, as "6.0", in place of "9.0".
    EXPECT_EQ(scoring.markTexts[0][2], "6.0");
    EXPECT_EQ(scoring.panelScores[0], "37.500");
    EXPECT_EQ(scoring.entryPanel.technical, "38.750"); // (37.5 + 40) x 50%
    // The ranking follows: entry 1 is ahead now.
    ASSERT_EQ(c.scoring().ranks().records().size(), 2u);
    // records()[0] is the leading entry; entry 1 leads because entry 2's first panel fell from 40
    // to 37.5.
    EXPECT_EQ(c.scoring().ranks().records()[0].firstName, "First1");
}

TEST_F(Corrections, OfAnotherEntryLeavesTheScoreAreaAlone)
{
    StationRoot& c = scoreTwo();
    // Row 0 is entry 1, which is not current, so its stored mark changes but the score area keeps
    // entry 2's marks.
    correct(c, 0, "6");
    EXPECT_DOUBLE_EQ(row(1).judge(0, 3), 6.0);
    EXPECT_EQ(scoring.markTexts[0][2], "9.0");
    EXPECT_EQ(scoring.panelScores[0], "40.000");
    // Entry 2 now leads because entry 1's first panel lost points.
    EXPECT_EQ(c.scoring().ranks().records()[0].firstName, "First2");
}

TEST_F(Corrections, PenaltiesAreWrittenOnOkAndNothingOnCancel)
{
    StationRoot& c = scoreTwo();
    view.selected = 0;
    whenModal("editPenaltiesDialog", [](QWidget* d) {
        auto* dlg = static_cast<CSorvDlgEditPenalties*>(d);
        EXPECT_FALSE(dlg->box(2)->isEnabled()); // a duet has no team penalty
        dlg->box(0)->setText("1.5");
        dlg->reasonBox()->setText("late start");
        // accept() is called directly, with the reason already filled in, so the value is stored
        // on the first try.
        dlg->accept();
    });
    c.entries().entryCommand(cmd::kEditPenalties);
    // box(0) feeds techPenalties of the selected entry, read back from draw order 1.
    EXPECT_DOUBLE_EQ(row(1).techPenalties, 1.5);
    whenModal("editPenaltiesDialog", [](QWidget* d) {
        static_cast<CSorvDlgEditPenalties*>(d)->box(0)->setText("3");
        // A "3" is typed and then rejected; the stored 1.5 must stay unchanged.
        static_cast<QDialog*>(d)->reject();
    });
    c.entries().entryCommand(cmd::kEditPenalties);
    EXPECT_DOUBLE_EQ(row(1).techPenalties, 1.5);
}

TEST_F(Corrections, OfOfficialResultsNeedAReasonAndMakeThemUnofficial)
{
    StationRoot& c = scoreTwo();
    CVelADOConnection& conn = c.session().station().connection();
    const int eventId = c.session().station().openEventId();
    // Confirming the technical results makes them official under the confirmer's name; that name
    // appears in the prompt checked below.
    ASSERT_TRUE(data::confirmResults(conn, eventId, kTechRoutine, "Jane Roe"));
    // Prompts are cleared so only those raised by the correction are counted.
    Prompts::clearShown();
    view.selected = 0;
    whenModal("editPenaltiesDialog", [](QWidget* d) {
        auto* dlg = static_cast<CSorvDlgEditPenalties*>(d);
        dlg->box(0)->setText("1.5");
        dlg->accept(); // no reason: refused, the dialog stays
        EXPECT_TRUE(dlg->isVisible());
        QTest::keyClicks(dlg->reasonBox(), "late start");
        dlg->accept();
    });
    c.entries().entryCommand(cmd::kEditPenalties);
    // Exactly one prompt is expected: the refusal that names the confirmer and warns that the
    // results become unofficial.
    ASSERT_EQ(Prompts::shown().size(), 1);
    EXPECT_EQ(Prompts::shown()[0],
              "A reason is needed: the technical results of \"" +
                  QString::fromStdString(c.session().station().setup().title) +
                  "\" are official (confirmed by Jane Roe). The correction makes them "
                  "unofficial again.");
    EXPECT_DOUBLE_EQ(row(1).techPenalties, 1.5);
    // A correction stored with a reason withdraws the confirmation.
    EXPECT_FALSE(data::readConfirmation(conn, eventId, kTechRoutine));
    const std::vector<audit::AuditRecord> records = data::readAllAudit(conn);
    ASSERT_FALSE(records.empty());
    // The newest audit record is the withdrawal, carrying the correction's reason and the dialog
    // it came from.
    EXPECT_EQ(records.back().what, audit::kConfirmationWithdrawn);
    EXPECT_EQ(records.back().reason, "late start");
    EXPECT_EQ(records.back().source, "Edit Penalties");
    // Unofficial again: a correction without a reason is refused in the usual words.
    Prompts::clearShown();
    whenModal("editPenaltiesDialog", [](QWidget* d) {
        auto* dlg = static_cast<CSorvDlgEditPenalties*>(d);
        dlg->box(0)->setText("2");
        // With no reason typed, this accept is refused and the dialog stays open, so reject() is
        // needed to close it; the 2 is never stored.
        dlg->accept();
        static_cast<QDialog*>(d)->reject();
    });
    c.entries().entryCommand(cmd::kEditPenalties);
    // Once the results are unofficial, only the ordinary no-reason message is shown, not the
    // longer one about official results.
    EXPECT_EQ(Prompts::shown(), QStringList{QString::fromLatin1(ReasonBox::kMsgNoReason)});
    EXPECT_DOUBLE_EQ(row(1).techPenalties, 1.5);
}

} // namespace

namespace {

using Window = MainWindowFixture;

// Ctrl+B gives up an open scoring from anywhere in the window; while idle it asks nothing.
TEST_F(Window, CtrlBGoesBackToNextWhileScoringIsOpen)
{
    const int id = seedEvent("Duet A", kTechRoutine, true);
    {
        // The braces end this connection before CSorvDlg opens the same file.
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        for (int i = 1; i <= 2; ++i) {
            tagDRAWREC r;
            r.drawOrder = r.drawNumber = i;
            r.firstName = "A" + std::to_string(i);
            r.lastName = "B";
            ASSERT_TRUE(data::insertDrawRec(c, id, kTechRoutine, r));
        }
    }
    CSorvDlg w(dbPath());
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.selectDrawEntry(0);
    w.root().entries().entryCommand(cmd::kMakeCurrent);
    // Next opens the scoring of the current entry (draw order 1), so the station is no longer
    // idle.
    QTest::mouseClick(w.scoreArea()->button(ctl::kNext), Qt::LeftButton);
    ASSERT_FALSE(w.station().idle(kTechRoutine));
    // Ctrl+B is sent to whichever widget has focus, to show it works from anywhere in the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(w.station().idle(kTechRoutine));
    EXPECT_TRUE(w.control(ctl::kNext)->isVisible());
    EXPECT_FALSE(w.control(ctl::kAccept)->isVisible());
    // Giving up does not advance the current entry; it stays at draw order 1.
    EXPECT_EQ(w.station().currentDrawOrder(), 1);
    // A second Ctrl+B while idle must not raise any prompt.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(Prompts::shown().isEmpty());
    QTest::mouseClick(w.scoreArea()->button(ctl::kNext), Qt::LeftButton);
    EXPECT_EQ(w.station().currentDrawOrder(), 2); // Next after Back To Next moves on
}

// The station's window offers "Meet Details..." in its File menu and "Confirm Results..." in its
// Event menu, and the meet details typed there reach the meet file.
TEST_F(Window, OffersMeetDetailsAndConfirmResultsInItsMenus)
{
    CSorvDlg w(dbPath());
    // Each pair gives a menu title and the object name of the action expected inside that menu.
    for (const auto& [title, name] :
         {std::pair{"File", "meetDetails"}, std::pair{"Event", "confirmResults"}}) {
        QMenu* menu = controls::findMenu(&w, QString::fromLatin1(title));
        ASSERT_NE(menu, nullptr) << title;
        QAction* action = w.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(menu->actions().contains(action)) << name;
    }
    whenModal("meetDetailsDialog", [](QWidget* d) {
        QTest::keyClicks(d->findChild<QLineEdit*>("meetNameEdit"), "Spring Meet");
        QTest::mouseClick(d->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    w.findChild<QAction*>("meetDetails")->trigger();
    // A fresh connection reads the file, showing the meet name was actually written to it.
    CVelADOConnection c;
    ASSERT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
    EXPECT_EQ(data::readMeetDetails(c).name, "Spring Meet");
}

} // namespace
