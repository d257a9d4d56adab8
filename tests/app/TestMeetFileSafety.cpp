// The meet file at the station: its record checked against the stored scores at start (off the
// window's thread, on the status line, said once), a file deleted or replaced mid-meet put back
// with every accepted score, a missing or empty file not started anew unasked, and files that
// others could read made private again.
#include "FlowFixture.h"

#include "data/AuditTable.h"
#include "data/VerifiedHeadTable.h"
#include "events/EntryCommandIds.h"
#include "safety/BackupFeature.h"
#include "safety/BackupService.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kFive = {"8", "7.5", "9", "8.5", "7"};

class MeetFileSafety : public FlowFixture
{
protected:
    // Entry 1 scored and accepted through the desk.
    void scoreFirstEntry(StationRoot& c)
    {
        view.selected = 0;
        c.entries().entryCommand(cmd::kMakeCurrent);
        c.scoring().next();
        typeMarks(kFive, kFive);
        ASSERT_TRUE(c.scoring().flow().accept());
    }

    bool waitForRecordStatus()
    {
        return waitFor([this] {
            QCoreApplication::processEvents();
            return !view.recordStatus.isEmpty();
        });
    }

    // The meet files (".db") in `folder` whose names start with `prefix`.
    std::vector<fs::path> filesStartingWith(const std::string& folder, const std::string& prefix)
    {
        std::vector<fs::path> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder, ec))
            if (e.path().filename().string().rfind(prefix, 0) == 0 && e.path().extension() == ".db")
                out.push_back(e.path());
        return out;
    }

    std::string backups() { return safety::BackupService::defaultFolder(dbPath()); }
};

TEST_F(MeetFileSafety, StartUpSaysOnceWhenAStoredScoreIsNotTheRecordedOne)
{
    seedEntries(2);
    {
        StationRoot& c = start();
        ASSERT_TRUE(waitForRecordStatus());
        EXPECT_EQ(view.recordStatus, "Change record: record verified, head 0:0000000000000000");
        scoreFirstEntry(c);
        EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
        controller.reset();
    }
    exec("UPDATE DRAW_ORDERS SET JUDGE3_PANEL2 = 10 WHERE DRAW_ORDER = 1 AND EVENT_TYPE = 0");
    view.recordStatus.clear();
    start();
    ASSERT_TRUE(waitForRecordStatus());
    EXPECT_TRUE(view.recordStatus.startsWith(
        "Change record: record does not match the stored scores (1 value), head 16:"))
        << view.recordStatus.toStdString();
    ASSERT_EQ(Prompts::shown().size(), 1);
    for (const char* part : {"do not match", "Duet A", "First1 Last1", "Mark, panel 2, judge 3",
                             "is 10.0", "the record says 9.0"})
        EXPECT_TRUE(Prompts::shown()[0].contains(part))
            << part << ": " << Prompts::shown()[0].toStdString();
}

// The whole check still runs behind the quick one at every start: an older record edited in
// place, which the quick check trusts, is said once, and the head it relied on is forgotten.
TEST_F(MeetFileSafety, TheWholeCheckAfterStartFindsAnOlderRecordEditedInPlace)
{
    seedEntries(2);
    const auto storedHead = [this]() -> std::optional<data::VerifiedHead> {
        CVelADOConnection c;
        EXPECT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        return data::readVerifiedHead(c);
    };
    {
        scoreFirstEntry(start());
        controller.reset();
    }
    {
        // The next start's whole check keeps its head in the file.
        start();
        ASSERT_TRUE(waitFor([&] {
            QCoreApplication::processEvents();
            return storedHead().has_value();
        }));
        controller.reset();
    }
    ASSERT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
    exec("DROP TRIGGER AUDIT_LOG_NO_UPDATE");
    exec("UPDATE AUDIT_LOG SET REASON = 'edited' WHERE RECORD_ID = 1");
    view.recordStatus.clear();
    start();
    ASSERT_TRUE(waitFor([] {
        QCoreApplication::processEvents();
        return !Prompts::shown().isEmpty();
    }));
    ASSERT_TRUE(waitFor([this] {
        QCoreApplication::processEvents();
        return view.recordStatus.contains("broken");
    }));
    EXPECT_EQ(view.recordStatus.toStdString(),
              "Change record: record broken at record 1 (its fields do not match its hash)");
    ASSERT_EQ(Prompts::shown().size(), 1);
    EXPECT_TRUE(Prompts::shown()[0].startsWith("The meet's change record does not hold: record "
                                               "broken at record 1"))
        << Prompts::shown()[0].toStdString();
    EXPECT_TRUE(waitFor([&] {
        QCoreApplication::processEvents();
        return !storedHead().has_value();
    }));
}

struct Replacement
{
    const char* name;
    bool strangerLeft; // another file stands at the path afterwards
};

class FileGone : public MeetFileSafety, public ::testing::WithParamInterface<Replacement>
{
};

