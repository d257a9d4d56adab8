#pragma once
// Names the calling thread as the system lists it (top, /proc, a debugger), so a worker that
// takes time can be told apart from the window's thread. At most 15 bytes are kept.

namespace platform {

void nameThisThread(const char* name);

} // namespace platform
