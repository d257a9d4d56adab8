#pragma once
// What the station looks at before it opens the meet file: the data folder and the meet's files
// are made private again when something widened them, and a missing or empty meet file is not
// started as a new empty meet without asking while backups of a meet exist.

#include <string>

class QWidget;

namespace safety {

// Tightens the data folder to 0700 and the files in it to 0600 when they are wider; the names
// tightened, each with its mode before. Reads and changes modes only.
std::string tightenMeetFiles(const std::string& databasePath);
// The same, and says what was tightened once (on standard error and in one message).
void tightenMeetFilesAtStart(QWidget* parent, const std::string& databasePath);

// A missing or empty meet file while the backup folder holds a sound copy: asks whether to put
// the newest sound copy in place or to start a new meet. True when a copy was put in place.
bool offerBackupForMissingMeet(QWidget* parent, const std::string& databasePath);

} // namespace safety
