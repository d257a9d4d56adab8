/*
 * Runs the import, export and draw verbs against the meet file. runCommandLine picks the verb from
 * argv[1] and hands the remaining arguments to one handler. The handler parses its options, then
 * opens the meet through MeetAccess, which checks the file, takes the meet's lock and connects, in
 * that order, before anything is read or written. Each handler prints what it did to `out` and its
 * reasons to `err`, and returns one of three exit codes; an exception from any of them becomes the
 * refused code.
 */
#include "interchange/CommandLine.h"

#include "data/EventTable.h"
#include "data/Schema.h"
#include "interchange/DrawStartOrderDialog.h"
#include "interchange/EntryImport.h"
#include "interchange/MeetDocument.h"
#include "platform/DataPaths.h"
#include "platform/MeetLock.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/NameCase.h"

#include <filesystem>
#include <string>
#include <vector>

namespace interchange {

namespace {

// The exit codes callers receive: done, refused with nothing written, and usage error or meet
// unavailable.
constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kUnavailable = 2;

// The meet file, opened as the station opens it, while this process holds the meet's lock (the
// one a station holds, whatever the runtime folder). `existing`: only a meet that is there (an
// export never makes one).
class MeetAccess
{
public:
    // m_lock is built from m_path, so m_path must stay declared before m_lock.
    explicit MeetAccess(std::ostream& err, bool existing = false)
        : m_path(platform::databasePath()), m_lock(m_path)
    {
        std::error_code ec;
        // With `existing`, a missing, non-regular or empty file is refused before the lock is
        // taken. The error code keeps these filesystem calls from throwing.
        if (existing && (!std::filesystem::is_regular_file(m_path, ec) ||
                         std::filesystem::file_size(m_path, ec) == 0)) {
            err << "There is no meet in " << m_path
                << (std::filesystem::exists(m_path, ec) ? " (the file is empty)" : "")
                << "; nothing was exported\n";
            return;
        }
        // The lock is taken before connecting, so a meet that a station holds is never opened
        // here.
        if (const QString refusal = m_lock.acquire(); !refusal.isEmpty()) {
            err << refusal.toStdString() << " Close the station first (the meet is in use).\n";
            return;
        }
        // Making the folder, connecting and bringing the schema up to date run in that order. The
        // first failure stops the rest, and the connection is closed.
        if (!platform::makeFolderFor(m_path) ||
            !m_conn.ConnectMSAccess(m_path, 0, platform::kDatabasePassword) ||
            !data::ensureSchema(m_conn)) {
            err << "Unable to open the meet database " << m_path << ": " << m_conn.GetLastError()
                << "\n";
            m_conn.Close();
            return;
        }
        // Set only when every step succeeded; callers check ok() before using connection().
        m_ok = true;
    }
    bool ok() const { return m_ok; }
    CVelADOConnection& connection() { return m_conn; }

private:
    std::string m_path;
    platform::MeetLock m_lock;
    CVelADOConnection m_conn;
    bool m_ok = false;
};

// True for an extension of exactly ".json" in any letter case: "meet.JSON" matches and
// "meet.jsonl" does not.
bool isJsonFile(const std::string& path)
{
    const std::string ext = std::filesystem::path(path).extension().string();
    return ext.size() == 5 && (ext[1] | 0x20) == 'j' && (ext[2] | 0x20) == 's' &&
           (ext[3] | 0x20) == 'o' && (ext[4] | 0x20) == 'n';
}

int exportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // Takes exactly two arguments, "--json" then the file, so "export FILE.json" alone is a usage
    // error.
    if (args.size() != 2 || args[0] != "--json") {
        err << "usage: aquavox export --json FILE.json\n";
        return kUnavailable;
    }
    // `existing` is true, so an export never creates an empty meet file.
    MeetAccess meet(err, true);
    if (!meet.ok())
        return kUnavailable;
    std::string text;
    // Both the export and the file write report failure as a non-empty message, and either one
    // returns refused.
    if (const std::string e = exportMeetJson(meet.connection(), text); !e.empty()) {
        err << e << "\n";
        return kRefused;
    }
    if (const std::string e = writeFileWhole(args[1], text); !e.empty()) {
        err << e << "\n";
        return kRefused;
    }
    out << "The meet was written to " << args[1] << "\n";
    return kDone;
}

constexpr const char* kImportUsage =
    "usage: aquavox import [--dry-run] [--event EVENT] [--routine technical|free|both] FILE.csv\n"
    "       aquavox import FILE.json\n";

int importCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    bool dryRun = false;
    std::string file;
    LineDefaults defaults;
    // Options may come in any order around the one file name. A value-taking option given last
    // with no value, a second file name, or an unknown option all fall to the usage error.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--dry-run") {
            dryRun = true;
        } else if (a == "--event" && hasValue) {
            defaults.event = args[++i];
        } else if (a == "--routine" && hasValue) {
            defaults.routine = args[++i];
            if (defaults.routine != "technical" && defaults.routine != "free" &&
                defaults.routine != "both") {
                err << kImportUsage;
                return kUnavailable;
            }
        } else if (file.empty() && !a.empty() && a[0] != '-') {
            file = a;
        } else {
            err << kImportUsage;
            return kUnavailable;
        }
    }
    if (file.empty()) {
        err << kImportUsage;
        return kUnavailable;
    }
    std::string bytes;
    // The size limit is chosen by extension: kMaxMeetDocumentBytes for a .json meet and
    // kMaxImportBytes for an entries file. The file is read before the meet is opened.
    if (const std::string e =
            loadImportFile(file, bytes, isJsonFile(file) ? kMaxMeetDocumentBytes : kMaxImportBytes);
        !e.empty()) {
        err << e << "\nNothing was imported.\n";
        return kRefused;
    }
    if (isJsonFile(file)) {
        // --dry-run is checked only after the file has been read, and --event and --routine are
        // ignored for a meet document.
        if (dryRun) {
            err << "--dry-run is for entries files\n";
            return kUnavailable;
        }
        MeetAccess meet(err);
        if (!meet.ok())
            return kUnavailable;
        if (const std::string e = importMeetJson(meet.connection(), bytes); !e.empty()) {
            err << e << "\n";
            return kRefused;
        }
        out << "The meet of " << file << " was read in.\n";
        return kDone;
    }
    // The lines are parsed before MeetAccess is built, so the lock is not taken until the file has
    // been read into lines.
    const EntryLines lines = readEntryLines(bytes, defaults);
    MeetAccess meet(err);
    if (!meet.ok())
        return kUnavailable;
    // The column report is printed first, for a dry run and a real import alike.
    if (const std::string columns = describeColumns(lines); !columns.empty())
        out << columns << "\n";
    if (dryRun) {
        const ImportPlan plan = planImport(meet.connection(), lines);
        for (const std::string& s : describePlan(plan))
            out << s << "\n";
        // A dry run exits with 1 when the plan refuses and 0 otherwise.
        return plan.refused() ? kRefused : kDone;
    }
    std::string error;
    // The plan is printed even when importEntries reports an error; the error then goes to `err`
    // and the code is refused.
    const ImportPlan plan = importEntries(meet.connection(), lines, error);
    for (const std::string& s : describePlan(plan))
        out << s << "\n";
    if (!error.empty()) {
        err << error << "\n";
        return kRefused;
    }
    // A plan with no changes still exits 0.
    out << (plan.changes() > 0 ? "Imported." : "Nothing to import: the meet has every line.")
        << "\n";
    return kDone;
}

