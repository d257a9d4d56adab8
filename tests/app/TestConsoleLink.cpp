// The station's console link end to end over a pseudo-terminal: start-up frames, the heartbeat
// and its light, marks from a console, the settings exchange, a pulled cable, the quit.
#include "ConsoleLinkFixture.h"
#include "platform/SerialPorts.h"
#include "support/WaitFor.h"

#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "console/ConsoleSimulator.h"
#include "dialogs/MonitorWindow.h"
#include "judges/JudgesFeature.h"
#include "link/FrameLog.h"
#include "link/MessageFrames.h"
#include "link/SettingsExchange.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include <thread>

namespace {

using consolelink::buildFrame;
using consolelink::kLightDataArrived;
using consolelink::kLightLost;
using consolelink::kLightWaiting;

const std::string kAck = buildFrame("0001", "00", "");

std::string statusFrame(const std::string& entered)
{
    return buildFrame("0026", "00", entered);
}

std::string reportFrame(const consolelink::ConsoleSettings& s)
{
    return buildFrame("0028", "00", consolelink::settingsReportData(s));
}

using ConsoleLinkTest = ConsoleLinkFixture;

TEST_F(ConsoleLinkTest, StartUpAnnouncesTheJudgesAndAsksForTheConsoleSettings)
{
    writePortConfig(pty.slavePath());
    seedEvent("Duet A", kTechRoutine, true);
    StationRoot& c = start();
    ASSERT_TRUE(c.scoring().console().isOpen());
    const std::vector<std::string> frames = stationFrames(3);
    EXPECT_EQ(ids(frames), (std::vector<std::string>{"0060", "0064", "0054"}));
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].substr(5, 2), "05"); // five technical judges
    EXPECT_EQ(frames[1].substr(5, 2), "02"); // two panels
}

TEST_F(ConsoleLinkTest, SilentConsoleTurnsTheLightRedOnTheSixthTickAndDataBringsItBack)
{
    writePortConfig(pty.slavePath());
    StationRoot& c = start();
    EXPECT_EQ(ids(stationFrames(1)), std::vector<std::string>{"0054"});
    EXPECT_EQ(scoring.light, kLightLost);
    for (int tick = 1; tick <= 5; ++tick) {
        c.scoring().console().tickHeartbeat();
        EXPECT_EQ(scoring.light, kLightWaiting) << "tick " << tick;
        EXPECT_EQ(ids(stationFrames(1)), std::vector<std::string>{"0003"}) << "tick " << tick;
    }
    c.scoring().console().tickHeartbeat(); // the sixth: lost, nothing sent
    EXPECT_EQ(scoring.light, kLightLost);
    c.scoring().console().tickHeartbeat(); // heartbeats go on, the light stays red
    EXPECT_EQ(scoring.light, kLightLost);
    EXPECT_EQ(ids(stationFrames(1)), std::vector<std::string>{"0003"});

    send(kAck); // data again: "0002", bright green
    EXPECT_EQ(ids(stationFrames(1)), std::vector<std::string>{"0002"});
    ASSERT_TRUE(waitFor([&] { return scoring.light.value_or(-1) == kLightDataArrived; }, 5000));
}

// The light's tooltip and the status bar say in words what the light shows in colour.
TEST_F(ConsoleLinkTest, LinkStatusSaysWhatTheLinkIsDoing)
{
    writePortConfig(pty.slavePath());
    StationRoot& c = start();
    stationFrames(1);
    EXPECT_EQ(scoring.linkStatus.toStdString(), "Waiting for the console on " + pty.slavePath());
    for (int tick = 1; tick <= 6; ++tick)
        c.scoring().console().tickHeartbeat();
    ASSERT_EQ(scoring.light, kLightLost);
    EXPECT_EQ(scoring.linkStatus, "No answer for 6 s");
    send(kAck);
    ASSERT_TRUE(waitFor([&] { return scoring.light.value_or(-1) == kLightDataArrived; }, 5000));
    EXPECT_EQ(scoring.linkStatus, "Console answering");
}

