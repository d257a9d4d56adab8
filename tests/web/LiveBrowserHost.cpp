// A station for the browser test: the main window offscreen over a fresh meet in
// $AQUAVOX_DATA_DIR (one active event in age group 13-15, a hostile name among its entries, and
// a fourth entry with a long name and a 48-character right-to-left team), its console link on a
// pseudo-terminal (or the port $AQUAVOX_CONSOLE_PORT names, e.g. aquavox-console's), live results
// served on 127.0.0.1 at a free port (or $AQUAVOX_LIVE_PORT). Prints "PORT <n> EVENT <id>" and
// then takes one command per line on standard input:
//   accept <index>  make the entry current, Next, type the marks, Accept; prints "ACCEPTED <ms>"
//                   (the wall-clock time in milliseconds when Accept returned)
//   next <index>    make the entry current and Next; prints "NEXT" (the console sends the marks)
//   accept          Accept the marks the boxes hold; prints "ACCEPTED <ms>"
//   marks           types the marks "accept <index>" types into the open entry; prints "MARKS"
//   board <button>  presses scoreboard button 0..3; prints "BOARD"
//   pin <panel> <judge>     a new one-time PIN for that seat's device (panel 0 or 1);
//                           prints "PIN <pin>"
//   box <panel> <judge>     prints "BOX <text>", what that mark box shows
//   revoke <panel> <judge>  ends that seat's device; prints "REVOKED"
//   source <panel> <judge> <name>  the seat takes marks from "Console", "Device" or "Both";
//                           prints "SOURCE"
//   shot <file>             saves a picture of the station's window; prints "SHOT"
//   quit
// With $AQUAVOX_SEED_MEMBERS set, the unattached team's duet roster has two swimmers, one with a
// hostile name, so every unattached entry shows them as its members.
#include "app/CSorvDlg.h"
#include "app/ScoreArea.h"
#include "app/StationRoot.h"
#include "data/AffiliationTable.h"
#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "data/RosterTable.h"
#include "data/Schema.h"
#include "judges/JudgesFeature.h"
#include "platform/DataPaths.h"
#include "platform/prompts/Prompts.h"
#include "platform/streams/PortConfigFile.h"
#include "platform/streams/PseudoTerminal.h"
#include "platform/streams/SerialStream.h"
#include "platform/velado/CVelADOConnection.h"
#include "web/LiveResultsFeature.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QSocketNotifier>
#include <clocale>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

