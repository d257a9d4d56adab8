/*
 * Runs three stopwatches, each holding the milliseconds it ran before (baseMs) plus, while
 * counting, the time since sinceMs on the injected monotonic clock. start() loads the base from
 * the shown text and flags the clock. Starting the routine clock begins counting every flagged
 * deck or team clock, and a deck or team clock started while the routine counts begins at once.
 * stop() of the routine stops the other two first. seconds() and text() are computed from this
 * state on every call.
 */
#include "app/RoutineClocks.h"

#include "scoring/Clock.h"

#include <algorithm>
#include <chrono>

std::int64_t SteadyClock::nowMs() const
{
    // Milliseconds since the steady clock's epoch; only differences between readings are used.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void RoutineClocks::beginCount(Clock c)
{
    State& s = m_state[c];
    // Repeated begins and ends are ignored, so the running total is never restarted or counted
    // twice.
    if (s.counting)
        return;
    s.counting = true;
    s.sinceMs = m_clock.nowMs();
}

void RoutineClocks::endCount(Clock c)
{
    State& s = m_state[c];
    if (!s.counting)
        return;
    s.baseMs += m_clock.nowMs() - s.sinceMs;
    s.counting = false;
}

void RoutineClocks::start(Clock c, const std::string& shownText)
{
    State& s = m_state[c];
    // A clock already flagged keeps its time; the shown text is not reloaded.
    if (s.flagged)
        return;
    s.flagged = true;
    s.baseMs = scoring::TimeCodeToSeconds(scoring::clockTimeCode(shownText)) * 1000;
    if (c == Routine) {
        beginCount(Routine);
        for (Clock other : {Deck, Team})
            if (m_state[other].flagged)
                beginCount(other);
    } else if (m_state[Routine].counting) {
        // Otherwise a deck or team clock stays flagged but not counting until the routine clock
        // starts.
        beginCount(c);
    }
}

void RoutineClocks::stop(Clock c)
{
    if (c == Routine) {
        for (Clock other : {Deck, Team})
            stop(other);
    }
    endCount(c);
    m_state[c].flagged = false;
}

void RoutineClocks::reset()
{
    for (State& s : m_state) {
        s.baseMs = 0;
        // sinceMs moves to now, so a counting clock goes on from zero.
        s.sinceMs = m_clock.nowMs();
    }
}

void RoutineClocks::setTime(Clock c, const std::string& shownText)
{
    State& s = m_state[c];
    s.baseMs = scoring::TimeCodeToSeconds(scoring::clockTimeCode(shownText)) * 1000;
    s.sinceMs = m_clock.nowMs();
}

int RoutineClocks::seconds(Clock c) const
{
    const State& s = m_state[c];
    const std::int64_t ms = s.baseMs + (s.counting ? m_clock.nowMs() - s.sinceMs : 0);
    // Clamped to 0 to 3599 seconds, so a clock never shows a negative time or one past
    // kMaxSeconds.
    return static_cast<int>(std::clamp<std::int64_t>(ms / 1000, 0, kMaxSeconds));
}

std::string RoutineClocks::text(Clock c) const
{
    const int s = seconds(c);
    if (s == 0)
        return scoring::formatClockDigits(scoring::kClockResetDigits);
    // Minutes and seconds packed as digits: 125 s gives 2 * 100 + 5 = 205, passed as "205".
    return scoring::formatClockDigits(std::to_string(s / 60 * 100 + s % 60));
}
