#include "app/CSorvDlg.h"

#include "app/AboutDialog.h"
#include "app/ControlIds.h"
#include "app/Pages.h"
#include "app/ScoreArea.h"
#include "app/StatusWidgets.h"
#include "controls/CSorvTabWnd.h"
#include "data/EventTable.h"
#include "dialogs/CEditJudgeScore.h"
#include "events/EventCommands.h"
#include "platform/prompts/Prompts.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const char* const kLockName = "Sorv";
}

CSorvDlg::CSorvDlg(const std::string& databasePath, QWidget* parent)
    : QMainWindow(parent), m_station(databasePath), m_lock(QString::fromLatin1(kLockName)),
      m_eventCommands(std::make_unique<EventCommands>(*this))
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Aquavox"));
    setAccessibleName(QStringLiteral("Aquavox"));
    // The template's controls.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    client->setPalette(pal);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_score = new ScoreArea(client);
    layout->addWidget(m_score);
    setCentralWidget(client);
    startUp();
}

CSorvDlg::~CSorvDlg() = default;

void CSorvDlg::startUp()
{
    // Single instance: a second station says so and closes as soon as its event loop runs,
    // without the quit question.
    m_ownsProgram = m_lock.acquire();
    if (!m_ownsProgram) {
        Prompts::message(this,
                         QString::fromLatin1(kLockName) + QStringLiteral(" is already running!"));
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
    m_station.setRoutineState(kTechRoutine);
    m_score->linkLight()->setState(2);
    // The window comes up either way; a database that cannot be used is reported once here
    // and every later operation on it fails quietly or with its own message.
    if (!m_station.connectDatabase())
        Prompts::message(this, QString::fromStdString(m_station.databaseError()),
                         Prompts::Critical);
    m_station.loadTimerSettings();
    m_station.setCurrentDrawOrder(-1);
    m_score->resetClocks();
    // The installed desktop theme's icon, else the copy built in (its resource lives in a static
    // library, so it is registered by hand).
    Q_INIT_RESOURCE(aquavox);
    setWindowIcon(
        QIcon::fromTheme(QStringLiteral("aquavox"), QIcon(QStringLiteral(":/aquavox/icon.png"))));
    buildMenus();

    // Tab window from 380 pixels below the top to the bottom of the client area.
    m_tabs = new CSorvTabWnd(centralWidget());
    m_tabs->setProperty("controlId", ctl::kTabWindow);
    m_tabs->setMinimumHeight(300);
    m_eventOrder = new EventOrderPage(m_tabs);
    m_tabs->addTab(m_eventOrder, QStringLiteral("Event Order"));
    m_tabs->addTab(new PendingPage(QStringLiteral("Rank"), QStringLiteral("The ranking"), m_tabs),
                   QStringLiteral("Rank"));
    m_tabs->addTab(
        new PendingPage(QStringLiteral("Rosters"), QStringLiteral("Roster keeping"), m_tabs),
        QStringLiteral("Rosters"));
    m_tabs->addTab(
        new PendingPage(QStringLiteral("Affiliations"), QStringLiteral("Team keeping"), m_tabs),
        QStringLiteral("Affiliations"));
    m_tabs->addTab(
        new PendingPage(QStringLiteral("Test"), QStringLiteral("The scoreboard test"), m_tabs),
        QStringLiteral("Test"));
    m_tabs->setCurrentIndex(0);
    static_cast<QVBoxLayout*>(centralWidget()->layout())->addWidget(m_tabs, 1);
    buildEntryMenu();
    connect(m_eventOrder->drawList(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) {
                m_entryMenu->popup(m_eventOrder->drawList()->viewport()->mapToGlobal(at));
            });

    setScoringControls(false);
    m_eventOrder->setEnabled(false);
    for (int id : {ctl::kRoutineStop, ctl::kDeckStop, ctl::kTeamStop}) {
        control(id)->hide();
        control(id)->setEnabled(false);
    }
    for (int id : {ctl::kNext, ctl::kAccept, ctl::kFree, ctl::kTech})
        control(id)->setEnabled(false);
    // The scoreboard pages go out once the console link is built.
    for (int id : {ctl::kShowTechnical, ctl::kShowArtistic, ctl::kShowTotal, ctl::kShowBlank})
        control(id)->setEnabled(false);
    control(ctl::kAccept)->hide();

    // Wiring of the controls whose work is built.
    connect(m_score->button(ctl::kTech), &QPushButton::clicked, this,
            [this] { switchRoutine(kTechRoutine); });
    connect(m_score->button(ctl::kFree), &QPushButton::clicked, this,
            [this] { switchRoutine(kFreeRoutine); });
    connect(m_score->button(ctl::kReset), &QPushButton::clicked, m_score, &ScoreArea::resetClocks);

    int state = kTechRoutine;
    const int active = m_station.findActiveEvent(state);
    if (active >= 0)
        openEvent(active);
    m_score->layoutJudgeStatus(m_station.openEventId() >= 0 ? m_station.judges() : 0);
}

QAction* CSorvDlg::addCommand(QMenu* menu, int id, const QString& text, bool built)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(QStringLiteral("cmd%1").arg(id));
    a->setData(id);
    // Commands whose work the station does not do yet are shown but cannot be chosen.
    a->setEnabled(built);
    m_commands[id] = a;
    return a;
}

