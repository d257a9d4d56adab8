// The grid list's keyboard and mouse rules and its style bits, offscreen with real keys and clicks.
#include "controls/CKtGridListCtrl.h"
#include "controls/GridTableModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

using controls::GridRow;
using controls::GridTableModel;
using Cell = std::pair<int, int>;

namespace {

// Records where editing begins, as a using class would create its editor there.
class RecordingGrid : public CKtGridListCtrl
{
public:
    using CKtGridListCtrl::CKtGridListCtrl;
    using CKtGridListCtrl::endEdit;
    // The cells passed to beginEdit, in call order.
    std::vector<Cell> edits;

protected:
    // Records the cell but creates no editor, so the focus stays on the grid for the following
    // checks.
    void beginEdit(int row, int column) override { edits.emplace_back(row, column); }
};

// The grid's parent: counts the Enter keys that reach it, as a dialog's default button would.
class Host : public QWidget
{
public:
    // Counts the Return presses that the grid passed on to its parent.
    int enters = 0;

protected:
    // Only Return is counted; other keys are ignored here.
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return)
            ++enters;
    }
};

// Three rows by four columns, with `next` placed after the grid so that Tab has somewhere to leave
// to.
struct GridFixture : testing::Test
{
    Host host;
    // SetUp sets no style, so tests that don't call setExtendedStyle run with the grid's default
    // style.
    RecordingGrid* grid = new RecordingGrid(&host);
    QLineEdit* next = new QLineEdit(&host);
    GridTableModel model;

    void SetUp() override
    {
        std::vector<GridRow> rows;
        for (int r = 0; r < 3; ++r)
            rows.push_back({{QString::number(r), "a", "b", "c"}, {}, {}, r});
        model.setContents({"#", "A", "B", "C"}, std::move(rows));
        grid->setModel(&model);
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(grid);
        layout->addWidget(next);
        host.resize(400, 300);
        host.show();
        QApplication::setActiveWindow(&host);
        grid->setFocus();
    }
    // Uses the centre of the cell's visual rectangle, in viewport coordinates, to match where
    // click sends the mouse events.
    QPoint at(int row, int column) const
    {
        return grid->visualRect(model.index(row, column)).center();
    }
    void click(int row, int column, Qt::MouseButton b = Qt::LeftButton)
    {
        // Sends the click to the viewport, which receives an item view's mouse events.
        QTest::mouseClick(grid->viewport(), b, {}, at(row, column));
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(grid, k, m); }
    // The column is -1 when the grid has no focus column, as in a whole-row list.
    Cell focusCell() const { return {grid->focusRow(), grid->focusColumn()}; }
};

// One row of the table below: a style, a starting column in row 1, a key with its modifiers, and
// the column expected afterwards.
struct KeyMove
{
    const char* name;
    unsigned style;
    int fromColumn;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int toColumn;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const KeyMove& m, std::ostream* os)
{
    *os << m.name;
}

struct KeyMoves : GridFixture, testing::WithParamInterface<KeyMove>
{
};

} // namespace

// Besides the focus column, checks three things: the anchor column follows it, no edit begins, and
// the grid keeps the focus.
TEST_P(KeyMoves, MoveTheFocusCellWithoutEditing)
{
    const KeyMove& m = GetParam();
    grid->setExtendedStyle(m.style);
    grid->selectCell(1, m.fromColumn);
    key(m.key, m.modifiers);
    EXPECT_EQ(focusCell(), Cell(1, m.toColumn));
    EXPECT_EQ(grid->anchorColumn(), m.toColumn);
    EXPECT_TRUE(grid->edits.empty());
    EXPECT_TRUE(grid->hasFocus());
}

