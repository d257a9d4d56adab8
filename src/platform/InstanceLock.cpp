#include "platform/InstanceLock.h"

#include <QDir>
#include <QStandardPaths>

InstanceLock::InstanceLock(const QString& name)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    m_path = dir + QLatin1Char('/') + name + QStringLiteral(".lock");
    m_lock = std::make_unique<QLockFile>(m_path);
    // No age limit: only a lock whose process is gone counts as stale.
    m_lock->setStaleLockTime(0);
}

bool InstanceLock::acquire()
{
    if (!m_held)
        m_held = m_lock->tryLock(0);
    return m_held;
}
