#include "platform/InstanceLock.h"

#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

InstanceLock::InstanceLock(const QString& name)
{
    // Qt hands out the runtime folder only when it is the user's own and private (0700).
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!dir.isEmpty())
        m_path = dir + QLatin1Char('/') + name + QStringLiteral(".lock");
}

InstanceLock::InstanceLock(const QString& folder, const QString& name)
    : m_path(folder + QLatin1Char('/') + name)
{
}

InstanceLock::~InstanceLock()
{
    release();
}

bool InstanceLock::acquire()
{
    if (held())
        return true;
    m_failure.clear();
    if (m_path.isEmpty())
        return true; // no private runtime folder: nothing to take here
    const QByteArray path = m_path.toLocal8Bit();
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        m_failure = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Each open file description holds its own flock, so a second lock object of this process
    // is refused like another process.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // The holder's pid, for a person looking at the file; the lock itself is the kernel's.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0)
        (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    m_fd = fd;
    return true;
}

void InstanceLock::release()
{
    if (m_fd >= 0) {
        ::close(m_fd); // closing the only descriptor drops the flock
        m_fd = -1;
    }
}
