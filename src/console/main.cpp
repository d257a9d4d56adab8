// aquavox-console: plays the timing console on a pseudo-terminal (its path is printed first) or
// on a given port, driven by commands on standard input; or replays a frame log's inbound
// frames to a station.
#include "console/ConsoleSimulator.h"
#include "link/FrameLog.h"
#include "link/MessageIds.h"
#include "platform/streams/PseudoTerminal.h"
#include "platform/streams/SerialStream.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

// std::endl flushes every line, so a program reading standard output through a pipe sees each line
// as soon as it is printed.
void say(const std::string& line)
{
    std::cout << line << std::endl;
}

// Closing a pseudo-terminal's master discards what the station has not read yet: give it a
// moment to take the last frames.
void quitSoon()
{
    // The timer needs the running event loop; once it fires, app.exec() returns in main and the
    // process ends.
    QTimer::singleShot(500, [] { QCoreApplication::quit(); });
}

// The station end: a pseudo-terminal's master or a serial port.
class Channel
{
public:
    // main owns the channel through std::unique_ptr<Channel>, so the virtual destructor is what
    // destroys the derived channel and its stream.
    virtual ~Channel() = default;
    // Returns false when the write fails; every caller in this file ignores the result.
    virtual bool send(const std::string& bytes) = 0;
    // Receives each chunk the station sent, on the event-loop thread; main's replay wait or
    // Driver's constructor sets it before app.exec() starts delivering.
    std::function<void(std::string)> onBytes;
};

class PtyChannel : public Channel
{
public:
    // False when the pseudo-terminal could not be opened; otherwise a notifier on the master
    // descriptor fires whenever the station writes, and each non-empty read goes to onBytes.
    bool start()
    {
        if (!m_pty.isValid())
            return false;
        m_notifier = std::make_unique<QSocketNotifier>(m_pty.masterFd(), QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
            const std::string bytes = m_pty.read(0);
            if (!bytes.empty() && onBytes)
                onBytes(bytes);
        });
        return true;
    }
    // The slave side's path, which main prints for the station to open.
    const std::string& path() const { return m_pty.slavePath(); }
    bool send(const std::string& bytes) override { return m_pty.write(bytes); }

private:
    streams::PseudoTerminal m_pty;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

class PortChannel : public Channel
{
public:
    bool start(const std::string& path, int baud)
    {
        streams::PortSettings s;
        s.path = path;
        s.baudRate = baud;
        m_stream.setSettings(s);
        int cookie = 0;
        // Whatever thread SerialStream calls this on, the bytes are copied and posted to m_context
        // with a queued connection, so onBytes runs in m_context's thread's event loop, just as
        // the pseudo-terminal path does.
        m_stream.registerCallback(
            [this](int event, const char* data, std::size_t n) {
                if (event == streams::kEventDataReceived) {
                    std::string bytes(data, n);
                    QMetaObject::invokeMethod(
                        &m_context, [this, bytes] { onBytes(bytes); }, Qt::QueuedConnection);
                }
                return 0;
            },
            cookie);
        // A negative result is a failure; the message carries the stream's own error text.
        if (m_stream.open() < 0) {
            std::cerr << "cannot open " << path << ": " << m_stream.lastError() << '\n';
            return false;
        }
        return true;
    }
    bool send(const std::string& bytes) override { return m_stream.write(bytes) >= 0; }

private:
    // A plain QObject used only as the receiver of the queued calls; as it is declared before
    // m_stream, it is destroyed after it.
    QObject m_context;
    streams::SerialStream m_stream;
};

// Reads commands from standard input and runs them in order, honouring "sleep".
class Driver
{
public:
    // Replaces the channel's onBytes: every chunk from the station goes to the simulator, and its
    // answer is applied at once.
    Driver(consolesim::ConsoleSimulator& sim, Channel& channel) : m_sim(sim), m_channel(channel)
    {
        channel.onBytes = [this](const std::string& bytes) { apply(m_sim.onStationBytes(bytes)); };
    }

