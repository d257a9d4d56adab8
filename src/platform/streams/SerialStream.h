#pragma once
// The stream component: one serial port over Qt SerialPort, read on a thread of its own. Bytes
// received are delivered to the registered callback as event 1503 on that thread. It moves bytes
// only and knows nothing of frames. Results follow the component's conventions: open and write
// answer a status, negative on failure.

#include "platform/streams/PortSettings.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

class QSerialPort;
class QThread;

namespace streams {

class ThreadInbox;

inline constexpr int kEventDataReceived = 1503;
inline constexpr int kStatusOk = 0;
inline constexpr int kStatusFailed = -1;

// Called on the reader thread with an event number and its bytes; the answer is ignored by the
// component. It must not block for long and must not register or unregister callbacks.
using StreamCallback = std::function<int(int event, const char* data, std::size_t count)>;

class SerialStream
{
public:
    SerialStream();
    ~SerialStream();
    SerialStream(const SerialStream&) = delete;
    SerialStream& operator=(const SerialStream&) = delete;

    PortSettings settings() const;
    // Takes effect at the next open().
    void setSettings(const PortSettings& settings);
    void setPortName(const std::string& name);
    void setBaudRate(int baud);

    // Closes the port if open, then opens it with the current settings: kStatusOk or
    // kStatusFailed (lastError() says why).
    int open();
    void close();
    bool isOpen() const { return m_open; }
    // True when the port was closed under the station (device gone, read error), until the
    // next open().
    bool lostByError() const { return m_lost; }
    std::string lastError() const;
    // Queues the bytes for the port; kStatusOk when the port is open (from another thread the
    // bytes go out on the reader thread shortly after). Any thread; never blocks.
    int write(std::string_view bytes);

    // One callback at a time; a second registration replaces the first. The cookie names it for
    // unregisterCallback, which returns only once no delivery is running.
    int registerCallback(StreamCallback callback, int& cookie);
    void unregisterCallback(int cookie);

    // Persistence: the identifier and state bytes kept in "PortCfg.dat".
    static const ClassId& classId() { return kSerialStreamClassId; }
    std::string saveState() const;
    int loadState(std::string_view state);

private:
    // Runs fn on the reader thread and waits for it (directly when already on it).
    void runOnReader(const std::function<void()>& fn);
    void deliver(const char* data, std::size_t count);
    // Reader thread: writes what is queued, then `bytes`.
    int writeNow(std::string_view bytes);
    void dropPending();
    void onPortError(int error);

    std::unique_ptr<QThread> m_thread;
    ThreadInbox* m_context = nullptr; // lives on m_thread; owns the port
    QSerialPort* m_port = nullptr;
    mutable std::mutex m_mutex; // settings, last error
    PortSettings m_settings;
    std::string m_lastError;
    std::mutex m_outMutex; // bytes queued by other threads for the reader thread to write
    std::string m_out;
    std::mutex m_callbackMutex; // held while a delivery runs
    StreamCallback m_callback;
    int m_cookie = 0;
    std::atomic<bool> m_open{false};
    std::atomic<bool> m_lost{false};
};

} // namespace streams
