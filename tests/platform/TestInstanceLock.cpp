// The instance lock is the kernel's: held by a live process, gone the instant it is killed.
#include "platform/InstanceLock.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// The child takes the lock, reports over the pipe, and waits holding it. SIGKILL gives the child
// no chance to release anything, so the parent's second acquire can only succeed because the
// kernel dropped the lock when the child died.
TEST(InstanceLock, HeldByALiveProcessAndFreedWhenItIsKilled)
{
    TempFolder folder;
    const QString dir = QString::fromStdString(folder.path());
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        InstanceLock lock(dir, QStringLiteral("Sorv.db.lock"));
        const char ok = lock.acquire() ? '1' : '0';
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    // This blocking read waits until the child has tried the lock. Without it, the parent's
    // acquire could run first and take the lock itself.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    InstanceLock mine(dir, QStringLiteral("Sorv.db.lock"));
    EXPECT_FALSE(mine.acquire());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(mine.acquire());
    ::close(ready[0]);
    ::close(ready[1]);
}