    // Standard input is read only from here on, as it becomes readable; main calls this after
    // printing the help.
    void listen()
    {
        m_stdin = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(m_stdin.get(), &QSocketNotifier::activated, [this] { readInput(); });
    }

private:
    // Complete lines go to m_lines and a partial line waits in m_pending for the rest, e.g.
    // reading "a\nb" queues "a" and keeps "b". At end of input the notifier is disabled so it
    // stops firing, while station traffic still goes on being answered.
    void readInput()
    {
        char buf[4096];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            m_stdin->setEnabled(false); // end of the script: go on answering the station
        } else {
            m_pending.append(buf, static_cast<std::size_t>(n));
            for (std::size_t nl; (nl = m_pending.find('\n')) != std::string::npos;) {
                m_lines.push_back(m_pending.substr(0, nl));
                m_pending.erase(0, nl + 1);
            }
        }
        runLines();
    }

    void runLines()
    {
        // A sleep ends this loop through m_sleeping; lines read meanwhile only queue up, and the
        // timer's callback resumes with them in order. Example: lines A, a line whose output asks
        // for 200 ms, then B: A and the sleep run now, and B runs 200 ms later.
        while (!m_sleeping && !m_lines.empty()) {
            const std::string line = m_lines.front();
            m_lines.pop_front();
            const consolesim::Output out = m_sim.command(line);
            apply(out);
            // Lines still queued after a quit are never run.
            if (out.quit) {
                quitSoon();
                return;
            }
            if (out.sleepMs > 0) {
                m_sleeping = true;
                QTimer::singleShot(out.sleepMs, [this] {
                    m_sleeping = false;
                    runLines();
                });
            }
        }
    }

    // Order: immediate frames go to the station first, then the text lines are printed, then the
    // delayed frames are scheduled.
    void apply(const consolesim::Output& out)
    {
        for (const std::string& f : out.frames)
            m_channel.send(f);
        for (const std::string& l : out.lines)
            say(l);
        // Marks still waiting for an entry whose scoring ended are not sent.
        if (out.dropLater)
            ++m_generation;
        const unsigned generation = m_generation;
        for (const consolesim::LaterFrame& later : out.later)
            QTimer::singleShot(later.afterMs, [this, generation, frame = later.frame] {
                if (generation != m_generation)
                    return;
                m_channel.send(frame);
                say("-> " + consolesim::ConsoleSimulator::describe(frame));
            });
    }

    consolesim::ConsoleSimulator& m_sim;
    Channel& m_channel;
    std::unique_ptr<QSocketNotifier> m_stdin;
    std::string m_pending;
    std::deque<std::string> m_lines;
    bool m_sleeping = false;
    // Bumped on each dropLater; compared by the delayed-frame timers.
    unsigned m_generation = 0;
};

// Sends the inbound frames of a log at their recorded pace divided by `speed` (0: at once).
void replay(Channel& channel, std::vector<consolelink::FrameLogRecord> frames, double speed)
{
    // The records and the step function live in shared pointers so the timer callbacks keep them
    // alive after replay returns; the function holds a copy of `next` itself, so it is not freed
    // while the event loop runs.
    auto records = std::make_shared<std::vector<consolelink::FrameLogRecord>>(std::move(frames));
    auto next = std::make_shared<std::function<void(std::size_t)>>();
    *next = [&channel, records, speed, next](std::size_t i) {
        if (i >= records->size()) {
            say("replay done: " + std::to_string(records->size()) + " frames");
            quitSoon();
            return;
        }
        channel.send((*records)[i].frame);
        say("-> " + consolesim::ConsoleSimulator::describe((*records)[i].frame));
        // Example: frames logged at 1000 and 1600 ms replayed at speed 2 wait 300 ms between them;
        // speed 0 or the last frame gives 0, and a negative gap from out-of-order times is sent at
        // once.
        int delay = 0;
        if (i + 1 < records->size() && speed > 0)
            delay = static_cast<int>(((*records)[i + 1].monotonicMs - (*records)[i].monotonicMs) /
                                     speed);
        QTimer::singleShot(delay < 0 ? 0 : delay, [next, i] { (*next)(i + 1); });
    };
    // The first frame is sent from the event loop, not within this call.
    QTimer::singleShot(0, [next] { (*next)(0); });
}

