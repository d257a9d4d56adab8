// A meet file that rots: found at start (the restore offered there and then), found mid-meet
// after a failed read (said once; no score is stored into it and called stored), and a row
// spoiled by another program (the draw list shows the rest and names it).
#include "FlowFixture.h"

#include "app/CSorvDlg.h"
#include "events/EntryCommandIds.h"
#include "safety/BackupService.h"
#include "support/ModalDialogs.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

namespace {

class DamagedMeetFile : public FlowFixture
{
protected:
    // Event 99 gets enough rows to fill several pages; the file is folded into one piece.
    void addFillerRows()
    {
        exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
             "INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, FNAME, LNAME) "
             "SELECT 99, 0, i, 'Swimmer', 'Number ' || i FROM n");
        exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }

    std::string takeBackup()
    {
        std::string error;
        const std::string copy = safety::BackupService(dbPath()).backupNow(error);
        EXPECT_FALSE(copy.empty()) << error;
        return copy;
    }

    // Bytes flipped at the start of the last page of event 99's rows (a failing stick), or of
    // the file's first page (its header: no database to the engine any more).
    void spoilDrawOrdersPage(bool firstPage = false)
    {
        const int page = firstPage ? 1
                                   : query("SELECT pageno FROM dbstat WHERE name = 'DRAW_ORDERS' "
                                           "AND pagetype = 'leaf' ORDER BY path DESC LIMIT 1");
        const int pageSize = query("PRAGMA page_size");
        ASSERT_GT(page, 0);
        ASSERT_GT(pageSize, 0);
        std::fstream f(dbPath(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(page - 1) * pageSize);
        const std::string junk(32, '\xA5');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }

    // Another program writes to the file: the station's cached pages are read again.
    void touchFromOutside()
    {
        const int version = query("PRAGMA user_version");
        exec("PRAGMA user_version = " + std::to_string(version));
    }

    int countShown(const QString& part)
    {
        int n = 0;
        for (const QString& text : Prompts::shown())
            n += text.contains(part) ? 1 : 0;
        return n;
    }
};

TEST_F(DamagedMeetFile, FoundMidMeetIsSaidOnceAndTheNextAcceptStoresNothing)
{
    seedEntries(2);
    addFillerRows();
    takeBackup();
    StationRoot& c = start();
    // No copy runs meanwhile; the newest is the one to name.
    c.setBackupsEnabled(false);
    const std::string latest = safety::latestBackup(dbPath());
    ASSERT_FALSE(latest.empty());
    view.selected = 0;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    typeMarks({"8", "8", "8", "8", "8"}, {"7", "7", "7", "7", "7"});
    ASSERT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();

    spoilDrawOrdersPage();
    touchFromOutside();
    // Any list read that meets the damage.
    data::readDrawOrders(c.session().station().connection(), 99, kTechRoutine);
    QCoreApplication::processEvents();
    ASSERT_EQ(countShown("No more scores are stored"), 1)
        << Prompts::shown().join("|").toStdString();
    const QString said = Prompts::shown().last();
    EXPECT_TRUE(said.contains(QString::fromStdString(dbPath()))) << said.toStdString();
    EXPECT_TRUE(said.contains(QString::fromStdString(latest))) << said.toStdString();
    EXPECT_TRUE(said.contains("Restore from Backup...")) << said.toStdString();

    Prompts::clearShown();
    EXPECT_FALSE(c.scoring().flow().accept());
    ASSERT_EQ(Prompts::shown().size(), 1);
    EXPECT_TRUE(Prompts::shown()[0].startsWith("The score could not be stored: "))
        << Prompts::shown()[0].toStdString();
    EXPECT_TRUE(Prompts::shown()[0].contains("the meet file is damaged"))
        << Prompts::shown()[0].toStdString();
    EXPECT_DOUBLE_EQ(row(1).judge(0, 1), -1.0);
    // Said once: later failures add nothing.
    data::readDrawOrders(c.session().station().connection(), 99, kTechRoutine);
    QCoreApplication::processEvents();
    EXPECT_EQ(countShown("No more scores are stored"), 0)
        << Prompts::shown().join("|").toStdString();
}

class DamagedAtStart : public DamagedMeetFile, public ::testing::WithParamInterface<bool>
{
};

// The refused start puts a copy in place from the restore dialog and opens the meet, whether a
// page of rows or the file's header was damaged.
TEST_P(DamagedAtStart, RefusedAtStartOffersTheRestoreAndOpensTheChosenCopy)
{
    seedEntries(2);
    addFillerRows();
    const std::string copy = takeBackup();
    spoilDrawOrdersPage(GetParam());
    Prompts::queueAnswer(Prompts::Yes); // restore now?
    Prompts::queueAnswer(Prompts::Yes); // replace the damaged meet with the copy?
    int listed = 0;
    // A damaged page of rows is found on the start-up check's thread: the dialog comes when it is.
    whenModalWithin(QStringLiteral("restoreDialog"), [&](QWidget* dialog) {
        auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("backupList"));
        listed = list ? list->topLevelItemCount() : -1;
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("restoreButton")),
                          Qt::LeftButton);
    });
    StationRoot& c = start();
    // A damaged header is refused at once; a damaged page of rows is found by the check of the
    // file's every page after the window shows.
    ASSERT_TRUE(waitFor([] {
        QCoreApplication::processEvents();
        return Prompts::shown().size() >= 3;
    })) << Prompts::shown().join("|").toStdString();

    EXPECT_EQ(listed, 1);
    ASSERT_EQ(Prompts::shown().size(), 3) << Prompts::shown().join("|").toStdString();
    EXPECT_TRUE(Prompts::shown()[0].contains("the meet file is damaged"));
    EXPECT_TRUE(Prompts::shown()[0].contains(QString::fromStdString(copy)));
    EXPECT_TRUE(Prompts::shown()[1].contains("Entries scored in the meet now: unknown"))
        << Prompts::shown()[1].toStdString();
    EXPECT_TRUE(Prompts::shown()[2].startsWith("The meet was restored from " +
                                               QString::fromStdString(copy)))
        << Prompts::shown()[2].toStdString();
    EXPECT_TRUE(c.session().station().connection().IsOpen());
    EXPECT_EQ(c.entries().openEventId(), eventId);
    EXPECT_EQ(view.entries.size(), 2u);
    EXPECT_EQ(safety::checkMeetFileAt(dbPath()), "");
    // The damaged file is kept beside the copies.
    int aside = 0;
    for (const auto& e :
         std::filesystem::directory_iterator(safety::BackupService::defaultFolder(dbPath())))
        if (e.path().filename().string().rfind("Sorv-before-restore-", 0) == 0 &&
            e.path().extension() == ".db") {
            ++aside;
            EXPECT_NE(safety::checkMeetFileAt(e.path().string()), "");
        }
    EXPECT_EQ(aside, 1);
    EXPECT_TRUE(Prompts::unexpectedQuestions().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedAtStart, ::testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "FirstPage" : "PageOfRows");
                         });

