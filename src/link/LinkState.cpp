/*
 * Sets the acknowledgement flags before waking the waiting sender, guards the missed count and
 * light with the mutex, and passes light changes to the listener.
 */
#include "link/LinkState.h"

namespace consolelink {

void LinkState::setAcknowledged()
{
    // Flag first, then the event, so a woken waiter finds it set.
    m_acknowledged = true;
    m_wakeUp.set();
}

void LinkState::setRefused()
{
    m_refused = true;
    m_wakeUp.set();
}

void LinkState::clearAckFlags()
{
    m_acknowledged = false;
    m_refused = false;
}

int LinkState::MissedHeartbeats() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_missed;
}

int LinkState::LinkIndicator() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_indicator;
}

void LinkState::setLinkIndicator(int state)
{
    // Goes through update so the listener hears only of a real change.
    update([state](int&, int& indicator) { indicator = state; });
}

void LinkState::setIndicatorListener(std::function<void(int)> listener)
{
    m_listener = std::move(listener);
}

void LinkState::notifyIndicator(int state)
{
    if (m_listener) {
        m_listener(state);
    }
}

} // namespace consolelink
