// The correction dialogs driven offscreen with real keys: the judges' score dialog and the
// penalties dialog.
#include "dialogs/CEditJudgeScore.h"
#include "dialogs/CSorvDlgEditPenalties.h"
#include "dialogs/CSorvEditScores.h"
#include "dialogs/ReasonBox.h"
#include "platform/prompts/Prompts.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

// gtest finds PrintTo by argument-dependent lookup in QString's namespace, the global one, so this
// must sit outside the anonymous namespace. Failures then show the text in quotes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Message boxes are recorded, never shown, in this program.
class RecordedPrompts : public testing::Environment
{
public:
    void SetUp() override { Prompts::setTestMode(true); }
};
// gtest takes ownership of the environment and runs its SetUp before the first test; the variable
// only forces the registration at static initialization.
testing::Environment* const kRecordedPrompts =
    testing::AddGlobalTestEnvironment(new RecordedPrompts);

// QTest keys go to the focused widget of the active window, so typing waits for activation. A
// failed ASSERT here returns only from this helper.
void showActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

void typeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    // Ctrl+A selects the old text so typing replaces it. An empty text needs Delete because typing
    // nothing would leave the selection in place.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
    // Tab moves the focus out, which is when these tests expect the box to rewrite its text, such
    // as "75" to "7.5".
    QTest::keyClick(box, Qt::Key_Tab);
}

