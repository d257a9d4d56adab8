#pragma once
// The lock of one meet: a kernel lock on "<meet file>.lock" beside the meet file's real path
// (a meet reached through a symbolic link is locked where the file really is), held by the
// station while its window lives and by every command-line verb that writes, whatever the
// user's runtime folder, so nothing writes a meet another process has open.

#include "platform/InstanceLock.h"

#include <QString>
#include <memory>
#include <string>

namespace platform {

// "<real path of the meet file>.lock"; for a meet file not made yet, beside where it will be.
std::string meetLockPath(const std::string& databasePath);

class MeetLock
{
public:
    explicit MeetLock(const std::string& databasePath);

    // Takes the lock (its folder is made private to the user when missing). Empty when held;
    // else the refusal for the operator: another station has the meet, or the lock file cannot
    // be opened and why.
    QString acquire();
    void release() { m_lock.release(); }
    bool held() const { return m_lock.held(); }

private:
    std::string m_databasePath;
    InstanceLock m_lock;
};

} // namespace platform
