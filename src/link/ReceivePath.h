#pragma once
// OnLinkData: cuts the bytes the serial reader delivers into frames. Acknowledgements are
// consumed here (flags and wake-up event); every other frame is handed on, in order, for
// OnConsoleFrame on the main window's thread. Safe to call from any thread.

#include "link/ConsoleWriters.h"
#include "link/LinkState.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace consolelink {

class ReceivePath
{
public:
    // Receives each complete non-acknowledgement frame, on the caller's thread of OnLinkData
    // and under the path's lock: it must only queue the frame (the window posts it to itself)
    // and must not call back into this object.
    using FramePoster = std::function<void(std::string frame)>;

    // Text waiting for its EOT is held up to this size; beyond it, bytes are dropped up to the
    // next SOH so that a console sending no EOT cannot grow the buffer without end.
    static constexpr std::size_t kMaxBuffered = 64 * 1024;

    // Capacity the buffer may keep once it is mostly empty; a frame is at most 1013 bytes, so
    // anything above this was grown by a burst and is given back.
    static constexpr std::size_t kKeptCapacity = 4 * 1024;

    ReceivePath(LinkState& state, ConsoleWriters& writers, FramePoster poster);

    // Bytes up to the first NUL among the first `count` are taken; nothing past `count` is
    // read. Sends "0002" first when the link had been declared lost. Returns 0.
    int OnLinkData(const char* data, std::size_t count);
    int OnLinkData(std::string_view bytes) { return OnLinkData(bytes.data(), bytes.size()); }

    std::size_t bufferedSize() const;
    std::size_t bufferCapacity() const;

private:
    void handleFrame(std::string_view frame);
    void enforceBound();
    void releaseSpareCapacity();

    LinkState& m_state;
    ConsoleWriters& m_writers;
    FramePoster m_poster;
    mutable std::mutex m_mutex;
    std::string m_buffer;
};

} // namespace consolelink
