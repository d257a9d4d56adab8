/*
 * A flag under a mutex, with a condition variable. set raises the flag and wakes one waiter, and
 * waitFor clears it on success, so each set releases at most one wait.
 */
#include "link/AutoResetEvent.h"

namespace consolelink {

void AutoResetEvent::set()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_signalled = true;
    }
    // The notify comes after the lock is released, so the woken waiter need not block on the
    // mutex.
    m_cv.notify_one();
}

void AutoResetEvent::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_signalled = false;
}

bool AutoResetEvent::isSet() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_signalled;
}

bool AutoResetEvent::waitFor(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_cv.wait_for(lock, limit, [this] { return m_signalled; })) {
        return false;
    }
    m_signalled = false;
    return true;
}

} // namespace consolelink
