#pragma once
// Where the file dialogs of imports and exports open: the folder last used for that kind of file,
// remembered in the settings store, else the meet's data folder; never the process's working
// folder, which a station started from the desktop's menu does not choose.

#include <QString>

namespace platform {

// The folder a file dialog for `kind` ("import", "export") opens in.
QString startFolder(const QString& kind);
// Remembers the folder of `path` (a file chosen, or a folder) for `kind`.
void rememberFolder(const QString& kind, const QString& path);

} // namespace platform
