#pragma once
// When the rolling backup may take its next copy. Copies are coalesced rather than taken by what
// changed: a whole copy (and its check) costs a few hundred ms of CPU on a big meet, and with the
// engine's online backup there is no sound way to write only the changed pages of a checked copy
// (the copy must be whole and checked before it takes its name). So at most one copy starts in
// each window after the previous copy's start; a change made meanwhile waits for the window's
// end, so the newest change is copied within the window plus one copy's time. Pure.

#include <cstdint>
#include <optional>

namespace safety {

// 8 s: with one copy's time (about 1.5 s at 50,000 entries) the newest change is copied within
// 10 s, while Accepts in quick succession share one copy.
inline constexpr std::int64_t kBackupWindowMs = 8000;

class BackupPace
{
public:
    explicit BackupPace(std::int64_t windowMs = kBackupWindowMs) : m_windowMs(windowMs) {}

    // A copy started at `atMs` (any monotonic clock, in ms).
    void copyStarted(std::int64_t atMs) { m_lastStartMs = atMs; }
    // The earliest time a copy asked for at `askedAtMs` may start: at once when no copy started
    // within the window before it, else at the window's end.
    std::int64_t nextStart(std::int64_t askedAtMs) const;
    std::int64_t windowMs() const { return m_windowMs; }

private:
    std::int64_t m_windowMs;
    std::optional<std::int64_t> m_lastStartMs;
};

} // namespace safety
