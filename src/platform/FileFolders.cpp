/*
 * Remembers, for each kind of dialog, the folder last used in the per-user settings store, and
 * hands it back as the folder a file dialog starts in.
 */
#include "platform/FileFolders.h"

#include "platform/DataPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace platform {

namespace {

QString settingsKey(const QString& kind)
{
    return QStringLiteral("folders/") + kind;
}

} // namespace

QString startFolder(const QString& kind)
{
    const QSettings settings(QStringLiteral("Velmora"), QStringLiteral("Aquavox"));
    const QString last = settings.value(settingsKey(kind)).toString();
    // A remembered folder that has since been removed is skipped; the data folder comes next, then
    // the home folder.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString data = QString::fromStdString(dataFolder());
    return QFileInfo(data).isDir() ? data : QDir::homePath();
}

void rememberFolder(const QString& kind, const QString& path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // A folder is stored as it is; for a file such as /meets/a.csv, its containing folder /meets
    // is stored.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    QSettings settings(QStringLiteral("Velmora"), QStringLiteral("Aquavox"));
    settings.setValue(settingsKey(kind), folder);
}

} // namespace platform
