#pragma once
// The station's side of the console link: the stream component bound to the link code. Restores
// the port from "PortCfg.dat", opens the link, turns the reader thread's bytes into frames for
// the dispatch on the window's thread, runs the one-second heartbeat (timer 42), waits for
// acknowledgements while the window's events keep running, and logs every frame in and out.
// Lives on the window's thread; only the stream's callback runs on the reader thread, and it
// touches the receive path, the link state and the frame log (each guarded) and queues the rest.

#include "link/ConsoleFrameDispatch.h"
#include "link/ConsoleWriters.h"
#include "link/FrameCutter.h"
#include "link/FrameLog.h"
#include "link/FrameSender.h"
#include "link/Heartbeat.h"
#include "link/InboundQueue.h"
#include "link/LinkState.h"
#include "link/ReceivePath.h"
#include "platform/streams/SerialStream.h"
#include "platform/streams/ThreadInbox.h"

#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class ConsoleSession
{
public:
    static constexpr int kHeartbeatTimerId = 42;
    static constexpr std::chrono::milliseconds kHeartbeatPeriod{1000};

    // `dataFolder` holds "PortCfg.dat" and the frame logs. The handler must outlive the session.
    ConsoleSession(consolelink::ConsoleFrameHandler& handler, std::string dataFolder);
    ~ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

    // Called on the window's thread with the light's new state.
    void setLightListener(std::function<void(int)> listener)
    {
        m_lightListener = std::move(listener);
    }
    // Called on the window's thread for every frame logged, in and out (the monitor). Frames
    // logged just before it was set may still reach it after recentFrames() listed them: their
    // sequence numbers tell.
    void setFrameObserver(std::function<void(const consolelink::FrameLogRecord&)> observer)
    {
        m_frameObserver = std::move(observer);
    }

    // Called on the window's thread, once for each stop of the frame log (daily cap, low free
    // space, a failed write), with a sentence for the operator.
    void setLogStopListener(std::function<void(const std::string&)> listener)
    {
        m_logStopListener = std::move(listener);
    }

    // Called on the window's thread when received frames were dropped because the window
    // could not keep up, with a sentence for the link light's tooltip.
    void setOverloadListener(std::function<void(const std::string&)> listener)
    {
        m_overloadListener = std::move(listener);
    }
    const consolelink::InboundQueue& inboundQueue() const { return m_inbound; }
    // The frame log's limits (tests give small ones, or a full disk).
    void setLogLimits(consolelink::FrameLogLimits limits,
                      consolelink::FrameLogFiles::FreeSpace freeSpace = {})
    {
        std::lock_guard<std::mutex> lock(m_logMutex);
        m_log.setLimits(limits, std::move(freeSpace));
    }

    // Start-up: restores the port from "PortCfg.dat"; true when the file could be opened.
    bool loadPortConfig();
    bool configurationLoaded() const { return m_configLoaded; }
    // Opens the port (needs a configuration); registers the reader callback once per run.
    bool openLink();
    // Tests slow the timer down and tick by hand; takes effect at the next start.
    void setHeartbeatPeriod(std::chrono::milliseconds period)
    {
        m_heartbeatTimer.setInterval(period);
    }
    // Starts timer 42; it is never stopped while the session lives.
    void startHeartbeat();
    bool heartbeatRunning() const { return m_heartbeatTimer.isActive(); }
    // One heartbeat tick (the timer calls it; tests call it by hand). A port lost under the
    // station (cable pulled) is tried again on each tick.
    void tickHeartbeat();
    // Quit: the reset frame, then the port is closed.
    void quit();

    // The port dialog accepted: takes the settings, opens the link, starts the heartbeat, sends
    // "0002" and saves "PortCfg.dat".
    void applyPortSettings(const streams::PortSettings& settings);
    bool savePortConfig();
    streams::PortSettings portSettings() const { return m_stream.settings(); }
    std::string portError() const { return m_stream.lastError(); }

    bool isOpen() const { return m_stream.isOpen(); }
    consolelink::ConsoleWriters& writers() { return m_writers; }
    consolelink::LinkState& linkState() { return m_state; }
    const std::string& dataFolder() const { return m_dataFolder; }
    std::string portConfigPath() const;
    // A line of its own in the day's frame log and the monitor: an empty inbound frame whose
    // reason is `text`; a replay skips it as no frame.
    void logNote(const std::string& text);
    // Log files, oldest first, and the recent frames kept for the monitor.
    std::vector<std::string> logFiles() const;
    std::vector<consolelink::FrameLogRecord> recentFrames() const;

private:
    class Port;
    class EventLoopWait;

    int onStreamEvent(int event, const char* data, std::size_t count);
    void logFrame(consolelink::FrameDirection direction, const std::string& frame);
    consolelink::FrameLogRecord stamp(consolelink::FrameDirection direction,
                                      std::string frame) const;
    // Numbers the record and keeps it; m_logMutex held.
    void store(consolelink::FrameLogRecord& record);
    void observe(const consolelink::FrameLogRecord& record);
    // Reader thread: a frame was dropped; the window hears of it once per burst.
    void noteOverload();
    // Runs fn on the window's thread: at once when already there, else queued.
    void onWindowThread(std::function<void()> fn);

    std::string m_dataFolder;
    streams::SerialStream m_stream;
    std::unique_ptr<Port> m_port;
    std::unique_ptr<EventLoopWait> m_wait;
    consolelink::InboundQueue m_inbound;     // frames posted to the window, bounded
    std::atomic<std::size_t> m_observing{0}; // monitor copies posted, bounded too
    std::atomic<bool> m_overloadNoticeWaiting{false};
    consolelink::LinkState m_state;
    consolelink::FrameSender m_sender;
    consolelink::ConsoleWriters m_writers;
    consolelink::ReceivePath m_receive;
    consolelink::Heartbeat m_heartbeat;
    consolelink::ConsoleFrameDispatch m_dispatch;
    streams::ThreadInbox m_context; // calls queued to the window's thread; dropped with us
    QTimer m_heartbeatTimer;
    bool m_configLoaded = false;
    bool m_advised = false;
    int m_cookie = 0;
    std::function<void(int)> m_lightListener;
    std::function<void(const consolelink::FrameLogRecord&)> m_frameObserver;
    std::function<void(const std::string&)> m_logStopListener;
    std::function<void(const std::string&)> m_overloadListener;

    mutable std::mutex m_logMutex; // the log and the recent frames: both threads write
    consolelink::FrameCutter m_inboundCutter;
    consolelink::FrameLogFiles m_log;
    std::deque<consolelink::FrameLogRecord> m_recent;
    unsigned long long m_sequence = 0;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};