TEST_F(ConsoleLinkTest, WithoutAPortConfigurationNothingOpensButTheLightSequenceRuns)
{
    StationRoot& c = start();
    EXPECT_FALSE(c.scoring().console().configurationLoaded());
    EXPECT_FALSE(c.scoring().console().isOpen());
    for (int tick = 1; tick <= 5; ++tick) {
        c.scoring().console().tickHeartbeat();
        EXPECT_EQ(scoring.light, kLightWaiting);
    }
    c.scoring().console().tickHeartbeat();
    EXPECT_EQ(scoring.light, kLightLost);
    EXPECT_TRUE(pty.read(0).empty());
    EXPECT_EQ(scoring.linkStatus, "No port set up: Options > Communications... > Setup");
}

TEST_F(ConsoleLinkTest, ConsoleMarkLandsOnlyInAnOpenEntryAndOnlyForJudgesInUse)
{
    writePortConfig(pty.slavePath());
    seedEvent("Duet A", kTechRoutine, true); // five judges, two panels
    StationRoot& c = start();
    stationFrames(3);

    // Nothing open for scoring: the mark is dropped; the status report shows it was handled.
    send(consolesim::markFrame(3, 1, 7.5));
    send(statusFrame("100000000000000000"));
    ASSERT_TRUE(waitFor([&] { return scoring.drawn.has_value(); }, 5000));
    EXPECT_TRUE(scoring.markTexts[0][2].isEmpty());

    c.session().station().setIdle(kTechRoutine, false); // the swimmer flow opens scoring
    scoring.drawn.reset();
    send(consolesim::markFrame(3, 1, 7.5));
    send(consolesim::markFrame(7, 1, 9.0)); // judge 7 of a five-judge panel
    send(consolesim::markFrame(2, 2, 10.0));
    send(statusFrame("111000000"));
    ASSERT_TRUE(waitFor([&] { return scoring.drawn.has_value(); }, 5000));
    EXPECT_EQ(scoring.markTexts[0][2], "7.5");
    EXPECT_DOUBLE_EQ(scoring.marks[0][2], 7.5);
    EXPECT_TRUE(scoring.markTexts[0][6].isEmpty());
    EXPECT_EQ(scoring.markTexts[1][1], "10.0");
    EXPECT_FALSE(scoring.panelScores[0].isEmpty()); // recomputed
    EXPECT_EQ((*scoring.drawn)[2].entered, 1);
}

// A seat the operator gave to its judge's device alone drops its console's marks and says so in
// the day's frame log; the other seats still take theirs.
TEST_F(ConsoleLinkTest, ConsoleMarkForADeviceOnlySeatIsDroppedAndLogged)
{
    TempFolder settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(settings.path()));
    writePortConfig(pty.slavePath());
    seedEvent("Duet A", kTechRoutine, true);
    StationRoot& c = start();
    stationFrames(3);
    ASSERT_NE(c.judgeDevices(), nullptr);
    c.judgeDevices()->devices().setSource({0, 2}, judges::MarkSource::Device);
    c.session().station().setIdle(kTechRoutine, false);
    send(consolesim::markFrame(2, 1, 8.0));
    send(consolesim::markFrame(3, 1, 7.0));
    send(statusFrame("11111"));
    ASSERT_TRUE(waitFor([&] { return scoring.drawn.has_value(); }, 5000));
    EXPECT_TRUE(scoring.markTexts[0][1].isEmpty());
    EXPECT_DOUBLE_EQ(scoring.marks[0][1], -1.0);
    EXPECT_EQ(scoring.markTexts[0][2], "7.0");

    const std::vector<std::string> logs = c.scoring().console().logFiles();
    ASSERT_EQ(logs.size(), 1u);
    std::ifstream f(logs[0]);
    std::string notes;
    for (std::string line; std::getline(f, line);)
        if (const auto r = consolelink::parseFrameLogLine(line); r && r->frame.empty())
            notes += r->discarded + "\n";
    EXPECT_EQ(notes,
              "dropped mark: panel 1 judge 2 \"8.0\": the seat takes marks from its device only\n");
}

