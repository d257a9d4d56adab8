// A backup knows its meet and is sound: each meet has an identity that its copies carry; only
// the meet's own copies are listed; a copy of another meet, of a newer station, with a broken
// record, a non-database or a piece of a stopped copy is refused by name; a damaged or emptied
// meet is never copied over the good copies; leftover pieces go with the next backup or restore.
#include "data/AuditTable.h"
#include "data/DrawOrderTable.h"
#include "data/MeetTable.h"
#include "data/Schema.h"
#include "platform/prompts/Prompts.h"
#include "platform/velado/BackupFile.h"
#include "safety/BackupPolicy.h"
#include "safety/BackupService.h"
#include "safety/CommandLine.h"
#include "safety/RestoreDialog.h"
#include "support/ModalDialogs.h"
#include "support/TempDatabase.h"

#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Returns the meet identity stored in the file at path, or an empty string when the file cannot be
// opened, so a meet and its copies can be compared by identity.
std::string idOf(const std::string& path)
{
    CVelADOConnection c;
    return c.ConnectMSAccess(path, 0, "") ? data::readMeetIdentity(c).meetId : std::string();
}

// Runs a one-integer query on a fresh connection to the file at path. A result of -1 means the
// open or the query failed, which no real count can equal.
int count(const std::string& path, const std::string& sql)
{
    CVelADOConnection c;
    int n = -1;
    return c.ConnectMSAccess(path, 0, "") && c.QueryInt(sql, n) ? n : -1;
}

// Fixture around one temporary meet: run drives the command-line verbs against it, backup takes a
// copy into its own backups folder, and otherMeet builds a separate meet.
class MeetCopies : public ::testing::Test
{
public:
    int run(std::vector<std::string> args)
    {
        // Both streams are cleared first so each call's output can be searched on its own; the
        // return is the verb's exit code.
        out.str({});
        err.str({});
        return safety::runCommandLine(args, db.path(), out, err);
    }
    // Takes one copy through a fresh service pointed at folder(). An empty path fails the test but
    // is still returned to the caller.
    std::string backup()
    {
        std::string error;
        safety::BackupService service(db.path());
        service.setFolder(folder());
        const std::string path = service.backupNow(error);
        EXPECT_FALSE(path.empty()) << error;
        return path;
    }
    std::string folder() const { return db.folder() + "/backups"; }
    // A second meet of its own in `dir`, with one event.
    std::string otherMeet(const std::string& dir)
    {
        // create_directories lets dir be nested and not yet exist. ensureSchema then gives the new
        // file a schema, and with it an identity of its own.
        fs::create_directories(dir);
        CVelADOConnection c;
        EXPECT_TRUE(c.ConnectMSAccess(dir + "/Sorv.db", 0, ""));
        EXPECT_TRUE(data::ensureSchema(c));
        EXPECT_TRUE(c.Execute("INSERT INTO EVENTS (EVENT_TITLE) VALUES ('Other')"));
        return dir + "/Sorv.db";
    }

    TempDatabase db;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(MeetCopies, EveryMeetHasItsOwnIdentityAndItsCopiesCarryIt)
{
    const std::string id = data::readMeetIdentity(db.conn()).meetId;
    EXPECT_TRUE(data::isMeetId(id)) << id;
    // A meet made separately must get a different identity, so the identity is not a fixed value
    // of the schema.
    EXPECT_NE(idOf(otherMeet(db.folder() + "/other")), id);
    const std::string copy = backup();
    EXPECT_EQ(idOf(copy), id);
    // The identity is also in the copy's file name, where parseBackupFileName reads it back
    // without opening the file.
    const auto stamp = safety::parseBackupFileName(fs::path(copy).filename().string());
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->meetId, id);
}

