#pragma once
// What the station says and offers when the meet file turns out damaged: at start (the file was
// refused) and mid-meet (a statement failed and the check found damage).

#include "safety/RestoreDialog.h"

#include <string>

class QWidget;

namespace safety {

// A refused start: says why. When the file is `damaged`, offers to put a backup in place now
// (the restore dialog, `reopen` running the swap and opening the meet). True when a copy was
// put in place.
bool offerRestoreAtStart(QWidget* parent, const std::string& databasePath,
                         const std::string& refusal, bool damaged, const ReopenMeet& reopen);

// The meet file was found damaged mid-meet (`damage` says how): said once, with the way back
// to the latest backup.
void sayMeetDamaged(QWidget* parent, const std::string& databasePath, const std::string& damage);

} // namespace safety
