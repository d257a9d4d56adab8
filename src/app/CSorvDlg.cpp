#include "app/CSorvDlg.h"

#include "app/AboutDialog.h"
#include "app/CSorvDlgRank.h"
#include "app/ConsoleSession.h"
#include "app/ControlIds.h"
#include "app/GuideWindow.h"
#include "app/ScoreArea.h"
#include "app/Shortcuts.h"
#include "app/StatusTexts.h"
#include "controls/CSorvTabWnd.h"
#include "dialogs/CSorvDlgDisplay.h"
#include "dialogs/CSorvDlgTest.h"
#include "dialogs/CSorvSettingsDlg.h"
#include "dialogs/CSorvTimerDlg.h"
#include "dialogs/MonitorWindow.h"
#include "dialogs/PortSetupDialog.h"
#include "events/CSorvDlgAffiliations.h"
#include "events/CSorvDlgEventOrder.h"
#include "events/CSorvDlgRosters.h"
#include "events/EntryCommandIds.h"
#include "events/EventCommands.h"
#include "i18n/TranslatedText.h"
#include "i18n/Translators.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <iterator>

namespace {
// The pages in the order they are added; their titles follow the language.
const char* const kTabTitles[] = {
    QT_TRANSLATE_NOOP("CSorvDlg", "Event Order"), QT_TRANSLATE_NOOP("CSorvDlg", "Rank"),
    QT_TRANSLATE_NOOP("CSorvDlg", "Rosters"), QT_TRANSLATE_NOOP("CSorvDlg", "Affiliations"),
    QT_TRANSLATE_NOOP("CSorvDlg", "Test")};
} // namespace

CSorvDlg::CSorvDlg(const std::string& databasePath, QWidget* parent) : QMainWindow(parent)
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
    // How to go on when there is nothing to score (no event, no entries): on the line of the
    // entry's name, empty then, so the window needs no room of its own for it.
    m_hint = m_score->hintLine();
    setCentralWidget(client);
    // The link's state in words, beside the light's colour.
    m_linkStatus = new QLabel(this);
    m_linkStatus->setObjectName(QStringLiteral("linkStatus"));
    m_linkStatus->setAccessibleName(QStringLiteral("Link status"));
    statusBar()->addWidget(m_linkStatus, 1);
    // What went wrong in the background, said here without stopping the desk.
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("stationNotice"));
    m_notice->setAccessibleName(QStringLiteral("Station notice"));
    m_notice->setWordWrap(false);
    statusBar()->addPermanentWidget(m_notice);
    connect(m_score, &ScoreArea::linkStatusChanged, m_linkStatus, &QLabel::setText);
    m_recordStatus = new QLabel(this);
    m_recordStatus->setObjectName(QStringLiteral("recordStatus"));
    m_recordStatus->setAccessibleName(QStringLiteral("Change record check"));
    statusBar()->addPermanentWidget(m_recordStatus);
    m_root = std::make_unique<StationRoot>(databasePath, *this, *m_score);
    // The installed desktop theme's icon, else the copy built in (its resource lives in a static
    // library, so it is registered by hand).
    Q_INIT_RESOURCE(aquavox);
    setWindowIcon(
        QIcon::fromTheme(QStringLiteral("aquavox"), QIcon(QStringLiteral(":/aquavox/icon.png"))));
    buildMenus();
    buildTabs();
    wireScoreArea();
    m_root->startUp();
    reloadRosterPages();
}

CSorvDlg::~CSorvDlg()
{
    // The widgets go later, with the window's base; what they announce meanwhile (a box left
    // as the window closes) finds no desk.
    m_root.reset();
}

