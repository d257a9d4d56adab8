#pragma once
// OnConsoleFrame: validation of a frame handed on by the receive path, and its dispatch to the
// main window. Main window's thread only.

#include "link/ConsoleWriters.h"
#include "link/JudgeStatus.h"
#include "link/LinkState.h"

#include <string>
#include <string_view>

namespace consolelink {

// The six values of a console settings report (message 28), in TIMER column terms.
struct ConsoleSettings
{
    int numLines = 0;
    int multiDisplay = 0;
    int scorePort = 0;
    int rtdPort = 0;
    int meetPort = 0;
    int logging = 0;
};

// Implemented by the main window.
class ConsoleFrameHandler
{
public:
    virtual ~ConsoleFrameHandler() = default;

    // Message 26: the window's status records are updated in place, then redrawn.
    virtual JudgeStatusRecords& judgeStatusRecords() = 0;
    virtual int routinePanels() const = 0; // panels of the routine being run, 1 or 2
    virtual void judgeStatusChanged() = 0;

    // Message 27: `text` (UTF-8, trimmed) goes into mark box `judge` (1 to 9) of `panel`
    // (0 first, 1 second) by the keyboard text rule; recomputePanels follows.
    virtual void setConsoleMark(int panel, int judge, const std::string& text) = 0;
    virtual void recomputePanels() = 0;

    // Message 28: compare with the station's copy of the settings.
    virtual void compareConsoleSettings(const ConsoleSettings& settings) = 0;
};

enum class FrameOutcome
{
    Rejected,   // failed validation; "0000" was sent
    Dispatched, // a known message acted upon
    Ignored,    // valid, but nothing to do
};

class ConsoleFrameDispatch
{
public:
    ConsoleFrameDispatch(ConsoleWriters& writers, LinkState& state, ConsoleFrameHandler& handler)
        : m_writers(writers), m_state(state), m_handler(handler)
    {
    }

    FrameOutcome OnConsoleFrame(std::string_view frame);

private:
    FrameOutcome judgeStatus(std::string_view data);
    FrameOutcome judgeMark(std::string_view param, std::string_view data);
    FrameOutcome consoleSettings(std::string_view data);

    ConsoleWriters& m_writers;
    LinkState& m_state;
    ConsoleFrameHandler& m_handler;
};

} // namespace consolelink
