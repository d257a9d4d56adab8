// The history of an entry: its records newest first, in a named table a screen reader reads.
#include "audit/HistoryDialog.h"
#include "data/DrawOrderTable.h"
#include "support/TempDatabase.h"

#include <QAbstractItemModelTester>
#include <QTableView>
#include <gtest/gtest.h>

TEST(HistoryDialog, ListsTheEntrysRecordsNewestFirstInANamedTable)
{
    TempDatabase db;
    ASSERT_TRUE(db.conn().Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, "
                                  "FNAME, LNAME) VALUES (3, 0, 1, 'Ana', 'Ruiz'), "
                                  "(3, 0, 2, 'Bo', 'Lind')"));
    ASSERT_TRUE(data::setRowPenalties(db.conn(), 3, 0, 1, 1.0, 0.0, 0.0));
    ASSERT_TRUE(data::setRowPenalties(db.conn(), 3, 0, 2, 0.5, 0.0, 0.0)); // another entry
    ASSERT_TRUE(data::correctPanel(db.conn(), 3, 0, 1, 1, {9.0}, 0.0, {"Edit Score", "typo"}));

    tagDRAWREC ana;
    ana.firstName = "Ana";
    ana.lastName = "Ruiz";
    audit::HistoryDialog dlg(QStringLiteral("Ana Ruiz"),
                             data::readAudit(db.conn(), 3, 0, ana.firstName, ana.lastName));
    EXPECT_EQ(dlg.windowTitle(), "History - Ana Ruiz");
    QTableView* table = dlg.findChild<QTableView*>("historyTable");
    ASSERT_EQ(table, dlg.table());
    EXPECT_EQ(table->accessibleName(), "Changes of Ana Ruiz, newest first");
    QAbstractItemModel* model = table->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "What");
    EXPECT_EQ(model->index(0, audit::HistoryModel::What).data().toString(),
              "Mark, panel 2, judge 1");
    EXPECT_EQ(model->index(0, audit::HistoryModel::New).data().toString(), "9.0");
    EXPECT_EQ(model->index(0, audit::HistoryModel::Old).data(Qt::AccessibleTextRole).toString(),
              "none");
    EXPECT_EQ(model->index(0, audit::HistoryModel::Source).data().toString(),
              "Edit Score (correction)");
    EXPECT_EQ(model->index(0, audit::HistoryModel::Reason).data().toString(), "typo");
    EXPECT_EQ(model->index(1, audit::HistoryModel::What).data().toString(), "Technical penalty");
}
