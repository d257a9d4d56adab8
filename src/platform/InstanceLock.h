#pragma once
// The single-instance rule as a kernel lock (flock) on a lock file: the kernel drops it when the
// process ends, however it ends, so a lock file left behind (empty, garbage, an old pid) never
// blocks. Two locks are taken: one named after the program in the user's private runtime folder,
// and one in the data folder itself, so two stations can never write one meet even when they
// run with different runtime folders.

#include <QString>

class InstanceLock
{
public:
    // "<name>.lock" in the user's runtime folder ($XDG_RUNTIME_DIR, private to the user). With no
    // private runtime folder there is no such lock (never one in a shared folder like /tmp):
    // acquire() then succeeds and the data folder's lock alone keeps the rule.
    explicit InstanceLock(const QString& name);
    // "<name>" inside `folder` (which must exist).
    InstanceLock(const QString& folder, const QString& name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this process now holds the lock; false when another process (or another lock
    // object of this process) holds it, or the lock file cannot be opened.
    bool acquire();
    void release();
    bool held() const { return m_fd >= 0; }
    QString path() const { return m_path; }
    // After a refused acquire(): empty when another holder has the lock, else why the lock
    // file could not be opened ("Permission denied").
    QString failure() const { return m_failure; }

private:
    QString m_path;
    QString m_failure;
    int m_fd = -1;
};
