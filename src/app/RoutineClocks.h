#pragma once
// The routine, deck and team-time clocks. Each shows the whole seconds it has actually run,
// read from a monotonic clock, so a late or skipped display tick never loses time. The deck
// and team clocks can be armed before the routine clock starts; they count only while it runs.
// No Qt: the window's one-second timer only asks for the texts again.

#include <cstdint>
#include <string>

// Milliseconds from an arbitrary start, never going back. Tests drive their own.
class MonotonicClock
{
public:
    virtual ~MonotonicClock() = default;
    virtual std::int64_t nowMs() const = 0;
};

// The process's steady clock.
class SteadyClock : public MonotonicClock
{
public:
    std::int64_t nowMs() const override;
};

class RoutineClocks
{
public:
    enum Clock
    {
        Routine,
        Deck,
        Team
    };
    static constexpr int kCount = 3;
    static constexpr int kMaxSeconds = 59 * 60 + 59;

    explicit RoutineClocks(const MonotonicClock& clock) : m_clock(clock) {}

    // Starting takes the clock's shown text as where it goes on from (an operator may have
    // typed a time). The routine clock starts the armed deck and team clocks with it.
    void start(Clock c, const std::string& shownText);
    // Stopping the routine clock stops all three.
    void stop(Clock c);
    // Every clock back to 0; running clocks go on from 0.
    void reset();
    // The clock's time becomes the shown (typed) text; a counting clock goes on from it.
    void setTime(Clock c, const std::string& shownText);

    // The running flag: the routine clock runs, a deck or team clock is armed or running.
    bool flagged(Clock c) const { return m_state[c].flagged; }
    bool counting(Clock c) const { return m_state[c].counting; }
    int seconds(Clock c) const;
    // "00:00" at zero, else m:ss or mm:ss, up to 59:59.
    std::string text(Clock c) const;

private:
    struct State
    {
        bool flagged = false;
        bool counting = false;
        std::int64_t baseMs = 0;  // run before the current count
        std::int64_t sinceMs = 0; // when the current count began
    };
    void beginCount(Clock c);
    void endCount(Clock c);

    const MonotonicClock& m_clock;
    State m_state[kCount];
};
