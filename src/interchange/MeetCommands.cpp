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
    // Nothing a library throws ends the station: the command says it and the meet goes on.
    std::string text;
    std::string error = exportMeetJson(connection, text);
    if (error.empty())
        error = writeFileWhole(path.toStdString(), text);
    if (!error.empty())
        Prompts::message(parent, QString::fromStdString(error));
    else
        Prompts::message(parent, QStringLiteral("The meet was written to ") + path,
                         Prompts::Information);
}

} // namespace interchange