// The columns run from 0 to 3. With kRowHeader, column 0 is never reached by Left; without it,
// column 0 is reachable. The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Grid, KeyMoves,
    testing::Values(
        KeyMove{"RightMovesOn", CKtGridListCtrl::kEditable, 1, Qt::Key_Right, {}, 2},
        KeyMove{"RightStopsInTheLastColumn", CKtGridListCtrl::kEditable, 3, Qt::Key_Right, {}, 3},
        KeyMove{"LeftMovesBack", CKtGridListCtrl::kEditable, 2, Qt::Key_Left, {}, 1},
        KeyMove{"LeftReachesColumn0", 0, 1, Qt::Key_Left, {}, 0},
        KeyMove{"LeftNeverEntersARowHeader", CKtGridListCtrl::kRowHeader, 1, Qt::Key_Left, {}, 1},
        KeyMove{"TabMovesOn", CKtGridListCtrl::kEditable, 0, Qt::Key_Tab, {}, 1},
        KeyMove{"ShiftTabMovesBack", CKtGridListCtrl::kEditable, 3, Qt::Key_Tab, Qt::ShiftModifier,
                2},
        KeyMove{"WholeRowHasNoFocusColumn", CKtGridListCtrl::kWholeRow, 1, Qt::Key_Right, {}, -1}),
    [](const testing::TestParamInfo<KeyMove>& info) { return std::string(info.param.name); });

// Up and Down change the row only, keeping column 2.
TEST_F(GridFixture, UpAndDownKeepTheFocusColumn)
{
    grid->selectCell(0, 2);
    key(Qt::Key_Down);
    EXPECT_EQ(focusCell(), Cell(1, 2));
    key(Qt::Key_Up);
    EXPECT_EQ(focusCell(), Cell(0, 2));
}

// Tab from the last column does not wrap to the next row. The focus cell stays at (1, 3) while the
// focus passes to `next`.
TEST_F(GridFixture, TabPastTheLastCellLeavesTheGrid)
{
    grid->selectCell(1, 3);
    key(Qt::Key_Tab);
    EXPECT_EQ(focusCell(), Cell(1, 3));
    EXPECT_TRUE(next->hasFocus());
}

// With kGridHandlesEnter alone, Enter is swallowed: no edit starts and the host never sees the
// key. Adding kEditable then lets the same key edit the same cell.
TEST_F(GridFixture, EnterEditsTheFocusCellOnlyWhenEditingIsAllowed)
{
    grid->setExtendedStyle(CKtGridListCtrl::kGridHandlesEnter);
    grid->selectCell(2, 1);
    key(Qt::Key_Return);
    EXPECT_TRUE(grid->edits.empty());
    EXPECT_EQ(host.enters, 0); // the grid keeps Enter

    grid->setExtendedStyle(CKtGridListCtrl::kGridHandlesEnter | CKtGridListCtrl::kEditable);
    key(Qt::Key_Return);
    EXPECT_EQ(grid->edits, std::vector<Cell>{Cell(2, 1)});
}

// Without kGridHandlesEnter, Enter reaches the parent even when editing is allowed, and no edit
// starts.
TEST_F(GridFixture, EnterGoesToTheDialogUnlessTheGridHandlesIt)
{
    grid->setExtendedStyle(CKtGridListCtrl::kEditable);
    grid->selectCell(2, 1);
    key(Qt::Key_Return);
    EXPECT_TRUE(grid->edits.empty());
    EXPECT_EQ(host.enters, 1);
}

// Escape clears both the focus row, which becomes -1, and the selection.
TEST_F(GridFixture, EscapeClearsTheSelection)
{
    grid->selectCell(1, 1);
    key(Qt::Key_Escape);
    EXPECT_EQ(grid->focusRow(), -1);
    EXPECT_TRUE(grid->selectionModel()->selectedRows().isEmpty());
}

// The first click on a cell only selects it; a second click on the same focus cell edits. Clicking
// a different column of the same row counts as a first click again.
TEST_F(GridFixture, AClickSelectsTheCellASecondClickEditsIt)
{
    grid->setExtendedStyle(CKtGridListCtrl::kEditable);
    click(1, 2);
    EXPECT_EQ(focusCell(), Cell(1, 2));
    EXPECT_TRUE(grid->edits.empty());
    click(1, 2);
    EXPECT_EQ(grid->edits, std::vector<Cell>{Cell(1, 2)});
    click(1, 3); // another cell of the row is a first click again
    EXPECT_EQ(grid->edits.size(), 1u);
}

// Tab makes (0, 2) the focus cell, so the next click there counts as a second click and edits.
TEST_F(GridFixture, TabThenClickOnTheReachedCellEdits)
{
    grid->setExtendedStyle(CKtGridListCtrl::kEditable);
    click(0, 1);
    key(Qt::Key_Tab);
    EXPECT_TRUE(grid->edits.empty());
    click(0, 2);
    EXPECT_EQ(grid->edits, std::vector<Cell>{Cell(0, 2)});
}

