/*
 * Keeps a bounded in-memory log of formatted Server-Sent Events behind one mutex. publish numbers
 * each event, formats it and drops the oldest while the count or byte limit is exceeded. startFor
 * turns a client's Last-Event-ID into a starting point, and since hands back the kept events after
 * that point for one view. Event numbers are consecutive, so a client's position is just the last
 * number it was given, and a position older than the oldest kept event turns into a "reset".
 */
#include "web/EventStream.h"

#include <charconv>

namespace web {

// A count limit of 0 is read as 1, so the newest event can always be kept.
EventStream::EventStream(std::size_t maxEvents, std::size_t maxBytes)
    : m_maxEvents(maxEvents == 0 ? 1 : maxEvents), m_maxBytes(maxBytes)
{
}

std::string EventStream::format(std::uint64_t id, std::string_view type, std::string_view json)
{
    std::string out = "id: " + std::to_string(id) + "\nevent: ";
    out += type;
    out += "\ndata: ";
    // One data line: a line break inside would end the field early.
    for (const char c : json)
        out += (c == '\n' || c == '\r') ? ' ' : c;
    out += "\n\n";
    return out;
}

std::uint64_t EventStream::publish(std::string_view type, std::string_view json,
                                   std::string_view view)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Numbers start at 1 and are never reused, so m_next - 1 is the newest and 0 means none yet.
    const std::uint64_t id = m_next++;
    Event e{id, format(id, type, json), std::string(view)};
    m_bytes += e.text.size();
    m_events.push_back(std::move(e));
    // Oldest events go first until both limits hold, but one event always stays, even one larger
    // than maxBytes. Example: maxBytes 100 with kept texts of 60 and 60 bytes drops the first.
    while (m_events.size() > 1 && (m_events.size() > m_maxEvents || m_bytes > m_maxBytes)) {
        m_bytes -= m_events.front().text.size();
        m_events.pop_front();
    }
    return id;
}

std::uint64_t EventStream::last() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_next - 1;
}

EventStream::Start EventStream::startFor(std::optional<std::string_view> lastEventId) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Start s;
    s.after = m_next - 1;
    if (!lastEventId)
        return s;
    std::uint64_t id = 0;
    const char* first = lastEventId->data();
    const char* end = first + lastEventId->size();
    const auto parsed = std::from_chars(first, end, id);
    // With nothing kept, oldest is m_next, so only the id m_next - 1 passes the check below.
    const std::uint64_t oldest = m_events.empty() ? m_next : m_events.front().id;
    // Replayable: a number this station gave, with every event after it still kept.
    if (parsed.ec != std::errc() || parsed.ptr != end || id >= m_next || id + 1 < oldest) {
        s.reset = true;
        return s;
    }
    s.after = id;
    return s;
}

std::string EventStream::since(std::uint64_t& after, std::size_t maxBytes,
                               std::string_view view) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    std::string out;
    if (after + 1 >= m_next)
        return out;
    const std::uint64_t oldest = m_events.empty() ? m_next : m_events.front().id;
    if (after + 1 < oldest) {
        // Fell behind what is kept: the client reloads and goes on from the newest.
        after = m_next - 1;
        return format(after, "reset", "{}");
    }
    // Kept ids are consecutive, so the event after `after` sits at index after + 1 - oldest.
    // Example: oldest 5 and after 6 give index 2, which is id 7.
    for (auto it = m_events.begin() + static_cast<std::ptrdiff_t>(after + 1 - oldest);
         it != m_events.end(); ++it) {
        if (!it->view.empty() && it->view != view) {
            after = it->id; // another view's: passed over
            continue;
        }
        // The byte limit applies only once something is written, so each call that has a matching
        // event returns at least one.
        if (!out.empty() && out.size() + it->text.size() > maxBytes)
            break;
        out += it->text;
        after = it->id;
    }
    return out;
}

} // namespace web
