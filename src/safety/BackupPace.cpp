/*
 * A copy's earliest start is at once before any copy, else the later of the ask and the last start
 * plus the window.
 */
#include "safety/BackupPace.h"

#include <algorithm>

namespace safety {

std::int64_t BackupPace::nextStart(std::int64_t askedAtMs) const
{
    if (!m_lastStartMs)
        return askedAtMs;
    return std::max(askedAtMs, *m_lastStartMs + m_windowMs);
}

} // namespace safety
