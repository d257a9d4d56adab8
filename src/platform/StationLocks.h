#pragma once
// The two locks one station holds while its window lives: the program's, in the user's private
// runtime folder, and the meet's (platform::MeetLock, beside the meet file's real path), so two
// stations never write one meet even when they run with different runtime folders.

#include "platform/InstanceLock.h"
#include "platform/MeetLock.h"

#include <QString>
#include <memory>
#include <string>

class StationLocks
{
public:
    // `programName` names the runtime folder's lock ("Sorv").
    explicit StationLocks(const QString& programName);

    // Takes both locks for the meet file at `databasePath` (its folder is created private to the
    // user when missing). Empty when both are now held; else the refusal for the operator, and
    // neither is held.
    QString acquire(const std::string& databasePath);

private:
    QString m_programName;
    InstanceLock m_program;
    std::unique_ptr<platform::MeetLock> m_meet;
};
