// The verbs on a meet that a station may have open, and what they take and give: the meet's
// lock whatever the runtime folder (through a symbolic link too), an export that never aborts
// and is the user's alone, an empty meet file never exported, and a meet document read against
// the station's own limits, each refusal naming its field.
#include "ImportTestSupport.h"
#include "data/MeetTable.h"
#include "data/Schema.h"
#include "interchange/CommandLine.h"
#include "interchange/MeetDocument.h"
#include "platform/DataPaths.h"
#include "platform/MeetLock.h"
#include "platform/StationLocks.h"

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Each test gets its own runtime and data folders, the environment set to them, and a meet
// database with its schema and a small meet; a test then drives the command line either in this
// process through run or as the built binary through runProcess.
class MeetVerbs : public testing::Test
{
protected:
    void SetUp() override
    {
        ::chmod(m_runtime.path().c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", m_runtime.path().c_str(), 1);
        // Both variables are set before the database is opened below, so the connection, the lock
        // and the command line all see the same folders.
        setenv("AQUAVOX_DATA_DIR", m_data.path().c_str(), 1);
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(platform::databasePath(), 0, ""));
        ASSERT_TRUE(data::ensureSchema(c));
        m_meet = makeSmallMeet(c);
    }
    void TearDown() override
    {
        // Unset so that later tests in the same process do not inherit this test's folders.
        unsetenv("AQUAVOX_DATA_DIR");
        unsetenv("XDG_RUNTIME_DIR");
    }
    int run(std::vector<std::string> args)
    {
        // The program name goes first as argv[0]; argv points into the strings of args, which
        // outlive the call.
        args.insert(args.begin(), "aquavox");
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        // The streams are cleared so each call's output and errors are its own; an empty result
        // from runCommandLine is reported as -1.
        out.str({});
        err.str({});
        return interchange::runCommandLine(static_cast<int>(argv.size()), argv.data(), out, err)
            .value_or(-1);
    }
    // The station binary as its own process; its exit code, or 128 + the signal that ended it.
    int runProcess(const std::vector<std::string>& args)
    {
        // The child replaces itself with the binary; if execv returns, the child leaves with 127
        // so the parent still gets an exit code.
        const pid_t child = ::fork();
        if (child == 0) {
            std::vector<char*> argv{const_cast<char*>(AQUAVOX_BIN)};
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(AQUAVOX_BIN, argv.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A process ended by a signal is told apart from an exit code: for example, SIGABRT (6)
        // gives 134.
        return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    }
    int rows(const std::string& table)
    {
        // Each count opens its own connection; n starts at -1, and a failed query also gives -1.
        CVelADOConnection c;
        int n = -1;
        EXPECT_TRUE(c.ConnectMSAccess(platform::databasePath(), 0, ""));
        return c.QueryInt("SELECT count(*) FROM " + table, n) ? n : -1;
    }
    std::string csv()
    {
        // Each call writes the same one-line entries file into the data folder and returns its
        // path.
        const std::string file = m_data.path() + "/club.csv";
        writeFile(file, "event,routine,last_name,first_name\nSolo 13-15,free,Kim,Jo\n");
        return file;
    }

    TempFolder m_runtime;
    TempFolder m_data;
    SmallMeet m_meet;
    std::ostringstream out, err;
};

TEST_F(MeetVerbs, WritingVerbsAreRefusedWhileAStationHasTheMeetWhateverTheRuntimeFolder)
{
    // The station runs with a runtime folder of its own: only the meet's lock is shared.
    platform::MeetLock station(platform::databasePath());
    // An empty refusal means the lock was taken.
    ASSERT_TRUE(station.acquire().isEmpty());
    // Counted first, so that the count after the refused draw shows it wrote nothing.
    const int before = rows("DRAW_ORDERS");
    EXPECT_EQ(run({"import", csv()}), 2);
    EXPECT_NE(err.str().find("already open in another Aquavox station"), std::string::npos)
        << err.str();
    EXPECT_EQ(run({"draw", "Solo 13-15", "--seed", "1"}), 2);
    EXPECT_EQ(rows("DRAW_ORDERS"), before);
    EXPECT_EQ(rows("DRAW_RECORDS"), 0);
    // Once the lock is released, the same import is accepted.
    station.release();
    EXPECT_EQ(run({"import", csv()}), 0) << err.str();
}

TEST_F(MeetVerbs, AMeetReachedThroughALinkIsLockedWhereItReallyIs)
{
    const std::string linked = m_data.path() + "/linked";
    fs::create_directories(linked);
    // The meet file is reached through a link in another folder, while the station locks it by its
    // real path.
    fs::create_symlink(platform::databasePath(), linked + "/Sorv.db");
    platform::MeetLock station(platform::databasePath());
    ASSERT_TRUE(station.acquire().isEmpty());
    // The data folder is switched only after the lock is taken, so the command line sees the meet
    // under the linked path.
    setenv("AQUAVOX_DATA_DIR", linked.c_str(), 1);
    // Both paths must resolve to one lock, or the import through the link would not be refused.
    EXPECT_EQ(platform::meetLockPath(linked + "/Sorv.db"),
              platform::meetLockPath(platform::databasePath()));
    const int before = rows("DRAW_ORDERS");
    EXPECT_EQ(run({"import", csv()}), 2);
    EXPECT_EQ(rows("DRAW_ORDERS"), before);
}

TEST_F(MeetVerbs, ALockThatCannotBeOpenedSaysWhy)
{
    // A folder stands where the lock file would be, so opening it fails with the system's own
    // reason, which the refusal must carry and must not confuse with a meet already open.
    fs::create_directory(platform::databasePath() + ".lock");
    StationLocks locks(QStringLiteral("Sorv"));
    const QString refusal = locks.acquire(platform::databasePath());
    EXPECT_TRUE(refusal.contains("cannot be opened")) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains("Is a directory")) << refusal.toStdString();
    EXPECT_FALSE(refusal.contains("already open")) << refusal.toStdString();
}

TEST_F(MeetVerbs, AnEmptyMeetFileIsNeverExported)
{
    // The meet file and its two companion files are removed first, so nothing is left of the meet
    // written in SetUp.
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(platform::databasePath() + suffix);
    {
        // The temporary stream creates a zero-byte file and closes it at the end of the statement.
        std::ofstream(platform::databasePath(), std::ios::trunc);
    }
    EXPECT_EQ(run({"export", "--json", m_data.path() + "/meet.json"}), 2);
    EXPECT_NE(err.str().find("the file is empty"), std::string::npos) << err.str();
    // Still zero bytes: the refused export did not write a schema into the empty file.
    EXPECT_EQ(fs::file_size(platform::databasePath()), 0u);
    EXPECT_FALSE(fs::exists(m_data.path() + "/meet.json"));
}

TEST_F(MeetVerbs, TextsThatAreNotUtf8ExportAndReadBackByteForByte)
{
    // Bytes that are not UTF-8: 0xFF never occurs in UTF-8, and 0xC3 starts a two-byte sequence
    // that '(' does not continue.
    const std::string name = "Lee\xFF\xC3(";
    {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(platform::databasePath(), 0, ""));
        ASSERT_TRUE(c.ExecuteBound("UPDATE DRAW_ORDERS SET LNAME = ?", {name}));
    }
    const std::string file = m_data.path() + "/meet.json";
    // Run as its own process, so an abort shows as 128 plus the signal instead of ending the test
    // run.
    EXPECT_EQ(runProcess({"export", "--json", file}), 0);
    const std::string text = readFile(file);
    // The name is written as hex of its bytes: "Lee" gives 4c 65 65, then ff, c3 and 28 for '('.
    EXPECT_NE(text.find("\"bytes_hex\": \"4c6565ffc328\""), std::string::npos);
    TempDatabase second;
    ASSERT_EQ(interchange::importMeetJson(second.conn(), text), "");
    const auto read = data::readDrawOrders(second.conn(), m_meet.soloId, kTechRoutine);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].lastName, name);
    EXPECT_EQ(interchange::exportMeetJson(second.conn()), text);
}

