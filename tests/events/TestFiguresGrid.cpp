// The full-event figures grid: the cell rule typed into the grid, a whole column typed with
// Enter, saving to both routines' rows on OK and nothing on Cancel.
#include "DrawOrderTestSupport.h"
#include "EventTestSupport.h"
#include "controls/GridTableModel.h"
#include "data/AffiliationTable.h"
#include "data/AuditTable.h"
#include "dialogs/ReasonBox.h"
#include "events/CSorvDlgEditFullFigures.h"
#include "events/CSorvSingleEditGridListCtrl.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Fixture with one event whose technical and free routines each hold the same three swimmers of
// one club, with figures scores 50, 51 and 52.
struct FiguresGridTest : EventTest
{
    // The event is added when the fixture is constructed, before SetUp runs.
    int eventId = addEvent(db, "Solo");
    int club = -1;
    void SetUp() override
    {
        EventTest::SetUp();
        // The club's id comes back in club and is given to every draw row.
        ASSERT_TRUE(data::addAffiliation(db.conn(), "Sharks", "SHK", club));
        const char* names[] = {"Ann", "Bo", "Cy"};
        // Both routines get identical rows: draw orders 1 to 3, draw numbers 10 to 12, and scores
        // 50 to 52.
        for (int routine : {kTechRoutine, kFreeRoutine}) {
            for (int i = 0; i < 3; ++i) {
                tagDRAWREC r;
                r.drawOrder = i + 1;
                r.drawNumber = 10 + i;
                r.lastName = "Smith";
                r.firstName = names[i];
                r.affilId = club;
                r.figures = 50 + i;
                ASSERT_TRUE(data::insertDrawRec(db.conn(), eventId, routine, r));
            }
        }
    }
    // Scores of one routine, in the order readDrawOrders returns its rows.
    std::vector<double> figures(int routine)
    {
        std::vector<double> f;
        for (const tagDRAWREC& r : data::readDrawOrders(db.conn(), eventId, routine))
            f.push_back(r.figures);
        return f;
    }
    static QLineEdit* editor(CSorvDlgEditFullFigures& d)
    {
        QCoreApplication::processEvents(); // the editor opens once the focus event is done
        return qobject_cast<QLineEdit*>(d.grid()->activeEditor());
    }
    // Clears the open editor, types the text and presses Enter, which commits the cell and moves
    // on to the next row.
    static void type(CSorvDlgEditFullFigures& d, const char* text)
    {
        QLineEdit* e = editor(d);
        ASSERT_TRUE(e);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // Display text of the figures cell in the given row, as the grid model shows it.
    static QString cell(CSorvDlgEditFullFigures& d, int row)
    {
        return d.model().index(row, CSorvSingleEditGridListCtrl::kFigureColumn).data().toString();
    }
};

// A typed text and the text the cell must show for it; rows the grid refuses have shown set to
// null.
struct CellCase
{
    const char* name;
    const char* typed;
    const char* shown; // nullptr: refused, the cell keeps "50.000"
};

struct CellRule : FiguresGridTest, testing::WithParamInterface<CellCase>
{
};

TEST_P(CellRule, NormalisesOrRefusesTheTypedScore)
{
    // Row 0 starts at 50.000, the value a refused entry must leave in place.
    CSorvDlgEditFullFigures d(db.conn(), eventId, kTechRoutine);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    type(d, GetParam().typed);
    if (GetParam().shown) {
        EXPECT_EQ(cell(d, 0), GetParam().shown);
        // An accepted score moves the focus on to row 1.
        EXPECT_EQ(d.grid()->focusRow(), 1) << "on to the next row";
        EXPECT_TRUE(Prompts::shown().isEmpty());
    } else {
        EXPECT_EQ(cell(d, 0), "50.000");
        EXPECT_EQ(d.grid()->focusRow(), 0);
        // A refused entry shows exactly this message and leaves the focus on the same row.
        EXPECT_EQ(Prompts::shown(), QStringList{"Invalid score, please re-enter"});
    }
    EXPECT_TRUE(editor(d)) << "the editor opens again on the focused row";
}

// Scores from 0 to 100 are accepted and shown with three decimals; a comma counts as the decimal
// point ("72,5" is 72.500), and an empty cell is 0. Negative numbers, 100.5 and letters are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, CellRule,
    testing::Values(CellCase{"Whole", "85", "85.000"}, CellCase{"PointZero", "85.0", "85.000"},
                    CellCase{"OneDecimal", "85.5", "85.500"},
                    CellCase{"TwoDecimals", "9.25", "9.250"},
                    CellCase{"DecimalComma", "72,5", "72.500"}, CellCase{"Empty", "", "0.000"},
                    CellCase{"Hundred", "100", "100.000"}, CellCase{"Negative", "-2", nullptr},
                    CellCase{"AboveHundred", "100.5", nullptr},
                    CellCase{"Letters", "abc", nullptr}),
    [](const testing::TestParamInfo<CellCase>& i) { return std::string(i.param.name); });

