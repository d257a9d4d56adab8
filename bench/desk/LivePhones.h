#pragma once
// LivePhones' phones on the live pages, on a thread of their own (so the window's thread pays
// only for what the station does for them): each loads an event page once, keeps its push
// channel open following the page's view, fetches the view once for its tag, and does what the
// page's script does on each event: fetch its view again when it is named as changed (asking for
// gzip, and with the view's ETag), take the steps a "rows" event carries without fetching anything
// when they start from the view it holds (else fetch). Every byte each receives is counted.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace desk {

class LivePhones
{
public:
    // `count` phones on 127.0.0.1:`port`, each on the page at `pagePath` ("/events/1"). Returns
    // once every one is on the push channel.
    LivePhones(std::uint16_t port, int count, std::string pagePath);
    ~LivePhones();
    LivePhones(const LivePhones&) = delete;
    LivePhones& operator=(const LivePhones&) = delete;

    // Waits until no fetch is under way and nothing has arrived for a quarter of a second (the
    // server sends its events from a thread of its own, a little after the window is idle).
    void waitQuiet();
    // Waits until something has arrived since the last reset, or `ms` have passed: what a change
    // sends leaves the server's thread a little after the window is idle.
    void waitFirstBytes(double ms);
    // Bytes received by all of them since the last reset (heads, bodies, the push channel).
    std::uint64_t bytes() const { return m_bytes.load(); }
    void resetBytes() { m_bytes = 0; }
    std::uint64_t fetches() const { return m_fetches.load(); }
    int count() const { return m_count; }

    struct Phone;

private:
    void run();

    const std::uint16_t m_port;
    const int m_count;
    const std::string m_page;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_ready{0};
    std::atomic<int> m_busy{0};
    std::atomic<std::uint64_t> m_bytes{0};
    std::atomic<std::uint64_t> m_fetches{0};
    std::atomic<double> m_lastActivity{0};
    std::thread m_thread;
};

} // namespace desk
