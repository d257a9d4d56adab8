#pragma once
// Opening a file with the desktop's default program (the browser for an HTML report).

#include <QString>

namespace Shell {
// Returns false when the desktop refused; callers treat it as advisory.
bool openFile(const QString& path);
} // namespace Shell
