/*
 * Reads and raises the process's soft limit on open file descriptors, and works out from it how
 * many server connections fit.
 */
#include "platform/FileLimit.h"

#include <algorithm>
#include <sys/resource.h>

namespace platform {

namespace {
constexpr rlim_t kMostFiles = 65536;
}

long raiseOpenFileLimit()
{
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) != 0)
        return openFileLimit();
    // An unlimited hard limit gives a target of 65,536; otherwise the target is the smaller of the
    // hard limit and 65,536, so a hard limit of 4096 gives 4096.
    const rlim_t wanted =
        r.rlim_max == RLIM_INFINITY ? kMostFiles : std::min(r.rlim_max, kMostFiles);
    if (r.rlim_cur == RLIM_INFINITY || r.rlim_cur >= wanted)
        return openFileLimit();
    r.rlim_cur = wanted;
    setrlimit(RLIMIT_NOFILE, &r); // stays as it was when refused
    return openFileLimit();
}

long openFileLimit()
{
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) != 0)
        return 1024;
    // An unlimited or huge soft limit is reported as 1,048,576 (65,536 × 16), so the result fits a
    // long.
    if (r.rlim_cur == RLIM_INFINITY || r.rlim_cur > static_cast<rlim_t>(kMostFiles * 16))
        return static_cast<long>(kMostFiles * 16);
    return static_cast<long>(r.rlim_cur);
}

int connectionBudget()
{
    // For example, a limit of 1024 gives 256, and a limit of 40 gives 10, which is raised to 16.
    return static_cast<int>(std::clamp(openFileLimit() / 4, 16L, 256L));
}

} // namespace platform
