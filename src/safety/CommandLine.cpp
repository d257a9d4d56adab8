/*
 * Runs the station's commands without its window. isCommandLine decides whether the arguments are
 * a command, and runCommandLine dispatches on the first word to help, version, check, backup,
 * restore or port, printing results to `out` and reasons to `err`. Exit codes are 0 on success, 1
 * when the meet or a step fails, and 2 for an unknown or malformed command or an unreadable head.
 * Restore and port take the meet's lock first and refuse while a station holds it; check writes
 * its verified head only when it can take that lock.
 */
#include "safety/CommandLine.h"

#include "data/AuditTable.h"
#include "data/EventTable.h"
#include "data/RecordVerifier.h"
#include "data/Schema.h"
#include "data/VerifiedHeadTable.h"
#include "platform/DataPaths.h"
#include "platform/MeetLock.h"
#include "platform/streams/PortConfigFile.h"
#include "platform/velado/CVelADOConnection.h"
#include "safety/BackupService.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

namespace safety {

namespace {

// Printed for help and after an unknown or incomplete command.
const char* const kUsage =
    "Usage: aquavox [COMMAND]\n"
    "Without a command the station starts with its window.\n"
    "\n"
    "Commands (on the meet file of the data folder, $AQUAVOX_DATA_DIR when set):\n"
    "  backup [DIR]    take a consistent copy of the meet into DIR (default: the backup folder\n"
    "                  of the settings, normally \"backups\" beside the meet file)\n"
    "  check [--full] [--head N:HEX]\n"
    "                  check the meet file and its record of changes, and replay the record\n"
    "                  over the stored scores; exit 0 when all hold, else the reason on stderr\n"
    "                  (the first record that does not fit, or each stored value the record\n"
    "                  does not give). Only the records added since the last whole check that\n"
    "                  held are read, with the values they set; --full checks every record\n"
    "                  and every stored value. With --head (a whole check): whether the\n"
    "                  record continues a head that a results page printed earlier\n"
    "  restore FILE [--other-meet]\n"
    "                  check FILE, save the current meet file aside into the backup folder,\n"
    "                  then put FILE's contents in place (the station must not be running);\n"
    "                  a copy of another meet only with --other-meet\n"
    "  import [--dry-run] [--event EVENT] [--routine technical|free|both] FILE.csv\n"
    "                  add the entries of a CSV file (all or nothing; --dry-run only lists them);\n"
    "                  --event and --routine serve the lines of a file without those columns\n"
    "  import FILE.json\n"
    "                  read a whole meet document into an empty meet\n"
    "  export --json FILE.json\n"
    "                  write the whole meet as one JSON document\n"
    "  draw EVENT [--routine technical|free] [--seed N]\n"
    "       [--keep-technical-order|--reverse-standings]\n"
    "                  draw a routine's start order at random and write its record\n"
    "  port PATH [--baud N]\n"
    "                  set the console's serial port (and its speed, default 38400) that the\n"
    "                  station opens at its next start, as Options > Communications... > Setup\n"
    "                  does (the station must not be running)\n"
    "  --help          show this text\n"
    "  --version       show the station's version\n";

// The version from which a file holds its record, the meet's identity and its details; a file
// without the verified head's table (version 6) is checked whole.
constexpr int kRecordCheckedFrom = 6;

// Any value other than kFreeRoutine is named the technical routine.
std::string routineName(int routine)
{
    return routine == kFreeRoutine ? "free routine" : "technical routine";
}

// The head a whole check leaves behind (kept when it held, forgotten when it found a fault),
// written only while no station has the meet open: the file is the station's then.
void keepHead(const std::string& databasePath, CVelADOConnection& c, const data::ChainCheck& check)
{
    platform::MeetLock lock(databasePath);
    // acquire gives an empty refusal when it took the lock; any refusal means a station has the
    // meet open, and the stored head is left untouched.
    if (!lock.acquire().isEmpty())
        return;
    // A check that yields a head stores it. A readable check that broke or found mismatches clears
    // the stored one, so later checks do not start from it. An unreadable check changes nothing.
    if (const std::optional<data::VerifiedHead> head = data::verifiedHeadOf(check))
        data::writeVerifiedHead(c, *head);
    else if (check.readable && (check.brokenAt != 0 || !check.mismatches.empty()))
        data::forgetVerifiedHead(c);
}

// "check [--full] [--head N:HEX]": the file, its record's chain, the replay of the record over
// the stored rows (each value it does not give, named), and whether the chain continues a head
// printed earlier. Without --full and --head only what was added since the verified head.
int checkCommand(const std::string& databasePath, bool full,
                 const std::optional<std::string>& wantedHead, std::ostream& out, std::ostream& err)
{
    // An empty head given is still a head to test (and refused as not one).
    const std::string head = wantedHead ? *wantedHead : std::string();
    // The file's own soundness comes first; a damaged file is reported without opening its record.
    const std::string problem = checkMeetFileAt(databasePath);
    if (!problem.empty()) {
        err << "aquavox: " << databasePath << ": " << problem << std::endl;
        return 1;
    }
    CVelADOConnection c;
    int version = 0;
    // A connection or version query that fails is treated like an old file: it is reported sound,
    // because checkMeetFileAt has already passed it.
    if (!c.ConnectMSAccess(databasePath, 0, "") || !c.QueryInt("PRAGMA user_version", version) ||
        version < kRecordCheckedFrom) {
        // A file of an older version has its record checked once the station has upgraded it.
        out << databasePath << ": sound" << std::endl;
        // With --head the exit is 1 all the same, since no head could be tested.
        return wantedHead ? 1 : 0;
    }
    int verifiedFrom = 0;
    // --head implies a whole check even without --full.
    const bool whole = full || wantedHead;
    // The whole record in batches, unless a head is to be followed (that needs every hash).
    const data::ChainCheck chain = wantedHead ? data::checkRecord(c)
                                   : whole    ? data::RecordVerifier().checkFull(c)
                                              : data::checkRecordSinceVerified(c, &verifiedFrom);
    // Only the incremental call sets verifiedFrom, so it stays 0 after every whole check, and
    // keepHead always runs then; after an incremental check it runs only when that call left it at
    // 0.
    if (verifiedFrom == 0)
        keepHead(databasePath, c, chain);
    if (!chain.readable || chain.brokenAt != 0) {
        err << "aquavox: " << databasePath << ": " << data::chainVerdict(chain)
            << (chain.readable ? "" : ": " + c.GetLastError()) << std::endl;
        return 1;
    }
    if (!chain.mismatches.empty()) {
        std::map<int, std::string> titles;
        // Event titles are only for naming mismatches; operator[] gives an empty title for an
        // event the table no longer lists.
        for (const data::EventRow& e : data::listEvents(c))
            titles[e.eventId] = e.setup.title;
        err << "aquavox: " << databasePath << ": " << data::chainVerdict(chain) << std::endl;
        for (const audit::ReplayMismatch& m : chain.mismatches)
            err << "  event " << m.eventId << " \"" << titles[m.eventId] << "\", "
                << routineName(m.routine) << ", entry " << m.drawOrder << " \"" << m.firstName
                << (m.firstName.empty() ? "" : " ") << m.lastName << "\": " << m.field
                << ": stored " << (m.stored.empty() ? "none" : m.stored) << ", recorded "
                << (m.recorded.empty() ? "none" : m.recorded) << std::endl;
        return 1;
    }
    // The head is taken before the head test so that success can print it either way.
    const std::string now = data::headText(chain.records, chain.headHash);
    if (wantedHead) {
        const data::HeadCheck h = data::continuesHead(chain, head);
        if (!h.continues) {
            err << "aquavox: " << databasePath << ": the record does not continue the head " << head
                << ": " << h.problem << std::endl;
            // A head that continues is never refused; one that could not be read as a head exits
            // 2, the same as a usage error.
            return h.understood ? 1 : 2;
        }
    }
    out << databasePath << ": sound, " << data::chainVerdict(chain) << " (" << chain.records
        << (chain.records == 1 ? " record)" : " records)") << ", head " << now;
    if (wantedHead)
        out << "; it continues the head " << head;
    // A positive verifiedFrom means the incremental path skipped records 1 to verifiedFrom, so the
    // message says they were taken from an earlier check.
    if (verifiedFrom > 0)
        out << "; records 1 to " << verifiedFrom
            << " and the values no later record set were verified earlier (check --full "
               "checks them again)";
    out << std::endl;
    return 0;
}

} // namespace

bool isCommandLine(const std::vector<std::string>& args)
{
    if (args.empty())
        return false;
    // Any word is a verb: one the station does not know is said so, never taken as a wish to
    // open the window. Options (Qt's own, such as -platform) go to the window.
    const std::string& v = args[0];
    // "backup" and "frobnicate" are commands, the second to be refused later; "-platform" and ""
    // are not, so the window opens with them.
    return (!v.empty() && v[0] != '-') || v == "--help" || v == "-h" || v == "--version";
}

int runCommandLine(const std::vector<std::string>& args, const std::string& databasePath,
                   std::ostream& out, std::ostream& err)
{
    // With no arguments, help is printed and the exit is 0.
    const std::string verb = args.empty() ? "--help" : args[0];
    if (verb == "--help" || verb == "-h" || verb == "help") {
        out << kUsage;
        return 0;
    }
    // "--version" followed by more words falls through and is refused as an unknown command.
    if (verb == "--version" && args.size() == 1) {
        out << "aquavox " << AQUAVOX_VERSION << "\n";
        return 0;
    }
    // Every verb accepted here still needs the right arguments below; any shape not matched ends
    // at the final refusal.
    if (verb != "check" && verb != "backup" && verb != "restore" && verb != "port") {
        err << "aquavox: unknown command \"" << verb << "\"\n" << kUsage;
        return 2;
    }
    if (verb == "check") {
        bool full = false;
        std::optional<std::string> head;
        bool known = true;
        // A repeated --full, a repeated --head, --head with no value after it, or any other word
        // stops the loop: "check --full --full" is refused with exit 2.
        for (size_t i = 1; i < args.size() && known; ++i) {
            if (args[i] == "--full" && !full)
                full = true;
            else if (args[i] == "--head" && !head && i + 1 < args.size())
                head = args[++i];
            else
                known = false;
        }
        if (known)
            return checkCommand(databasePath, full, head, out, err);
    }
    if (verb == "backup" && args.size() <= 2) {
        std::error_code ec;
        // The copy needs an existing meet file; without this check the service would be asked to
        // copy nothing.
        if (!std::filesystem::is_regular_file(databasePath, ec)) {
            err << "aquavox: there is no meet file " << databasePath << std::endl;
            return 1;
        }
        BackupService service(databasePath);
        // A folder given for this one run is not saved to the settings.
        if (args.size() == 2)
            service.setFolder(args[1]);
        std::string error;
        // backupNow also prunes older copies in the folder used.
        const std::string path = service.backupNow(error);
        if (path.empty()) {
            err << "aquavox: no backup was taken: " << error << std::endl;
            return 1;
        }
        out << path << std::endl;
        return 0;
    }
    if (verb == "restore" &&
        (args.size() == 2 || (args.size() == 3 && args[2] == "--other-meet"))) {
        // Never under a running station: it holds the meet's lock.
        platform::MeetLock lock(databasePath);
        // The lock is taken before anything is read or saved aside, so a running station's file is
        // never replaced.
        if (const QString refusal = lock.acquire(); !refusal.isEmpty()) {
            err << "aquavox: " << refusal.toStdString() << " Close it first." << std::endl;
            return 1;
        }
        std::string savedAside;
        std::string error;
        bool otherMeet = false;
        // The file replaced is saved aside into the configured folder, even when a different
        // folder was used for a backup; args.size() == 3 means --other-meet was given.
        if (!restoreFromBackup(args[1], databasePath, BackupService::configuredFolder(databasePath),
                               savedAside, error, args.size() == 3, &otherMeet)) {
            err << "aquavox: the backup was not restored: " << error
                << (otherMeet ? "; to put it in place all the same, add --other-meet" : "")
                << std::endl;
            return 1;
        }
        out << "restored " << args[1] << " into " << databasePath;
        if (!savedAside.empty())
            out << "; the file it replaced is kept as " << savedAside;
        out << std::endl;
        return 0;
    }
    if (verb == "port" && (args.size() == 2 || (args.size() == 4 && args[2] == "--baud"))) {
        streams::PortSettings port;
        port.path = args[1];
        if (args.size() == 4) {
            char* end = nullptr;
            // The speed must be the whole argument in base 10 and within 1 to 4000000: "38400"
            // passes, "38400x", "0" and "" do not.
            const long baud = std::strtol(args[3].c_str(), &end, 10);
            if (args[3].empty() || *end != '\0' || baud <= 0 || baud > 4000000) {
                err << "aquavox: the speed must be a whole number of bits per second" << std::endl;
                return 2;
            }
            port.baudRate = static_cast<std::int32_t>(baud);
        }
        // The settings are encoded and decoded once, so a path that would not survive the
        // station's own round trip is refused before anything is written.
        if (port.path.empty() || !streams::decodePortSettings(streams::encodePortSettings(port))) {
            err << "aquavox: \"" << port.path << "\" is not a port the station can keep"
                << std::endl;
            return 2;
        }
        // The station reads the file at its start and writes it from Setup: never under it.
        const std::string folder = std::filesystem::path(databasePath).parent_path().string();
        // The folder is made before the lock is taken and before the file is written into it.
        if (!platform::makePrivateFolderFor(databasePath)) {
            err << "aquavox: the data folder " << folder << " cannot be made" << std::endl;
            return 1;
        }
        platform::MeetLock lock(databasePath);
        // A running station writes this file from Setup and reads it at its start, so it is not
        // written under one.
        if (const QString refusal = lock.acquire(); !refusal.isEmpty()) {
            err << "aquavox: " << refusal.toStdString()
                << " Set the port there (Options > Communications... > Setup) or close it first."
                << std::endl;
            return 1;
        }
        streams::PortConfigContents contents;
        contents.classId = streams::kSerialStreamClassId;
        contents.state = streams::encodePortSettings(port);
        // The file sits in the meet file's own folder, under the fixed name the station reads at
        // its start.
        const std::string file =
            (std::filesystem::path(folder) / streams::kPortConfigFileName).string();
        if (!streams::writePortConfigFile(file, contents)) {
            err << "aquavox: " << file << " cannot be written" << std::endl;
            return 1;
        }
        out << "The station will use " << port.path << " at " << port.baudRate << " bit/s (" << file
            << ")" << std::endl;
        return 0;
    }
    // Reached by every verb whose arguments did not match a form above, such as "backup A B" or
    // "check --bogus".
    err << "aquavox: unknown or incomplete command\n" << kUsage;
    return 2;
}

} // namespace safety
