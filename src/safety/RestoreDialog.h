#pragma once
// "Restore from Backup": the list of the meet's copies (time, events, entries scored) and the
// swap of the chosen one. Used by File > Restore from Backup... and by a start that refused a
// damaged meet file.

#include "safety/BackupService.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace safety {

// Runs `swap` with the meet file closed, then opens the meet again; the swap's result (false
// also when it was refused before the swap, the refusal said by the caller).
using ReopenMeet = std::function<bool(const std::function<bool()>& swap)>;

// Shows `copies` (newest first, at least one); on "Restore" the chosen copy is checked, the
// current file saved aside into `folder` and the copy put in place at `databasePath`, inside
// `reopen`. The outcome is said in a message box. True when a copy was put in place.
bool runRestoreDialog(QWidget* parent, const std::vector<BackupInfo>& copies,
                      const std::string& databasePath, const std::string& folder,
                      const ReopenMeet& reopen);

} // namespace safety
