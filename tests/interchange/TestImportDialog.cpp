// The "Import Entries" preview, worked with real clicks.
#include "ImportTestSupport.h"
#include "interchange/ImportEntriesDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using interchange::ImportEntriesDialog;

namespace {

QString cell(QTableWidget* t, int row, int col)
{
    return t->item(row, col) ? t->item(row, col)->text() : QString();
}

TEST(ImportDialog, PreviewThenImportWritesTheEntries)
{
    TempDatabase db;
    const SmallMeet m = makeSmallMeet(db.conn());
    const std::string file = db.folder() + "/club.csv";
    writeFile(file, "event,routine,last_name,first_name,team\n"
                    "Solo 13-15,technical,Lee,Ann,Orcas\n"
                    "Solo 13-15,free,Kim,Jo,Dolphins\n");
    ImportEntriesDialog dlg(db.conn(), QString::fromStdString(file));
    dlg.show();
    auto* table = dlg.findChild<QTableWidget*>(QStringLiteral("importPreview"));
    auto* import = dlg.findChild<QPushButton*>(QStringLiteral("importButton"));
    ASSERT_TRUE(table && import);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Import Entries"));
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(cell(table, 0, 1), QStringLiteral("Already exists"));
    EXPECT_EQ(cell(table, 1, 1), QStringLiteral("Add"));
    EXPECT_TRUE(import->isEnabled());
    // Nothing is written by the preview.
    EXPECT_TRUE(data::readDrawOrders(db.conn(), m.soloId, kFreeRoutine).empty());

    QTest::mouseClick(import, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(dlg.imported());
    const auto free = data::readDrawOrders(db.conn(), m.soloId, kFreeRoutine);
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(free[0].lastName, "Kim");
}

TEST(ImportDialog, RefusedLineDisablesImport)
{
    TempDatabase db;
    makeSmallMeet(db.conn());
    const std::string file = db.folder() + "/club.csv";
    writeFile(file, "event,routine,last_name\n"
                    "Solo 13-15,free,Kim\n"
                    "Solo 99,free,Ray\n");
    ImportEntriesDialog dlg(db.conn(), QString::fromStdString(file));
    dlg.show();
    auto* table = dlg.findChild<QTableWidget*>(QStringLiteral("importPreview"));
    auto* import = dlg.findChild<QPushButton*>(QStringLiteral("importButton"));
    auto* summary = dlg.findChild<QLabel*>(QStringLiteral("importSummary"));
    ASSERT_TRUE(table && import && summary);
    EXPECT_EQ(cell(table, 1, 0), QStringLiteral("3"));
    EXPECT_EQ(cell(table, 1, 1), QStringLiteral("Refused"));
    EXPECT_TRUE(cell(table, 1, 6).contains(QStringLiteral("\"Solo 99\" is not in the meet")));
    EXPECT_FALSE(import->isEnabled());
    EXPECT_TRUE(summary->text().contains(QStringLiteral("Nothing is imported")));
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST(ImportDialog, UnreadableFileIsShownAsTheReason)
{
    TempDatabase db;
    const std::string file = db.folder() + "/club.csv";
    writeFile(file, "event,routine,last_name\nSolo,free,M\xFCller\n");
    ImportEntriesDialog dlg(db.conn(), QString::fromStdString(file));
    auto* summary = dlg.findChild<QLabel*>(QStringLiteral("importSummary"));
    EXPECT_TRUE(summary->text().contains(QStringLiteral("Line 2: the file is not UTF-8")))
        << summary->text().toStdString();
    EXPECT_FALSE(dlg.findChild<QPushButton*>(QStringLiteral("importButton"))->isEnabled());
}

} // namespace
