// libFuzzer target over the console link's receive side: the bytes of one input go through the
// receive path (whole, and again cut into small deliveries), every frame it hands on is validated
// and dispatched, and the run aborts when
//   - a frame is dispatched although its structure or check characters are wrong,
//   - a refused frame reaches the window's handler, or is not answered with "0000",
//   - an acknowledgement is handed on, or a handed-on frame is not one SOH..EOT cut,
//   - the receive buffer passes its bound, or keeps a burst's memory once empty,
//   - cutting the bytes into other deliveries changes the frames handed on.

#include "LinkFakes.h"

#include "link/Frame.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace linktest;

namespace {

[[noreturn]] void fail(const char* what, std::string_view frame)
{
    std::fprintf(stderr, "oracle: %s (%zu bytes)\n", what, frame.size());
    std::abort();
}

// The frame rules, written out here independently of the codec.
bool wellFormed(std::string_view f)
{
    if (f.size() < 14 || f[0] != '\x01' || f[10] != '\x02' || f.back() != '\x04') {
        return false;
    }
    // The declared length is read as the C library's atoi reads it (blanks and a sign allowed).
    const std::string length(f.substr(7, 3));
    const long declared = std::strtol(length.c_str(), nullptr, 10);
    if (declared < 0 || f.size() != static_cast<std::size_t>(declared) + 14) {
        return false;
    }
    const std::size_t n = static_cast<std::size_t>(declared);
    unsigned sum = 0;
    for (std::size_t k = 1; k < 11 + n; ++k) {
        sum += static_cast<unsigned char>(f[k]);
    }
    static const char hex[] = "0123456789ABCDEF";
    return f[11 + n] == hex[(sum >> 4) & 0xF] && f[12 + n] == hex[sum & 0xF];
}

// Everything the window's handler was asked to do so far.
std::size_t handled(const RecordingHandler& h)
{
    return h.marks.size() + h.settings.size() + static_cast<std::size_t>(h.recomputes) +
           static_cast<std::size_t>(h.statusRedraws);
}

struct Rig : LinkRig
{
    void deliver(std::string_view bytes)
    {
        receive.OnLinkData(bytes.data(), bytes.size());
        if (receive.bufferedSize() > ReceivePath::kMaxBuffered) {
            fail("receive buffer past its bound", bytes);
        }
        if (receive.bufferedSize() == 0 && receive.bufferCapacity() > ReceivePath::kKeptCapacity) {
            fail("empty receive buffer keeps a burst's memory", bytes);
        }
    }

    void dispatchPosted()
    {
        for (const std::string& frame : posted) {
            const std::string_view id = std::string_view(frame).substr(1, 4);
            if (frame.front() != kSOH || frame.back() != kEOT ||
                frame.find(kEOT) != frame.size() - 1) {
                fail("handed-on frame is not one SOH..EOT cut", frame);
            }
            if (id == "0001" || id == "0000") {
                fail("acknowledgement handed on", frame);
            }
            const std::size_t handledBefore = handled(handler);
            const std::size_t writesBefore = port.writes.size();
            const FrameOutcome outcome = dispatch.OnConsoleFrame(frame);
            if (outcome == FrameOutcome::Rejected) {
                if (handled(handler) != handledBefore) {
                    fail("refused frame reached the window", frame);
                }
                if (port.writes.size() != writesBefore + 1 ||
                    port.writes.back().substr(1, 4) != "0000") {
                    fail("refused frame not answered with 0000", frame);
                }
            } else if (!wellFormed(frame)) {
                fail("malformed frame dispatched", frame);
            }
        }
        for (const RecordingHandler::Mark& m : handler.marks) {
            if (m.panel < 0 || m.panel > 1 || m.judge < 1 || m.judge > 9 || m.text.size() > 8) {
                fail("mark outside the boxes", m.text);
            }
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    Rig whole;
    whole.handler.panels = size % 2 == 0 ? 2 : 1;
    // Every third input arrives after the link was declared lost, so "0002" is sent first.
    if (size % 3 == 0) {
        for (int k = 0; k < 7; ++k) {
            whole.heartbeat.tick();
        }
    }
    whole.deliver(bytes);
    whole.dispatchPosted();

    // The same bytes in deliveries of 1 to 16 bytes must hand on the same frames. Bytes after a
    // NUL are dropped within one delivery only, and the bound trims by what is buffered, so the
    // comparison needs input without NUL that stays within the bound.
    if (bytes.find('\0') == std::string_view::npos && size <= ReceivePath::kMaxBuffered) {
        Rig pieces;
        const std::size_t piece = 1 + (size > 0 ? data[0] % 16 : 0);
        for (std::size_t at = 0; at < size; at += piece) {
            pieces.deliver(bytes.substr(at, piece));
        }
        if (pieces.posted != whole.posted) {
            fail("frames depend on how the bytes were cut", bytes);
        }
    }
    return 0;
}
