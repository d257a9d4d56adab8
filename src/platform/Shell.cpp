/*
 * Hands a local path to the desktop's URL handler as a file URL.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

bool Shell::openFile(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
