#include "reports/PageFiles.h"

#include "reports/PageFrame.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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
    return QCoreApplication::translate("reports::PageFiles",
                                       "Unable to write the report file \"%1\": %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString tempPathFor(const QString& path)
{
    const QFileInfo info(path);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QLatin1String(kTempSuffix));
}

// A temporary file of ours: ".<name>.part".
bool isTempName(const QString& name)
{
    return name.startsWith(QLatin1Char('.')) && name.endsWith(QLatin1String(kTempSuffix)) &&
           name.size() > 1 + int(std::strlen(kTempSuffix));
}

void removeStaleTemps(const QDir& folder)
{
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (isTempName(name))
            QFile::remove(folder.filePath(name));
}

class PlainFile : public QFile
{
public:
    using QFile::QFile;
    // The bytes on the disk before the rename: a power cut must not leave an empty page.
    bool sync()
    {
#ifdef Q_OS_UNIX
        return flush() && ::fsync(handle()) == 0;
#else
        return flush();
#endif
    }
};

std::unique_ptr<QIODevice> openPlain(const QString& tempPath, QString& error)
{
    auto f = std::make_unique<PlainFile>(tempPath);
    // Unbuffered, so a full disk shows at the write that meets it, with its own words.
    if (!f->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        error = f->errorString();
        return nullptr;
    }
    return f;
}

struct Pending
{
    QString path;
    QString temp;
    QByteArray bytes;
};

// Empty on success, else the cause in the device's words.
QString writeTemp(const Pending& p, const TempFileOpener& openTemp)
{
    QString error;
    std::unique_ptr<QIODevice> dev = openTemp ? openTemp(p.temp, error) : openPlain(p.temp, error);
    if (!dev)
        return error.isEmpty()
                   ? QCoreApplication::translate("reports::PageFiles", "cannot be created")
                   : error;
    qint64 done = 0;
    while (done < p.bytes.size()) {
        const qint64 n = dev->write(p.bytes.constData() + done, p.bytes.size() - done);
        if (n <= 0)
            return dev->errorString();
        done += n;
    }
    if (auto* plain = dynamic_cast<PlainFile*>(dev.get())) {
        if (!plain->sync())
            return plain->errorString();
        plain->close();
        if (plain->error() != QFileDevice::NoError)
            return plain->errorString();
    }
    return {};
}

QByteArray logoBytes()
{
    initReportResources();
    const QImage logo(QStringLiteral(":/reports/logo.png"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (logo.isNull() || !logo.save(&buffer, "BMP"))
        return {};
    return bytes;
}

} // namespace

QString writeWholeFiles(const std::vector<WholeFile>& wholeFiles, const TempFileOpener& openTemp)
{
    std::vector<Pending> files;
    for (const WholeFile& f : wholeFiles) {
        removeStaleTemps(QFileInfo(f.path).dir());
        files.push_back({f.path, tempPathFor(f.path), f.bytes});
    }
    // Every file whole beside its place first; then the renames. A failure replaces nothing.
    for (const Pending& p : files) {
        const QString error = writeTemp(p, openTemp);
        if (!error.isEmpty()) {
            for (const Pending& q : files)
                QFile::remove(q.temp);
            return cannotWrite(p.path, error);
        }
    }
    for (const Pending& p : files) {
        // rename(2) replaces the old file in one step; QFile::rename would refuse an existing one.
        if (std::rename(QFile::encodeName(p.temp).constData(),
                        QFile::encodeName(p.path).constData()) != 0) {
            const QString cause = QString::fromLocal8Bit(std::strerror(errno));
            for (const Pending& q : files)
                QFile::remove(q.temp);
            return cannotWrite(p.path, cause);
        }
    }
    return {};
}

PageWrite writePageFiles(const QString& eventFolder, const CatalogueEntry& entry,
                         const std::string& pageBytes, const std::string& csvBytes,
                         const TempFileOpener& openTemp)
{
    PageWrite result;
    const QDir folder(eventFolder);
    result.pagePath = folder.filePath(QString::fromUtf8(entry.fileName));
    if (!QDir().mkpath(eventFolder)) {
        result.error =
            cannotWrite(result.pagePath, QCoreApplication::translate("reports::PageFiles",
                                                                     "the folder cannot be made"));
        return result;
    }
    removeStaleTemps(folder);

    const QByteArray logo = logoBytes();
    const QString logoPath = folder.filePath(QString::fromLatin1(kLogoFile));
    if (logo.isEmpty()) {
        result.error = cannotWrite(
            logoPath, QCoreApplication::translate("reports::PageFiles",
                                                  "the logo is missing from the program"));
        return result;
    }
    std::vector<Pending> files;
    const auto add = [&](const QString& path, QByteArray bytes) {
        files.push_back({path, QString(), std::move(bytes)});
    };
    add(result.pagePath, QByteArray::fromStdString(pageBytes));
    add(folder.filePath(QString::fromStdString(csvFileName(entry))),
        QByteArray::fromStdString(csvBytes));
    add(logoPath, logo);
    if (entry.ownFileName) {
        // The report under its own name too, so a later routine report never takes its place;
        // the browser is handed this one.
        const QString own = folder.filePath(QString::fromUtf8(entry.ownFileName));
        add(own, QByteArray::fromStdString(pageBytes));
        add(folder.filePath(QString::fromStdString(csvFileName(std::string(entry.ownFileName)))),
            QByteArray::fromStdString(csvBytes));
    }

    std::vector<WholeFile> whole;
    for (Pending& p : files)
        whole.push_back({p.path, std::move(p.bytes)});
    result.error = writeWholeFiles(whole, openTemp);
    if (!result.error.isEmpty())
        return result;
    if (entry.ownFileName)
        result.pagePath = folder.filePath(QString::fromUtf8(entry.ownFileName));
    result.ok = true;
    return result;
}

} // namespace reports