void CSorvDlg::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    addCommand(file, cmd::kEditFigures, QStringLiteral("Edit Figures..."), false);
    connect(addCommand(file, cmd::kExit, QStringLiteral("Exit"), true), &QAction::triggered, this,
            [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); });

    QMenu* event = menuBar()->addMenu(QStringLiteral("Event"));
    EventCommands* events = m_eventCommands.get();
    connect(addCommand(event, cmd::kOpenEvent, QStringLiteral("Open Event..."), true),
            &QAction::triggered, this, [events] { events->openEvent(); });
    connect(addCommand(event, cmd::kNewEvent, QStringLiteral("New Event..."), true),
            &QAction::triggered, this, [events] { events->newEvent(); });
    connect(addCommand(event, cmd::kEditEvent, QStringLiteral("Edit Event..."), true),
            &QAction::triggered, this, [events] { events->editEvent(); });
    connect(addCommand(event, cmd::kCopyEvent, QStringLiteral("Copy Event..."), true),
            &QAction::triggered, this, [events] { events->copyEvent(); });
    connect(addCommand(event, cmd::kDeleteEvent, QStringLiteral("Delete Event..."), true),
            &QAction::triggered, this, [events] { events->deleteEvent(); });

    QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
    QMenu* comms = options->addMenu(QStringLiteral("Communications..."));
    addCommand(comms, cmd::kPortSetup, QStringLiteral("Setup"), false);
    addCommand(comms, cmd::kPortMonitor, QStringLiteral("Monitor"), false);
    addCommand(options, cmd::kTimerConfiguration, QStringLiteral("Timer Configuration..."), false);
    addCommand(options, cmd::kDisplayOptions, QStringLiteral("Display..."), false);

    QMenu* reports = menuBar()->addMenu(QStringLiteral("Reports"));
    addCommand(reports, cmd::kViewReports, QStringLiteral("View Reports..."), false);

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    connect(addCommand(help, cmd::kAbout, QStringLiteral("About..."), true), &QAction::triggered,
            this, &CSorvDlg::showAbout);
    // The desktop gives a program no system menu of its own to extend; the same about box sits
    // at the end of the Help menu under its own command.
    help->addSeparator();
    connect(addCommand(help, cmd::kAboutSorv, QStringLiteral("&About Sorv..."), true),
            &QAction::triggered, this, &CSorvDlg::showAbout);
}

void CSorvDlg::buildEntryMenu()
{
    m_entryMenu = new QMenu(this);
    m_entryMenu->setObjectName(QStringLiteral("entryMenu"));
    m_entryMenu->setAccessibleName(QStringLiteral("Entry commands"));
    addCommand(m_entryMenu, cmd::kAddSwimmer, QStringLiteral("Add Swimmer"), false);
    addCommand(m_entryMenu, cmd::kInsertSwimmer, QStringLiteral("Insert Swimmer"), false);
    addCommand(m_entryMenu, cmd::kRemoveSwimmer, QStringLiteral("Remove Swimmer"), false);
    addCommand(m_entryMenu, cmd::kMoveUp, QStringLiteral("Move Up"), false);
    addCommand(m_entryMenu, cmd::kMoveDown, QStringLiteral("Move Down"), false);
    addCommand(m_entryMenu, cmd::kBackToNext, QStringLiteral("Back To Next"), false);
    addCommand(m_entryMenu, cmd::kMakeCurrent, QStringLiteral("Make Current"), false);
    QMenu* edit = m_entryMenu->addMenu(QStringLiteral("Edit Score"));
    addCommand(edit, cmd::kEditTechnicalScore, QStringLiteral("Technical Score"), false);
    addCommand(edit, cmd::kEditArtisticScore, QStringLiteral("Artistic Score"), false);
    addCommand(edit, cmd::kEditPenalties, QStringLiteral("Penalties"), false);
    addCommand(edit, cmd::kEditFiguresScore, QStringLiteral("Figures"), false);
    addCommand(edit, cmd::kEditTeamBonus, QStringLiteral("Team Bonus"), false);
    addCommand(m_entryMenu, cmd::kEditAgeGroup, QStringLiteral("Edit Age Group"), false);
    addCommand(m_entryMenu, cmd::kEditDrawOrder, QStringLiteral("Edit Draw Order"), false);
    addCommand(m_entryMenu, cmd::kEditNames, QStringLiteral("Edit Names"), false);
}

