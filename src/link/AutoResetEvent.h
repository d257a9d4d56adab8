#pragma once
// The link's wake-up event: signalled by the receive path on any thread, waited on by the
// sender on the main window's thread. A successful wait consumes the signal.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace consolelink {

class AutoResetEvent
{
public:
    void set();
    void reset();
    bool isSet() const;
    // Waits up to `limit`; true when the event was (or became) signalled, which clears it.
    bool waitFor(std::chrono::milliseconds limit);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_signalled = false;
};

} // namespace consolelink
