#include "safety/CommandLine.h"

#include "data/AuditTable.h"
#include "data/Schema.h"
#include "platform/InstanceLock.h"
#include "platform/velado/CVelADOConnection.h"
#include "safety/BackupService.h"

#include <filesystem>

namespace safety {

namespace {

const char* const kUsage =
    "Usage: aquavox [COMMAND]\n"
    "Without a command the station starts with its window.\n"
    "\n"
    "Commands (on the meet file of the data folder, $AQUAVOX_DATA_DIR when set):\n"
    "  backup [DIR]    take a consistent copy of the meet into DIR (default: the backup folder\n"
    "                  of the settings, normally \"backups\" beside the meet file)\n"
    "  check           check the meet file and its record of changes; exit 0 when both are\n"
    "                  sound, else the reason (the first record that does not fit) on stderr\n"
    "  restore FILE    check FILE, save the current meet file aside into the backup folder,\n"
    "                  then put FILE's contents in place (the station must not be running)\n"
    "  import [--dry-run] FILE.csv\n"
    "                  add the entries of a CSV file (all or nothing; --dry-run only lists them)\n"
    "  import FILE.json\n"
    "                  read a whole meet document into an empty meet\n"
    "  export --json FILE.json\n"
    "                  write the whole meet as one JSON document\n"
    "  draw EVENT [--routine technical|free] [--seed N]\n"
    "       [--keep-technical-order|--reverse-standings]\n"
    "                  draw a routine's start order at random and write its record\n"
    "  --help          show this text\n";

} // namespace

bool isCommandLine(const std::vector<std::string>& args)
{
    if (args.empty())
        return false;
    const std::string& v = args[0];
    return v == "backup" || v == "check" || v == "restore" || v == "--help" || v == "-h" ||
           v == "help";
}

int runCommandLine(const std::vector<std::string>& args, const std::string& databasePath,
                   std::ostream& out, std::ostream& err)
{
    const std::string verb = args.empty() ? "--help" : args[0];
    if (verb == "--help" || verb == "-h" || verb == "help") {
        out << kUsage;
        return 0;
    }
    if (verb == "check" && args.size() == 1) {
        const std::string problem = checkMeetFileAt(databasePath);
        if (!problem.empty()) {
            err << "aquavox: " << databasePath << ": " << problem << std::endl;
            return 1;
        }
        // A sound file whose change record was edited by hand is reported by that record.
        CVelADOConnection c;
        int version = 0;
        if (c.ConnectMSAccess(databasePath, 0, "") && c.QueryInt("PRAGMA user_version", version) &&
            version >= data::kSchemaVersion) {
            const data::ChainCheck chain = data::verifyAuditChain(c);
            if (!chain.readable || chain.brokenAt != 0) {
                err << "aquavox: " << databasePath << ": " << data::chainVerdict(chain)
                    << (chain.readable ? "" : ": " + c.GetLastError()) << std::endl;
                return 1;
            }
            out << databasePath << ": sound, " << data::chainVerdict(chain) << " (" << chain.records
                << (chain.records == 1 ? " record)" : " records)") << std::endl;
            return 0;
        }
        out << databasePath << ": sound" << std::endl;
        return 0;
    }
    if (verb == "backup" && args.size() <= 2) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(databasePath, ec)) {
            err << "aquavox: there is no meet file " << databasePath << std::endl;
            return 1;
        }
        BackupService service(databasePath);
        if (args.size() == 2)
            service.setFolder(args[1]);
        std::string error;
        const std::string path = service.backupNow(error);
        if (path.empty()) {
            err << "aquavox: no backup was taken: " << error << std::endl;
            return 1;
        }
        out << path << std::endl;
        return 0;
    }
    if (verb == "restore" && args.size() == 2) {
        // Never under a running station: it holds the data folder's lock.
        const std::string folder = std::filesystem::path(databasePath).parent_path().string();
        InstanceLock lock(QString::fromStdString(folder), QStringLiteral("Sorv.db.lock"));
        if (std::filesystem::is_directory(folder) && !lock.acquire()) {
            err << "aquavox: the meet in " << folder
                << " is open in a running station; close it first" << std::endl;
            return 1;
        }
        std::string savedAside;
        std::string error;
        if (!restoreFromBackup(args[1], databasePath, BackupService::configuredFolder(databasePath),
                               savedAside, error)) {
            err << "aquavox: the backup was not restored: " << error << std::endl;
            return 1;
        }
        out << "restored " << args[1] << " into " << databasePath;
        if (!savedAside.empty())
            out << "; the file it replaced is kept as " << savedAside;
        out << std::endl;
        return 0;
    }
    err << "aquavox: unknown or incomplete command\n" << kUsage;
    return 2;
}

} // namespace safety