TEST_F(MeetCopies, AnOlderFileGetsAnIdentityAndItsUnrecordedValuesRecordedOnUpgrade)
{
    CVelADOConnection& c = db.conn();
    // Scores written straight into DRAW_ORDERS with no change record, as an older file would hold
    // them.
    ASSERT_TRUE(c.Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, FNAME, "
                          "LNAME, FIGURES, TECHNICAL) VALUES (1, 0, 1, 'Ann', 'Lee', 61.5, "
                          "35.833333333333336)"));
    ASSERT_TRUE(data::setTeamBonus(c, 1, 0, 1, 0.5)); // one record written before the upgrade
    // Dropping MEET and setting user_version to 4 makes the file look like a version-4 file with
    // no identity, so reopening it goes through the upgrade.
    ASSERT_TRUE(c.Execute("DROP TABLE MEET"));
    ASSERT_TRUE(c.Execute("PRAGMA user_version = 4"));
    c.Close();
    ASSERT_TRUE(c.ConnectMSAccess(db.path(), 0, ""));
    data::SchemaReport report;
    ASSERT_TRUE(data::ensureSchema(c, &report)) << c.GetLastError();
    EXPECT_EQ(report.upgradedFrom, 4);
    const data::MeetIdentity identity = data::readMeetIdentity(c);
    EXPECT_TRUE(data::isMeetId(identity.meetId));
    EXPECT_EQ(identity.exactFromRecord, 2);
    const data::ChainCheck check = data::checkRecord(c);
    // The records the upgrade adds must keep the chain whole: brokenAt 0 and no mismatch.
    EXPECT_EQ(check.brokenAt, 0);
    EXPECT_TRUE(check.mismatches.empty());
    std::vector<std::string> recorded;
    for (const audit::AuditRecord& r : data::readAllAudit(c))
        recorded.push_back(r.what + " " + r.newValue + " " + r.source);
    // The team bonus written before the upgrade comes first, then the two scores the upgrade
    // recorded with source "upgrade". The panel score keeps every digit; figures shows three
    // decimals.
    EXPECT_EQ(recorded, (std::vector<std::string>{"Team bonus 0.50 draw list",
                                                  "Panel score 35.833333333333336 upgrade",
                                                  "Figures score 61.500 upgrade"}));
}

TEST_F(MeetCopies, OnlyTheOpenMeetsCopiesAreListed)
{
    const std::string mine = backup();
    // Another meet's copy in the same folder (one USB stick for two meets).
    const std::string other = otherMeet(db.folder() + "/other");
    std::string error;
    // The other meet's service writes into the same folder, so the listing must tell copies apart
    // by meet rather than by folder.
    safety::BackupService theirs(other);
    theirs.setFolder(folder());
    ASSERT_FALSE(theirs.backupNow(error).empty()) << error;
    safety::BackupService service(db.path());
    service.setFolder(folder());
    const std::vector<safety::BackupInfo> listed = service.list();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].path, mine);
}

// One way a restore must fail. name becomes the test name, make builds the file to restore, and
// reason is a piece the error output must contain.
struct Refusal
{
    const char* name;
    // Makes the file to restore in `dir` (the meet's folder); returns its path.
    std::string (*make)(MeetCopies& t, const std::string& dir);
    const char* reason;
};

