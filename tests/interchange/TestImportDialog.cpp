// The "Import Entries" preview, worked with real clicks.
#include "ImportTestSupport.h"
#include "interchange/ImportEntriesDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using interchange::ImportEntriesDialog;

namespace {

QString cell(QTableView* t, int row, int col)
{
    // The cell's display text, read through the model rather than the widget.
    return t->model()->index(row, col).data().toString();
}

int rows(QTableView* t)
{
    return t->model()->rowCount();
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
    auto* table = dlg.findChild<QTableView*>(QStringLiteral("importPreview"));
    auto* import = dlg.findChild<QPushButton*>(QStringLiteral("importButton"));
    ASSERT_TRUE(table && import);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Import Entries"));
    ASSERT_EQ(rows(table), 2);
    EXPECT_EQ(cell(table, 0, 1), QStringLiteral("Already exists"));
    EXPECT_EQ(cell(table, 1, 1), QStringLiteral("Add"));
    EXPECT_TRUE(import->isEnabled());
    // Nothing is written by the preview.
    EXPECT_TRUE(data::readDrawOrders(db.conn(), m.soloId, kFreeRoutine).empty());

    // Only the click writes; the dialog is then accepted and reports that it imported.
    QTest::mouseClick(import, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(dlg.imported());
    const auto free = data::readDrawOrders(db.conn(), m.soloId, kFreeRoutine);
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(free[0].lastName, "Kim");
}

// A club's list without event and routine columns: the event and routine are chosen in the
// dialog by keys, the preview says how each column was read and each entry's age group.
TEST(ImportDialog, ClubListTakesTheEventAndRoutineChosen)
{
    TempDatabase db;
    const SmallMeet m = makeSmallMeet(db.conn());
    const std::string file = db.folder() + "/club.csv";
    writeFile(file, "Last name;First name;Club;Birth year\nKim;Jo;Orcas;2012\n");
    // The fourth argument is the event offered first in the event choice.
    ImportEntriesDialog dlg(db.conn(), QString::fromStdString(file), nullptr,
                            QStringLiteral("Team Open"));
    dlg.show();
    auto* table = dlg.findChild<QTableView*>(QStringLiteral("importPreview"));
    auto* import = dlg.findChild<QPushButton*>(QStringLiteral("importButton"));
    auto* columns = dlg.findChild<QLabel*>(QStringLiteral("importColumns"));
    ASSERT_TRUE(table && import && columns);
    EXPECT_TRUE(columns->text().contains(QStringLiteral("\"Club\" as team")))
        << columns->text().toStdString();
    // The open event is offered first.
    EXPECT_EQ(dlg.eventChoice()->currentText(), QStringLiteral("Team Open"));
    EXPECT_EQ(cell(table, 0, 2), QStringLiteral("Team Open"));

    dlg.eventChoice()->setFocus();
    // Key_Up moves to the item above, so Solo 13-15 is listed before Team Open; each choice plans
    // the file again.
    QTest::keyClick(dlg.eventChoice(), Qt::Key_Up);
    EXPECT_EQ(dlg.eventChoice()->currentText(), QStringLiteral("Solo 13-15"));
    dlg.routineChoice()->setFocus();
    QTest::keyClick(dlg.routineChoice(), Qt::Key_Up);
    EXPECT_EQ(dlg.routineChoice()->currentText(), QStringLiteral("Free"));
    ASSERT_EQ(rows(table), 1);
    EXPECT_EQ(cell(table, 0, 1), QStringLiteral("Add"));
    EXPECT_EQ(cell(table, 0, 3), QStringLiteral("Free"));
    // Column 6 is headed "Age Group" and column 3 shows the routine.
    EXPECT_EQ(table->model()->headerData(6, Qt::Horizontal).toString(),
              QStringLiteral("Age Group"));
    EXPECT_EQ(cell(table, 0, 6), QStringLiteral("13-15")); // from the birth year
    QTest::mouseClick(import, Qt::LeftButton);
    const auto free = data::readDrawOrders(db.conn(), m.soloId, kFreeRoutine);
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(free[0].lastName, "Kim");
    EXPECT_EQ(free[0].ageGroup, "13-15");
    // The technical routine still holds only the row it had before; the import wrote only to the
    // free routine.
    EXPECT_TRUE(data::readDrawOrders(db.conn(), m.soloId, kTechRoutine).size() == 1u);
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
    auto* table = dlg.findChild<QTableView*>(QStringLiteral("importPreview"));
    auto* import = dlg.findChild<QPushButton*>(QStringLiteral("importButton"));
    auto* summary = dlg.findChild<QLabel*>(QStringLiteral("importSummary"));
    ASSERT_TRUE(table && import && summary);
    EXPECT_EQ(cell(table, 1, 0), QStringLiteral("3"));
    EXPECT_EQ(cell(table, 1, 1), QStringLiteral("Refused"));
    EXPECT_TRUE(cell(table, 1, 7).contains(QStringLiteral("\"Solo 99\" is not in the meet")));
    // One refused line disables Import for the whole file.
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
    // The dialog is never shown: the file is read when the dialog is built, so the summary already
    // holds the reason.
    auto* summary = dlg.findChild<QLabel*>(QStringLiteral("importSummary"));
    EXPECT_TRUE(summary->text().contains(QStringLiteral("Line 2: the file is not UTF-8")))
        << summary->text().toStdString();
    EXPECT_FALSE(dlg.findChild<QPushButton*>(QStringLiteral("importButton"))->isEnabled());
}

// A long file: every line has its row, read from the plan when shown; a choice made in the
// dialog plans the file again and the rows follow it.
TEST(ImportDialog, LongClubListShowsEveryLineAndFollowsTheChoice)
{
    TempDatabase db;
    makeSmallMeet(db.conn());
    const std::string file = db.folder() + "/club.csv";
    std::string text = "Last name;First name;Club\n";
    // 3000 lines test that the preview keeps a row for every line.
    const int lines = 3000;
    for (int i = 0; i < lines; ++i)
        text += "Swimmer " + std::to_string(i) + ";Ann;Orcas\n";
    writeFile(file, text);
    ImportEntriesDialog dlg(db.conn(), QString::fromStdString(file), nullptr,
                            QStringLiteral("Team Open"));
    dlg.show();
    auto* table = dlg.findChild<QTableView*>(QStringLiteral("importPreview"));
    ASSERT_TRUE(table);
    ASSERT_EQ(rows(table), lines);
    EXPECT_EQ(cell(table, lines - 1, 0), QString::number(lines + 1));
    EXPECT_EQ(cell(table, lines - 1, 4), QStringLiteral("Ann Swimmer %1").arg(lines - 1));
    EXPECT_EQ(cell(table, lines - 1, 2), QStringLiteral("Team Open"));
    dlg.eventChoice()->setFocus();
    QTest::keyClick(dlg.eventChoice(), Qt::Key_Up);
    // After the event choice changes, the row count stays 3000 and even the last row shows the new
    // event.
    ASSERT_EQ(rows(table), lines);
    EXPECT_EQ(cell(table, lines - 1, 2), QStringLiteral("Solo 13-15"));
}

} // namespace