// The usage on `out`; the exit code is 2 (a wrong command line) unless the help was asked for.
int usage(std::ostream& out = std::cerr, int code = 2)
{
    out << "usage: aquavox-console [--port PATH [--baud N]] [--replay LOG [--speed X]]\n"
           "                      [--auto-marks [--seed N] [--marks-after MS]]\n"
           "  without --port a pseudo-terminal is opened and its path printed;\n"
           "  --speed 1 replays at the recorded pace, 2 twice as fast, 0 at once;\n"
           "  --auto-marks: the judges mark each entry by themselves, the first mark\n"
           "  MS milliseconds (default 3000) after the station's \"Next\"; the same\n"
           "  seed (default 1) gives the same marks.\n";
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    // The first argument is the program's name.
    args.removeFirst();
    std::string port;
    std::string replayLog;
    int baud = 38400;
    double speed = 1.0;
    bool autoMarks = false;
    consolesim::AutoMarks autoSettings;
    // An option that needs a value but comes last has hasValue false, so it falls through to usage
    // and exit code 2.
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            return usage(std::cout, 0);
        else if (a == QLatin1String("--port") && hasValue)
            port = args[++i].toStdString();
        else if (a == QLatin1String("--baud") && hasValue)
            baud = args[++i].toInt();
        else if (a == QLatin1String("--replay") && hasValue)
            replayLog = args[++i].toStdString();
        else if (a == QLatin1String("--speed") && hasValue)
            speed = args[++i].toDouble();
        else if (a == QLatin1String("--auto-marks"))
            autoMarks = true;
        else if (a == QLatin1String("--seed") && hasValue) {
            bool ok = false;
            autoSettings.seed = args[++i].toULongLong(&ok);
            if (!ok)
                return usage();
        } else if (a == QLatin1String("--marks-after") && hasValue) {
            bool ok = false;
            autoSettings.firstAfterMs = args[++i].toInt(&ok);
            // A non-number or a negative delay is a wrong command line.
            if (!ok || autoSettings.firstAfterMs < 0)
                return usage();
        } else
            return usage();
    }

    std::unique_ptr<Channel> channel;
    if (port.empty()) {
        auto pty = std::make_unique<PtyChannel>();
        if (!pty->start()) {
            std::cerr << "cannot open a pseudo-terminal\n";
            return 1;
        }
        // Printed before anything else, so a script driving the console can read the path from the
        // first line.
        say("port: " + pty->path());
        channel = std::move(pty);
    } else {
        auto serial = std::make_unique<PortChannel>();
        if (!serial->start(port, baud))
            return 1;
        say("port: " + port);
        channel = std::move(serial);
    }

    consolesim::ConsoleSimulator sim;
    if (autoMarks)
        sim.setAutoMarks(autoSettings);
    if (!replayLog.empty()) {
        // Read in binary and whole; inboundFrames takes the complete text.
        std::ifstream in(replayLog, std::ios::binary);
        if (!in) {
            std::cerr << "cannot read " << replayLog << '\n';
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        // The replay starts once the station has finished starting: its settings request, the
        // last frame of its start-up, or a heartbeat from a station already running. Frames sent
        // earlier would meet a station still opening its event. What the station sends is not
        // answered: the log already holds the answers.
        auto frames = consolelink::inboundFrames(text.str());
        say("replaying " + std::to_string(frames.size()) + " frames once the station is up");
        bool started = false;
        std::string heard;
        Channel* ch = channel.get();
        // `started` and `heard` are locals of main, captured by reference; they live until
        // app.exec() returns, which is longer than any delivery.
        channel->onBytes = [ch, &started, &heard, frames, speed](const std::string& bytes) {
            if (started)
                return;
            heard += bytes;
            const auto said = [&heard](std::string_view id) {
                // A match is the id right after a 0x01 byte, found anywhere in what has been
                // heard.
                return heard.find('\x01' + std::string(id)) != std::string::npos;
            };
            if (said(consolelink::kIdRequestSettings) || said(consolelink::kIdHeartbeat)) {
                started = true;
                heard.clear();
                replay(*ch, frames, speed);
            } else if (heard.size() > 4096) {
                heard.erase(0, heard.size() - 8); // keep a frame start split across deliveries
            }
        };
        // In replay mode no Driver exists, so standard input is never read.
        return app.exec();
    }

    Driver driver(sim, *channel);
    // The help is shown only when a person types at a terminal, not when a script is piped in.
    if (isatty(STDIN_FILENO))
        say(consolesim::ConsoleSimulator::helpText());
    driver.listen();
    return app.exec();
}
