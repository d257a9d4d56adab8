#include "reports/PageFiles.h"

#include "reports/PageFrame.h"

#include <QDir>
#include <QImage>
#include <QSaveFile>

// The logo is compiled into this static library; its resource initialiser must be called by
// name, outside any namespace, or the linker may drop it.
static void initReportResources()
{
    Q_INIT_RESOURCE(reports);
}

namespace reports {

namespace {

QString cannotWrite(const QString& path, const QString& reason)
{
    return QStringLiteral("Unable to write the report file \"%1\": %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// Empty on success, else the message.
QString writeWhole(const QString& path, const char* data, qint64 size)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(path, file.errorString());
    if (file.write(data, size) != size || !file.commit())
        return cannotWrite(path, file.errorString());
    return {};
}

QString writeLogo(const QString& path)
{
    initReportResources();
    const QImage logo(QStringLiteral(":/reports/logo.png"));
    QSaveFile file(path);
    if (logo.isNull())
        return cannotWrite(path, QStringLiteral("the logo is missing from the program"));
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(path, file.errorString());
    if (!logo.save(&file, "BMP") || !file.commit())
        return cannotWrite(path, file.errorString());
    return {};
}

} // namespace

PageWrite writePageFiles(const QString& eventFolder, const CatalogueEntry& entry,
                         const std::string& pageBytes, const std::string& csvBytes)
{
    PageWrite result;
    const QDir folder(eventFolder);
    result.pagePath = folder.filePath(QString::fromUtf8(entry.fileName));
    if (!QDir().mkpath(eventFolder)) {
        result.error = cannotWrite(result.pagePath, QStringLiteral("the folder cannot be made"));
        return result;
    }
    result.error =
        writeWhole(result.pagePath, pageBytes.data(), static_cast<qint64>(pageBytes.size()));
    if (result.error.isEmpty()) {
        const QString csvPath = folder.filePath(QString::fromStdString(csvFileName(entry)));
        result.error = writeWhole(csvPath, csvBytes.data(), static_cast<qint64>(csvBytes.size()));
    }
    if (result.error.isEmpty())
        result.error = writeLogo(folder.filePath(QString::fromLatin1(kLogoFile)));
    result.ok = result.error.isEmpty();
    return result;
}

} // namespace reports
