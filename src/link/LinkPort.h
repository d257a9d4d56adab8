#pragma once
// What the link code needs from the platform: the serial port and the acknowledgement wait.
// The main window supplies both (the stream component, and a wait that keeps its event loop
// running); tests supply fakes.

#include "link/AutoResetEvent.h"

#include <chrono>
#include <string>

namespace consolelink {

class LinkPort
{
public:
    virtual ~LinkPort() = default;
    virtual bool isOpen() const = 0;
    // Writes the whole frame (Windows-1252 bytes); false when the port refused it. May be called
    // from the serial reader's thread as well as the main window's; FrameSender serialises calls.
    virtual bool write(const std::string& frame) = 0;
};

class AckWait
{
public:
    virtual ~AckWait() = default;
    // Waits up to `limit` for `event` while the caller's messages keep being dispatched (posted
    // frames, button presses, timer ticks may run inside, including another writer).
    virtual void waitForWakeUp(AutoResetEvent& event, std::chrono::milliseconds limit) = 0;
};

// A wait that only blocks on the event: for callers without a message loop.
class BlockingAckWait : public AckWait
{
public:
    void waitForWakeUp(AutoResetEvent& event, std::chrono::milliseconds limit) override
    {
        event.waitFor(limit);
    }
};

} // namespace consolelink
