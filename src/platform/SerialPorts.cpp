/*
 * Lists serial device paths under a device root by matching name patterns, and offers the first
 * one as the default port.
 */
#include "platform/SerialPorts.h"

#include <QDir>
#include <QtGlobal>

namespace platform {

namespace {

void addMatching(std::vector<std::string>& out, const QString& folder, const QString& pattern)
{
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({pattern}, QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names)
        out.push_back(dir.filePath(name).toStdString());
}

} // namespace

std::vector<std::string> serialPortPaths(const std::string& deviceRoot)
{
    const QString root = QString::fromStdString(deviceRoot);
    std::vector<std::string> out;
    addMatching(out, root, QStringLiteral("ttyUSB*"));
    addMatching(out, root, QStringLiteral("ttyACM*"));
    // The lists are not merged, so an adapter listed here and also as ttyUSB0 appears under both
    // paths.
    addMatching(out, root + QStringLiteral("/serial/by-id"), QStringLiteral("*"));
    addMatching(out, root, QStringLiteral("ttyS*"));
    return out;
}

std::string defaultSerialPort()
{
#ifdef Q_OS_WIN
    return "COM1";
#else
    const std::vector<std::string> ports = serialPortPaths();
    return ports.empty() ? std::string() : ports.front();
#endif
}

} // namespace platform
