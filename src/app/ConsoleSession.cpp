#include "app/ConsoleSession.h"

#include "link/FrameValidation.h"
#include "link/MessageIds.h"
#include "platform/streams/PortConfigFile.h"

#include <QDateTime>
#include <QEventLoop>
#include <QThread>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {
// Frames the monitor can show from memory; older ones are in the day's log file.
constexpr std::size_t kRecentFrames = 2000;
} // namespace

// The link's port: the stream component; every frame written is logged.
class ConsoleSession::Port : public consolelink::LinkPort
{
public:
    explicit Port(ConsoleSession& s) : m_s(s) {}
    bool isOpen() const override { return m_s.m_stream.isOpen(); }
    bool write(const std::string& frame) override
    {
        const bool ok = m_s.m_stream.write(frame) >= 0;
        if (ok)
            m_s.logFrame(consolelink::FrameDirection::Out, frame);
        return ok;
    }

private:
    ConsoleSession& m_s;
};

// The acknowledgement wait: runs the window's event loop for up to one slice; the reader's
// callback wakes it early once the event is set.
class ConsoleSession::EventLoopWait : public consolelink::AckWait
{
public:
    void waitForWakeUp(consolelink::AutoResetEvent& event, std::chrono::milliseconds limit) override
    {
        if (event.isSet())
            return;
        QEventLoop loop;
        QTimer::singleShot(limit, &loop, &QEventLoop::quit);
        m_loops.push_back(&loop);
        loop.exec();
        m_loops.pop_back();
    }
    // Window's thread: ends the innermost wait.
    void wake()
    {
        if (!m_loops.empty())
            m_loops.back()->quit();
    }

private:
    std::vector<QEventLoop*> m_loops;
};

ConsoleSession::ConsoleSession(consolelink::ConsoleFrameHandler& handler, std::string dataFolder)
    : m_dataFolder(std::move(dataFolder)), m_port(std::make_unique<Port>(*this)),
      m_wait(std::make_unique<EventLoopWait>()), m_sender(*m_port, *m_wait, m_state),
      m_writers(m_sender), m_receive(m_state, m_writers,
                                     [this](std::string frame) {
                                         // Under the receive path's lock on the reader thread: only
                                         // queue, within the bound.
                                         if (!m_inbound.admit(frame)) {
                                             noteOverload();
                                             return;
                                         }
                                         m_context.post([this, f = std::move(frame)] {
                                             m_inbound.taken();
                                             m_dispatch.OnConsoleFrame(f);
                                         });
                                     }),
      m_heartbeat(m_state, m_writers), m_dispatch(m_writers, m_state, handler), m_log(m_dataFolder)
{
    m_state.setIndicatorListener([this](int state) {
        onWindowThread([this, state] {
            if (m_lightListener)
                m_lightListener(state);
        });
    });
    // Said on the window's thread; the log itself runs under m_logMutex on either thread.
    m_log.setStopListener([this](const std::string& text) {
        m_context.post([this, text] {
            if (m_logStopListener)
                m_logStopListener(text);
        });
    });
    m_heartbeatTimer.setInterval(kHeartbeatPeriod);
    QObject::connect(&m_heartbeatTimer, &QTimer::timeout, &m_context, [this] { tickHeartbeat(); });
}

ConsoleSession::~ConsoleSession()
{
    // No delivery may run into the members being destroyed.
    if (m_advised)
        m_stream.unregisterCallback(m_cookie);
    m_state.setIndicatorListener(nullptr);
}

void ConsoleSession::onWindowThread(std::function<void()> fn)
{
    if (QThread::currentThread() == m_context.thread())
        fn();
    else
        m_context.post(std::move(fn));
}

std::string ConsoleSession::portConfigPath() const
{
    return (std::filesystem::path(m_dataFolder) / streams::kPortConfigFileName).string();
}

bool ConsoleSession::loadPortConfig()
{
    streams::PortConfigContents c;
    m_configLoaded = streams::readPortConfigFile(portConfigPath(), c);
    // A zero identifier restores nothing; an unknown one or a damaged state is ignored and the
    // port is still tried with what the stream holds.
    if (m_configLoaded && c.classId == streams::SerialStream::classId())
        m_stream.loadState(c.state);
    return m_configLoaded;
}

bool ConsoleSession::savePortConfig()
{
    streams::PortConfigContents c;
    c.classId = streams::SerialStream::classId();
    c.state = m_stream.saveState();
    return streams::writePortConfigFile(portConfigPath(), c);
}

bool ConsoleSession::openLink()
{
    if (!m_configLoaded)
        return false;
    if (!m_advised) {
        m_advised = true;
        m_stream.registerCallback(
            [this](int event, const char* data, std::size_t count) {
                return onStreamEvent(event, data, count);
            },
            m_cookie);
    }
    return m_stream.open() >= 0;
}

