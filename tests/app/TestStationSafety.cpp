// The meet's safety at the station: one station per meet (leftover lock files never block, a
// second station on the same data folder refuses even with a runtime folder of its own), and the
// meet's files private to the user.
#include "FakeViews.h"
#include "FlowFixture.h"
#include "MainWindowFixture.h"

#include "app/CSorvDlg.h"
#include "app/ConsoleSession.h"
#include "app/StationRoot.h"
#include "link/FrameLog.h"
#include "safety/BackupService.h"
#include "support/TempDatabase.h"

#include "support/ModalDialogs.h"
#include "support/WaitFor.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

class StationLocks : public MainWindowFixture
{
protected:
    std::string dataFolder() const { return m_data.path() + "/velmora/Aquavox"; }
    FakeStationView view;
    FakeScoringView scoring;
};

struct LeftoverLock
{
    const char* name;
    std::string contents;
};

class LeftoverLockFiles : public StationLocks, public ::testing::WithParamInterface<LeftoverLock>
{
};

// What a power cut right after start, or a killed station, leaves behind.
TEST_P(LeftoverLockFiles, DoNotMeanAlreadyRunning)
{
    platform::makePrivateFolderFor(dbPath());
    std::ofstream(m_runtime.path() + "/Sorv.lock") << GetParam().contents;
    std::ofstream(dataFolder() + "/Sorv.db.lock") << GetParam().contents;
    StationRoot c(dbPath(), view, scoring);
    c.startUp();
    EXPECT_TRUE(c.session().ownsProgram());
    EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
    EXPECT_EQ(view.closeRequests, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, LeftoverLockFiles,
                         ::testing::Values(LeftoverLock{"Empty", ""},
                                           LeftoverLock{"Garbage", "\x7f\x01zz\n\n\n\n"},
                                           LeftoverLock{"LivePidOfAnotherProgram", "1\naquavox\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StationLocks, SecondStationWithItsOwnRuntimeFolderRefusesTheSameDataFolder)
{
    const int id = seedEvent("Duet A", kTechRoutine, true);
    StationRoot first(dbPath(), view, scoring);
    first.startUp();
    ASSERT_TRUE(first.session().ownsProgram());

    TempFolder otherRuntime;
    QDir().mkpath(QString::fromStdString(otherRuntime.path()));
    QFile::setPermissions(QString::fromStdString(otherRuntime.path()),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(otherRuntime.path()));
    FakeStationView secondView;
    FakeScoringView secondScoring;
    StationRoot second(dbPath(), secondView, secondScoring);
    second.startUp();

    EXPECT_FALSE(second.session().ownsProgram());
    ASSERT_EQ(Prompts::shown().size(), 1);
    EXPECT_TRUE(Prompts::shown()[0].contains(QString::fromStdString(dataFolder())))
        << Prompts::shown()[0].toStdString();
    EXPECT_EQ(secondView.closeRequests, 1);
    // The refused station never opened the meet.
    EXPECT_FALSE(second.session().station().connection().IsOpen());
    EXPECT_EQ(second.entries().openEventId(), -1);
    EXPECT_EQ(first.entries().openEventId(), id);
}

// Twenty differing reports while the question is open: one question, answered for the latest.
TEST_F(StationLocks, OneChooseSettingsAtATimeAndTheLatestReportCounts)
{
    StationRoot c(dbPath(), view, scoring);
    c.startUp();
    view.choice = StationView::kUseConsole;
    view.whileChoosing = [&] {
        for (int lines = 2; lines <= 20; ++lines)
            c.scoring().compareConsoleSettings({lines, 1, 2, 1, 2, 1});
    };
    c.scoring().compareConsoleSettings({21, 1, 2, 1, 2, 1});
    EXPECT_EQ(view.settingsChoices, 1);
    EXPECT_EQ(c.session().station().timerSettings().numLines, 20);
    EXPECT_EQ(c.scoring().options().storedTimerSettings().value().numLines, 20);
    // Once answered, the next differing report asks again.
    view.whileChoosing = nullptr;
    c.scoring().compareConsoleSettings({7, 1, 2, 1, 2, 1});
    EXPECT_EQ(view.settingsChoices, 2);
}

// Bytes flipped in the middle of the file (a failing stick, a bad copy): found by the check of
// the file's every page that follows the window's start, said by name, and nothing more is
// stored in it.
TEST_F(StationLocks, MeetFileWithBytesFlippedInTheMiddleIsFoundAfterStartAndTakesNoMoreScores)
{
    const int id = seedEvent("Duet A", kTechRoutine, true);
    {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        for (int i = 0; i < 400; ++i)
            ASSERT_TRUE(c.Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, DRAW_ORDER, FNAME, LNAME) "
                                  "VALUES (" +
                                  std::to_string(id) + ", " + std::to_string(i + 1) +
                                  ", 'Swimmer', 'Number " + std::to_string(i) + "')"));
        ASSERT_TRUE(c.Execute("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    std::string error;
    const std::string copy = safety::BackupService(dbPath()).backupNow(error);
    ASSERT_FALSE(copy.empty()) << error;
    const auto size = std::filesystem::file_size(dbPath());
    const long pageSize = 4096;
    const long middle = static_cast<long>(size) / pageSize / 2 * pageSize;
    ASSERT_GT(middle, 0);
    {
        std::fstream f(dbPath(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(middle);
        const std::string junk(32, '\xA5');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    StationRoot c(dbPath(), view, scoring);
    // The restore is offered; declined, the file stays refused.
    Prompts::queueAnswer(Prompts::No);
    c.startUp();
    // The meet opens without waiting for the check: its verdict comes through the event loop.
    EXPECT_TRUE(c.session().station().connection().IsOpen());
    EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
    ASSERT_TRUE(waitFor([] {
        QCoreApplication::processEvents();
        return !Prompts::shown().isEmpty();
    }));
    EXPECT_EQ(Prompts::pendingAnswers(), 0);
    ASSERT_EQ(Prompts::shown().size(), 1);
    EXPECT_TRUE(Prompts::shown()[0].contains(QString::fromStdString(dbPath())))
        << Prompts::shown()[0].toStdString();
    EXPECT_TRUE(Prompts::shown()[0].contains("the meet file is damaged"))
        << Prompts::shown()[0].toStdString();
    // The latest backup is offered.
    EXPECT_TRUE(Prompts::shown()[0].contains(QString::fromStdString("aquavox restore \"" + copy)))
        << Prompts::shown()[0].toStdString();
    CVelADOConnection& conn = c.session().station().connection();
    EXPECT_TRUE(conn.damage().find("the meet file is damaged") != std::string::npos)
        << conn.damage();
    EXPECT_EQ(data::setRowPenalties(conn, id, kTechRoutine, 1, 1.0, 0.0, 0.0), 0);
}

int eventsIn(const std::string& path)
{
    CVelADOConnection c;
    int n = -1;
    return c.ConnectMSAccess(path, 0, "") && c.QueryInt("SELECT count(*) FROM EVENTS", n) ? n : -1;
}

// File > Back Up Now, a later change, then File > Restore from Backup... in the window: the
// meet opens again as the copy had it, and the file it replaced is kept.
TEST_F(StationLocks, RestoreFromBackupInTheWindowSavesTheCurrentFileAsideAndReopens)
{
    seedEvent("Duet A", kTechRoutine, true);
    CSorvDlg w(dbPath());
    w.show();
    auto* backUp = w.findChild<QAction*>(QStringLiteral("backUpNow"));
    auto* restore = w.findChild<QAction*>(QStringLiteral("restoreFromBackup"));
    ASSERT_TRUE(backUp && restore && w.findChild<QAction*>(QStringLiteral("backupSettings")));
    backUp->trigger();
    ASSERT_EQ(Prompts::shown().size(), 1);
    EXPECT_TRUE(Prompts::shown()[0].startsWith("The meet was backed up to "));
    seedEvent("Added later", kTechRoutine, false);
    ASSERT_EQ(eventsIn(dbPath()), 2);

    Prompts::clearShown();
    bool listed = false;
    whenModal(QStringLiteral("restoreDialog"), [&](QWidget* dialog) {
        auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("backupList"));
        // The newest copy first: the one Back Up Now took, or one taken after it.
        listed = list && list->topLevelItemCount() >= 1;
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("restoreButton")),
                          Qt::LeftButton);
    });
    Prompts::queueAnswer(Prompts::Yes); // replace the meet with the copy
    restore->trigger();
    EXPECT_TRUE(listed);
    ASSERT_EQ(Prompts::shown().size(), 2);
    EXPECT_TRUE(Prompts::shown()[1].startsWith("The meet was restored from "))
        << Prompts::shown()[1].toStdString();
    EXPECT_EQ(eventsIn(dbPath()), 1);
    EXPECT_GT(w.root().entries().openEventId(), 0);
    EXPECT_TRUE(w.root().session().station().connection().IsOpen());
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(dataFolder() + "/backups"))
        if (e.path().filename().string().rfind("Sorv-before-restore-", 0) == 0) {
            ++aside;
            EXPECT_EQ(eventsIn(e.path().string()), 2);
        }
    EXPECT_EQ(aside, 1);
}

int modeOf(const std::string& path)
{
    struct stat st = {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// Swimmers' names are personal data: whatever the umask, the meet's folder and files are the
// user's alone.
TEST_F(StationLocks, MeetFolderAndFilesArePrivateToTheUser)
{
    const mode_t old = ::umask(022);
    {
        StationRoot c(dbPath(), view, scoring);
        c.startUp();
        ASSERT_TRUE(c.session().station().connection().IsOpen());
        ASSERT_TRUE(c.scoring().console().savePortConfig());
        consolelink::FrameLogFiles log(dataFolder());
        consolelink::FrameLogRecord r;
        r.frame = "\x01x\x04";
        ASSERT_TRUE(log.append("2026-03-01", r));
        ASSERT_TRUE(c.session().station().connection().BackupTo(dataFolder() + "/copy.db"));
        for (const char* name : {"Sorv.db", "Sorv.db-wal", "Sorv.db-shm", "PortCfg.dat",
                                 "Frames-2026-03-01.log", "copy.db", "Sorv.db.lock"})
            EXPECT_EQ(modeOf(dataFolder() + "/" + name), 0600) << name;
    }
    ::umask(old);
    EXPECT_EQ(modeOf(dataFolder()), 0700);
    EXPECT_EQ(modeOf(m_data.path() + "/velmora"), 0700);
}

} // namespace

namespace {

class RestoreAsks : public FlowFixture, public ::testing::WithParamInterface<Prompts::Answer>
{
protected:
    // Stores a score for the technical routine's entries `from`..`to` as an Accept does.
    void score(int from, int to)
    {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        for (int order = from; order <= to; ++order) {
            const std::optional<data::RowKey> key =
                data::findRowKey(c, eventId, kTechRoutine, order);
            ASSERT_TRUE(key);
            data::RoutineScoreWrite w;
            w.judges = 5;
            for (int panel = 0; panel < 2; ++panel)
                for (int j = 0; j < 5; ++j)
                    w.marks[static_cast<size_t>(panel * 9 + j)] = 7.0;
            w.technical = w.artistic = 35.0;
            ASSERT_EQ(data::storeRoutineScore(c, *key, w), data::StoreResult::Stored);
        }
    }
};

// File > Restore from Backup... names the copy's time and the entries scored then and now before
// it replaces the meet; No leaves the meet as it is.
TEST_P(RestoreAsks, BeforeReplacingTheMeetNamingTheEntriesScoredThenAndNow)
{
    seedEntries(4);
    score(1, 1);
    std::string error;
    const std::string copy = safety::BackupService(dbPath()).backupNow(error);
    ASSERT_FALSE(copy.empty()) << error;
    score(2, 3);
    CSorvDlg w(dbPath());
    w.show();
    Prompts::clearTestRecord();
    Prompts::queueAnswer(GetParam());
    // The start may have taken a newer copy: the one taken before entries 2 and 3 is clicked.
    whenModal(QStringLiteral("restoreDialog"), [&](QWidget* dialog) {
        auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("backupList"));
        ASSERT_TRUE(list);
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            if (item->data(0, Qt::UserRole).toString().toStdString() == copy)
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(item).center());
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("restoreButton")),
                          Qt::LeftButton);
    });
    w.findChild<QAction*>(QStringLiteral("restoreFromBackup"))->trigger();

    ASSERT_GE(Prompts::shown().size(), 1);
    const QString asked = Prompts::shown()[0];
    EXPECT_TRUE(asked.startsWith("Replace the meet with the backup of ")) << asked.toStdString();
    EXPECT_TRUE(asked.contains("Entries scored in the backup: 1\n")) << asked.toStdString();
    EXPECT_TRUE(asked.contains("Entries scored in the meet now: 3\n")) << asked.toStdString();
    EXPECT_EQ(Prompts::pendingAnswers(), 0);
    const int scoredNow = query("SELECT count(*) FROM DRAW_ORDERS WHERE JUDGE1_PANEL1 >= 0");
    bool aside = false;
    for (const auto& e :
         std::filesystem::directory_iterator(safety::BackupService::defaultFolder(dbPath())))
        aside |= e.path().filename().string().rfind("Sorv-before-restore-", 0) == 0;
    if (GetParam() == Prompts::Yes) {
        EXPECT_EQ(scoredNow, 1);
        EXPECT_TRUE(aside);
    } else {
        EXPECT_EQ(Prompts::shown().size(), 1) << Prompts::shown().join("|").toStdString();
        EXPECT_EQ(scoredNow, 3);
        EXPECT_FALSE(aside);
    }
}

INSTANTIATE_TEST_SUITE_P(Answer, RestoreAsks, ::testing::Values(Prompts::Yes, Prompts::No),
                         [](const auto& info) {
                             return std::string(info.param == Prompts::Yes ? "Yes" : "No");
                         });

} // namespace
