#pragma once
// SendFrame: the one way a frame reaches the port, with the acknowledgement wait.

#include "link/LinkPort.h"
#include "link/LinkState.h"

#include <chrono>
#include <mutex>
#include <string>
#include <string_view>

namespace consolelink {

enum class AckMode
{
    NoWait,
    WaitForAck, // only WriteSetJudges, WriteSetPanels and WriteEventToScore ask
};

class FrameSender
{
public:
    static constexpr int kAckWaits = 31;
    static constexpr std::chrono::milliseconds kAckSlice{100};

    // Keeps references; all three must outlive the sender.
    FrameSender(LinkPort& port, AckWait& wait, LinkState& state);

    bool isPortOpen() const { return m_port.isOpen(); }

    // Writes `frame` (one retry when the write fails). With WaitForAck, and only once a frame
    // has ever been received, waits up to 31 slices of 100 ms for the console's answer.
    // Returns 1 when the console acknowledged the frame, 0 otherwise (not sent, write failed,
    // no wait asked, refused, timed out). `label` names the writer for logs; it is never sent.
    int SendFrame(const std::string& frame, std::string_view label, AckMode mode);

private:
    bool writeWithRetry(const std::string& frame);

    LinkPort& m_port;
    AckWait& m_wait;
    LinkState& m_state;
    std::mutex m_writeMutex; // the reader's thread may send "0002" while the window writes
};

} // namespace consolelink
