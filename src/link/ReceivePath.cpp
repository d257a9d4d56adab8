#include "link/ReceivePath.h"

#include "link/Frame.h"
#include "link/MessageIds.h"

#include <cstring>

namespace consolelink {

ReceivePath::ReceivePath(LinkState& state, ConsoleWriters& writers, FramePoster poster)
    : m_state(state), m_writers(writers), m_poster(std::move(poster))
{
}

std::size_t ReceivePath::bufferedSize() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_buffer.size();
}

std::size_t ReceivePath::bufferCapacity() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_buffer.capacity();
}

int ReceivePath::OnLinkData(const char* data, std::size_t count)
{
    if (data == nullptr) {
        count = 0;
    }
    const void* nul = count > 0 ? std::memchr(data, '\0', count) : nullptr;
    const std::size_t length =
        nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - data) : count;

    std::lock_guard<std::mutex> lock(m_mutex);
    int missedBefore = 0;
    m_state.update([&](int& missed, int&) {
        missedBefore = missed;
        missed = 0;
    });
    if (missedBefore > kLostAfterHeartbeats) {
        m_writers.GeneralNoWait(kIdLinkRestored, kParamNone);
    }
    m_buffer.append(data, length);

    std::size_t start = 0;
    for (;;) {
        const std::size_t eot = m_buffer.find(kEOT, start);
        if (eot == std::string::npos) {
            break;
        }
        const std::size_t soh = m_buffer.find(kSOH, start);
        if (soh == std::string::npos || soh > eot) {
            // The tail of a frame whose start was missed: it can never complete a frame, and
            // left in place its EOT would stop every later scan.
            start = soh == std::string::npos ? m_buffer.size() : soh;
            continue;
        }
        handleFrame(std::string_view(m_buffer).substr(soh, eot - soh + 1));
        m_state.setFrameReceived();
        start = eot + 1;
    }
    m_buffer.erase(0, start);
    enforceBound();
    releaseSpareCapacity();
    m_state.setLinkIndicator(kLightDataArrived);
    return 0;
}

void ReceivePath::handleFrame(std::string_view frame)
{
    const std::string_view id = frame.substr(1, 4);
    if (id == kIdAck) {
        m_state.setAcknowledged();
    } else if (id == kIdNak) {
        m_state.setRefused();
    } else if (m_poster) {
        m_poster(std::string(frame));
    }
}

void ReceivePath::enforceBound()
{
    if (m_buffer.size() <= kMaxBuffered) {
        return;
    }
    const std::size_t soh = m_buffer.find(kSOH, m_buffer.size() - kMaxBuffered);
    if (soh == std::string::npos) {
        m_buffer.clear();
    } else {
        m_buffer.erase(0, soh);
    }
}

// erase() and clear() keep the allocation, so one long burst would hold its memory for the rest
// of the run. A quarter full or less, a large buffer is copied into one sized to its content.
void ReceivePath::releaseSpareCapacity()
{
    if (m_buffer.capacity() > kKeptCapacity && m_buffer.size() <= m_buffer.capacity() / 4) {
        std::string(m_buffer).swap(m_buffer);
    }
}

} // namespace consolelink