TEST_F(MeetVerbs, AnExportIsTheUsersAloneAndClearsWhatAStoppedOneLeft)
{
    // With umask 022 a new file would usually get 0644, so 0600 shows that the export sets its own
    // access.
    const mode_t old = ::umask(022);
    // A partial file from another export; the export must remove it.
    writeFile(m_data.path() + "/earlier.json.partial", "half a meet");
    const std::string file = m_data.path() + "/meet.json";
    EXPECT_EQ(run({"export", "--json", file}), 0) << err.str();
    ::umask(old);
    struct stat st
    {
    };
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(fs::exists(m_data.path() + "/earlier.json.partial"));
}

TEST_F(MeetVerbs, AnExportOfMoreThanTheEntriesFileLimitReadsBack)
{
    const std::string file = m_data.path() + "/meet.json";
    ASSERT_EQ(run({"export", "--json", file}), 0) << err.str();
    // Padded past the 50 MB of an entries file, as a big meet's document is.
    writeFile(file, readFile(file) + std::string(51u * 1024u * 1024u, ' '));
    const std::string empty = m_data.path() + "/empty";
    fs::create_directories(empty);
    // A fresh data folder, so the import goes into an empty meet.
    setenv("AQUAVOX_DATA_DIR", empty.c_str(), 1);
    EXPECT_EQ(run({"import", file}), 0) << err.str();
}