class RestoreRefuses : public MeetCopies, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(RestoreRefuses, ByNameAndChangesNothing)
{
    ASSERT_TRUE(db.conn().Execute("INSERT INTO EVENTS (EVENT_TITLE) VALUES ('Mine')"));
    // make runs while the meet is still open, since some cases take a backup of it first. The
    // connection is closed only before the restore.
    const std::string file = GetParam().make(*this, db.folder());
    db.conn().Close();
    EXPECT_EQ(run({"restore", file}), 1);
    EXPECT_NE(err.str().find(GetParam().reason), std::string::npos) << err.str();
    // The refusal must not be put down to the file being read-only, and the meet's own event must
    // still be there afterward.
    EXPECT_EQ(err.str().find("read-only"), std::string::npos) << err.str();
    EXPECT_EQ(count(db.path(), "SELECT count(*) FROM EVENTS WHERE EVENT_TITLE = 'Mine'"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, RestoreRefuses,
    ::testing::Values(
        Refusal{"AnotherMeetsCopy",
                [](MeetCopies& t, const std::string& dir) { return t.otherMeet(dir + "/other"); },
                "is of another meet"},
        Refusal{"ANewerStationsFile",
                [](MeetCopies& t, const std::string& dir) {
                    const std::string path = t.otherMeet(dir + "/newer");
                    CVelADOConnection c;
                    EXPECT_TRUE(c.ConnectMSAccess(path, 0, ""));
                    // One schema version past kSchemaVersion marks the file as written by a newer
                    // station.
                    EXPECT_TRUE(c.Execute("PRAGMA user_version = " +
                                          std::to_string(data::kSchemaVersion + 1)));
                    return path;
                },
                "newer station"},
        Refusal{"ACopyWhoseRecordDoesNotVerify",
                [](MeetCopies& t, const std::string&) {
                    const std::string copy = t.backup();
                    CVelADOConnection c;
                    EXPECT_TRUE(c.ConnectMSAccess(copy, 0, ""));
                    // A row with made-up hashes breaks the copy's change record, while the file
                    // stays otherwise a real copy of this same meet.
                    EXPECT_TRUE(
                        c.Execute("INSERT INTO AUDIT_LOG (RECORD_ID, WHAT, PREV_HASH, HASH) VALUES "
                                  "(1, 'Mark', 'x', 'y')"));
                    return copy;
                },
                "change record does not verify"},
        Refusal{"NotADatabase",
                [](MeetCopies&, const std::string& dir) {
                    std::ofstream(dir + "/notes.db") << "minutes of the meeting";
                    return dir + "/notes.db";
                },
                "not sound"},
        Refusal{"APieceOfAStoppedCopy",
                [](MeetCopies& t, const std::string&) {
                    const std::string copy = t.backup();
                    // As a killed copy leaves it: the piece and its journal, mid-write.
                    fs::copy_file(copy, copy + ".part");
                    std::ofstream(copy + ".part-journal") << std::string(4096, 'j');
                    return copy + ".part";
                },
                "not a finished backup"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeetCopies, AnotherMeetsCopyGoesInOnlyWhenAskedFor)
{
    const std::string other = otherMeet(db.folder() + "/other");
    db.conn().Close();
    ASSERT_EQ(run({"restore", other}), 1);
    // Without --other-meet the refusal names the flag. With it, the meet file takes on the other
    // meet's identity.
    EXPECT_NE(err.str().find("--other-meet"), std::string::npos) << err.str();
    ASSERT_EQ(run({"restore", other, "--other-meet"}), 0) << err.str();
    EXPECT_EQ(idOf(db.path()), idOf(other));
}

TEST_F(MeetCopies, RestoreWorksWithoutAMeetFile)
{
    ASSERT_TRUE(db.conn().Execute("INSERT INTO EVENTS (EVENT_TITLE) VALUES ('Mine')"));
    const std::string copy = backup();
    db.conn().Close();
    // Removing the file and its -wal and -shm companions leaves no meet at all; the restore must
    // create it from the copy.
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(db.path() + suffix);
    ASSERT_EQ(run({"restore", copy}), 0) << err.str();
    EXPECT_EQ(count(db.path(), "SELECT count(*) FROM EVENTS"), 1);
}

TEST_F(MeetCopies, ADamagedOrEmptiedMeetIsNeverCopiedOverTheGoodCopies)
{
    const std::string good = backup();
    // The text value in DRAW_ORDER makes the meet fail its soundness check, so the backup verb
    // must exit 1.
    ASSERT_TRUE(
        db.conn().Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, DRAW_ORDER) VALUES (1, 'x')"));
    EXPECT_EQ(run({"backup", folder()}), 1);
    EXPECT_NE(err.str().find("not sound"), std::string::npos) << err.str();
    ASSERT_TRUE(db.conn().Execute("DELETE FROM DRAW_ORDERS"));
    db.conn().Close();
    for (const char* suffix : {"-wal", "-shm"})
        fs::remove(db.path() + suffix);
    {
        // Emptying the table, removing the WAL files and truncating the file to zero bytes gives
        // an emptied meet, and backing that up must fail too.
        std::ofstream(db.path(), std::ios::trunc);
    }
    EXPECT_EQ(run({"backup", folder()}), 1);
    int copies = 0;
    // Every entry must be a finished copy, and only the good one may be there: no new copy and no
    // leftover piece.
    for (const auto& e : fs::directory_iterator(folder())) {
        EXPECT_TRUE(safety::parseBackupFileName(e.path().filename().string())) << e.path();
        ++copies;
    }
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(safety::checkCopy(good).empty());
}

TEST_F(MeetCopies, TheOfferedLatestIsTheNewestSoundCopy)
{
    // Points latestBackup at this folder. It is set back to empty at the end so later tests do not
    // find it.
    safety::BackupService::saveConfiguredFolder(folder());
    const std::string older = backup();
    const std::string newer = backup();
    // The newer copy keeps a valid name but unsound contents, so it is skipped and the older copy
    // is offered.
    std::ofstream(newer, std::ios::binary | std::ios::trunc) << "spoiled";
    EXPECT_EQ(safety::latestBackup(db.path()), older);
    safety::BackupService::saveConfiguredFolder(std::string());
}

TEST_F(MeetCopies, LeftoverPiecesGoWithTheNextBackupAndRestore)
{
    fs::create_directories(folder());
    // Names as a stopped copy leaves them: a .part copy, its journal, and a .partial file.
    const std::vector<std::string> pieces = {"Sorv-2026-01-01-100000-000.db.part",
                                             "Sorv-2026-01-01-100000-000.db.part-journal",
                                             "meet.json.partial"};
    for (const std::string& p : pieces)
        std::ofstream(folder() + "/" + p) << "piece";
    // Both a backup and, after the pieces are put back, a restore must clear them.
    const std::string copy = backup();
    for (const std::string& p : pieces)
        EXPECT_FALSE(fs::exists(folder() + "/" + p)) << p;
    for (const std::string& p : pieces)
        std::ofstream(folder() + "/" + p) << "piece";
    db.conn().Close();
    ASSERT_EQ(run({"restore", copy}), 0) << err.str();
    for (const std::string& p : pieces)
        EXPECT_FALSE(fs::exists(folder() + "/" + p)) << p;
}

// The parameter is the operator's answer to the second question. Test mode lets answers be queued
// and the shown prompts be read back.
class WindowRestore : public MeetCopies, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override { Prompts::setTestMode(true); }
    void TearDown() override { Prompts::setTestMode(false); }
};

// In the window, another meet's copy goes in only when the operator answers Yes to the question
// that names it; No leaves the meet file as it was.
TEST_P(WindowRestore, AnotherMeetsCopyGoesInOnlyAfterTheOperatorSaysSo)
{
    const bool yes = GetParam();
    ASSERT_TRUE(db.conn().Execute("INSERT INTO EVENTS (EVENT_TITLE) VALUES ('Mine')"));
    const std::string other = otherMeet(db.folder() + "/other");
    db.conn().Close();
    fs::create_directories(folder());
    // A BackupInfo built by hand that points at the other meet's file, as the dialog would list
    // it.
    safety::BackupInfo copy;
    copy.path = other;
    copy.time = "2026-06-13 10:00:00";
    copy.events = 1;
    copy.scored = 0;
    Prompts::queueAnswer(Prompts::Yes);                     // replace the meet with it?
    Prompts::queueAnswer(yes ? Prompts::Yes : Prompts::No); // another meet's copy all the same?
    // When the restore dialog opens, its restore button is clicked; the two queued answers then go
    // to the prompts that follow, in order.
    whenModal(QStringLiteral("restoreDialog"), [](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("restoreButton")),
                          Qt::LeftButton);
    });
    // The swap callback runs the swap at once and passes its result back.
    const bool restored =
        safety::runRestoreDialog(nullptr, {copy}, db.path(), folder(),
                                 [](const std::function<bool()>& swap) { return swap(); });

    EXPECT_EQ(restored, yes);
    // The second prompt must be the one naming the copy as of another meet.
    ASSERT_GE(Prompts::shown().size(), 2);
    EXPECT_TRUE(Prompts::shown()[1].contains("is a copy of another meet"))
        << Prompts::shown()[1].toStdString();
    EXPECT_EQ(count(db.path(), "SELECT count(*) FROM EVENTS WHERE EVENT_TITLE = 'Mine'"),
              yes ? 0 : 1);
    EXPECT_EQ(idOf(db.path()) == idOf(other), yes);
}

INSTANTIATE_TEST_SUITE_P(Answer, WindowRestore, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Yes" : "No"); });

} // namespace
