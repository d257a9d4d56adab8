// The main window's menus and their commands: each command keeps its English text as the
// source of its translation and its id as its object name, so features and tests find it in any
// language.
#include "app/CSorvDlg.h"

#include "app/ScoreArea.h"
#include "app/Shortcuts.h"
#include "app/StationRoot.h"
#include "events/EntryCommandIds.h"
#include "events/EventCommands.h"
#include "i18n/TranslatedText.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

QMenu* CSorvDlg::addMenu(QWidget* bar, const char* title)
{
    auto* menu = new QMenu(bar);
    i18n::setTranslatedText(menu->menuAction(), staticMetaObject.className(), title);
    // Features find the menu by its English title, whatever language it is shown in
    // (controls/MenuLookup).
    menu->setObjectName(QString::fromLatin1(title).remove(QLatin1Char('&')));
    bar->addAction(menu->menuAction());
    return menu;
}

QAction* CSorvDlg::addCommand(QMenu* menu, int id, const char* text, bool built)
{
    QAction* a = menu->addAction(QString());
    i18n::setTranslatedText(a, staticMetaObject.className(), text);
    a->setObjectName(QStringLiteral("cmd%1").arg(id));
    a->setData(id);
    // Commands whose work the station does not do yet are shown but cannot be chosen.
    a->setEnabled(built);
    if (const char* keys = shortcuts::keysFor(id))
        a->setShortcut(QKeySequence(QString::fromLatin1(keys)));
    // Connected before the command's own handler, so the box being typed in is taken first.
    connect(a, &QAction::triggered, m_score, &ScoreArea::commitPendingEdit);
    m_commands[id] = a;
    return a;
}

void CSorvDlg::buildMenus()
{
    // The features add their own entries before "Exit" (controls/MenuLookup).
    QMenu* file = addMenu(menuBar(), QT_TR_NOOP("&File"));
    EntriesDesk* entries = &m_root->entries();
    // Chosen while an event is open (see setEventOrderEnabled).
    connect(addCommand(file, cmd::kEditFigures, QT_TR_NOOP("Edit &Figures..."), false),
            &QAction::triggered, this, [entries] { entries->editFullFigures(); });
    connect(addCommand(file, cmd::kExit, QT_TR_NOOP("E&xit"), true), &QAction::triggered, this,
            &CSorvDlg::closeSoon);

    QMenu* event = addMenu(menuBar(), QT_TR_NOOP("&Event"));
    EventCommands* events = &m_root->entries().eventCommands();
    connect(addCommand(event, cmd::kOpenEvent, QT_TR_NOOP("&Open Event..."), true),
            &QAction::triggered, this, [events] { events->openEvent(); });
    connect(addCommand(event, cmd::kNewEvent, QT_TR_NOOP("&New Event..."), true),
            &QAction::triggered, this, [events] { events->newEvent(); });
    connect(addCommand(event, cmd::kEditEvent, QT_TR_NOOP("&Edit Event..."), true),
            &QAction::triggered, this, [events] { events->editEvent(); });
    connect(addCommand(event, cmd::kCopyEvent, QT_TR_NOOP("&Copy Event..."), true),
            &QAction::triggered, this, [events] { events->copyEvent(); });
    connect(addCommand(event, cmd::kDeleteEvent, QT_TR_NOOP("&Delete Event..."), true),
            &QAction::triggered, this, [events] { events->deleteEvent(); });

    QMenu* options = addMenu(menuBar(), QT_TR_NOOP("&Options"));
    QMenu* comms = addMenu(options, QT_TR_NOOP("&Communications..."));
    connect(addCommand(comms, cmd::kPortSetup, QT_TR_NOOP("&Setup"), true), &QAction::triggered,
            this, &CSorvDlg::showPortSetup);
    connect(addCommand(comms, cmd::kPortMonitor, QT_TR_NOOP("&Monitor"), true), &QAction::triggered,
            this, &CSorvDlg::showMonitor);
    connect(
        addCommand(options, cmd::kTimerConfiguration, QT_TR_NOOP("&Timer Configuration..."), true),
        &QAction::triggered, this, &CSorvDlg::showTimerDialog);
    connect(addCommand(options, cmd::kDisplayOptions, QT_TR_NOOP("&Display..."), true),
            &QAction::triggered, this, &CSorvDlg::showDisplayOptions);

    QMenu* reports = addMenu(menuBar(), QT_TR_NOOP("&Reports"));
    connect(addCommand(reports, cmd::kViewReports, QT_TR_NOOP("&View Reports..."), true),
            &QAction::triggered, this, [this] { m_root->viewReports(); });

    QMenu* help = addMenu(menuBar(), QT_TR_NOOP("&Help"));
    QAction* guide = addCommand(help, cmd::kOperatorsGuide, QT_TR_NOOP("Operator's &Guide"), true);
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    connect(guide, &QAction::triggered, this, &CSorvDlg::showGuide);
    connect(addCommand(help, cmd::kAbout, QT_TR_NOOP("&About..."), true), &QAction::triggered, this,
            &CSorvDlg::showAbout);
    // The desktop gives a program no system menu of its own to extend; the same about box sits
    // at the end of the Help menu under its own command.
    help->addSeparator();
    connect(addCommand(help, cmd::kAboutSorv, QT_TR_NOOP("About &Sorv..."), true),
            &QAction::triggered, this, &CSorvDlg::showAbout);
}