TEST_F(FiguresGridTest, ShowsTheRoutineAndSavesAColumnToBothRoutines)
{
    // The dialog is opened on the free routine, but OK writes the column to both routines.
    CSorvDlgEditFullFigures d(db.conn(), eventId, kFreeRoutine);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(d.windowTitle(), "Edit Figures Scores");
    ASSERT_EQ(d.model().rowCount(), 3);
    EXPECT_EQ(d.model().index(1, 0).data().toString(), "11");
    // The name column shows last name, comma, first name; the next column shows the club's name.
    EXPECT_EQ(d.model().index(1, 1).data().toString(), "Smith, Bo");
    EXPECT_EQ(d.model().index(1, 2).data().toString(), "Sharks");
    EXPECT_EQ(cell(d, 2), "52.000");
    type(d, "71");
    type(d, "72.25");
    type(d, "73");
    // Enter on the last row does not move the focus past it.
    EXPECT_EQ(d.grid()->focusRow(), 2) << "the last row stays";
    // The rows held scores already, so changing them needs a reason before OK is accepted.
    d.reasonBox()->setText("sheet re-read");
    QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(figures(kTechRoutine), (std::vector<double>{71, 72.25, 73}));
    EXPECT_EQ(figures(kFreeRoutine), (std::vector<double>{71, 72.25, 73}));
}

// Scores are stored as typed, never at the three decimals the cells show: a score typed with
// more decimals keeps them, and a stored one the operator did not touch is written back as it was.
TEST_F(FiguresGridTest, StoresTheNumberTypedAndKeepsUntouchedScoresExact)
{
    ASSERT_TRUE(db.conn().Execute("UPDATE DRAW_ORDERS SET FIGURES = 55.5555 WHERE FNAME = 'Bo'"));
    CSorvDlgEditFullFigures d(db.conn(), eventId, kTechRoutine);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // The cells round to three decimals: 72.12345 shows as 72.123, and Bo's 55.5555 as 55.556.
    type(d, "72.12345");
    EXPECT_EQ(cell(d, 0), "72.123");
    EXPECT_EQ(cell(d, 1), "55.556");
    d.reasonBox()->setText("sheet re-read");
    QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    ASSERT_EQ(d.result(), QDialog::Accepted);
    // The stored values keep every decimal: the typed 72.12345 and Bo's untouched 55.5555.
    EXPECT_EQ(figures(kTechRoutine), (std::vector<double>{72.12345, 55.5555, 52}));
    EXPECT_EQ(figures(kFreeRoutine), (std::vector<double>{72.12345, 55.5555, 52}));
}

// Typing the event's figures scores needs no reason; changing a score given before is a
// correction and is refused without one, storing nothing.
TEST_F(FiguresGridTest, ChangingAGivenScoreNeedsAReasonTypingANewOneDoesNot)
{
    {
        // The inner scope closes the first dialog before the second one opens.
        CSorvDlgEditFullFigures d(db.conn(), eventId, kTechRoutine);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        type(d, "60");
        QPushButton* ok = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        // 60 replaces a score of 50, which is a correction, so OK with no reason is refused and
        // nothing is stored.
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(Prompts::shown(), QStringList{QString::fromLatin1(ReasonBox::kMsgNoReason)});
        EXPECT_EQ(figures(kTechRoutine), (std::vector<double>{50, 51, 52}));
    }
    // With every score at 0, the 60 typed next counts as a new score, not a correction.
    ASSERT_TRUE(db.conn().Execute("UPDATE DRAW_ORDERS SET FIGURES = 0"));
    Prompts::clearShown();
    CSorvDlgEditFullFigures d(db.conn(), eventId, kTechRoutine);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    type(d, "60");
    QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(Prompts::shown().isEmpty());
    // Only the typed row changes; the others stay at 0.
    EXPECT_EQ(figures(kTechRoutine), (std::vector<double>{60, 0, 0}));
}

// The grid's changes are recorded one by one with the operator's reason.
TEST_F(FiguresGridTest, ChangesAreRecordedWithTheReasonTyped)
{
    CSorvDlgEditFullFigures d(db.conn(), eventId, kTechRoutine);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // "50" over a score of 50 changes nothing, so only Bo's change to 61.5 is recorded.
    type(d, "50");
    type(d, "61.5");
    ReasonBox* reason = d.findChild<ReasonBox*>(QStringLiteral("reasonBox"));
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason->accessibleName(), "Reason");
    QTest::mouseClick(reason, Qt::LeftButton);
    // The reason is typed with spaces around it; the records show it trimmed.
    QTest::keyClicks(reason, "  sheet re-read ");
    QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    ASSERT_EQ(d.result(), QDialog::Accepted);
    std::vector<std::string> records;
    for (const audit::AuditRecord& r : data::readAllAudit(db.conn()))
        records.push_back(r.firstName + "|" + std::to_string(r.routine) + "|" + r.what + "|" +
                          r.oldValue + "|" + r.newValue + "|" + r.source + "|" + r.reason);
    // One record for each routine, with the old and new scores in the cells' three-decimal form.
    EXPECT_EQ(records, (std::vector<std::string>{
                           "Bo|0|Figures score|51.000|61.500|figures grid|sheet re-read",
                           "Bo|1|Figures score|51.000|61.500|figures grid|sheet re-read"}));
}

