#pragma once
// The timing console and the judges' consoles as the station sees them, for trying a station
// without the pool's hardware. Speaks only the console frames: answers what the station sends
// (acknowledgements, the settings report, heartbeats), describes each frame in words, and on
// command sends marks, judge status, a garbled frame or nothing at all. No port, no clock: the
// caller moves the bytes and the text.

#include "link/ConsoleFrameDispatch.h"
#include "link/FrameCutter.h"

#include <string>
#include <string_view>
#include <vector>

namespace consolesim {

struct Output
{
    std::vector<std::string> frames; // bytes to send to the station, in order
    std::vector<std::string> lines;  // text for the operator
    bool quit = false;
    int sleepMs = 0; // pause before the next command
};

class ConsoleSimulator
{
public:
    // Bytes from the station.
    Output onStationBytes(std::string_view bytes);
    // One command line: "mark 3 1 7.5", "panel 2 7.5 8 8.5", "status 110000000", "silence",
    // "talk", "garbled", "settings 10 0 0 0 0 0", "report", "sleep 500", "help", "quit".
    Output command(std::string_view line);

    static std::string helpText();
    // A station frame in words: "heartbeat", "entry to score, page 05: ...".
    static std::string describe(std::string_view frame);

    bool silent() const { return m_silent; }
    const consolelink::ConsoleSettings& settings() const { return m_settings; }

private:
    std::string settingsReport() const;

    consolelink::FrameCutter m_cutter;
    consolelink::ConsoleSettings m_settings{10, 0, 0, 0, 0, 0};
    bool m_silent = false;
};

// "mark 3 1 7.5": judge 3, panel 1 (code "5") or 2 (code "6"), mark "%4.1f".
std::string markFrame(int judge, int panel, double mark);

} // namespace consolesim
