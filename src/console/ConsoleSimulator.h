#pragma once
// The timing console and the judges' consoles as the station sees them, for trying a station
// without the pool's hardware. Speaks only the console frames: answers what the station sends
// (acknowledgements, the settings report, heartbeats), describes each frame in words, and on
// command sends marks, judge status, a garbled frame or nothing at all. No port, no clock: the
// caller moves the bytes and the text.

#include "link/ConsoleFrameDispatch.h"
#include "link/FrameCutter.h"

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace consolesim {

// A frame to send `afterMs` after the bytes that caused it.
struct LaterFrame
{
    int afterMs = 0;
    std::string frame;
};

struct Output
{
    std::vector<std::string> frames; // bytes to send to the station, in order
    std::vector<std::string> lines;  // text for the operator
    bool quit = false;
    int sleepMs = 0; // pause before the next command
    // The judges' marks for the entry just opened. `dropLater`: frames still waiting from an
    // earlier entry are no longer wanted (scoring of that entry ended or another began).
    std::vector<LaterFrame> later;
    bool dropLater = false;
};

// The judges at the consoles marking by themselves: after each "Next" (the station's entry to
// score on page 05 or 06), every judge in use sends a mark near a common level for the entry,
// the first `firstAfterMs` after the frame and the others `spacingMs` apart. The same seed gives
// the same marks.
struct AutoMarks
{
    std::uint64_t seed = 1;
    int firstAfterMs = 3000;
    int spacingMs = 250;
};

class ConsoleSimulator
{
public:
    // Bytes from the station.
    Output onStationBytes(std::string_view bytes);
    // One command line: "mark 3 1 7.5", "panel 2 7.5 8 8.5", "status 110000000", "silence",
    // "talk", "garbled", "settings 10 0 0 0 0 0", "report", "sleep 500", "help", "quit".
    Output command(std::string_view line);

    // Judges mark by themselves from now on.
    void setAutoMarks(const AutoMarks& autoMarks);
    // Judges per panel and panels in use, as the station last told them (5 and 2 before).
    int judges() const { return m_judges; }
    int panels() const { return m_panels; }

    static std::string helpText();
    // A station frame in words: "heartbeat", "entry to score, page 05: ...".
    static std::string describe(std::string_view frame);

    bool silent() const { return m_silent; }
    const consolelink::ConsoleSettings& settings() const { return m_settings; }

private:
    std::string settingsReport() const;
    // The marks of every judge in use for one entry, in tenths from 1.0 to 10.0.
    std::vector<LaterFrame> autoMarksForEntry();

    consolelink::FrameCutter m_cutter;
    consolelink::ConsoleSettings m_settings{10, 0, 0, 0, 0, 0};
    bool m_silent = false;
    int m_judges = 5;
    int m_panels = 2;
    bool m_autoMarks = false;
    AutoMarks m_autoSettings;
    std::mt19937_64 m_random;
};

// "mark 3 1 7.5": judge 3, panel 1 (code "5") or 2 (code "6"), mark "%4.1f".
std::string markFrame(int judge, int panel, double mark);

} // namespace consolesim