TEST_F(FiguresGridTest, TheEditorIsAnAccessibleChildNamedForItsRow)
{
    CSorvDlgEditFullFigures d(db.conn(), eventId, kTechRoutine);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    type(d, "71"); // Enter: on to the second row
    QLineEdit* e = editor(d);
    ASSERT_TRUE(e);
    QAccessibleInterface* itf = QAccessible::queryAccessibleInterface(e);
    ASSERT_TRUE(itf);
    // The editor's name includes its row counted from 1, so the second row, index 1, is "row 2";
    // its value is that row's score of 51.000.
    EXPECT_EQ(itf->text(QAccessible::Name), "Figures score, row 2");
    EXPECT_EQ(itf->role(), QAccessible::EditableText);
    EXPECT_TRUE(itf->state().focused);
    EXPECT_EQ(itf->text(QAccessible::Value), "51.000");
    // Its parent lists it among its children, and the parents lead up to the dialog.
    QAccessibleInterface* parent = itf->parent();
    ASSERT_TRUE(parent);
    const int at = parent->indexOfChild(itf);
    ASSERT_GE(at, 0);
    EXPECT_EQ(parent->child(at), itf);
    QAccessibleInterface* up = parent;
    // Walks up at most five parents looking for the dialog, so a broken parent chain ends the
    // loop.
    for (int i = 0; up && up->object() != &d && i < 5; ++i)
        up = up->parent();
    ASSERT_TRUE(up);
    EXPECT_EQ(up->object(), &d);
}

// OK while the editor holds a refused score: the message, and the dialog stays open on that row
// with nothing stored; the score typed again is then saved.
TEST_F(FiguresGridTest, OkOverARefusedCellStaysOpen)
{
    CSorvDlgEditFullFigures d(db.conn(), eventId, kTechRoutine);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QLineEdit* e = editor(d);
    ASSERT_TRUE(e);
    e->selectAll();
    // The text is typed but not committed with Enter, so OK has to check it.
    QTest::keyClicks(e, "-2");
    d.reasonBox()->setText("sheet re-read");
    QPushButton* ok = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(Prompts::shown(), QStringList{"Invalid score, please re-enter"});
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(figures(kTechRoutine), (std::vector<double>{50, 51, 52}));
    // The refused row keeps the focus and its old value, and typing the score again with Enter
    // still works.
    EXPECT_EQ(d.grid()->focusRow(), 0);
    EXPECT_EQ(cell(d, 0), "50.000");
    type(d, "60");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(figures(kTechRoutine), (std::vector<double>{60, 51, 52}));
}

// Enter after the last row's score hands the focus on to the buttons instead of opening the
// editor there again.
TEST_F(FiguresGridTest, LastRowHandsTheFocusOn)
{
    CSorvDlgEditFullFigures d(db.conn(), eventId, kTechRoutine);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    type(d, "71");
    type(d, "72");
    type(d, "73");
    // Lets the queued focus change after the last Enter finish before the test checks where the
    // focus went.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(d.grid()->activeEditor(), nullptr);
    EXPECT_FALSE(d.grid()->hasFocus());
    // The focus has gone on to a button of the dialog.
    EXPECT_TRUE(qobject_cast<QPushButton*>(QApplication::focusWidget()));
    EXPECT_EQ(cell(d, 2), "73.000");
}

TEST_F(FiguresGridTest, CancelStoresNothing)
{
    CSorvDlgEditFullFigures d(db.conn(), eventId, kTechRoutine);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // The committed 99 is shown in the grid but Cancel writes nothing.
    type(d, "99");
    QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                      Qt::LeftButton);
    EXPECT_EQ(figures(kTechRoutine), (std::vector<double>{50, 51, 52}));
}

TEST_F(FiguresGridTest, ScoreStillBeingTypedCountsOnOk)
{
    CSorvDlgEditFullFigures d(db.conn(), eventId, kTechRoutine);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QLineEdit* e = editor(d);
    ASSERT_TRUE(e);
    e->selectAll();
    // Typed without Enter, so the score is still uncommitted in the editor.
    QTest::keyClicks(e, "64");
    d.reasonBox()->setText("sheet re-read");
    // accept() is called directly, without a click, and still takes the score being typed.
    d.accept();
    EXPECT_EQ(figures(kTechRoutine), (std::vector<double>{64, 51, 52}));
}

} // namespace
