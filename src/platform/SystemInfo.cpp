/*
 * Collects the account name, operating system, memory, disk space, network and processor facts as
 * display strings. Helpers read small Linux /proc files line by line and pick out "key: value"
 * fields. Where a source gives nothing, the code falls back to Qt's values or to "unknown", and
 * gather puts the results into one SystemInfo.
 */
#include "platform/SystemInfo.h"

#include <QFile>
#include <QNetworkInterface>
#include <QSet>
#include <QStorageInfo>
#include <QStringList>
#include <QSysInfo>
#include <QThread>

#if defined(Q_OS_UNIX)
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

QString megabytes(qint64 bytes)
{
    // Integer division truncates, so 1,572,864 bytes gives "1 MB".
    return QString::number(bytes / (1024 * 1024)) + QStringLiteral(" MB");
}

// The lines of a small system file. Files under /proc report a size of 0, so they are read to
// the end rather than up to their size.
QStringList fileLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // SkipEmptyParts drops blank lines, including the empty piece after the final newline.
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// One "key: value" field of a /proc file, or an empty string.
QString procField(const QString& path, const QString& key)
{
    for (const QString& line : fileLines(path)) {
        const int colon = line.indexOf(QLatin1Char(':'));
        // The test colon > 0 skips lines that start with a colon. The first line whose trimmed key
        // matches wins, so "model name" comes from the first processor listed in cpuinfo.
        if (colon > 0 && line.left(colon).trimmed() == key)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

qint64 kilobytesField(const QString& key)
{
    // A meminfo value looks like "16318480 kB": the first space-separated word is taken and
    // multiplied by 1024 to give bytes, and a missing key gives 0.
    return procField(QStringLiteral("/proc/meminfo"), key)
               .section(QLatin1Char(' '), 0, 0)
               .toLongLong() *
           1024;
}

QString accountName()
{
#if defined(Q_OS_UNIX)
    // The account database knows the user when the environment does not say.
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
#endif
    // USER and then USERNAME are tried only when the account lookup fails or gives an empty name.
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    return name.isEmpty() ? QStringLiteral("unknown") : name;
}

QString addressFamilies()
{
    bool v4 = false;
    bool v6 = false;
    // Only interfaces flagged as up are scanned; the loopback interface is not left out.
    for (const QNetworkInterface& itf : QNetworkInterface::allInterfaces()) {
        if (!(itf.flags() & QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry& e : itf.addressEntries()) {
            v4 |= e.ip().protocol() == QAbstractSocket::IPv4Protocol;
            v6 |= e.ip().protocol() == QAbstractSocket::IPv6Protocol;
        }
    }
    QStringList families;
    if (v4)
        families << QStringLiteral("IPv4");
    if (v6)
        families << QStringLiteral("IPv6");
    return families.join(QStringLiteral(", "));
}

// The protocols the kernel offers, where the system lists them (first column of
// /proc/net/protocols after its heading).
QString kernelProtocols()
{
    QStringList names;
    const QStringList lines = fileLines(QStringLiteral("/proc/net/protocols"));
    // The loop starts at 1 to skip the heading row, and names are kept in the order first seen,
    // without duplicates.
    for (int i = 1; i < lines.size(); ++i) {
        const QString name = lines[i].section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

SystemInfo SystemInfo::gather(const QString& folder)
{
    SystemInfo s;
    s.userName = accountName();
    s.osVersion = QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelType() +
                  QLatin1Char(' ') + QSysInfo::kernelVersion() + QLatin1Char(')');
    const qint64 total = kilobytesField(QStringLiteral("MemTotal"));
    const qint64 avail = kilobytesField(QStringLiteral("MemAvailable"));
    // A MemTotal of zero, as when /proc/meminfo cannot be read, gives "unknown" rather than "0 MB
    // total".
    s.memory = total > 0 ? megabytes(total) + QStringLiteral(" total, ") + megabytes(avail) +
                               QStringLiteral(" available")
                         : QStringLiteral("unknown");
    QStorageInfo storage(folder);
    s.freeDiskSpace = storage.isValid() ? megabytes(storage.bytesAvailable()) +
                                              QStringLiteral(" free on ") + storage.rootPath()
                                        : QStringLiteral("unknown");
    QStringList network;
    // The parts combine into something like "IPv4, IPv6; TCP, UDP"; empty parts are dropped, so no
    // stray separator appears.
    for (const QString& part : {addressFamilies(), kernelProtocols()}) {
        if (!part.isEmpty())
            network << part;
    }
    s.networkProtocols =
        network.isEmpty() ? QStringLiteral("unknown") : network.join(QStringLiteral("; "));
    QString model = procField(QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name"));
    // Without a "model name" field, the architecture name takes its place, giving for example
    // "x86_64, 8 cores".
    if (model.isEmpty())
        model = QSysInfo::currentCpuArchitecture();
    s.processor = model + QStringLiteral(", ") + QString::number(QThread::idealThreadCount()) +
                  QStringLiteral(" cores");
    return s;
}