TEST_P(FileGone, IsPutBackWithEveryAcceptedScoreAndTheStrangerKeptAside)
{
    seedEntries(2);
    StationRoot& c = start();
    // The start-up check of the record has read the file before it is moved (else that check
    // says, rightly, that it could not read it).
    ASSERT_TRUE(waitFor([&] {
        QCoreApplication::processEvents();
        return c.startUpChecked();
    }));
    scoreFirstEntry(c);
    c.backups()->service().waitIdle(); // the copy the Accept asked for is taken first
    const std::string moved = m_data.path() + "/elsewhere.db";
    fs::rename(dbPath(), moved);
    if (GetParam().strangerLeft) {
        // Another meet's file moved into its place.
        const std::string other = m_data.path() + "/other.db";
        {
            CVelADOConnection c2;
            ASSERT_TRUE(c2.ConnectMSAccess(other, 0, ""));
            ASSERT_TRUE(data::ensureSchema(c2));
        }
        fs::rename(other, dbPath());
    }
    Prompts::clearShown();
    // The next write notices: refused, so nothing goes into a file the station cannot reach.
    EXPECT_EQ(
        data::setRowPenalties(c.entries().connection(), eventId, kTechRoutine, 2, 1.0, 0.0, 0.0),
        0);
    QCoreApplication::processEvents();
    ASSERT_EQ(Prompts::shown().size(), 1) << Prompts::shown().join("|").toStdString();
    EXPECT_TRUE(Prompts::shown()[0].startsWith("Scoring stopped: the meet file"))
        << Prompts::shown()[0].toStdString();
    EXPECT_TRUE(Prompts::shown()[0].contains("is back at")) << Prompts::shown()[0].toStdString();
    // At the path again: the meet with its accepted score, its record holding.
    const tagDRAWREC r = row(1);
    EXPECT_DOUBLE_EQ(r.technical, 40.0);
    EXPECT_DOUBLE_EQ(r.judge(1, 5), 7.0);
    CVelADOConnection check;
    ASSERT_TRUE(check.ConnectMSAccess(dbPath(), 0, ""));
    const data::ChainCheck chain = data::checkRecord(check);
    EXPECT_EQ(chain.records, 16);
    EXPECT_TRUE(chain.mismatches.empty());
    // The file found there is kept, and the station stores again.
    EXPECT_EQ(filesStartingWith(backups(), "Sorv-found-").size(),
              GetParam().strangerLeft ? 1u : 0u);
    EXPECT_EQ(
        data::setRowPenalties(c.entries().connection(), eventId, kTechRoutine, 2, 1.0, 0.0, 0.0), 1)
        << c.entries().connection().GetLastError();
    EXPECT_DOUBLE_EQ(row(2).techPenalties, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Ways, FileGone,
                         ::testing::Values(Replacement{"MovedAway", false},
                                           Replacement{"ReplacedByAnotherFile", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeetFileSafety, AnEmptyMeetFileWithBackupsAsksAndRestoresTheNewestSoundCopy)
{
    seedEntries(2);
    std::string error;
    safety::BackupService service(dbPath());
    ASSERT_FALSE(service.backupNow(error).empty()) << error;
    const std::string newer = service.backupNow(error);
    ASSERT_FALSE(newer.empty()) << error;
    {
        std::ofstream(newer, std::ios::binary | std::ios::trunc) << "spoiled";
    }
    for (const char* suffix : {"-wal", "-shm"})
        fs::remove(dbPath() + suffix);
    {
        std::ofstream(dbPath(), std::ios::trunc);
    }
    Prompts::queueAnswer(Prompts::Yes);
    StationRoot& c = start();
    ASSERT_EQ(Prompts::shown().size(), 1) << Prompts::shown().join("|").toStdString();
    EXPECT_TRUE(Prompts::shown()[0].contains("is empty")) << Prompts::shown()[0].toStdString();
    EXPECT_EQ(Prompts::pendingAnswers(), 0);
    EXPECT_EQ(c.session().station().openEventId(), eventId);
    EXPECT_EQ(row(2).lastName, "Last2");
}

TEST_F(MeetFileSafety, AMissingMeetFileStartsANewMeetOnlyWhenTheOperatorSaysSo)
{
    seedEntries(1);
    std::string error;
    ASSERT_FALSE(safety::BackupService(dbPath()).backupNow(error).empty()) << error;
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(dbPath() + suffix);
    Prompts::queueAnswer(Prompts::No);
    StationRoot& c = start();
    ASSERT_EQ(Prompts::shown().size(), 1);
    EXPECT_TRUE(Prompts::shown()[0].contains("is missing"));
    EXPECT_EQ(c.session().station().openEventId(), -1);
    EXPECT_EQ(query("SELECT count(*) FROM EVENTS"), 0);
}

TEST_F(MeetFileSafety, FilesOthersCouldReadAreMadePrivateAndSaidOnce)
{
    seedEntries(1);
    const std::string folder = fs::path(dbPath()).parent_path().string();
    ::chmod(folder.c_str(), 0755);
    ::chmod(dbPath().c_str(), 0644);
    start();
    struct stat st
    {
    };
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(dbPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(Prompts::shown().size(), 1);
    EXPECT_TRUE(Prompts::shown()[0].contains("(was 0644)")) << Prompts::shown()[0].toStdString();
    controller.reset();
    Prompts::clearShown();
    start();
    EXPECT_TRUE(Prompts::shown().isEmpty());
}

} // namespace
