#pragma once
// Fakes of the platform side of the link: a port that records frames, a scripted acknowledgement
// wait, a recording frame handler, and a fixture wiring them to the real link objects.

#include "link/ConsoleFrameDispatch.h"
#include "link/ConsoleWriters.h"
#include "link/FrameSender.h"
#include "link/Heartbeat.h"
#include "link/LinkPort.h"
#include "link/LinkState.h"
#include "link/ReceivePath.h"

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace linktest {

using namespace consolelink;

class FakePort : public LinkPort
{
public:
    bool open = true;
    int failWrites = 0; // the next N writes fail
    std::vector<std::string> writes;
    std::function<void(const std::string&)> onWrite;

    bool isOpen() const override { return open; }
    bool write(const std::string& frame) override
    {
        writes.push_back(frame);
        if (failWrites > 0) {
            --failWrites;
            return false;
        }
        if (onWrite) {
            onWrite(frame);
        }
        return true;
    }
};

// Records each wait; runs the action scripted for the n-th wait (0-based) while "waiting", as
// the window's message loop would run posted frames, timer ticks or another writer.
class ScriptedWait : public AckWait
{
public:
    std::map<int, std::function<void()>> script;
    std::vector<std::chrono::milliseconds> limits;

    void waitForWakeUp(AutoResetEvent&, std::chrono::milliseconds limit) override
    {
        const int n = static_cast<int>(limits.size());
        limits.push_back(limit);
        if (auto it = script.find(n); it != script.end()) {
            it->second();
        }
    }
};

class RecordingHandler : public ConsoleFrameHandler
{
public:
    struct Mark
    {
        int panel;
        int judge;
        std::string text;
    };
    JudgeStatusRecords records{};
    int panels = 2;
    int statusRedraws = 0;
    std::vector<Mark> marks;
    int recomputes = 0;
    std::vector<ConsoleSettings> settings;

    JudgeStatusRecords& judgeStatusRecords() override { return records; }
    int routinePanels() const override { return panels; }
    void judgeStatusChanged() override { ++statusRedraws; }
    void setConsoleMark(int panel, int judge, const std::string& text) override
    {
        marks.push_back({panel, judge, text});
    }
    void recomputePanels() override { ++recomputes; }
    void compareConsoleSettings(const ConsoleSettings& s) override { settings.push_back(s); }
};

// The link as the main window wires it, with posted frames collected instead of queued.
struct LinkRig
{
    FakePort port;
    ScriptedWait wait;
    LinkState state;
    FrameSender sender{port, wait, state};
    ConsoleWriters writers{sender};
    std::vector<std::string> posted;
    ReceivePath receive{state, writers, [this](std::string f) { posted.push_back(std::move(f)); }};
    Heartbeat heartbeat{state, writers};
    RecordingHandler handler;
    ConsoleFrameDispatch dispatch{writers, state, handler};
};

} // namespace linktest
