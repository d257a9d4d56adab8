/*
 * Takes the program's runtime-folder lock first and the meet's lock second, and lets go of both
 * when either is refused.
 */
#include "platform/StationLocks.h"

#include "platform/DataPaths.h"

#include <QCoreApplication>

StationLocks::StationLocks(const QString& programName)
    : m_programName(programName), m_program(programName)
{
}

QString StationLocks::acquire(const std::string& databasePath)
{
    // An empty failure means another holder has the lock; a non-empty failure holds the text of
    // the open error.
    if (!m_program.acquire())
        return m_program.failure().isEmpty()
                   ? QCoreApplication::translate("platform", "%1 is already running!")
                         .arg(m_programName)
                   : QCoreApplication::translate("platform",
                                                 "The station's lock file %1 cannot be opened "
                                                 "(%2).")
                         .arg(m_program.path(), m_program.failure());
    platform::makePrivateFolderFor(databasePath);
    m_meet = std::make_unique<platform::MeetLock>(databasePath);
    const QString refusal = m_meet->acquire();
    if (refusal.isEmpty())
        return QString();
    // Releasing the program's lock after the meet refuses means neither lock is held when a
    // refusal is returned.
    m_meet.reset();
    m_program.release();
    return refusal;
}
