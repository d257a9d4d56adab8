// Backups of a real meet file: a copy killed while being written never looks finished and harms
// neither the meet file nor the copies before it; restore saves the current file aside first;
// the command-line verbs; the station takes a copy after a change and says once when it cannot.
#include "app/FakeViews.h"
#include "app/MainWindowFixture.h"

#include "app/StationRoot.h"
#include "platform/velado/BackupFile.h"
#include "safety/BackupFeature.h"
#include "safety/BackupPolicy.h"
#include "safety/BackupService.h"
#include "safety/CommandLine.h"
#include "support/TempDatabase.h"

#include <QCoreApplication>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

int countRows(const std::string& path, const char* table)
{
    CVelADOConnection c;
    int n = -1;
    return c.ConnectMSAccess(path, 0, "") &&
                   c.QueryInt(std::string("SELECT count(*) FROM ") + table, n)
               ? n
               : -1;
}

void addEvents(CVelADOConnection& c, const std::vector<std::string>& titles)
{
    for (const std::string& t : titles)
        ASSERT_TRUE(c.Execute("INSERT INTO EVENTS (EVENT_TITLE) VALUES ('" + t + "')"));
}

TEST(Backups, CopyKilledWhileBeingWrittenLeavesTheMeetAndEveryFinishedCopySound)
{
    TempDatabase db;
    ASSERT_TRUE(db.conn().Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                  "WHERE i < 60000) INSERT INTO DRAW_ORDERS (EVENT_ID, "
                                  "DRAW_ORDER, FNAME, LNAME) SELECT 1, i, 'Swimmer', "
                                  "hex(randomblob(40)) FROM n"));
    const std::string folder = db.folder() + "/backups";
    const auto finishedCopies = [&folder] {
        int n = 0;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder, ec))
            n += safety::parseBackupFileName(e.path().filename().string()) ? 1 : 0;
        return n;
    };
    for (int trial = 0; trial < 4; ++trial) {
        // "aquavox backup" over and over, as a process group of its own, killed at once.
        const int before = finishedCopies();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::setpgid(0, 0);
            ::setenv("AQUAVOX_DATA_DIR", db.folder().c_str(), 1);
            ::execl("/bin/sh", "sh", "-c", "while :; do \"$0\" backup \"$1\" >/dev/null; done",
                    AQUAVOX_BIN, folder.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::setpgid(child, child);
        // Wherever the copy (or the check of it before it takes its name) is when the kill
        // lands, the assertions below hold. The first trials kill early, mostly mid-copy; the
        // later ones wait until a copy has finished (however slow the machine is) and kill the
        // next one on its way.
        if (trial >= 2) {
            for (int waited = 0; finishedCopies() == before && waited < 120000; waited += 10)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(150 + 100 * trial));
        ::kill(-child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    std::string error;
    EXPECT_TRUE(velado::quickCheckFile(db.path(), error)) << error;
    EXPECT_EQ(db.scalar("SELECT count(*) FROM DRAW_ORDERS"), 60000);
    int finished = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (!safety::parseBackupFileName(e.path().filename().string()))
            continue;
        ++finished;
        EXPECT_TRUE(velado::quickCheckFile(e.path().string(), error)) << e.path() << error;
        EXPECT_EQ(countRows(e.path().string(), "DRAW_ORDERS"), 60000) << e.path();
    }
    EXPECT_GT(finished, 0);
    // The next copy clears what the killed ones left.
    safety::BackupService service(db.path());
    service.setFolder(folder);
    ASSERT_FALSE(service.backupNow(error).empty()) << error;
    for (const auto& e : fs::directory_iterator(folder))
        EXPECT_NE(e.path().extension(), ".part") << e.path();
}

class CommandLine : public ::testing::Test
{
protected:
    int run(std::vector<std::string> args)
    {
        out.str({});
        err.str({});
        return safety::runCommandLine(args, db.path(), out, err);
    }
    TempDatabase db;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(CommandLine, BackupCheckAndRestoreWithoutTheWindow)
{
    addEvents(db.conn(), {"Solo"});
    const std::string dir = db.folder() + "/stick";
    ASSERT_EQ(run({"backup", dir}), 0) << err.str();
    const std::string copy = out.str().substr(0, out.str().find('\n'));
    EXPECT_EQ(fs::path(copy).parent_path(), fs::path(dir));
    EXPECT_EQ(countRows(copy, "EVENTS"), 1);

    addEvents(db.conn(), {"Duet"});
    EXPECT_EQ(run({"check"}), 0) << err.str();
    db.conn().Close();
    ASSERT_EQ(run({"restore", copy}), 0) << err.str();
    EXPECT_EQ(countRows(db.path(), "EVENTS"), 1);
    EXPECT_EQ(run({"check"}), 0) << err.str();
    // Nothing deleted: the file the restore replaced is kept, with both events.
    const std::string text = out.str();
    const std::size_t at = text.find("kept as ");
    (void)at;
    int aside = 0;
    for (const auto& e : fs::directory_iterator(db.folder() + "/backups"))
        if (e.path().filename().string().rfind("Sorv-before-restore-", 0) == 0) {
            ++aside;
            EXPECT_EQ(countRows(e.path().string(), "EVENTS"), 2);
        }
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(countRows(copy, "EVENTS"), 1);
}

TEST_F(CommandLine, CheckRefusesADamagedFileWithTheReasonAndRestoreRefusesADamagedCopy)
{
    db.conn().Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, DRAW_ORDER) VALUES (1, 'abc')");
    EXPECT_NE(run({"check"}), 0);
    EXPECT_NE(err.str().find("the meet file is damaged"), std::string::npos) << err.str();
    const std::string junk = db.folder() + "/junk.db";
    std::ofstream(junk) << "not a meet";
    db.conn().Close();
    EXPECT_NE(run({"restore", junk}), 0);
    EXPECT_NE(err.str().find("not sound"), std::string::npos) << err.str();
    EXPECT_EQ(countRows(db.path(), "DRAW_ORDERS"), 1);
    EXPECT_EQ(run({"--help"}), 0);
    for (const char* verb :
         {"backup [DIR]", "check", "restore FILE", "import [--dry-run]", "FILE.csv",
          "import FILE.json", "export --json FILE.json", "draw EVENT", "--help"})
        EXPECT_NE(out.str().find(verb), std::string::npos) << verb;
    EXPECT_EQ(run({"restore"}), 2);
}

class StationBackups : public MainWindowFixture
{
protected:
    FakeStationView view;
    FakeScoringView scoring;
};

TEST_F(StationBackups, AChangeTakesACopyAndAFolderThatCannotBeWrittenIsSaidOnce)
{
    seedEvent("Duet A", kTechRoutine, true);
    StationRoot c(dbPath(), view, scoring);
    c.startUp();
    ASSERT_NE(c.backups(), nullptr);
    safety::BackupService& s = c.backups()->service();
    ASSERT_EQ(s.folder(), safety::BackupService::defaultFolder(dbPath()));
    s.waitIdle();
    // Opening the active event at start took the first copy.
    const std::size_t before = s.list().size();
    EXPECT_EQ(before, 1u);
    c.entries().showDrawList(-1); // as after a draw-order command
    s.waitIdle();
    ASSERT_EQ(s.list().size(), before + 1);
    EXPECT_EQ(s.list()[0].events, 1);

    const std::string blocker = m_data.path() + "/file";
    std::ofstream(blocker) << "x";
    s.setFolder(blocker + "/backups");
    for (int i = 0; i < 3; ++i) {
        c.entries().showDrawList(-1);
        s.waitIdle();
        QCoreApplication::processEvents();
    }
    // Said once, in the status bar: a backup that fails never stops the desk with a box.
    EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join('|').toStdString();
    ASSERT_EQ(view.notices.size(), 1u);
    EXPECT_TRUE(view.notices[0].contains("backup")) << view.notices[0].toStdString();
}

} // namespace