void CSorvDlg::buildTabs()
{
    // Tab window from 380 pixels below the top to the bottom of the client area; it takes all
    // the height the window has beyond that and is never lower than its tallest page needs.
    m_tabs = new CSorvTabWnd(centralWidget());
    m_tabs->setProperty("controlId", ctl::kTabWindow);
    m_eventOrder = new CSorvDlgEventOrder(m_tabs);
    connect(m_eventOrder, &CSorvDlgEventOrder::entryCommand, this,
            [this](int id) { runCommand([id](StationRoot& r) { r.entries().entryCommand(id); }); });
    m_tabs->addTab(m_eventOrder, tr(kTabTitles[0]));
    wireEntryKeys();
    m_rank = new CSorvDlgRank(m_tabs);
    m_tabs->addTab(m_rank, tr(kTabTitles[1]));
    m_root->scoring().setRankListener([this](const RankList& ranks) {
        QStringList groups;
        if (station().openEventId() >= 0)
            for (const std::string& g : station().setup().ageGroups)
                groups << QString::fromStdString(g);
        m_rank->showRanks(ranks, groups);
    });
    m_rosters = new CSorvDlgRosters(station().connection(), m_tabs);
    m_tabs->addTab(m_rosters, tr(kTabTitles[2]));
    m_affiliations = new CSorvDlgAffiliations(station().connection(), m_tabs);
    m_tabs->addTab(m_affiliations, tr(kTabTitles[3]));
    // Each page reloads the other after a change.
    connect(m_affiliations, &CSorvDlgAffiliations::teamsChanged, m_rosters,
            &CSorvDlgRosters::reloadAffiliations);
    // The entry panel, the draw list and the console frames name teams too.
    connect(m_affiliations, &CSorvDlgAffiliations::teamsChanged, this, [this] {
        if (m_root)
            m_root->entries().teamsChanged();
    });
    connect(m_rosters, &CSorvDlgRosters::rostersChanged, m_affiliations,
            &CSorvDlgAffiliations::reload);
    m_tabs->addTab(new CSorvDlgTest(m_tabs), tr(kTabTitles[4]));
    m_tabs->setCurrentIndex(0);
    static_cast<QVBoxLayout*>(centralWidget()->layout())->addWidget(m_tabs, 1);
}

void CSorvDlg::wireScoreArea()
{
    auto onClick = [this](int id, std::function<void(StationRoot&)> command) {
        connect(m_score->button(id), &QPushButton::clicked, this,
                [this, command = std::move(command)] { runCommand(command); });
    };
    // The latches run the switch on every change of their state, however it came (a click, the
    // space bar, an accessibility tool's press or toggle); the desk draws them again.
    for (int routine : {kTechRoutine, kFreeRoutine})
        connect(m_score->button(routine == kTechRoutine ? ctl::kTech : ctl::kFree),
                &QPushButton::toggled, this, [this, routine] {
                    runCommand([routine](StationRoot& r) { r.scoring().switchRoutine(routine); });
                });
    onClick(ctl::kReset, [](StationRoot& r) { r.scoring().resetClocks(); });
    onClick(ctl::kNext, [](StationRoot& r) { r.scoring().next(); });
    onClick(ctl::kMakeCurrentButton,
            [](StationRoot& r) { r.entries().entryCommand(cmd::kMakeCurrent); });
    onClick(ctl::kAccept, [](StationRoot& r) { r.scoring().accept(); });
    const int display[] = {ctl::kShowTechnical, ctl::kShowArtistic, ctl::kShowTotal,
                           ctl::kShowBlank};
    for (int i = 0; i < 4; ++i)
        onClick(display[i], [i](StationRoot& r) { r.scoring().showScoreboard(i); });
    const struct
    {
        ClockId clock;
        int start, stop;
    } clocks[] = {{ClockId::Routine, ctl::kRoutineStart, ctl::kRoutineStop},
                  {ClockId::Deck, ctl::kDeckStart, ctl::kDeckStop},
                  {ClockId::Team, ctl::kTeamStart, ctl::kTeamStop}};
    for (const auto& k : clocks) {
        const ClockId id = k.clock;
        onClick(k.start, [id](StationRoot& r) { r.scoring().startClock(id); });
        onClick(k.stop, [id](StationRoot& r) { r.scoring().stopClock(id); });
    }
    // The boxes' own commits and edits: no command runs, and none once the desk is gone.
    connect(m_score, &ScoreArea::markTyped, this,
            [this](int panel, int judge, const QString& text) {
                if (m_root)
                    m_root->scoring().markCommitted(panel, judge, text.toUtf8().toStdString());
            });
    connect(m_score, &ScoreArea::markEdited, this, [this](int panel, int) {
        if (m_root)
            m_root->scoring().markEdited(panel);
    });
    connect(m_score, &ScoreArea::panelScoreTyped, this, [this](int panel, const QString& text) {
        if (m_root)
            m_root->scoring().panelScoreCommitted(panel, text.toUtf8().toStdString());
    });
    connect(m_score, &ScoreArea::scoresEdited, this, [this] {
        if (m_root)
            m_root->scoring().penaltiesChanged();
    });
    // The clocks keep their own time; this only redraws them.
    auto* tick = new QTimer(this);
    tick->setObjectName(QStringLiteral("clockTick"));
    tick->setInterval(1000);
    connect(tick, &QTimer::timeout, this, [this] {
        if (m_root)
            m_root->scoring().tickClocks();
    });
    tick->start();
}

