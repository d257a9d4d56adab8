#pragma once
// The single-instance rule: a lock file named after the program in the user's runtime folder.
// A lock left by a station that crashed is stale (its process is gone) and is taken over.

#include <QLockFile>
#include <QString>
#include <memory>

class InstanceLock
{
public:
    explicit InstanceLock(const QString& name);
    // True when this process now holds the lock; false when a live instance holds it.
    bool acquire();
    bool held() const { return m_held; }
    QString path() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
};