TEST_F(DamagedMeetFile, RefusedAtStartWithoutABackupSaysThereIsNone)
{
    seedEntries(2);
    addFillerRows();
    spoilDrawOrdersPage();
    StationRoot& c = start();
    ASSERT_TRUE(waitFor([] {
        QCoreApplication::processEvents();
        return !Prompts::shown().isEmpty();
    }));
    ASSERT_EQ(Prompts::shown().size(), 1);
    EXPECT_TRUE(Prompts::shown()[0].contains("the meet file is damaged"));
    EXPECT_TRUE(Prompts::shown()[0].contains(
        "There is no backup of the meet in " +
        QString::fromStdString(safety::BackupService::defaultFolder(dbPath()))))
        << Prompts::shown()[0].toStdString();
    EXPECT_TRUE(Prompts::unexpectedQuestions().isEmpty());
    // Nothing more is stored in it.
    EXPECT_EQ(data::setRowPenalties(c.session().station().connection(), eventId, kTechRoutine, 1,
                                    1.0, 0.0, 0.0),
              0);
}

// Another program wrote a text into a number column mid-meet: the list keeps the rows after it
// and the window names the one it cannot show.
TEST_F(DamagedMeetFile, RowSpoiledMidMeetIsNamedAndTheRowsAfterItStayListed)
{
    seedEntries(4);
    CSorvDlg w(dbPath());
    w.show();
    ASSERT_EQ(w.drawEntries().size(), 4u);
    exec("UPDATE DRAW_ORDERS SET DRAW_NUMBER = 'twelve' WHERE EVENT_TYPE = 0 AND DRAW_ORDER = 2");
    w.reloadDrawList();
    std::vector<int> orders;
    for (const tagDRAWREC& r : w.drawEntries())
        orders.push_back(r.drawOrder);
    EXPECT_EQ(orders, (std::vector<int>{1, 3, 4}));
    auto* hint = w.findChild<QLabel*>(QStringLiteral("hintLine"));
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->text(), QStringLiteral("Row 2 of Duet A could not be read"));
    EXPECT_FALSE(hint->isHidden());
}

} // namespace
