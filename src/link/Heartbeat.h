#pragma once
// The one-second link heartbeat (window timer 42). The window calls tick() once a second; tests
// call it by hand.

#include "link/ConsoleWriters.h"
#include "link/LinkState.h"

namespace consolelink {

class Heartbeat
{
public:
    Heartbeat(LinkState& state, ConsoleWriters& writers) : m_state(state), m_writers(writers) {}

    // Below five unanswered ticks: dark green light and a heartbeat. At five: the link is
    // declared lost (red light) and nothing is sent on that tick. Past it: heartbeats go on,
    // the light stays red until data arrives.
    void tick();

private:
    LinkState& m_state;
    ConsoleWriters& m_writers;
};

} // namespace consolelink
