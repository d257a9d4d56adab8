/*
 * Runs the routine, deck and team clocks in RoutineClocks, timed by the monotonic clock, and draws
 * them on the scoring view. A stopped clock may hold a time typed by the operator. takeTypedTimes
 * copies such times into the clocks before a start or a redraw that keeps them, so a clock
 * continues from its typed time. Stopping the routine clock computes the time and team penalties
 * from the texts on screen and fills them in. tick redraws while any clock counts.
 */
#include "app/DeskClocks.h"

#include "app/Station.h"
#include "scoring/TimePenalties.h"

#include <QString>
#include <utility>

DeskClocks::DeskClocks(const MonotonicClock& time, const Station& station, ScoringView& scoring,
                       std::function<void()> penaltiesFilled)
    : m_clocks(time), m_station(station), m_scoring(scoring),
      m_penaltiesFilled(std::move(penaltiesFilled))
{
}

void DeskClocks::reset()
{
    m_clocks.reset();
    m_scoring.resetClocks();
    // show(false) redraws every clock from RoutineClocks, so typed texts left on the view are
    // replaced.
    show(false);
}

void DeskClocks::takeTypedTimes()
{
    for (ClockId id : {ClockId::Routine, ClockId::Deck, ClockId::Team}) {
        // ClockId's value is used directly as the RoutineClocks clock.
        const auto c = static_cast<RoutineClocks::Clock>(id);
        // Counting clocks are skipped because their text is computed, not typed.
        if (!m_clocks.counting(c))
            m_clocks.setTime(c, m_scoring.clockText(id).toStdString());
    }
}

void DeskClocks::show(bool keepTyped)
{
    // A clock that does not count shows what the operator left in it (a typed time is its
    // time); only counting clocks are redrawn from the time they ran.
    if (keepTyped)
        takeTypedTimes();
    const bool routineRuns = m_clocks.counting(RoutineClocks::Routine);
    for (ClockId id : {ClockId::Routine, ClockId::Deck, ClockId::Team}) {
        const auto c = static_cast<RoutineClocks::Clock>(id);
        ClockColour colour = m_clocks.counting(c) ? ClockColour::Running : ClockColour::Stopped;
        // Only the deck clock is drawn armed, and only while it is flagged and the routine clock
        // is not counting.
        if (id == ClockId::Deck && m_clocks.flagged(c) && !routineRuns)
            colour = ClockColour::Armed;
        // With keepTyped, a stopped clock's text is redrawn unchanged; otherwise it shows the
        // clock's own time.
        const QString text = !keepTyped || m_clocks.counting(c)
                                 ? QString::fromStdString(m_clocks.text(c))
                                 : m_scoring.clockText(id);
        m_scoring.showClock(id, text, colour);
    }
}

void DeskClocks::start(ClockId id)
{
    const auto c = static_cast<RoutineClocks::Clock>(id);
    // Armed clocks that start counting with this one go on from their typed times too.
    takeTypedTimes();
    m_clocks.start(c, m_scoring.clockText(id).toStdString());
    m_scoring.showClockButtons(id, true);
    show();
}

void DeskClocks::stop(ClockId id)
{
    const auto c = static_cast<RoutineClocks::Clock>(id);
    // The texts at this instant are the times the penalties are judged by.
    show();
    m_clocks.stop(c);
    m_scoring.showClockButtons(id, false);
    // Stopping the routine clock also turns off the deck and team buttons and judges the penalties
    // from the three texts just drawn.
    if (id == ClockId::Routine) {
        m_scoring.showClockButtons(ClockId::Deck, false);
        m_scoring.showClockButtons(ClockId::Team, false);
        const scoring::TimePenalties p =
            scoring::ComputeTimePenalties(m_station.setup(), m_station.routineState(),
                                          m_scoring.clockText(ClockId::Routine).toStdString(),
                                          m_scoring.clockText(ClockId::Deck).toStdString(),
                                          m_scoring.clockText(ClockId::Team).toStdString());
        // When no penalties are computed, the penalty boxes stay as they were and the callback
        // does not run.
        if (p.computed) {
            m_scoring.setPenaltyText(Penalty::Time, QString::fromStdString(p.timeText));
            m_scoring.setPenaltyText(Penalty::Team, QString::fromStdString(p.teamText));
            if (m_penaltiesFilled)
                m_penaltiesFilled();
        }
    }
    // The second redraw shows the stopped clock in its stopped colour.
    show();
}

void DeskClocks::tick()
{
    // The first counting clock triggers one redraw of all three; when none counts, nothing is
    // redrawn.
    for (auto c : {RoutineClocks::Routine, RoutineClocks::Deck, RoutineClocks::Team})
        if (m_clocks.counting(c)) {
            show();
            return;
        }
}
