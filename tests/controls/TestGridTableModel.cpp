// The grid's table model: contents, colours and row values, checked by Qt's model tester.
#include "controls/GridTableModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using controls::GridRow;
using controls::GridTableModel;

namespace {

// Row 2 has a third cell beyond the two headers, and row 3 has a single cell, to test clipping and
// missing cells. The row values are 10, 20 and 30.
std::vector<GridRow> threeRows()
{
    return {{{"1", "Ann"}, {}, {}, 10},
            {{"2", "Bea", "extra"}, Qt::yellow, Qt::black, 20},
            {{"3"}, {}, {}, 30}};
}

struct GridTableModelTest : testing::Test
{
    GridTableModel model;
    // In Fatal mode the tester checks the model's consistency after every change and aborts the
    // test on the first violation.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

TEST_F(GridTableModelTest, ShowsHeadersCellsColoursAndValues)
{
    // The headers fix the column count, so row 2's third cell never shows.
    model.setContents({"Draw", "Name"}, threeRows());
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 2); // cells beyond the headers are not shown
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Name");
    // The header's tooltip repeats its text.
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), "Name");
    EXPECT_EQ(model.index(1, 1).data().toString(), "Bea");
    EXPECT_EQ(model.index(2, 1).data().toString(), ""); // a missing cell reads empty
    EXPECT_EQ(model.index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(model.index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_FALSE(model.index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(model.rowValue(2).toInt(), 30);
    // A row value past the last row reads as an invalid QVariant rather than failing.
    EXPECT_FALSE(model.rowValue(3).isValid());
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
}

TEST_F(GridTableModelTest, EveryRefillIsOneResetAndRecolouringIsNot)
{
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // setContents and setRows each emit exactly one reset.
    model.setContents({"Draw", "Name"}, threeRows());
    model.setRows({{{"9", "Zoë"}, {}, {}, 90}});
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0, 1).data().toString(), QString::fromUtf8("Zoë"));

    model.setRowColors(0, Qt::green, Qt::black);
    // Recolouring row 0 emits a single dataChanged and no reset; a row index out of range emits
    // nothing.
    model.setRowColors(5, Qt::green, Qt::black); // no such row: nothing happens
    EXPECT_EQ(resets.count(), 2);
    ASSERT_EQ(changes.count(), 1);
    // Argument 1 of dataChanged is its bottom-right index; (0, 1) means the change covers the
    // whole row up to the last column.
    EXPECT_EQ(changes.at(0).at(1).toModelIndex(), model.index(0, 1)); // the whole row
    EXPECT_EQ(model.index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));

    model.setRows({});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(GridTableModelTest, RightAlignedColumnsOnly)
{
    model.setContents({"Name", "Total"}, threeRows());
    // Right alignment covers both the cells of column 1 and its header; other columns stay
    // left-aligned.
    model.setRightAligned(1, true);
    const auto align = [&](int c) {
        return model.index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    };
    EXPECT_TRUE(align(1) & Qt::AlignRight);
    EXPECT_TRUE(align(0) & Qt::AlignLeft);
    EXPECT_TRUE(model.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignRight);
}
