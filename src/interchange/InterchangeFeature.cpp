/*
 * Puts three commands into the window's File menu and runs each one on the meet connection. Each
 * command first runs the beforeCommand hook. The import also asks openEventTitle for the event to
 * offer first, and it calls entriesImported only when the import wrote something. Every hook is
 * optional, and an empty one is skipped.
 */
#include "interchange/InterchangeFeature.h"

#include "controls/MenuLookup.h"
#include "i18n/TranslatedText.h"
#include "interchange/ImportEntriesDialog.h"
#include "interchange/MeetCommands.h"
#include "interchange/ResultsCsv.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>
#include <utility>

namespace interchange {

InterchangeFeature::InterchangeFeature(CVelADOConnection& c, QWidget* window, Hooks hooks)
    : m_conn(c), m_window(window), m_hooks(std::move(hooks))
{
    addMenuCommands();
}

void InterchangeFeature::addMenuCommands()
{
    QMenu* file = controls::findMenu(m_window, QStringLiteral("File"));
    // A window without a File menu gets no commands and nothing is connected.
    if (!file)
        return;
    // Before "Exit", the last command of the menu.
    QAction* before = file->actions().isEmpty() ? nullptr : file->actions().last();
    const auto add = [&](const char* name, const char* text,
                         void (InterchangeFeature::*command)()) {
        auto* a = new QAction(file);
        a->setObjectName(QLatin1String(name));
        // The window shows it again in each language it is switched to.
        i18n::setTranslatedText(a, "InterchangeFeature", text);
        // Each action is inserted before the same action, so the three keep the order in which
        // they are added.
        file->insertAction(before, a);
        connect(a, &QAction::triggered, this, command);
    };
    add("importEntries", QT_TRANSLATE_NOOP("InterchangeFeature", "&Import Entries..."),
        &InterchangeFeature::importEntries);
    add("exportMeet", QT_TRANSLATE_NOOP("InterchangeFeature", "Export &Meet..."),
        &InterchangeFeature::exportMeet);
    add("exportResults", QT_TRANSLATE_NOOP("InterchangeFeature", "Export &Results..."),
        &InterchangeFeature::exportResults);
}

void InterchangeFeature::beforeCommand() const
{
    if (m_hooks.beforeCommand)
        m_hooks.beforeCommand();
}

void InterchangeFeature::importEntries()
{
    beforeCommand();
    const QString open = m_hooks.openEventTitle ? m_hooks.openEventTitle() : QString();
    if (importEntriesCommand(m_window, m_conn, open) && m_hooks.entriesImported)
        m_hooks.entriesImported();
}

void InterchangeFeature::exportMeet()
{
    beforeCommand();
    exportMeetCommand(m_window, m_conn);
}

void InterchangeFeature::exportResults()
{
    beforeCommand();
    exportResultsCommand(m_window, m_conn);
}

} // namespace interchange