// A console mark that is not a number from 0 to 10 is dropped (the box keeps what it had) and
// the day's frame log says which mark and why; a decimal comma is a point.
TEST_F(ConsoleLinkTest, ConsoleMarkThatIsNotAMarkIsDroppedAndLogged)
{
    writePortConfig(pty.slavePath());
    seedEvent("Duet A", kTechRoutine, true);
    StationRoot& c = start();
    stationFrames(3);
    c.session().station().setIdle(kTechRoutine, false);
    send(consolesim::markFrame(2, 1, 8.0));
    send(buildFrame("0027", "02", "5NaN "));
    send(buildFrame("0027", "03", "5 -5 "));
    send(buildFrame("0027", "04", "5inf "));
    send(buildFrame("0027", "05", "59,5 "));
    send(statusFrame("11111"));
    ASSERT_TRUE(waitFor([&] { return scoring.drawn.has_value(); }, 5000));
    EXPECT_EQ(scoring.markTexts[0][1], "8.0");
    EXPECT_DOUBLE_EQ(scoring.marks[0][1], 8.0);
    EXPECT_TRUE(scoring.markTexts[0][2].isEmpty());
    EXPECT_DOUBLE_EQ(scoring.marks[0][2], -1.0);
    EXPECT_TRUE(scoring.markTexts[0][3].isEmpty());
    EXPECT_EQ(scoring.markTexts[0][4], "9.5");
    EXPECT_DOUBLE_EQ(scoring.marks[0][4], 9.5);

    const std::vector<std::string> logs = c.scoring().console().logFiles();
    ASSERT_EQ(logs.size(), 1u);
    std::ifstream f(logs[0]);
    std::string notes;
    for (std::string line; std::getline(f, line);)
        if (const auto r = consolelink::parseFrameLogLine(line); r && r->frame.empty())
            notes += r->discarded + "\n";
    EXPECT_EQ(notes, "dropped mark: panel 1 judge 2 \"NaN\": not a number\n"
                     "dropped mark: panel 1 judge 3 \"-5\": not a mark from 0 to 10\n"
                     "dropped mark: panel 1 judge 4 \"inf\": not a number\n");
    std::ifstream again(logs[0]);
    const std::string text((std::istreambuf_iterator<char>(again)),
                           std::istreambuf_iterator<char>());
    EXPECT_EQ(consolelink::inboundFrames(text).size(), 6u) << "notes are no frames to replay";
}

