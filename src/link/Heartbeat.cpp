/*
 * One tick updates the missed count and the light as a single locked step, then writes the
 * heartbeat outside the lock.
 */
#include "link/Heartbeat.h"

#include <climits>

namespace consolelink {

void Heartbeat::tick()
{
    bool send = false;
    m_state.update([&send](int& missed, int& indicator) {
        if (missed == kLostAfterHeartbeats) {
            // Jumping to six makes the lost tick happen only once.
            missed = kLostAfterHeartbeats + 1;
            indicator = kLightLost;
            return;
        }
        if (missed < kLostAfterHeartbeats) {
            indicator = kLightWaiting;
        }
        if (missed < INT_MAX) {
            ++missed;
        }
        send = true;
    });
    if (send) {
        m_writers.WriteHeartbeat();
    }
}

} // namespace consolelink
