#include "platform/StationLocks.h"

#include "platform/DataPaths.h"

#include <QFileInfo>

StationLocks::StationLocks(const QString& programName)
    : m_programName(programName), m_program(programName)
{
}

QString StationLocks::acquire(const std::string& databasePath)
{
    if (!m_program.acquire())
        return m_programName + QStringLiteral(" is already running!");
    const QString folder = QFileInfo(QString::fromStdString(databasePath)).absolutePath();
    platform::makePrivateFolderFor(databasePath);
    m_meet = std::make_unique<InstanceLock>(folder, QStringLiteral("Sorv.db.lock"));
    if (m_meet->acquire())
        return QString();
    m_meet.reset();
    m_program.release();
    return QStringLiteral("The meet in ") + folder +
           QStringLiteral(" is already open in another Aquavox station.");
}
