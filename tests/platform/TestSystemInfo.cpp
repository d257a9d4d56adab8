// The about box's machine facts are read, not left "unknown", on this kind of machine.
#include "platform/SystemInfo.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(SystemInfo, MemoryProcessorAndNetworkAreReadFromTheSystem)
{
    const SystemInfo s = SystemInfo::gather(QDir::tempPath());
    EXPECT_TRUE(s.memory.contains(QStringLiteral("MB total"))) << s.memory.toStdString();
    EXPECT_NE(s.freeDiskSpace, QStringLiteral("unknown"));
    // The loopback interface is up on any machine; the kernel lists TCP among its protocols.
    EXPECT_TRUE(s.networkProtocols.contains(QStringLiteral("IPv4")))
        << s.networkProtocols.toStdString();
    EXPECT_TRUE(s.networkProtocols.contains(QStringLiteral("TCP")))
        << s.networkProtocols.toStdString();
    EXPECT_FALSE(s.processor.startsWith(QStringLiteral(",")));
}

TEST(SystemInfo, UserNameComesFromTheAccountWhenTheEnvironmentIsSilent)
{
    const QByteArray user = qgetenv("USER");
    const QByteArray username = qgetenv("USERNAME");
    qunsetenv("USER");
    qunsetenv("USERNAME");
    const SystemInfo s = SystemInfo::gather(QDir::tempPath());
    if (!user.isNull())
        qputenv("USER", user);
    if (!username.isNull())
        qputenv("USERNAME", username);
    EXPECT_FALSE(s.userName.isEmpty());
    EXPECT_NE(s.userName, QStringLiteral("unknown"));
}

} // namespace
