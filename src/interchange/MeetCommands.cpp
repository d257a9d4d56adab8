/*
 * Runs the export command: it asks the operator for a file, starting in the folder last used for
 * exports, builds the meet document text and writes it whole with user-only permissions. Then it
 * shows a message saying where the meet went or why it did not. A cancelled dialog ends the
 * command with nothing written and the remembered folder unchanged. A failure while building the
 * text skips the write, and that failure's wording is what the operator sees.
 */
#include "interchange/MeetCommands.h"

#include "i18n/Translators.h"
#include "interchange/MeetDocument.h"
#include "platform/FileFolders.h"
#include "platform/prompts/Prompts.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace interchange {

void exportMeetCommand(QWidget* parent, CVelADOConnection& connection)
{
    const QString path = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("MeetCommands", "Export Meet"),
        platform::startFolder(QStringLiteral("export")) + QStringLiteral("/meet.json"),
        QCoreApplication::translate("MeetCommands", "Meet documents (*.json)"));
    if (path.isEmpty())
        return;
    platform::rememberFolder(QStringLiteral("export"), path);
    // Nothing a library throws ends the station: the command says it and the meet goes on.
    std::string text;
    const i18n::Words words = i18n::shownWords();
    std::string error = exportMeetJson(connection, text, words);
    if (error.empty())
        error = writeFileWhole(path.toStdString(), text, true, words);
    if (!error.empty())
        Prompts::message(parent, QString::fromStdString(error));
    else
        Prompts::message(
            parent,
            QCoreApplication::translate("MeetCommands", "The meet was written to %1").arg(path),
            Prompts::Information);
}

} // namespace interchange
