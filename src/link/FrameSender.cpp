#include "link/FrameSender.h"

namespace consolelink {

FrameSender::FrameSender(LinkPort& port, AckWait& wait, LinkState& state)
    : m_port(port), m_wait(wait), m_state(state)
{
}

bool FrameSender::writeWithRetry(const std::string& frame)
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    return m_port.write(frame) || m_port.write(frame);
}

int FrameSender::SendFrame(const std::string& frame, std::string_view /*label*/, AckMode mode)
{
    if (!m_port.isOpen()) {
        return 0;
    }
    // A writer called during another writer's wait clears the outer's flags too: the outer then
    // times out unless a fresh acknowledgement arrives.
    m_state.clearAckFlags();
    if (!writeWithRetry(frame)) {
        return 0;
    }
    if (mode != AckMode::WaitForAck || !m_state.frameReceived()) {
        return 0;
    }
    for (int i = 0; i < kAckWaits; ++i) {
        if (m_state.acknowledged() || m_state.refused()) {
            break;
        }
        m_wait.waitForWakeUp(m_state.wakeUp(), kAckSlice);
        m_state.wakeUp().reset();
    }
    return m_state.takeAcknowledged() ? 1 : 0;
}

} // namespace consolelink