// ---- The meet document read against the station's limits.

struct Hostile
{
    const char* name;
    void (*spoil)(nlohmann::ordered_json& doc);
    const char* refusal; // the pointer and the reason
};

// The fixture and the parameter are joined, so each case starts from the fixture's small meet.
class HostileDocument : public MeetVerbs, public ::testing::WithParamInterface<Hostile>
{
};

TEST_P(HostileDocument, IsRefusedByItsFieldAndWritesNothing)
{
    CVelADOConnection c;
    ASSERT_TRUE(c.ConnectMSAccess(platform::databasePath(), 0, ""));
    // The export of a valid meet is spoiled in one field and then read into a new empty database.
    auto doc = nlohmann::ordered_json::parse(interchange::exportMeetJson(c));
    GetParam().spoil(doc);
    TempDatabase empty;
    const std::string result = interchange::importMeetJson(empty.conn(), doc.dump());
    EXPECT_NE(result.find(GetParam().refusal), std::string::npos) << result;
    // Nothing is written: no event and no draw order.
    EXPECT_EQ(empty.scalar("SELECT count(*) FROM EVENTS"), 0);
    EXPECT_EQ(empty.scalar("SELECT count(*) FROM DRAW_ORDERS"), 0);
}

// The first entry of the first routine of the first event.
nlohmann::ordered_json& entry(nlohmann::ordered_json& doc)
{
    return doc["events"][0]["routines"][0]["entries"][0];
}