void CSorvDlg::wireEntryKeys()
{
    // The entry menu shows the keys of its commands; they act window-wide through actions of
    // the window (the menu's own only while it is open), run as every command is.
    for (int id : {cmd::kMakeCurrent, cmd::kBackToNext}) {
        const QKeySequence keys(QString::fromLatin1(shortcuts::keysFor(id)));
        QAction* shown = m_eventOrder->command(id);
        shown->setShortcut(keys);
        shown->setShortcutContext(Qt::WidgetShortcut);
        // Make Current's key presses the button beside "Next" (the score area's key).
        if (id == cmd::kMakeCurrent)
            continue;
        auto* key = new QAction(this);
        key->setObjectName(QStringLiteral("shortcut%1").arg(id));
        key->setShortcut(keys);
        key->setShortcutContext(Qt::WindowShortcut);
        addAction(key);
        connect(key, &QAction::triggered, this,
                [this, id] { runCommand([id](StationRoot& r) { r.entries().entryCommand(id); }); });
    }
}

void CSorvDlg::runCommand(const std::function<void(StationRoot&)>& command)
{
    if (!m_root)
        return;
    m_score->commitPendingEdit();
    command(*m_root);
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
    return it == m_commands.end() ? m_eventOrder->command(id) : it->second;
}

QMenu* CSorvDlg::entryMenu() const
{
    return m_eventOrder->entryMenu();
}

void CSorvDlg::reloadDrawList()
{
    Station& station = this->station();
    const int routine = station.routineState();
    m_eventOrder->setScoringOpen(!station.idle(routine));
    m_eventOrder->setEventRules(station.setup().figuresPct, station.setup().eventType);
    station.setCurrentDrawOrder(
        m_eventOrder->reload(station.connection(), station.openEventId(), routine));
    showHint();
}

void CSorvDlg::refreshDrawRows(const std::vector<int>& drawOrders)
{
    Station& station = this->station();
    const int routine = station.routineState();
    m_eventOrder->setScoringOpen(!station.idle(routine));
    followCurrent(m_eventOrder->refreshRows(station.connection(), station.openEventId(), routine,
                                            drawOrders));
}

void CSorvDlg::drawRowInserted(int drawOrder)
{
    Station& station = this->station();
    followCurrent(m_eventOrder->rowInserted(station.connection(), station.openEventId(),
                                            station.routineState(), drawOrder));
}

void CSorvDlg::drawRowRemoved(int drawOrder)
{
    Station& station = this->station();
    followCurrent(
        m_eventOrder->rowRemoved(station.openEventId(), station.routineState(), drawOrder));
}

void CSorvDlg::followCurrent(int current)
{
    if (current == CSorvDlgEventOrder::kReloadNeeded) {
        reloadDrawList();
        return;
    }
    station().setCurrentDrawOrder(current);
    // The first entry added, or the last removed, changes what the empty page says.
    showHint();
}

void CSorvDlg::showHint()
{
    // Rows another program left unreadable are named above everything else: the list is
    // missing them.
    const i18n::Words words = i18n::shownWords();
    const std::string unreadable =
        status::unreadableRowsText(station().setup().title, m_eventOrder->unreadableRows(), words);
    const std::string empty =
        status::emptyStateHint(openEventId() >= 0, !m_eventOrder->entries().empty(), words);
    const std::string hint =
        unreadable.empty() || empty.empty() ? unreadable + empty : unreadable + "\n" + empty;
    m_hint->setText(QString::fromStdString(hint));
    m_hint->setVisible(!hint.empty());
}

