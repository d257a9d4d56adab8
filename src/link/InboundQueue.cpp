/*
 * Sorts received frames by how useful they are and keeps the waiting count that admit raises and
 * taken lowers, dropping frames by priority as that count nears the limit.
 */
#include "link/InboundQueue.h"

#include "link/FrameValidation.h"
#include "link/MessageIds.h"
#include "scoring/Numbers.h"

namespace consolelink {

InboundPriority inboundPriority(std::string_view frame)
{
    if (validateConsoleFrame(frame) != FrameCheck::Valid)
        return InboundPriority::Garbage;
    const int id = scoring::readLeadingInt(frame.substr(1, 4));
    return id == kMsgJudgeMark || id == kMsgConsoleSettings ? InboundPriority::Keep
                                                            : InboundPriority::Routine;
}

bool InboundQueue::admit(std::string_view frame)
{
    const std::size_t waiting = m_waiting.load();
    // Below half the limit no frame is validated; with limit 256, garbage is dropped from 128
    // waiting and routine frames too from 256.
    if (waiting >= m_limit / 2) {
        const InboundPriority p = inboundPriority(frame);
        const bool drop =
            p == InboundPriority::Garbage || (p == InboundPriority::Routine && waiting >= m_limit);
        if (drop) {
            ++m_dropped;
            return false;
        }
    }
    ++m_waiting;
    return true;
}

void InboundQueue::taken()
{
    // Retries until it decrements without going below zero, even when taken runs more often than
    // admit.
    std::size_t w = m_waiting.load();
    while (w > 0 && !m_waiting.compare_exchange_weak(w, w - 1)) {
    }
}

} // namespace consolelink
