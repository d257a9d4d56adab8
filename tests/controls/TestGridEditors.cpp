// The five in-place editors of the grid list: laid over the cell, ended by Enter, Escape or
// losing the focus, reporting once through endEdit; offscreen with real keys.
#include "controls/CKtGridListCtrl.h"
#include "controls/GridTableModel.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// One record per end-of-edit report: the cell, the reported text, and the details. The text is
// nullopt when endEdit received a null pointer, as it does after Escape or a button click.
struct Ended
{
    int row;
    int column;
    std::optional<QString> text;
    // Left default-constructed when endEdit pushes the record; editEnded fills it in afterwards on
    // the back entry.
    CKtGridListCtrl::EditDetails details;
};

// Column 1 a text box, 2 a combo, 3 a spinner, 4 a button, 5 a date-time picker.
class EditingGrid : public CKtGridListCtrl
{
public:
    using CKtGridListCtrl::CKtGridListCtrl;
    // Holds reports in arrival order, so a test that opens several editors tells them apart by
    // index.
    std::vector<Ended> ended;
    // The editor made by the last beginEdit, or nullptr for a column outside 1 to 5; open returns
    // it.
    QWidget* created = nullptr;

protected:
    // Picks the editor by column. Only the text editor and the spinner are seeded from the cell's
    // current text.
    void beginEdit(int row, int column) override
    {
        const QString text = cellText(row, column);
        switch (column) {
        case 1:
            created = createTextEditor(row, column, text);
            break;
        case 2:
            // The combo gets its entries but not the cell's "Duet", which is why the test expects
            // it to open with index -1.
            created = createComboEditor(row, column, {"Solo", "Duet", "Trio"});
            break;
        case 3:
            // The spinner's range is 1 to 9, and it starts from the cell's "4".
            created = createSpinnerEditor(row, column, 1, 9, text);
            break;
        case 4:
            created = createButtonEditor(row, column, "...");
            break;
        case 5:
            // Starts from a fixed date of 4 July 2024 12:30, not from the cell. With this format,
            // one Up on the month section shows "8/4/2024".
            created = createDateTimeEditor(row, column, "M/d/yyyy",
                                           QDateTime(QDate(2024, 7, 4), QTime(12, 30)));
            break;
        default:
            created = nullptr;
        }
    }
    // Records the report and then lets the base run, which the tests show returns the focus to the
    // grid.
    void endEdit(int row, int column, const QString* text) override
    {
        ended.push_back({row, column, text ? std::optional<QString>(*text) : std::nullopt, {}});
        CKtGridListCtrl::endEdit(row, column, text);
    }
    // The base must run first. It reports through endEdit, which pushes the record; reversed,
    // back() would be the previous report or an empty vector.
    void editEnded(int row, int column, const QString* text, const EditDetails& details) override
    {
        CKtGridListCtrl::editEnded(row, column, text, details); // reports through endEdit
        ended.back().details = details;
    }
};

// The host owns both the grid and `other`, a line edit that gives the focus somewhere outside the
// grid to go.
struct EditorTest : testing::Test
{
    QWidget host;
    EditingGrid* grid = new EditingGrid(&host);
    QLineEdit* other = new QLineEdit(&host);
    controls::GridTableModel model;

    void SetUp() override
    {
        std::vector<controls::GridRow> rows;
        for (int r = 0; r < 3; ++r)
            rows.push_back({{QString::number(r), "text", "Duet", "4", "", "7/4/2024"}, {}, {}, r});
        model.setContents({"#", "Text", "Type", "Judges", "More", "Date"}, std::move(rows));
        grid->setModel(&model);
        // kEditable allows editors to be created at all; kGridHandlesEnter makes Enter open one
        // instead of going to the parent.
        grid->setExtendedStyle(CKtGridListCtrl::kEditable | CKtGridListCtrl::kGridHandlesEnter);
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(grid);
        layout->addWidget(other);
        host.resize(700, 300);
        host.show();
        // Focus and key events in the tests need the host to be the active window; the ASSERT
        // stops SetUp if it never becomes active.
        QApplication::setActiveWindow(&host);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        grid->setFocus();
    }
    // Opens the editor of a cell with Enter, as the operator would.
    QWidget* open(int row, int column)
    {
        // Selecting the cell makes it the focus cell, which Enter then edits through beginEdit.
        grid->selectCell(row, column);
        QTest::keyClick(grid, Qt::Key_Return);
        return grid->created;
    }
    // Editors remove themselves with a deferred delete. This flushes only those posted deletions,
    // so activeEditor reads null afterwards.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(EditorTest, TextEditorLiesOverTheCellAndReportsTheTypedText)
{
    auto* edit = qobject_cast<QLineEdit*>(open(1, 1));
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->hasFocus());
    // The text editor starts with the cell's whole text selected, so the typed keys replace it.
    EXPECT_EQ(edit->selectedText(), "text");
    const QRect cell = grid->visualRect(model.index(1, 1));
    // The editor sits one pixel up and to the left of the cell's visual rectangle.
    EXPECT_EQ(edit->geometry().topLeft(), cell.topLeft() - QPoint(1, 1));
    QTest::keyClicks(edit, "Zoe's 100%");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(grid->ended.size(), 1u);
    EXPECT_EQ(grid->ended[0].row, 1);
    EXPECT_EQ(grid->ended[0].column, 1);
    EXPECT_EQ(grid->ended[0].text, QString("Zoe's 100%"));
    EXPECT_TRUE(grid->hasFocus());
    settle();
    // Stays null only after settle, because the editor's deletion is deferred.
    EXPECT_EQ(grid->activeEditor(), nullptr) << "the editor deletes itself";
}