QWidget* CSorvDlg::control(int id) const
{
    if (id == ctl::kTabWindow)
        return m_tabs;
    return m_score->control(id);
}

QAction* CSorvDlg::command(int id) const
{
    auto it = m_commands.find(id);
    return it == m_commands.end() ? nullptr : it->second;
}

void CSorvDlg::openEvent(int eventId)
{
    if (!m_station.openEvent(eventId))
        return;
    setWindowTitle(QStringLiteral("Aquavox - ") + QString::fromStdString(m_station.setup().title));
    showRoutineLatches();
    m_score->setRoutineCaptions(m_station.routineState());
    reloadDrawList();
    // The consoles learn the judge and panel counts here once the link is built.
    m_score->layoutJudgeStatus(m_station.judges());
    m_eventOrder->setEnabled(true);
    refreshScoringControls();
}

void CSorvDlg::reloadDrawList()
{
    // The draw list of the open event and routine fills here once the draw-order page is built.
}

void CSorvDlg::refreshScoringControls()
{
    setScoringControls(!m_station.idle(m_station.routineState()));
}

// Turns the scoring controls on (an entry's scoring is open) or off.
void CSorvDlg::setScoringControls(bool on)
{
    const bool haveEvent = m_station.openEventId() >= 0;
    const tagEventSetup& setup = m_station.setup();
    const int judges = m_station.judges();
    for (int id : {ctl::kPanel2Score, ctl::kRoutineClock, ctl::kDeckClock, ctl::kTimePenalty,
                   ctl::kTechPenalty, ctl::kRoutineTotal, ctl::kAccept, ctl::kRoutineStart,
                   ctl::kRoutineStop, ctl::kDeckStart, ctl::kDeckStop})
        control(id)->setEnabled(on);
    m_score->showMarkBoxes(judges);
    control(ctl::kTech)->setEnabled(haveEvent && setup.techPct != 0);
    control(ctl::kFree)->setEnabled(haveEvent && setup.freePct != 0);
    const bool team = on && setup.eventType == kCombination;
    for (int id : {ctl::kTeamPenalty, ctl::kTeamClock, ctl::kTeamStart, ctl::kTeamStop})
        control(id)->setEnabled(team);
    for (int panel = 0; panel < 2; ++panel) {
        for (int j = 1; j <= 9; ++j)
            m_score->mark(panel, j)->setEnabled(on && judges >= 3 && judges <= 9 && j <= judges);
    }
    control(ctl::kPanel1Score)->setEnabled(on);
    if (!on)
        m_score->clearEntryPanel();
}

void CSorvDlg::showRoutineLatches()
{
    const bool free = m_station.routineState() == kFreeRoutine;
    m_score->button(ctl::kTech)->setChecked(!free);
    m_score->button(ctl::kFree)->setChecked(free);
}

void CSorvDlg::switchRoutine(int routine)
{
    if (m_station.openEventId() < 0)
        return;
    if (!m_station.idle(m_station.routineState())) {
        Prompts::message(this, QStringLiteral("Unable to change states when scoring is open! "
                                              "Finish scoring or choose Back to Next"));
        showRoutineLatches();
        return;
    }
    m_station.setRoutineState(routine);
    db::WriteRoutineState(m_station.connection(), m_station.openEventId(), routine);
    setScoringControls(false);
    showRoutineLatches();
    m_score->setRoutineCaptions(routine);
    m_station.setIdle(routine, true);
    m_score->layoutJudgeStatus(m_station.judges());
    m_score->resetClocks();
    reloadDrawList();
}

void CSorvDlg::showAbout()
{
    AboutDialog about(QString::fromStdString(m_station.connection().path()), this);
    about.exec();
}

void CSorvDlg::closeEvent(QCloseEvent* event)
{
    if (m_ownsProgram) {
        if (Prompts::question(this, QStringLiteral("Are you sure you want to quit Aquavox?")) !=
            Prompts::Yes) {
            event->ignore();
            return;
        }
        m_station.saveOpenEventState();
        // The console reset and closing the link join here once the link is built.
    }
    event->accept();
}