const std::vector<tagDRAWREC>& CSorvDlg::drawEntries() const
{
    return m_eventOrder->entries();
}

int CSorvDlg::unscoredDrawEntries(bool bySecondPanel) const
{
    return m_eventOrder->unscoredEntries(bySecondPanel);
}

int CSorvDlg::selectedDrawEntry() const
{
    return m_eventOrder->selectedIndex();
}

void CSorvDlg::selectDrawEntry(int index)
{
    m_eventOrder->selectIndex(index);
}

void CSorvDlg::reloadRosterPages()
{
    m_affiliations->reload();
    m_rosters->reloadAffiliations();
}

void CSorvDlg::setEventOrderEnabled(bool enabled)
{
    m_eventOrder->setEnabled(enabled);
    m_commands[cmd::kEditFigures]->setEnabled(enabled);
    showHint();
}

void CSorvDlg::showRecordStatus(const QString& text)
{
    m_recordStatus->setText(text);
}

void CSorvDlg::closeSoon()
{
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

int CSorvDlg::chooseSettings()
{
    CSorvSettingsDlg dlg(this);
    const int result = dlg.exec();
    return result == CSorvSettingsDlg::kConsole   ? kUseConsole
           : result == CSorvSettingsDlg::kStation ? kUseStation
                                                  : 0;
}

void CSorvDlg::showAbout()
{
    AboutDialog about(QString::fromStdString(station().connection().path()), this);
    about.exec();
}

void CSorvDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void CSorvDlg::retranslate()
{
    // The menus, the commands features added to them included.
    i18n::retranslateActions(this);
    for (int i = 0; m_tabs && i < static_cast<int>(std::size(kTabTitles)) && i < m_tabs->count();
         ++i)
        m_tabs->setTabText(i, tr(kTabTitles[i]));
    // The lines of words the desk wrote, written again in the new language.
    if (m_root && m_eventOrder) {
        showHint();
        m_root->scoring().refreshLinkStatus();
        m_root->refreshRecordStatus();
    }
}

void CSorvDlg::closeEvent(QCloseEvent* event)
{
    if (m_root->confirmQuit())
        event->accept();
    else
        event->ignore();
}

void CSorvDlg::showTimerDialog()
{
    ConsoleOptions* c = &m_root->scoring().options();
    CSorvTimerDlg dlg(
        c->storedTimerSettings(), [c](const TimerDialogFields& f) { return c->saveTimerFields(f); },
        this);
    const bool cancelled = dlg.exec() != QDialog::Accepted;
    c->timerDialogClosed(cancelled);
}

void CSorvDlg::showDisplayOptions()
{
    ConsoleOptions* c = &m_root->scoring().options();
    const TimerSettings row = c->storedTimerSettings().value_or(TimerSettings{});
    CSorvDlgDisplay dlg(
        row.nameDisplay, row.teamDisplay,
        [c](int name, int team) { return c->saveDisplayFields(name, team); }, this);
    if (dlg.exec() == QDialog::Accepted)
        c->displayOptionsSaved();
}

void CSorvDlg::showPortSetup()
{
    ConsoleOptions& options = m_root->scoring().options();
    PortSetupDialog dlg(options.portSettingsForSetup(), this);
    if (dlg.exec() == QDialog::Accepted)
        options.applyPortSettings(dlg.settings());
}

void CSorvDlg::showGuide()
{
    if (!m_guide)
        m_guide = new GuideWindow(this);
    m_guide->show();
    m_guide->raise();
    m_guide->activateWindow();
}

void CSorvDlg::showMonitor()
{
    ConsoleSession& console = m_root->scoring().console();
    if (!m_monitor) {
        m_monitor = new MonitorWindow(this);
        m_monitor->setFrames(console.recentFrames());
        console.setFrameObserver(
            [m = m_monitor](const consolelink::FrameLogRecord& r) { m->addFrame(r); });
    }
    m_monitor->setLogFiles(console.logFiles());
    m_monitor->show();
    m_monitor->raise();
}

void CSorvDlg::showNotice(const QString& text)
{
    m_notice->setText(text);
    m_notice->setToolTip(text);
}
