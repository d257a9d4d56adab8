#pragma once
// State of the console link shared by the receive path (the serial reader's thread), the sender
// and the heartbeat (the main window's thread). Every member is safe to use from both.

#include "link/AutoResetEvent.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace consolelink {

// States of the link light.
inline constexpr int kLightDataArrived = 0; // bright green
inline constexpr int kLightWaiting = 1;     // dark green: heartbeat sent, no answer yet
inline constexpr int kLightLost = 2;        // red: link lost or not yet heard

// Unanswered heartbeats after which the link counts as lost.
inline constexpr int kLostAfterHeartbeats = 5;

class LinkState
{
public:
    // Acknowledgement flags: set by the receive path, cleared by SendFrame before each write.
    void setAcknowledged();
    void setRefused();
    void clearAckFlags();
    bool acknowledged() const { return m_acknowledged; }
    bool refused() const { return m_refused; }
    // True when the acknowledged flag was set; clears it.
    bool takeAcknowledged() { return m_acknowledged.exchange(false); }
    AutoResetEvent& wakeUp() { return m_wakeUp; }

    // Set when the first complete frame is cut from the received text; never cleared.
    void setFrameReceived() { m_frameReceived = true; }
    bool frameReceived() const { return m_frameReceived; }

    int MissedHeartbeats() const;
    int LinkIndicator() const;
    void setLinkIndicator(int state);

    // Runs fn(int& missedHeartbeats, int& linkIndicator) as one step under the state's lock, so
    // a heartbeat tick and arriving data never interleave; a changed light is then reported.
    template <typename Fn> void update(Fn&& fn)
    {
        int before = 0;
        int after = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            before = m_indicator;
            fn(m_missed, m_indicator);
            after = m_indicator;
        }
        if (after != before) {
            notifyIndicator(after);
        }
    }

    // Called with the new light state whenever it changes, on the thread that changed it (the
    // window queues a repaint). Set before the link starts; not guarded against concurrent use.
    void setIndicatorListener(std::function<void(int)> listener);

private:
    void notifyIndicator(int state);

    std::atomic<bool> m_acknowledged{false};
    std::atomic<bool> m_refused{false};
    std::atomic<bool> m_frameReceived{false};
    AutoResetEvent m_wakeUp;

    mutable std::mutex m_mutex;
    int m_missed = 0;
    int m_indicator = kLightLost;
    std::function<void(int)> m_listener;
};

} // namespace consolelink
