#include "platform/SystemInfo.h"

#include <QFile>
#include <QStorageInfo>
#include <QSysInfo>
#include <QThread>

namespace {

QString megabytes(qint64 bytes)
{
    return QString::number(bytes / (1024 * 1024)) + QStringLiteral(" MB");
}

// One "key: value" field of a /proc file, or an empty string.
QString procField(const QString& path, const QString& key)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine());
        if (line.startsWith(key)) {
            const int colon = line.indexOf(QLatin1Char(':'));
            return colon < 0 ? QString() : line.mid(colon + 1).trimmed();
        }
    }
    return {};
}

qint64 kilobytesField(const QString& key)
{
    return procField(QStringLiteral("/proc/meminfo"), key)
               .section(QLatin1Char(' '), 0, 0)
               .toLongLong() *
           1024;
}

} // namespace

SystemInfo SystemInfo::gather(const QString& folder)
{
    SystemInfo s;
    s.userName = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    s.osVersion = QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelType() +
                  QLatin1Char(' ') + QSysInfo::kernelVersion() + QLatin1Char(')');
    const qint64 total = kilobytesField(QStringLiteral("MemTotal"));
    const qint64 avail = kilobytesField(QStringLiteral("MemAvailable"));
    s.memory = total > 0 ? megabytes(total) + QStringLiteral(" total, ") + megabytes(avail) +
                               QStringLiteral(" available")
                         : QStringLiteral("unknown");
    QStorageInfo storage(folder);
    s.freeDiskSpace = storage.isValid() ? megabytes(storage.bytesAvailable()) +
                                              QStringLiteral(" free on ") + storage.rootPath()
                                        : QStringLiteral("unknown");
    QString model = procField(QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name"));
    if (model.isEmpty())
        model = QSysInfo::currentCpuArchitecture();
    s.processor = model + QStringLiteral(", ") + QString::number(QThread::idealThreadCount()) +
                  QStringLiteral(" cores");
    return s;
}