// A flood the window cannot keep up with: what waits for the window is bounded, status and
// garbage go first, and a judge's mark sent after the flood still lands; the link light's
// tooltip and the monitor say frames were dropped.
TEST_F(ConsoleLinkTest, FloodIsBoundedAndAMarkSentAfterItStillLands)
{
    writePortConfig(pty.slavePath());
    seedEvent("Duet A", kTechRoutine, true);
    StationRoot& c = start();
    stationFrames(3);
    c.session().station().setIdle(kTechRoutine, false);
    constexpr int kFlood = 3000;
    std::string flood;
    for (int i = 0; i < kFlood; ++i)
        flood += i % 3 ? statusFrame("000000000000000000") : std::string("\x01zz\x04");
    send(flood + consolesim::markFrame(3, 1, 7.5));
    // The window's thread is held here while the reader takes the whole flood.
    const consolelink::InboundQueue& q = c.scoring().console().inboundQueue();
    QDeadlineTimer deadline(20000);
    while (q.waiting() + q.dropped() < kFlood + 1u && !deadline.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(q.waiting() + q.dropped(), kFlood + 1u);
    EXPECT_LE(q.waiting(), consolelink::InboundQueue::kDefaultLimit + 1);
    ASSERT_TRUE(waitFor([&] { return scoring.markTexts[0][2] == "7.5"; }, 10000));
    EXPECT_TRUE(scoring.linkNote.contains("frames dropped")) << scoring.linkNote.toStdString();
    bool monitorTold = false;
    for (const consolelink::FrameLogRecord& r : c.scoring().console().recentFrames())
        monitorTold = monitorTold || r.discarded.find("frames dropped") != std::string::npos;
    EXPECT_TRUE(monitorTold);
}

// With the disk nearly full the frame log stops, the status bar says so once (no box: one could
// not even be drawn when the station is out of files), and the link and the scores go on.
TEST_F(ConsoleLinkTest, FrameLogStopsOnALowDiskAndTheStatusBarSaysSoOnce)
{
    writePortConfig(pty.slavePath());
    StationRoot& c = start();
    stationFrames(1);
    c.scoring().console().setLogLimits({},
                                       [](const std::string&) { return std::uint64_t{1} << 20; });
    for (int i = 0; i < 5; ++i)
        send(statusFrame(i % 2 ? "100000000000000000" : "010000000000000000"));
    ASSERT_TRUE(waitFor([&] { return !view.notices.empty(); }, 5000));
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join('|').toStdString();
    ASSERT_EQ(view.notices.size(), 1u);
    EXPECT_TRUE(view.notices[0].contains("the frame log stops")) << view.notices[0].toStdString();
    EXPECT_TRUE(scoring.drawn.has_value()); // the status reports were still handled
}

TEST_F(ConsoleLinkTest, GarbledFrameIsRefusedAndChangesNothing)
{
    writePortConfig(pty.slavePath());
    seedEvent("Duet A", kTechRoutine, true);
    StationRoot& c = start();
    stationFrames(3);
    c.session().station().setIdle(kTechRoutine, false);
    consolesim::ConsoleSimulator sim;
    const consolesim::Output garbled = sim.command("garbled");
    ASSERT_EQ(garbled.frames.size(), 1u);
    send(garbled.frames[0]);
    EXPECT_EQ(ids(stationFrames(1)), std::vector<std::string>{"0000"});
    for (int j = 0; j < 9; ++j)
        EXPECT_TRUE(scoring.markTexts[0][j].isEmpty());
    // The log and the monitor show it as dropped, with the reason, not as taken.
    std::string reason = "<not logged>";
    for (const consolelink::FrameLogRecord& r : c.scoring().console().recentFrames())
        if (r.direction == consolelink::FrameDirection::In && r.frame == garbled.frames[0])
            reason = r.discarded;
    EXPECT_EQ(reason, "check characters differ");
}

struct SettingsCase
{
    const char* name;
    int choice;
    bool consoleValuesStored;
    std::vector<std::string> sent; // frames the station sends after the choice
};

class ConsoleSettingsChoice : public ConsoleLinkFixture,
                              public ::testing::WithParamInterface<SettingsCase>
{
};

TEST_P(ConsoleSettingsChoice, MismatchIsSettledAsTheOperatorChose)
{
    const SettingsCase& tc = GetParam();
    writePortConfig(pty.slavePath());
    StationRoot& c = start();
    stationFrames(1);
    view.choice = tc.choice;
    const consolelink::ConsoleSettings console{5, 1, 2, 1, 2, 1};
    send(reportFrame(console));
    ASSERT_TRUE(waitFor([&] { return view.settingsChoices == 1; }, 5000));
    EXPECT_EQ(ids(stationFrames(tc.sent.size())), tc.sent);
    EXPECT_EQ(query("SELECT NUM_LINES FROM TIMER") == 5, tc.consoleValuesStored);
    EXPECT_EQ(consolelink::settingsMatch(c.session().station().timerSettings(), console),
              tc.consoleValuesStored);
    EXPECT_EQ(query("SELECT NAME_DISPLAY FROM TIMER"), 0);
    EXPECT_EQ(c.scoring().options().settingsSent(), tc.choice == StationView::kUseStation);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ConsoleSettingsChoice,
    ::testing::Values(SettingsCase{"Console", StationView::kUseConsole, true, {}},
                      SettingsCase{"Station",
                                   StationView::kUseStation,
                                   false,
                                   {"0030", "0038", "0039", "0040", "0041", "0059", "0054"}},
                      SettingsCase{"Closed", 0, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsoleLinkTest, ReportStillDifferentAfterTheStationSentItsSettingsIsAnError)
{
    writePortConfig(pty.slavePath());
    StationRoot& c = start();
    stationFrames(1);
    ASSERT_EQ(c.scoring().options().sendTimerSettings(), 1);
    EXPECT_EQ(stationFrames(7).size(), 7u);
    send(reportFrame({5, 1, 2, 1, 2, 1}));
    ASSERT_TRUE(waitFor([&] { return !c.scoring().options().settingsSent(); }, 5000));
    EXPECT_EQ(Prompts::shown(), QStringList{"Error Setting Timer Configuration"});
    EXPECT_EQ(view.settingsChoices, 0);
    // The flag is spent: the next difference is the operator's to settle.
    send(reportFrame({5, 1, 2, 1, 2, 1}));
    ASSERT_TRUE(waitFor([&] { return view.settingsChoices == 1; }, 5000));
}

TEST_F(ConsoleLinkTest, PulledCableTurnsTheLightRedAndSetupBringsTheLinkBack)
{
    auto first = std::make_unique<streams::PseudoTerminal>();
    writePortConfig(first->slavePath());
    StationRoot& c = start();
    ASSERT_TRUE(c.scoring().console().isOpen());
    first.reset(); // the console is gone
    ASSERT_TRUE(waitFor([&] { return !c.scoring().console().isOpen(); }, 5000));
    for (int tick = 0; tick < 6; ++tick)
        c.scoring().console().tickHeartbeat();
    EXPECT_EQ(scoring.light, kLightLost);

    streams::PortSettings s = c.scoring().options().portSettingsForSetup();
    s.path = pty.slavePath();
    c.scoring().options().applyPortSettings(s);
    ASSERT_TRUE(c.scoring().console().isOpen());
    EXPECT_EQ(ids(stationFrames(1)), std::vector<std::string>{"0002"});
    send(kAck);
    ASSERT_TRUE(waitFor([&] { return scoring.light.value_or(-1) == kLightDataArrived; }, 5000));
    // The new port is what the next start opens.
    streams::PortConfigContents saved;
    ASSERT_TRUE(streams::readPortConfigFile(dataFolder() + "/PortCfg.dat", saved));
    EXPECT_EQ(streams::decodePortSettings(saved.state)->path, pty.slavePath());
}

// A port that comes back under the same name (a USB adapter plugged in again) is reopened on
// the next heartbeat tick, without Setup. A link naming a pseudo-terminal stands in for it.
TEST_F(ConsoleLinkTest, PortComingBackUnderItsNameIsReopenedOnTheNextTick)
{
    const std::string link = m_data.path() + "/ttyConsole";
    auto first = std::make_unique<streams::PseudoTerminal>();
    std::filesystem::create_symlink(first->slavePath(), link);
    writePortConfig(link);
    StationRoot& c = start();
    ASSERT_TRUE(c.scoring().console().isOpen());
    first.reset();
    ASSERT_TRUE(waitFor([&] { return !c.scoring().console().isOpen(); }));
    // Unplugged, the name leads nowhere. The freed terminal's number can be taken at once by
    // another program (tests run side by side), so the link is pointed at nothing instead.
    std::filesystem::remove(link);
    std::filesystem::create_symlink(m_data.path() + "/unplugged", link);
    c.scoring().console().tickHeartbeat(); // still closed
    EXPECT_FALSE(c.scoring().console().isOpen());

    std::filesystem::remove(link);
    std::filesystem::create_symlink(pty.slavePath(), link);
    c.scoring().console().tickHeartbeat();
    ASSERT_TRUE(c.scoring().console().isOpen());
    EXPECT_EQ(ids(stationFrames(1)), std::vector<std::string>{"0003"});
}

// Never "COM1" on Linux: the system's first serial port, or nothing when it has none.
TEST_F(ConsoleLinkTest, FirstSetupOffersTheSystemsFirstPortAt38400)
{
    StationRoot& c = start();
    const streams::PortSettings s = c.scoring().options().portSettingsForSetup();
    EXPECT_NE(s.path, "COM1");
    EXPECT_EQ(s.path, platform::defaultSerialPort());
    EXPECT_EQ(s.baudRate, 38400);
}

TEST_F(ConsoleLinkTest, QuitSendsTheResetFrameAndClosesThePort)
{
    writePortConfig(pty.slavePath());
    StationRoot& c = start();
    stationFrames(1);
    Prompts::queueAnswer(Prompts::Yes);
    ASSERT_TRUE(c.confirmQuit());
    EXPECT_EQ(ids(stationFrames(1)), std::vector<std::string>{"0005"});
    EXPECT_FALSE(c.scoring().console().isOpen());
}

TEST_F(ConsoleLinkTest, DamagedPortConfigurationCountsAsLoadedAndTheDeskStillRuns)
{
    platform::makePrivateFolderFor(dbPath());
    std::ofstream(dataFolder() + "/PortCfg.dat", std::ios::binary) << "\x01\x02garbage";
    ::chmod((dataFolder() + "/PortCfg.dat").c_str(), 0600); // as the station keeps it
    StationRoot& c = start();
    EXPECT_TRUE(c.scoring().console().configurationLoaded());
    EXPECT_FALSE(c.scoring().console().isOpen()); // no port named: the open fails quietly
    EXPECT_TRUE(Prompts::shown().isEmpty());
    EXPECT_EQ(c.scoring().options().portSettingsForSetup().path,
              ""); // not a first setup: no "COM1" preset
    for (int tick = 0; tick < 6; ++tick)
        c.scoring().console().tickHeartbeat();
    EXPECT_EQ(scoring.light, kLightLost);
}

// The simulator as an operator runs it: its own pseudo-terminal, commands on standard input.
TEST_F(ConsoleLinkTest, SimulatorDrivenByAScriptScoresAnEntry)
{
    QProcess sim;
    sim.start(QStringLiteral(AQUAVOX_CONSOLE_BIN), {});
    ASSERT_TRUE(sim.waitForStarted(5000));
    ASSERT_TRUE(waitFor([&] { return sim.canReadLine(); }, 5000));
    const QString first = QString::fromUtf8(sim.readLine()).trimmed();
    ASSERT_TRUE(first.startsWith(QStringLiteral("port: "))) << first.toStdString();
    writePortConfig(first.mid(6).toStdString());
    seedEvent("Duet A", kTechRoutine, true);
    StationRoot& c = start();
    ASSERT_TRUE(c.scoring().console().isOpen());
    c.session().station().setIdle(kTechRoutine, false);

    sim.write("# a whole first panel, then one judge changes her mind\n"
              "panel 1 7.5 8 8.5 7 9\n"
              "mark 3 1 6.5\n"
              "status 111110000\n");
    ASSERT_TRUE(waitFor([&] { return scoring.drawn.has_value(); }, 5000));
    EXPECT_EQ(scoring.markTexts[0][0], "7.5");
    EXPECT_EQ(scoring.markTexts[0][2], "6.5");
    EXPECT_EQ(scoring.markTexts[0][4], "9.0");
    // Five judges: the highest and lowest go, (7.5 + 8 + 7) / 3 * 5.
    EXPECT_EQ(scoring.panelScores[0], "37.500");

    c.scoring().console().tickHeartbeat();
    QString shown;
    ASSERT_TRUE(waitFor([&] {
        shown += QString::fromUtf8(sim.readAll());
        return shown.contains(QStringLiteral("<- heartbeat"));
    }));
    EXPECT_TRUE(shown.contains(QStringLiteral("<- judges per panel: 5")));
    EXPECT_TRUE(shown.contains(QStringLiteral("<- asks for the console's settings (0054)")));
    EXPECT_TRUE(shown.contains(QStringLiteral("-> settings report: lines 10")));
    EXPECT_TRUE(shown.contains(QStringLiteral("-> mark: judge 3, panel 1, 6.5")));
    ASSERT_TRUE(waitFor([&] { return scoring.light.value_or(-1) == kLightDataArrived; }, 5000));

    sim.write("quit\n");
    EXPECT_TRUE(sim.waitForFinished(5000));
    EXPECT_EQ(sim.exitCode(), 0);
}

// The wait for "0060"'s acknowledgement keeps the window's events running: a timer fires
// inside it and plays the console, whose status report is handled before the ack ends the wait.
TEST_F(ConsoleLinkTest, AcknowledgementWaitKeepsDispatchingAndEndsOnTheAck)
{
    writePortConfig(pty.slavePath());
    seedEvent("Duet A", kTechRoutine, true);
    StationRoot& c = start();
    stationFrames(3);
    send(kAck); // a frame has been received: later writers that ask will wait
    ASSERT_TRUE(waitFor([&] { return c.scoring().console().linkState().frameReceived(); }, 5000));

    bool drawnBeforeAck = false;
    QTimer::singleShot(50, [&] {
        send(statusFrame("1"));
        ASSERT_TRUE(waitFor([&] { return scoring.drawn.has_value(); }, 2000));
        drawnBeforeAck = true;
        send(kAck);
    });
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(
        c.scoring().console().writers().WriteSetJudges(c.session().station().setup(), kTechRoutine),
        1);
    EXPECT_TRUE(drawnBeforeAck);
    EXPECT_LT(took.elapsed(), 3000); // ended by the ack, not by the 31 slices running out
}

// A recorded meet replayed into a station: the log's inbound frames arrive in order.
TEST_F(ConsoleLinkTest, ReplayedLogReachesTheStation)
{
    const std::string log = m_data.path() + "/replay.log";
    {
        std::ofstream f(log);
        consolelink::FrameLogRecord r;
        r.direction = consolelink::FrameDirection::In;
        r.frame = consolesim::markFrame(2, 1, 8.5);
        f << consolelink::formatFrameLogLine(r) << "\n";
        r.direction = consolelink::FrameDirection::Out; // what the station sent: not replayed
        r.frame = consolesim::markFrame(4, 1, 1.0);
        f << consolelink::formatFrameLogLine(r) << "\n";
        r.direction = consolelink::FrameDirection::In;
        r.monotonicMs = 20;
        r.frame = statusFrame("01");
        f << consolelink::formatFrameLogLine(r) << "\n";
    }
    QProcess sim;
    sim.start(QStringLiteral(AQUAVOX_CONSOLE_BIN),
              {QStringLiteral("--replay"), QString::fromStdString(log), QStringLiteral("--speed"),
               QStringLiteral("0")});
    ASSERT_TRUE(sim.waitForStarted(5000));
    ASSERT_TRUE(waitFor([&] { return sim.canReadLine(); }, 5000));
    const QString first = QString::fromUtf8(sim.readLine()).trimmed();
    ASSERT_TRUE(first.startsWith(QStringLiteral("port: "))) << first.toStdString();
    writePortConfig(first.mid(6).toStdString());
    seedEvent("Duet A", kTechRoutine, true);
    StationRoot& c = start();
    c.session().station().setIdle(kTechRoutine, false);
    ASSERT_TRUE(waitFor([&] { return scoring.drawn.has_value(); }, 5000));
    EXPECT_EQ(scoring.markTexts[0][1], "8.5");
    EXPECT_TRUE(scoring.markTexts[0][3].isEmpty());
    EXPECT_EQ((*scoring.drawn)[1].entered, 1);
    EXPECT_TRUE(sim.waitForFinished(5000)); // ends when the log is spent
    EXPECT_TRUE(QString::fromUtf8(sim.readAll()).contains(QStringLiteral("replay done: 2 frames")));
}

// A station without a port configuration: "Setup" from the menu offers the system's first
// serial port (never a Windows name such as COM1), takes the typed
// pseudo-terminal, opens it and says "0002"; "Monitor" then lists that frame.
TEST_F(ConsoleLinkTest, SetupFromTheMenuOpensTheTypedPortAndTheMonitorListsItsFrames)
{
    CSorvDlg w(dbPath());
    w.root().scoring().console().setHeartbeatPeriod(std::chrono::hours(1));
    ASSERT_FALSE(w.root().scoring().console().isOpen());
    const std::string path = pty.slavePath();
    QString offered;
    QTimer::singleShot(0, [&] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        auto* port = dlg->findChild<QComboBox*>("portBox");
        offered = port->currentText();
        port->lineEdit()->selectAll();
        QTest::keyClicks(port->lineEdit(), QString::fromStdString(path));
        QTest::mouseClick(dlg->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    w.command(cmd::kPortSetup)->trigger();
    EXPECT_EQ(offered.toStdString(), platform::defaultSerialPort());
    EXPECT_NE(offered, "COM1");
    ASSERT_TRUE(w.root().scoring().console().isOpen());
    EXPECT_EQ(ids(stationFrames(1)), std::vector<std::string>{"0002"});

    w.command(cmd::kPortMonitor)->trigger();
    ASSERT_NE(w.monitor(), nullptr);
    QTableView* frames = w.monitor()->frames();
    EXPECT_EQ(frames->accessibleName(), "Frames");
    const QAbstractItemModel& rows = *frames->model();
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.index(0, 2).data().toString(), "<SOH>000200000<STX>B4<EOT>");
    send(kAck); // live frames join the list as they come
    ASSERT_TRUE(waitFor([&] { return rows.rowCount() == 2; }));
    EXPECT_EQ(rows.index(1, 1).data().toString(), "in");
}

// "Display..." stores the chosen name and team forms and sends nothing.
TEST_F(ConsoleLinkTest, DisplayOptionsFromTheMenuStoreTheChoiceAndSendNothing)
{
    writePortConfig(pty.slavePath());
    CSorvDlg w(dbPath());
    w.root().scoring().console().setHeartbeatPeriod(std::chrono::hours(1));
    stationFrames(1);
    QTimer::singleShot(0, [] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        // On the button's mark: a short caption leaves the middle of a wide button dead.
        auto* last = dlg->findChild<QRadioButton*>("name3");
        QTest::mouseClick(last, Qt::LeftButton, {}, QPoint(4, last->height() / 2));
        QTest::mouseClick(dlg->findChild<QRadioButton*>("team1"), Qt::LeftButton);
        QTest::mouseClick(dlg->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    w.command(cmd::kDisplayOptions)->trigger();
    EXPECT_EQ(query("SELECT NAME_DISPLAY FROM TIMER"), 3);
    EXPECT_EQ(query("SELECT TEAM_DISPLAY FROM TIMER"), 1);
    EXPECT_EQ(w.station().timerSettings().nameDisplay, 3);
    w.root().scoring().console().tickHeartbeat();
    EXPECT_EQ(ids(stationFrames(1)), std::vector<std::string>{"0003"});
}

struct TimerCommandCase
{
    const char* name;
    bool accept;
    std::vector<std::string> sent;
    int storedLines;
};

class TimerCommand : public ConsoleLinkFixture,
                     public ::testing::WithParamInterface<TimerCommandCase>
{
};

// "Timer Configuration..." from the menu: twelve typed and accepted is stored and sent as the
// parameter 12; Escape saves and sends nothing.
TEST_P(TimerCommand, SendsTheSettingsUnlessCancelled)
{
    writePortConfig(pty.slavePath());
    CSorvDlg w(dbPath());
    w.root().scoring().console().setHeartbeatPeriod(std::chrono::hours(1));
    stationFrames(1); // "0054"
    const bool accept = GetParam().accept;
    QTimer::singleShot(0, [accept] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        if (!accept) {
            QTest::keyClick(dlg, Qt::Key_Escape);
            return;
        }
        auto* lines = dlg->findChild<QComboBox*>("numLinesBox");
        lines->lineEdit()->selectAll();
        QTest::keyClicks(lines->lineEdit(), "12");
        QTest::mouseClick(dlg->findChild<QPushButton*>("acceptButton"), Qt::LeftButton);
    });
    w.command(cmd::kTimerConfiguration)->trigger();
    w.root().scoring().console().tickHeartbeat(); // marks the end of what the command sent
    std::vector<std::string> expected = GetParam().sent;
    expected.push_back("0003");
    const std::vector<std::string> frames = stationFrames(expected.size());
    EXPECT_EQ(ids(frames), expected);
    if (accept) {
        EXPECT_EQ(frames[0].substr(5, 2), "12");
    }
    EXPECT_EQ(query("SELECT NUM_LINES FROM TIMER"), GetParam().storedLines);
    EXPECT_EQ(w.station().timerSettings().numLines, GetParam().storedLines);
    EXPECT_EQ(w.root().scoring().options().settingsSent(), accept);
}

INSTANTIATE_TEST_SUITE_P(Closing, TimerCommand,
                         ::testing::Values(TimerCommandCase{"Accept",
                                                            true,
                                                            {"0030", "0038", "0039", "0040", "0041",
                                                             "0059", "0054"},
                                                            12},
                                           TimerCommandCase{"Escape", false, {}, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