TEST_F(EditorTest, EscapeReportsNoText)
{
    auto* edit = qobject_cast<QLineEdit*>(open(0, 1));
    ASSERT_TRUE(edit);
    QTest::keyClicks(edit, "changed");
    // Escape discards the typed text; the report carries no text at all, not the old cell text.
    QTest::keyClick(edit, Qt::Key_Escape);
    ASSERT_EQ(grid->ended.size(), 1u);
    EXPECT_FALSE(grid->ended[0].text.has_value());
}

TEST_F(EditorTest, LosingTheFocusEndsTheEditOnce)
{
    auto* edit = qobject_cast<QLineEdit*>(open(2, 1));
    ASSERT_TRUE(edit);
    QTest::keyClicks(edit, "x");
    // Losing the focus ends the edit with what was typed. The check after settle shows the
    // editor's deletion adds no second report.
    other->setFocus();
    ASSERT_EQ(grid->ended.size(), 1u);
    EXPECT_EQ(grid->ended[0].text, QString("x"));
    EXPECT_TRUE(grid->hasFocus()) << "the base gives the grid the focus back";
    settle();
    EXPECT_EQ(grid->ended.size(), 1u);
}

TEST_F(EditorTest, ComboSpinnerAndDateTimeReportTheirValues)
{
    auto* combo = qobject_cast<QComboBox*>(open(0, 2));
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->currentIndex(), -1);
    // From index -1, two Down keys reach index 1, which is "Duet".
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Return);
    auto* spin = qobject_cast<QSpinBox*>(open(0, 3));
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->value(), 4);
    // Up moves the spinner from the seeded 4 to 5.
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Return);
    auto* picker = qobject_cast<QDateTimeEdit*>(open(0, 5));
    ASSERT_TRUE(picker);
    QTest::keyClick(picker, Qt::Key_Up); // the month section: a month on
    QTest::keyClick(picker, Qt::Key_Return);
    // Each of the three editors reported exactly once.
    ASSERT_EQ(grid->ended.size(), 3u);
    EXPECT_EQ(grid->ended[0].text, QString("Duet"));
    EXPECT_EQ(grid->ended[1].text, QString("5"));
    EXPECT_EQ(grid->ended[2].text, QString("8/4/2024"));
    // The combo also reports its chosen entry, the picker its date and time, each the text's
    // length.
    EXPECT_EQ(grid->ended[0].details.comboIndex, 1);
    // The length is that of the reported text: "Duet" has 4 characters and "8/4/2024" has 8.
    EXPECT_EQ(grid->ended[0].details.length, 4);
    EXPECT_FALSE(grid->ended[0].details.dateTime.isValid());
    // Editors other than the combo report comboIndex -1, and editors other than the picker report
    // an invalid date-time.
    EXPECT_EQ(grid->ended[1].details.comboIndex, -1);
    EXPECT_EQ(grid->ended[2].details.dateTime.date(), QDate(2024, 8, 4));
    EXPECT_EQ(grid->ended[2].details.length, 8);
}

TEST_F(EditorTest, ButtonEditorIsOneShotAtTheRightEdge)
{
    auto* button = qobject_cast<QPushButton*>(open(1, 4));
    ASSERT_TRUE(button);
    const QRect cell = grid->visualRect(model.index(1, 4));
    // The button is 17 pixels wide and ends within the cell's right edge.
    EXPECT_EQ(button->width(), 17);
    EXPECT_LE(button->geometry().right(), cell.right());
    // One click ends the edit at once, with no text, and the focus returns to the grid.
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(grid->ended.size(), 1u);
    EXPECT_FALSE(grid->ended[0].text.has_value());
    EXPECT_TRUE(grid->hasFocus());
}

// Counts its end-of-edit reports into a counter that outlives it.
class CountingGrid : public CKtGridListCtrl
{
public:
    // Holds a reference, so the counter must outlive the grid; here it is a local that lives past
    // the delete.
    explicit CountingGrid(int& reports) : m_reports(reports) {}

protected:
    void endEdit(int row, int column, const QString* text) override
    {
        ++m_reports;
        CKtGridListCtrl::endEdit(row, column, text);
    }

private:
    int& m_reports;
};

TEST_F(EditorTest, GridDestroyedWithAnEditorOpenReportsNothing)
{
    int reports = 0;
    // This grid has no parent, so the test can delete it while its editor is still open.
    auto* doomed = new CountingGrid(reports);
    doomed->setModel(&model);
    doomed->setExtendedStyle(CKtGridListCtrl::kEditable);
    doomed->show();
    // Creating the editor directly skips beginEdit; kEditable is set, so creation is allowed.
    QWidget* editor = doomed->createTextEditor(0, 1, "x");
    ASSERT_TRUE(editor);
    QApplication::setActiveWindow(doomed);
    // With the focus inside the editor, tearing the grid down would otherwise look like a focus
    // loss that ends the edit.
    editor->setFocus();
    delete doomed;
    EXPECT_EQ(reports, 0);
}

TEST_F(EditorTest, WithoutTheEditableBitNothingIsCreated)
{
    // Drops kEditable but keeps Enter in the grid. Neither Enter nor direct create calls then
    // produce an editor or a report.
    grid->setExtendedStyle(CKtGridListCtrl::kGridHandlesEnter);
    EXPECT_EQ(open(0, 1), nullptr);
    EXPECT_EQ(grid->createTextEditor(0, 1, "x"), nullptr);
    EXPECT_EQ(grid->createButtonEditor(0, 4, "..."), nullptr);
    EXPECT_TRUE(grid->ended.empty());
}

} // namespace