void ConsoleSession::startHeartbeat()
{
    if (!m_heartbeatTimer.isActive())
        m_heartbeatTimer.start();
}

void ConsoleSession::tickHeartbeat()
{
    if (m_configLoaded && !m_stream.isOpen() && m_stream.lostByError())
        openLink();
    m_heartbeat.tick();
}

void ConsoleSession::quit()
{
    m_writers.ResetConsole();
    m_stream.close();
}

void ConsoleSession::applyPortSettings(const streams::PortSettings& settings)
{
    m_stream.setSettings(settings);
    // The operator has just given a configuration: the port opens now, not at the next start.
    m_configLoaded = true;
    openLink();
    startHeartbeat();
    m_writers.GeneralNoWait(consolelink::kIdLinkRestored, consolelink::kParamNone);
    savePortConfig();
}

int ConsoleSession::onStreamEvent(int event, const char* data, std::size_t count)
{
    if (event != streams::kEventDataReceived)
        return 1;
    {
        std::lock_guard<std::mutex> lock(m_logMutex);
        for (std::string& f : m_inboundCutter.feed(std::string_view(data, count))) {
            consolelink::FrameLogRecord r = stamp(consolelink::FrameDirection::In, std::move(f));
            // The log says which frames the station dropped unread, and why.
            r.discarded = consolelink::inboundDiscardReason(r.frame);
            store(r);
            // The monitor's copies are bounded like the frames: under a flood it shows the
            // overload note instead of every frame.
            if (m_observing.load() < consolelink::InboundQueue::kDefaultLimit) {
                ++m_observing;
                m_context.post([this, r] {
                    --m_observing;
                    observe(r);
                });
            }
        }
    }
    m_receive.OnLinkData(data, count);
    if (m_state.wakeUp().isSet())
        m_context.post([this] { m_wait->wake(); });
    return 0;
}

void ConsoleSession::noteOverload()
{
    // Reader thread: one notice waits at a time, however many frames are dropped meanwhile.
    if (m_overloadNoticeWaiting.exchange(true))
        return;
    m_context.post([this] {
        m_overloadNoticeWaiting = false;
        const std::string text =
            "overloaded at " +
            QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString() + ": " +
            std::to_string(m_inbound.dropped()) +
            " frames dropped so far (garbage, status, heartbeats); no judge's mark was dropped";
        // The monitor and the log show it as a line of its own.
        consolelink::FrameLogRecord r = stamp(consolelink::FrameDirection::In, std::string());
        r.discarded = text;
        {
            std::lock_guard<std::mutex> lock(m_logMutex);
            store(r);
        }
        observe(r);
        if (m_overloadListener)
            m_overloadListener(text);
    });
}

consolelink::FrameLogRecord ConsoleSession::stamp(consolelink::FrameDirection direction,
                                                  std::string frame) const
{
    consolelink::FrameLogRecord r;
    r.direction = direction;
    r.frame = std::move(frame);
    r.monotonicMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start)
            .count();
    r.wallTime = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")).toStdString();
    return r;
}

void ConsoleSession::store(consolelink::FrameLogRecord& r)
{
    r.sequence = ++m_sequence;
    m_log.append(QDate::currentDate().toString(Qt::ISODate).toStdString(), r);
    m_recent.push_back(r);
    if (m_recent.size() > kRecentFrames)
        m_recent.pop_front();
}

void ConsoleSession::observe(const consolelink::FrameLogRecord& r)
{
    if (m_frameObserver)
        m_frameObserver(r);
}

void ConsoleSession::logFrame(consolelink::FrameDirection direction, const std::string& frame)
{
    consolelink::FrameLogRecord r = stamp(direction, frame);
    {
        std::lock_guard<std::mutex> lock(m_logMutex);
        store(r);
    }
    onWindowThread([this, r] { observe(r); });
}

void ConsoleSession::logNote(const std::string& text)
{
    // A line of its own, like the overload notice: bounded with the frames, shown in the monitor.
    consolelink::FrameLogRecord r = stamp(consolelink::FrameDirection::In, std::string());
    r.discarded = text;
    {
        std::lock_guard<std::mutex> lock(m_logMutex);
        store(r);
    }
    onWindowThread([this, r] { observe(r); });
}

std::vector<std::string> ConsoleSession::logFiles() const
{
    std::lock_guard<std::mutex> lock(m_logMutex);
    return m_log.files();
}

std::vector<consolelink::FrameLogRecord> ConsoleSession::recentFrames() const
{
    std::lock_guard<std::mutex> lock(m_logMutex);
    return {m_recent.begin(), m_recent.end()};
}
