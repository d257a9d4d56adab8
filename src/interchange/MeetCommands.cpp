#include "interchange/MeetCommands.h"

#include "interchange/MeetDocument.h"
#include "platform/FileFolders.h"
#include "platform/prompts/Prompts.h"

#include <QFileDialog>

namespace interchange {

void exportMeetCommand(QWidget* parent, CVelADOConnection& connection)
{
    const QString path = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Export Meet"),
        platform::startFolder(QStringLiteral("export")) + QStringLiteral("/meet.json"),
        QStringLiteral("Meet documents (*.json)"));
    if (path.isEmpty())
        return;
    platform::rememberFolder(QStringLiteral("export"), path);
    const std::string error = writeFileWhole(path.toStdString(), exportMeetJson(connection));
    if (!error.empty())
        Prompts::message(parent, QString::fromStdString(error));
    else
        Prompts::message(parent, QStringLiteral("The meet was written to ") + path,
                         Prompts::Information);
}

} // namespace interchange
