#pragma once
// The push channel's events, as Server-Sent Events: each has a number, a type and one line of
// JSON. The newest ones are kept (bounded by count and bytes) so that a page that lost its
// connection gets what it missed from its Last-Event-ID; one that asks for more than is kept is
// told to reload ("reset"). Pure and thread-safe: the desk publishes, the server's threads read.
//
// Types sent: "changed" {"changed":[view paths]}, to every client, and "rows" (what changed in one
// view, docs/live-api.md), only to the clients that follow that view; pages ignore types they do
// not know.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace web {

class EventStream
{
public:
    explicit EventStream(std::size_t maxEvents = 256, std::size_t maxBytes = 1 << 20);

    // Appends an event; its number (1, 2, ...). `type` is a plain word, `json` one line. An event
    // with a `view` goes only to clients that follow that view; without, to every client.
    std::uint64_t publish(std::string_view type, std::string_view json, std::string_view view = {});
    // The newest event's number (0 before the first).
    std::uint64_t last() const;

    // Where a new client starts: after `lastEventId` when the client sent one that is still
    // replayable, else after the newest event; `reset` tells whether the client must reload
    // (it sent an id that is gone or unknown).
    struct Start
    {
        std::uint64_t after = 0;
        bool reset = false;
    };
    Start startFor(std::optional<std::string_view> lastEventId) const;

    // The events after `after` for a client following `view` (empty: none) as SSE text, at most
    // about `maxBytes` (always at least one event when there is one); `after` moves past them and
    // past the events of other views. Empty when there is nothing newer for it. When events after
    // `after` were dropped already, a "reset" event is written instead.
    std::string since(std::uint64_t& after, std::size_t maxBytes, std::string_view view = {}) const;

    // One event as SSE text: "id: N\nevent: TYPE\ndata: JSON\n\n".
    static std::string format(std::uint64_t id, std::string_view type, std::string_view json);

private:
    struct Event
    {
        std::uint64_t id;
        std::string text; // formatted
        std::string view; // empty: for every client
    };
    mutable std::mutex m_mutex;
    std::deque<Event> m_events;
    std::size_t m_bytes = 0;
    std::size_t m_maxEvents;
    std::size_t m_maxBytes;
    std::uint64_t m_next = 1;
};

} // namespace web
