#pragma once
// The scoring desk's three clocks (routine, deck, team time) as the score area shows them: the
// clocks' own time (RoutineClocks) drawn in their boxes with their colours and buttons, the
// times typed into clocks that do not count taken as their times, and the time penalties filled
// in when the routine clock stops.

#include "app/RoutineClocks.h"
#include "app/ScoringView.h"

#include <functional>

class Station;

class DeskClocks
{
public:
    // `penaltiesFilled` runs after the routine clock's stop filled in the time penalties. The
    // station and the view must outlive the clocks.
    DeskClocks(const MonotonicClock& time, const Station& station, ScoringView& scoring,
               std::function<void()> penaltiesFilled);

    RoutineClocks& clocks() { return m_clocks; }

    // "Reset": every clock back to zero, stopped, and drawn from its time.
    void reset();
    // A clock's Start and Stop.
    void start(ClockId clock);
    void stop(ClockId clock);
    // The display tick (once a second): the counting clocks drawn again.
    void tick();

private:
    // Draws the clocks; `keepTyped` false draws every clock from its time (after a reset).
    void show(bool keepTyped = true);
    // The times shown in the clocks that do not count become their times.
    void takeTypedTimes();

    RoutineClocks m_clocks;
    const Station& m_station;
    ScoringView& m_scoring;
    std::function<void()> m_penaltiesFilled;
};
