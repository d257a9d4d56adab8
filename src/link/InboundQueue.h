#pragma once
// The bound on what waits between the reader thread and the window: received frames queued for
// the dispatch. Under overload the least useful frames are dropped first: garbage (frames that
// fail validation) once the queue is half full, then judges' status reports and every other
// routine frame once it is full. A judge's mark, and a settings report, are never dropped.
// Thread-safe: admit() runs on the reader thread, taken() on the window's thread.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace consolelink {

enum class InboundPriority
{
    Garbage, // fails validation: would only be refused
    Routine, // judges' status, heartbeats and any other frame the dispatch may ignore
    Keep,    // a judge's mark or a settings report
};

InboundPriority inboundPriority(std::string_view frame);

class InboundQueue
{
public:
    static constexpr std::size_t kDefaultLimit = 256;

    explicit InboundQueue(std::size_t limit = kDefaultLimit) : m_limit(limit) {}

    // Reader thread: true when the frame is to be queued (and counted as waiting); false when
    // it is dropped.
    bool admit(std::string_view frame);
    // Window's thread: one queued frame was handled.
    void taken();

    std::size_t waiting() const { return m_waiting.load(); }
    // Frames dropped since the station started.
    std::uint64_t dropped() const { return m_dropped.load(); }

private:
    std::size_t m_limit;
    std::atomic<std::size_t> m_waiting{0};
    std::atomic<std::uint64_t> m_dropped{0};
};

} // namespace consolelink