int seedMeet(const std::string& db)
{
    CVelADOConnection c;
    if (!c.ConnectMSAccess(db, 0, "") || !data::ensureSchema(c))
        return -1;
    tagEventSetup s;
    s.title = "Duet 13-15 <Final>";
    s.eventType = kDuet;
    s.techPct = s.freePct = 50;
    s.tech.judges = s.free.judges = 5;
    s.tech.panels = s.free.panels = 2;
    s.ageGroups[0] = "13-15";
    int id = -1;
    if (!data::createEvent(c, s, id) || !data::activateEvent(c, id, kTechRoutine))
        return -1;
    int rtlTeam = 0;
    if (!data::addAffiliation(
            c,
            "\u05de\u05d5\u05e2\u05d3\u05d5\u05df \u05d4\u05e9\u05d7\u05d9\u05d9\u05d4 "
            "\u05d4\u05de\u05e1\u05d5\u05e0\u05db\u05e8\u05e0\u05ea \u05e9\u05dc "
            "\u05d4\u05e2\u05d9\u05e8 \u05d4\u05d2\u05d3\u05d5\u05dc\u05d4 "
            "\u05d1\u05e6\u05e4\u05d5\u05df \u05e2\u05de\u05e7",
            "RTL", rtlTeam))
        return -1;
    struct Seed
    {
        const char* first;
        const char* last;
        int team;
    };
    const Seed names[] = {
        {"Ana", "Lopez", 1},
        {"<img src=x onerror=alert(1)>", "O'Brien & \"Co\"", 1},
        {"Mia", "Kovac", 1},
        {"Maximiliana Alexandrovna", "Konstantinopolitanskaya-Wolfeschlegel", rtlTeam}};
    if (!qEnvironmentVariableIsEmpty("AQUAVOX_SEED_MEMBERS"))
        for (const auto& [first, last] :
             {std::pair{"Luc\u00eda", "P\u00e9rez"}, std::pair{"<b>Kim</b>", "& \"Co\""}}) {
            tagROSTERREC m;
            m.affilId = 1;
            m.eventType = kDuet;
            m.firstName = first;
            m.lastName = last;
            int swimmer = 0;
            if (!data::addRosterRow(c, m, true, swimmer))
                return -1;
        }
    int order = 0;
    for (const Seed& n : names) {
        tagDRAWREC r;
        r.drawOrder = r.drawNumber = ++order;
        r.firstName = n.first;
        r.lastName = n.last;
        r.affilId = n.team;
        r.ageGroup = "13-15";
        if (!data::insertDrawRec(c, id, kTechRoutine, r))
            return -1;
    }
    return id;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    Prompts::setTestMode(true);
    const QString folder = qEnvironmentVariable("AQUAVOX_DATA_DIR");
    if (folder.isEmpty()) {
        std::cerr << "AQUAVOX_DATA_DIR must name a fresh folder\n";
        return 2;
    }
    const std::string db = QDir(folder).filePath(QStringLiteral("Sorv.db")).toStdString();
    platform::makeFolderFor(db);
    const int eventId = seedMeet(db);
    streams::PseudoTerminal pty;
    streams::PortSettings port;
    const QString consolePort = qEnvironmentVariable("AQUAVOX_CONSOLE_PORT");
    port.path = consolePort.isEmpty() ? pty.slavePath() : consolePort.toStdString();
    streams::PortConfigContents cfg;
    cfg.classId = streams::SerialStream::classId();
    cfg.state = streams::encodePortSettings(port);
    if (eventId < 0 || !pty.isValid() ||
        !streams::writePortConfigFile(
            QDir(folder).filePath(QStringLiteral("PortCfg.dat")).toStdString(), cfg)) {
        std::cerr << "the meet could not be set up\n";
        return 2;
    }
    // The console's side: whatever the station sends is read and dropped.
    QSocketNotifier drain(pty.masterFd(), QSocketNotifier::Read);
    QObject::connect(&drain, &QSocketNotifier::activated, [&] { (void)pty.read(0); });

    CSorvDlg window(db);
    window.resize(1280, 800);
    window.show();
    StationRoot& station = window.root();
    web::LiveSettings live;
    live.enabled = true;
    live.address = QStringLiteral("127.0.0.1");
    live.port = qEnvironmentVariableIntValue("AQUAVOX_LIVE_PORT");
    if (!station.liveResults() || !station.liveResults()->apply(live)) {
        std::cerr << "live results could not start\n";
        return 2;
    }
    std::cout << "PORT " << station.liveResults()->results().server().port() << " EVENT " << eventId
              << std::endl;

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    std::string pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buf[256];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            app.quit();
            return;
        }
        pending.append(buf, static_cast<size_t>(n));
        for (size_t eol; (eol = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, eol);
            pending.erase(0, eol + 1);
            const auto arg = [&] { return std::atoi(line.c_str() + line.find(' ') + 1); };
            if (line == "accept") {
                const bool ok = station.scoring().flow().accept();
                std::cout << (ok ? "ACCEPTED " : "REFUSED ") << QDateTime::currentMSecsSinceEpoch()
                          << std::endl;
            } else if (line.rfind("next ", 0) == 0) {
                window.selectDrawEntry(arg());
                station.scoring().flow().makeCurrent(arg());
                station.scoring().next();
                std::cout << "NEXT" << std::endl;
            } else if (line.rfind("accept ", 0) == 0) {
                const int index = arg();
                window.selectDrawEntry(index);
                station.scoring().flow().makeCurrent(index);
                station.scoring().next();
                for (int panel = 0; panel < 2; ++panel)
                    for (int j = 1; j <= 5; ++j)
                        station.scoring().markCommitted(panel, j,
                                                        j == 2 ? "95" : (panel ? "8" : "75"));
                const bool ok = station.scoring().flow().accept();
                std::cout << (ok ? "ACCEPTED " : "REFUSED ") << QDateTime::currentMSecsSinceEpoch()
                          << std::endl;
            } else if (line == "marks") {
                for (int panel = 0; panel < 2; ++panel)
                    for (int j = 1; j <= 5; ++j)
                        station.scoring().markCommitted(panel, j,
                                                        j == 2 ? "95" : (panel ? "8" : "75"));
                std::cout << "MARKS" << std::endl;
            } else if (line.rfind("board ", 0) == 0) {
                station.scoring().showScoreboard(arg());
                std::cout << "BOARD" << std::endl;
            } else if (line.rfind("pin ", 0) == 0 || line.rfind("box ", 0) == 0) {
                int panel = 0, judge = 0;
                std::sscanf(line.c_str() + 4, "%d %d", &panel, &judge);
                if (line[0] == 'p')
                    std::cout << "PIN " << station.judgeDevices()->devices().newPin({panel, judge})
                              << std::endl;
                else
                    std::cout << "BOX " << window.scoreArea()->markText(panel, judge).toStdString()
                              << std::endl;
            } else if (line.rfind("revoke ", 0) == 0) {
                int panel = 0, judge = 0;
                std::sscanf(line.c_str() + 7, "%d %d", &panel, &judge);
                station.judgeDevices()->devices().revoke({panel, judge});
                std::cout << "REVOKED" << std::endl;
            } else if (line.rfind("source ", 0) == 0) {
                int panel = 0, judge = 0;
                char name[16] = {};
                std::sscanf(line.c_str() + 7, "%d %d %15s", &panel, &judge, name);
                const auto source = judges::sourceFromName(name);
                if (source)
                    station.judgeDevices()->devices().setSource({panel, judge}, *source);
                std::cout << (source ? "SOURCE" : "NOSOURCE") << std::endl;
            } else if (line.rfind("shot ", 0) == 0) {
                const bool saved = window.grab().save(QString::fromStdString(line.substr(5)));
                std::cout << (saved ? "SHOT" : "NOSHOT") << std::endl;
            } else if (line == "quit") {
                app.quit();
            }
        }
    });
    const int rc = app.exec();
    // The quit question is not asked here: the station only ends.
    Prompts::clearTestRecord();
    return rc;
}
