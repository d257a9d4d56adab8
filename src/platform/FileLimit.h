#pragma once
// The process's limit of open files. A station serving a pool's network must never spend the
// descriptors its meet file, serial link and logs need: the soft limit is raised at start, and
// the web server takes only a share of it.

namespace platform {

// Raises the soft limit of open files to the hard limit (at most 65,536); the soft limit after.
long raiseOpenFileLimit();
// The soft limit of open files now.
long openFileLimit();
// How many connections a server may hold at once under the limit now: a quarter of it, between
// 16 and 256, so that at least three quarters stay for the desk.
int connectionBudget();

} // namespace platform