// Panel 1 gives the Artistic title, and five judges enable boxes 1 to 5. The typed 8, 75, 9, 85
// and 7 read as 8, 7.5, 9, 8.5 and 7, whose sum 40 shows as "40.000". Marks are indexed from 0, so
// marks[3] is judge 4 and marks[5] an unused judge.
TEST(EditScores, FiveJudgesLeaveTheRestDisabledAndLeavingABoxRecomputesTheScore)
{
    std::optional<CSorvEditScores::Values> stored;
    CSorvEditScores::Values given;
    bool stored_called = false;
    CSorvEditScores dlg(1, 5, stored, [&](const CSorvEditScores::Values& v) {
        given = v;
        stored_called = true;
        return true;
    });
    showActive(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Edit Score - Artistic Score");
    for (int j = 1; j <= 9; ++j)
        EXPECT_EQ(dlg.markBox(j)->isEnabled(), j <= 5) << j;
    const char* marks[] = {"8", "75", "9", "85", "7"};
    for (int j = 1; j <= 5; ++j)
        typeInto(dlg.markBox(j), QString::fromLatin1(marks[j - 1]));
    EXPECT_EQ(dlg.markBox(2)->text(), "7.5");
    EXPECT_EQ(dlg.scoreBox()->text(), "40.000");
    typeInto(dlg.scoreBox(), "12");
    EXPECT_EQ(dlg.scoreBox()->text(), "40.000"); // a typed score gives way to the marks
    typeInto(dlg.reasonBox(), "sheet re-read");
    QTest::mouseClick(dlg.findChild<QPushButton*>("acceptButton"), Qt::LeftButton);
    ASSERT_TRUE(stored_called);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(given.marks[3], 8.5);
    EXPECT_DOUBLE_EQ(given.marks[5], 0.0);
    EXPECT_DOUBLE_EQ(given.score, 40.0);
}

// A stored -1.0 shows as an empty box, marks show one decimal and the score three. The focus
// starts on judge 1. The store returning false must keep the dialog open.
TEST(EditScores, StoredMarksShowAndAFailedStoreKeepsTheDialogOpen)
{
    CSorvEditScores::Values v;
    v.marks = {8.0, 7.5, -1.0, 0.0, 10.0};
    v.score = 33.5;
    CSorvEditScores dlg(0, 5, v, [](const CSorvEditScores::Values&) { return false; });
    showActive(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Edit Score - Technical Score");
    EXPECT_EQ(dlg.markBox(2)->text(), "7.5");
    EXPECT_EQ(dlg.markBox(3)->text(), "");
    EXPECT_EQ(dlg.markBox(5)->text(), "10.0");
    EXPECT_EQ(dlg.scoreBox()->text(), "33.500");
    EXPECT_EQ(QApplication::focusWidget(), dlg.markBox(1));
    typeInto(dlg.reasonBox(), "sheet re-read");
    QTest::mouseClick(dlg.findChild<QPushButton*>("acceptButton"), Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());
}

TEST(EditPenalties, ShowsOneDecimalTeamOnlyForTeamsAndReadsTheMarkRule)
{
    // The last argument false disables the team box. Clearing the technical box stores 0.0.
    // accept() is called directly rather than through the button.
    CSorvDlgEditPenalties dlg(1.5, 10.0, 0.0, false);
    showActive(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Edit Penalties:");
    EXPECT_EQ(dlg.box(0)->text(), "1.5");
    EXPECT_EQ(dlg.box(1)->text(), "10.0");
    EXPECT_EQ(dlg.box(2)->text(), "0.0");
    EXPECT_FALSE(dlg.box(2)->isEnabled());
    typeInto(dlg.box(0), "");
    typeInto(dlg.box(1), "2.5");
    typeInto(dlg.reasonBox(), "late start");
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dlg.techPenalty(), 0.0);
    EXPECT_DOUBLE_EQ(dlg.timePenalty(), 2.5);
    EXPECT_DOUBLE_EQ(dlg.teamPenalty(), 0.0);
}

// A penalty typed into the correction dialog follows the mark rule of the main window's penalty
// lists, whether the box was left (Tab) or OK came with the focus still in it (Enter).
struct PenaltyCase
{
    const char* name;
    const char* typed;
    const char* shown; // after leaving the box
    // Compared with the box's text right after Tab.
    double value;      // -1: refused, OK keeps the dialog open
};

class EditPenaltiesText : public testing::TestWithParam<PenaltyCase>
{
};

TEST_P(EditPenaltiesText, LeavingTheBoxShowsTheRule)
{
    CSorvDlgEditPenalties dlg(0.0, 0.0, 0.0, true);
    showActive(dlg);
    typeInto(dlg.box(0), QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(dlg.box(0)->text(), QString::fromUtf8(GetParam().shown));
    // A refused box must carry a description, and an accepted one none.
    EXPECT_EQ(dlg.box(0)->isRefused(), GetParam().value < 0);
    EXPECT_EQ(dlg.box(0)->accessibleDescription().isEmpty(), GetParam().value >= 0);
}

// Typing is done by hand because typeInto ends with Tab, which would leave the box before Enter. A
// refused team penalty keeps the dialog open with the focus in the box and the old 1.0. Otherwise
// the other two penalties stay as given.
TEST_P(EditPenaltiesText, EnterInTheBoxStoresTheRulesValue)
{
    CSorvDlgEditPenalties dlg(0.5, 2.0, 1.0, true);
    showActive(dlg);
    typeInto(dlg.reasonBox(), "late start");
    QWidget* box = dlg.box(2);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromUtf8(GetParam().typed));
    QTest::keyClick(box, Qt::Key_Return);
    if (GetParam().value < 0) {
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        EXPECT_TRUE(dlg.box(2)->isRefused());
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_DOUBLE_EQ(dlg.teamPenalty(), 1.0);
        return;
    }
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dlg.techPenalty(), 0.5);
    EXPECT_DOUBLE_EQ(dlg.timePenalty(), 2.0);
    EXPECT_DOUBLE_EQ(dlg.teamPenalty(), GetParam().value);
}

// Two bare digits read as tenths, as in "15" to 1.5, while "100" reads as 10.0 and one digit as a
// whole number. A comma counts as the point. Refused text stays shown as typed.
INSTANTIATE_TEST_SUITE_P(
    Table, EditPenaltiesText,
    testing::Values(PenaltyCase{"fifteen_is_tenths", "15", "1.5", 1.5},
                    PenaltyCase{"seventy_five", "75", "7.5", 7.5},
                    PenaltyCase{"hundred_is_ten", "100", "10.0", 10.0},
                    PenaltyCase{"one_digit", "2", "2.0", 2.0},
                    PenaltyCase{"comma_is_a_point", "2,5", "2.5", 2.5},
                    PenaltyCase{"empty_is_none", "", "", 0.0},
                    PenaltyCase{"nan_refused", "NaN", "NaN", -1},
                    PenaltyCase{"negative_refused", "-5", "-5", -1},
                    PenaltyCase{"trailing_letter_refused", "2.5x", "2.5x", -1}),
    [](const testing::TestParamInfo<PenaltyCase>& i) { return std::string(i.param.name); });

// Marks that are not numbers: refused in the box (red frame, description), holding no mark, so
// the score keeps the stored mark and Accept never writes what the text might read as.
struct MarkCase
{
    const char* name;
    const char* typed;
    const char* shown;
    double written; // 0: the stored mark stays
};

class EditScoresMark : public testing::TestWithParam<MarkCase>
{
};

// Five judges with unused slots at -1. Judge 2's box is marks[1]. When a mark is refused, the
// score stays at the stored sum of 40.
TEST_P(EditScoresMark, TypedMarkIsReadByTheRule)
{
    CSorvEditScores::Values v;
    v.marks = {8.0, 7.5, 9.0, 8.5, 7.0, -1.0, -1.0, -1.0, -1.0};
    v.score = 40.0;
    CSorvEditScores::Values given;
    CSorvEditScores dlg(0, 5, v, [&](const CSorvEditScores::Values& g) {
        given = g;
        return true;
    });
    showActive(dlg);
    typeInto(dlg.markBox(2), QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(dlg.markBox(2)->text(), QString::fromUtf8(GetParam().shown));
    const bool refused = GetParam().written == 0.0;
    EXPECT_EQ(dlg.markBox(2)->isRefused(), refused);
    EXPECT_EQ(dlg.markBox(2)->accessibleDescription().isEmpty(), !refused);
    if (refused)
        EXPECT_EQ(dlg.scoreBox()->text(), "40.000"); // judge 2 keeps 7.5
    typeInto(dlg.reasonBox(), "sheet re-read");
    QTest::mouseClick(dlg.findChild<QPushButton*>("acceptButton"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(given.marks[1], GetParam().written);
}

// "1e5", "inf" and "10.5" are refused even though a general number parser would read them.
INSTANTIATE_TEST_SUITE_P(
    Table, EditScoresMark,
    testing::Values(MarkCase{"decimal_comma", "9,5", "9.5", 9.5},
                    MarkCase{"tenths", "75", "7.5", 7.5}, MarkCase{"nan", "NaN", "NaN", 0.0},
                    MarkCase{"inf", "inf", "inf", 0.0}, MarkCase{"exponent", "1e5", "1e5", 0.0},
                    MarkCase{"negative", "-5", "-5", 0.0},
                    MarkCase{"pointed_above_ten", "10.5", "10.5", 0.0}),
    [](const testing::TestParamInfo<MarkCase>& i) { return std::string(i.param.name); });

} // namespace

namespace {

// Changing judge 3 from 9 to 6 brings the sum to 37.5. Clearing judge 1 holds no mark, so the
// score still counts the stored 8.0 and the store gets 0.0 for it, which the test reads as not
// written.
TEST(EditScores, AClearedBoxKeepsTheStoredMarkAndTheScoreFollowsTheBoxes)
{
    CSorvEditScores::Values v;
    v.marks = {8.0, 7.5, 9.0, 8.5, 7.0, -1.0, -1.0, -1.0, -1.0};
    v.score = 40.0;
    CSorvEditScores::Values given;
    CSorvEditScores dlg(0, 5, v, [&](const CSorvEditScores::Values& g) {
        given = g;
        return true;
    });
    showActive(dlg);
    typeInto(dlg.markBox(3), "6");
    EXPECT_EQ(dlg.scoreBox()->text(), "37.500");
    typeInto(dlg.markBox(1), "");
    EXPECT_EQ(dlg.scoreBox()->text(), "37.500"); // judge 1 keeps 8.0, and so does the score
    typeInto(dlg.reasonBox(), "sheet re-read");
    QTest::mouseClick(dlg.findChild<QPushButton*>("acceptButton"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(given.marks[0], 0.0); // not written: the stored 8.0 stays
    EXPECT_DOUBLE_EQ(given.marks[2], 6.0);
}

} // namespace