// kEditOnAnyClick alone never edits, because kEditable is still required.
TEST_F(GridFixture, ClicksNeverEditWithoutTheEditingBit)
{
    grid->setExtendedStyle(CKtGridListCtrl::kEditOnAnyClick);
    click(1, 2);
    click(1, 2);
    EXPECT_TRUE(grid->edits.empty());
}

// With both bits set, a single first click edits.
TEST_F(GridFixture, EditOnAnyClick)
{
    grid->setExtendedStyle(CKtGridListCtrl::kEditable | CKtGridListCtrl::kEditOnAnyClick);
    click(1, 2);
    EXPECT_EQ(grid->edits, std::vector<Cell>{Cell(1, 2)});
}

// In a whole-row list the focus column is -1, and a second click in any column of the row edits.
// The edit is recorded at the clicked column.
TEST_F(GridFixture, WholeRowASecondClickAnywhereOnTheRowEdits)
{
    grid->setExtendedStyle(CKtGridListCtrl::kEditable | CKtGridListCtrl::kWholeRow);
    click(1, 1);
    EXPECT_EQ(focusCell(), Cell(1, -1));
    EXPECT_TRUE(grid->edits.empty());
    click(1, 3);
    EXPECT_EQ(grid->edits, std::vector<Cell>{Cell(1, 3)});
}

// With kAnchorRowClick, a first click in column 0 makes a later click anywhere in that row count
// as a second click. The edit at column 2 then moves the anchor to column 2, so a click in column
// 3 is a first click again.
TEST_F(GridFixture, AnchorInColumn0MakesAnyClickOnTheRowAFocusClick)
{
    grid->setExtendedStyle(CKtGridListCtrl::kEditable | CKtGridListCtrl::kAnchorRowClick);
    click(1, 0);
    click(1, 2);
    EXPECT_EQ(grid->edits, std::vector<Cell>{Cell(1, 2)});
    click(1, 3); // the anchor is now column 2
    EXPECT_EQ(grid->edits.size(), 1u);
}

TEST_F(GridFixture, RightClickMovesTheFocusCellWithoutEditing)
{
    grid->setExtendedStyle(CKtGridListCtrl::kEditable);
    click(1, 1);
    // Even on an already selected row, a right click only moves the focus cell and never edits.
    click(1, 3, Qt::RightButton);
    EXPECT_EQ(focusCell(), Cell(1, 3));
    EXPECT_TRUE(grid->edits.empty());
}

TEST_F(GridFixture, FocusRectangleOnlyWhileTheGridHasFocus)
{
    click(2, 1);
    // The focus rectangle is the cell inset by 2 pixels on each side. For example, a 100 by 30
    // cell gives a 96 by 26 rectangle.
    EXPECT_EQ(grid->focusRect(), grid->visualRect(model.index(2, 1)).adjusted(2, 2, -2, -2));
    next->setFocus();
    EXPECT_TRUE(grid->focusRect().isEmpty());
    grid->setFocus();
    grid->setExtendedStyle(CKtGridListCtrl::kWholeRow);
    click(2, 1);
    EXPECT_TRUE(grid->focusRect().isEmpty()); // no focus cell in a whole-row list
}

TEST_F(GridFixture, TheWheelGivesTheGridTheFocus)
{
    next->setFocus();
    const QPoint at = grid->viewport()->rect().center();
    // The arguments are: position, global position, no pixel delta, an angle delta of one notch
    // down (-120), no buttons, no modifiers, no scroll phase, not inverted.
    QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent straight to the viewport, because that is where the grid receives wheel events.
    QApplication::sendEvent(grid->viewport(), &wheel);
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(GridFixture, EndingAnEditGivesTheGridTheFocusBack)
{
    click(1, 1);
    next->setFocus();
    const QString typed = QStringLiteral("x");
    // endEdit is public only through RecordingGrid's using-declaration. Both a finished edit and a
    // cancelled one pull the focus back from `next`.
    grid->endEdit(1, 1, &typed);
    EXPECT_TRUE(grid->hasFocus());
    grid->endEdit(1, 1, nullptr); // cancelled
    EXPECT_TRUE(grid->hasFocus());
}
