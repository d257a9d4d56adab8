#pragma once
// Cuts a byte stream into frames (SOH through EOT) without judging them: for watching a link
// (the frame log, the console simulator), not for acting on it. Not thread-safe.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace consolelink {

class FrameCutter
{
public:
    // Text waiting for its EOT is kept up to this size; beyond it the oldest bytes go.
    static constexpr std::size_t kMaxBuffered = 64 * 1024;

    // Appends the bytes and returns every frame they complete, in order. Bytes outside a frame
    // are dropped.
    std::vector<std::string> feed(std::string_view bytes);

private:
    std::string m_buffer;
};

} // namespace consolelink
