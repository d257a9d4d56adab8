/*
 * Resolves where report pages go. It uses the remembered folder from the settings store, or else a
 * default under AQUAVOX_DATA_DIR, the documents folder or home. Under that folder, each event gets
 * a folder named by safeFolderName.
 */
#include "reports/ReportFolder.h"

#include "reports/SafeFolderName.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace reports {

namespace {

constexpr const char* kFolderKey = "reports/folder";

QSettings settingsStore()
{
    return QSettings(QStringLiteral("Velmora"), QStringLiteral("Aquavox"));
}

} // namespace

QString defaultReportFolder()
{
    // A meet kept in a folder of its own has its reports beside its data.
    const QString meet = qEnvironmentVariable("AQUAVOX_DATA_DIR");
    if (!meet.isEmpty())
        return QDir(meet).filePath(QStringLiteral("Aquavox Reports"));
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a documents location, the home folder holds the reports.
    if (documents.isEmpty())
        documents = QDir::homePath();
    return QDir(documents).filePath(QStringLiteral("Aquavox Reports"));
}

QString loadReportFolder()
{
    const QString saved = settingsStore().value(QLatin1String(kFolderKey)).toString();
    // An empty saved value, as when nothing was saved, means the default, so saving an empty
    // folder resets it.
    return saved.isEmpty() ? defaultReportFolder() : saved;
}

void saveReportFolder(const QString& folder)
{
    settingsStore().setValue(QLatin1String(kFolderKey), folder);
}

QString eventFolder(const QString& reportFolder, const std::string& eventTitle, int eventId)
{
    return QDir(reportFolder).filePath(QString::fromStdString(safeFolderName(eventTitle, eventId)));
}

} // namespace reports