constexpr const char* kDrawUsage =
    "usage: aquavox draw EVENT [--routine technical|free] [--seed N]\n"
    "                          [--keep-technical-order | --reverse-standings]\n";

int drawCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    DrawRequest req;
    // Each run gets a new seed unless --seed gives one, and the printed record shows the seed that
    // was used.
    req.seed = newSeed();
    std::string title;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--routine" && hasValue) {
            const std::string r = args[++i];
            if (r != "technical" && r != "free") {
                err << kDrawUsage;
                return kUnavailable;
            }
            // Only "free" selects the free routine. Without --routine, the request's own default
            // routine stands.
            req.routine = r == "free" ? kFreeRoutine : kTechRoutine;
        } else if (a == "--seed" && hasValue) {
            const std::optional<std::uint64_t> seed = parseSeed(args[++i]);
            if (!seed) {
                err << "The seed must be a whole number from 0 to 18446744073709551615\n";
                return kUnavailable;
            }
            req.seed = *seed;
        } else if (a == "--keep-technical-order") {
            req.method = DrawMethod::KeepTechnicalOrder;
        } else if (a == "--reverse-standings") {
            req.method = DrawMethod::ReverseTechnicalStandings;
        } else if (title.empty() && !a.empty() && a[0] != '-') {
            title = a;
        } else {
            err << kDrawUsage;
            return kUnavailable;
        }
    }
    if (title.empty()) {
        err << kDrawUsage;
        return kUnavailable;
    }
    MeetAccess meet(err);
    if (!meet.ok())
        return kUnavailable;
    std::string eventTitle;
    // Titles are compared with velado::sameName. If several events match, the last one in
    // listEvents is drawn, and its stored title is used in the output.
    for (const data::EventRow& e : data::listEvents(meet.connection())) {
        if (velado::sameName(e.setup.title, title)) {
            req.eventId = e.eventId;
            eventTitle = e.setup.title;
        }
    }
    // An eventId that is still negative means no event matched.
    if (req.eventId < 0) {
        err << "The event \"" << title << "\" is not in the meet\n";
        return kRefused;
    }
    const DrawOutcome outcome = drawStartOrder(meet.connection(), req);
    if (!outcome.error.empty()) {
        err << outcome.error << "\n";
        return kRefused;
    }
    const data::DrawRecordRow& r = outcome.record;
    // Prints the event, routine, seed, method and time, then one line per entry such as "3. Last,
    // First (Team)". The comma is left out when the first name is empty, and the parenthesis when
    // the team is.
    out << "Draw Record: " << eventTitle << " - "
        << (r.routine == kFreeRoutine ? "Free" : "Technical") << " Routine\n"
        << "Seed: " << r.seed << "\nMethod: " << r.method << "\nDrawn at (UTC): " << r.drawnAt
        << "\n";
    for (const DrawnEntry& e : drawnEntries(r)) {
        out << e.drawNumber << ". " << e.lastName << (e.firstName.empty() ? "" : ", ")
            << e.firstName << (e.team.empty() ? "" : " (" + e.team + ")") << "\n";
    }
    QString error;
    // A page that could not be written is reported on `err`, but the command still exits 0 because
    // the draw was already made.
    const QString page = writeDrawRecordPage(eventTitle, r, error);
    if (page.isEmpty())
        err << error.toStdString() << "\n";
    else
        out << "Page: " << page.toStdString() << "\n";
    return kDone;
}

} // namespace

std::optional<int> runCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err)
{
    // With no verb, none is returned and the caller goes on.
    if (argc < 2)
        return std::nullopt;
    const std::string verb = argv[1];
    // args holds everything after the verb.
    std::vector<std::string> args(argv + 2, argv + argc);
    // A library's exception ends the command with its reason, never with an abort; whatever it
    // was doing was in a transaction that rolls back with it.
    try {
        if (verb == "import")
            return importCommand(args, out, err);
        if (verb == "export")
            return exportCommand(args, out, err);
        if (verb == "draw")
            return drawCommand(args, out, err);
    } catch (const std::exception& e) {
        err << "The command failed and changed nothing: " << e.what() << "\n";
        return kRefused;
    }
    // An unknown verb also returns none, so it is not an error here.
    return std::nullopt;
}

} // namespace interchange