// The values past 32 bits guard against a cut to 32 bits: 4294967299 is 2^32 + 3 and would pass as
// 3 judges, and 4294967297 would pass as draw order 1; each refusal names the path of the field.
INSTANTIATE_TEST_SUITE_P(
    Fields, HostileDocument,
    ::testing::Values(
        Hostile{"FormatANumber", [](auto& d) { d["format"] = 5; }, "/format: must be"},
        Hostile{"VersionFromTheFuture", [](auto& d) { d["version"] = 9; },
                "/version: must be a whole number from 1 to 4, not 9"},
        Hostile{"JudgesPastThirtyTwoBits",
                [](auto& d) { d["events"][0]["routines"][0]["judges"] = 4294967299ull; },
                "/events/0/routines/0/judges: must be a whole number from 3 to 9, not "
                "4294967299"},
        Hostile{"JudgesNegative", [](auto& d) { d["events"][0]["routines"][1]["judges"] = -3; },
                "/events/0/routines/1/judges: must be a whole number from 3 to 9, not -3"},
        Hostile{"DrawOrderPastThirtyTwoBits",
                [](auto& d) { entry(d)["draw_order"] = 4294967297ull; },
                "/events/0/routines/0/entries/0/draw_order: must be a whole number from 1 to "
                "2147483647"},
        Hostile{"PercentHuge", [](auto& d) { d["events"][0]["figures_percent"] = 1e300; },
                "/events/0/figures_percent: must be a whole number from 0 to 100, not 1e+300"},
        Hostile{"MarkNinetyNine", [](auto& d) { entry(d)["panels"][0]["marks"][2] = 99; },
                "/events/0/routines/0/entries/0/panels/0/marks/2: must be a number from -1 to "
                "10, not 99"},
        Hostile{"MarkHuge", [](auto& d) { entry(d)["panels"][1]["marks"][0] = 1e308; },
                "/events/0/routines/0/entries/0/panels/1/marks/0: must be a number from -1 to 10"},
        Hostile{"SwimmerOfAnUnknownTeam",
                [](auto& d) {
                    // The refusal expects index 0, so the swimmer added here is the only one in
                    // the list.
                    d["swimmers"].push_back({{"id", 9},
                                             {"team", 77},
                                             {"event_type", "Solo"},
                                             {"last_name", "Kim"},
                                             {"first_name", "Jo"}});
                },
                "/swimmers/0/team: is team 77, which the meet does not have"},
        Hostile{"FieldTheFormatDoesNotHave", [](auto& d) { entry(d)["nickname"] = "Annie"; },
                "/events/0/routines/0/entries/0/nickname: is not a field of the meet format"},
        Hostile{"PercentsNotAHundred", [](auto& d) { d["events"][0]["free_percent"] = 55; },
                "/events/0: its three percentages must add up to 100"},
        Hostile{"MeetIdNotAnIdentity", [](auto& d) { d["meet_id"] = "x"; },
                "/meet_id: must be 32 lower-case hex digits"},
        Hostile{"MeetDayThatIsNoDay", [](auto& d) { d["meet"]["first_day"] = "2026-02-30"; },
                "/meet/first_day: must be a day written YYYY-MM-DD, or empty"},
        Hostile{"MeetEndingBeforeItBegins",
                [](auto& d) {
                    // The last day is one day before the first.
                    d["meet"]["first_day"] = "2026-06-14";
                    d["meet"]["last_day"] = "2026-06-13";
                },
                "/meet/last_day: comes before the first day"},
        Hostile{"ConfirmationOfNoEvent",
                [](auto& d) {
                    // Event 999 is not in the document.
                    d["confirmations"].push_back({{"event", 999},
                                                  {"routine", "technical"},
                                                  {"referee", "Jane Roe"},
                                                  {"time_local", "2026-06-13 17:42:09"},
                                                  {"time_utc", "2026-06-13 15:42:09"},
                                                  {"record", 1}});
                },
                "/confirmations/0/event: is event 999, which the document does not have"},
        Hostile{"ConfirmationWithoutItsRecord",
                [](auto& d) {
                    // The event exists, but record 1 is not the change record of this
                    // confirmation.
                    d["confirmations"].push_back({{"event", d["events"][0]["id"]},
                                                  {"routine", "free"},
                                                  {"referee", "Jane Roe"},
                                                  {"time_local", "2026-06-13 17:42:09"},
                                                  {"time_utc", "2026-06-13 15:42:09"},
                                                  {"record", 1}});
                },
                "/confirmations/0/record: must be the change record of this confirmation"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeetVerbs, ADocumentNestedAMillionDeepIsRefusedUnread)
{
    // A million nested arrays; the refusal names the depth limit, so the nesting is refused before
    // the document is built.
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    TempDatabase empty;
    const std::string result = interchange::importMeetJson(empty.conn(), deep);
    EXPECT_NE(result.find("more than 32 deep"), std::string::npos) << result;
}

TEST_F(MeetVerbs, ASyntaxErrorIsNamedByLineAndColumn)
{
    TempDatabase empty;
    const std::string result =
        interchange::importMeetJson(empty.conn(), "{\n  \"format\": \"aquavox-meet\",\n  x\n}");
    EXPECT_NE(result.find("syntax error at line 3, column 3"), std::string::npos) << result;
}

TEST_F(MeetVerbs, AMeetReadBackKeepsItsIdentity)
{
    CVelADOConnection c;
    ASSERT_TRUE(c.ConnectMSAccess(platform::databasePath(), 0, ""));
    const std::string text = interchange::exportMeetJson(c);
    TempDatabase second;
    ASSERT_EQ(interchange::importMeetJson(second.conn(), text), "");
    // The meet id in the document carries over to the second meet.
    EXPECT_EQ(data::readMeetIdentity(second.conn()).meetId, data::readMeetIdentity(c).meetId);
}

} // namespace
