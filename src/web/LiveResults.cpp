#include "web/LiveResults.h"

#include "reports/PageFiles.h"
#include "web/LivePages.h"
#include "web/LiveSnapshot.h"
#include "web/StagePages.h"

#include "data/EventTable.h"

#include <QDir>
#include <algorithm>

namespace web {

namespace {
constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr const char* kJson = "application/json; charset=utf-8";

std::string eventPath(int id)
{
    return "/events/" + std::to_string(id);
}
} // namespace

LiveResults::LiveResults(CVelADOConnection& c, QObject* parent)
    : QObject(parent), m_connection(c), m_server(this)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &LiveResults::rebuildNow);
    m_server.setPage("/live.css", "text/css; charset=utf-8", liveCss());
    m_server.setPage("/live.js", "text/javascript; charset=utf-8", liveJs());
    m_server.setPage("/icon.svg", "image/svg+xml", liveIcon());
    m_server.setPage("/stage.css", "text/css; charset=utf-8", stageCss());
    m_server.setPage("/stage.js", "text/javascript; charset=utf-8", stageJs());
    // The overlay's page is a shell its script fills, from the view its address asks for.
    m_server.setPage(kOverlayPath, kHtml, overlayPage());
    m_holdSeconds = kDefaultHoldSeconds;
    m_hold.setSingleShot(true);
    m_hold.setInterval(m_holdSeconds * 1000);
    connect(&m_hold, &QTimer::timeout, this, [this] {
        m_showResult = false;
        m_stageDirty = true;
        schedule();
    });
}

void LiveResults::setResultHold(int seconds)
{
    m_holdSeconds = std::max(1, seconds);
    m_hold.setInterval(m_holdSeconds * 1000);
    m_stageDirty = true;
    schedule();
}

void LiveResults::deskChanged(const DeskState& state)
{
    m_desk = state;
    if (state.accepted) {
        const int code = state.routine == kFreeRoutine ? 23 : 13; // the Total page of its routine
        m_acceptedPending = ScoreboardShown{state.eventId, code, state.routine, state.drawOrder};
        m_showResult = true;
        m_hold.start();
    } else if (state.scoringOpen) {
        m_showResult = false;
        m_hold.stop();
    }
    m_stageDirty = true;
    schedule();
}

bool LiveResults::start(const ServerOptions& options, QString& error)
{
    if (!m_server.listen(options, error))
        return false;
    m_allDirty = true;
    m_boardBuilt = false;
    m_stageDirty = true;
    rebuildNow();
    return true;
}

void LiveResults::stop()
{
    m_server.close();
}

void LiveResults::setPublishFolder(const QString& folder)
{
    if (folder == m_folder)
        return;
    m_folder = folder;
    m_noticeGiven = false;
    // Every page goes into a new folder.
    m_files.clear();
    m_dueFiles.clear();
    m_allDirty = true;
    m_boardBuilt = false;
    schedule();
}

void LiveResults::eventCommandDone(int)
{
    m_allDirty = true;
    schedule();
}

void LiveResults::eventChanged(int eventId)
{
    m_dirty.insert(eventId);
    schedule();
}

void LiveResults::scoreboardShown(const ScoreboardShown& page)
{
    m_boardPending = page;
    schedule();
}

void LiveResults::schedule()
{
    if (active() && !m_timer.isActive())
        m_timer.start();
}

std::string LiveResults::pageBody(const std::string& path) const
{
    const auto it = m_bodies.find(path);
    return it == m_bodies.end() ? std::string() : it->second;
}

bool LiveResults::put(const std::string& path, const char* type, std::string body)
{
    std::string& old = m_bodies[path];
    if (old == body && m_server.hasPage(path))
        return false;
    old = body;
    m_server.setPage(path, type, std::move(body));
    return true;
}

void LiveResults::putFile(const std::string& name, std::string body)
{
    if (m_folder.isEmpty())
        return;
    std::string& old = m_files[name];
    if (old == body && !m_dueFiles.count(name))
        return;
    old = std::move(body);
    m_dueFiles.insert(name);
}

void LiveResults::rebuildNow()
{
    m_timer.stop();
    if (!active())
        return;
    std::vector<std::string> changed;
    const std::vector<LiveEventSummary> events = readEvents(m_connection);
    const LiveMeet meet = readMeet(m_connection);

    const bool indexChanged = put("/", kHtml,
                                  htmlPage("Live results", indexView(events, PageStyle::Live, meet),
                                           PageStyle::Live, "/api/view/index", false));
    put("/api/events", kJson, eventsJson(events, meet));
    if (put("/api/view/index", kJson, toJson(indexView(events, PageStyle::Live, meet))) ||
        indexChanged)
        changed.push_back("/api/view/index");
    if (publishing())
        putFile("index.html", htmlPage("Live results", indexView(events, PageStyle::Folder, meet),
                                       PageStyle::Folder, {}, false));
    putFile("live.css", liveCss());
    putFile("icon.svg", liveIcon());

    std::set<int> present;
    for (const LiveEventSummary& s : events) {
        present.insert(s.id);
        if (!m_allDirty && !m_dirty.count(s.id) && m_built.count(s.id))
            continue;
        LiveEvent event;
        if (!readEvent(m_connection, s.id, event))
            continue;
        event.meet = meet;
        if (s.open) {
            m_openEvent = event;
            m_stageDirty = true;
        }
        const std::string path = eventPath(s.id);
        const std::string view = "/api/view" + path;
        const Node live = eventView(event, PageStyle::Live);
        put(path, kHtml, htmlPage(event.summary.title, live, PageStyle::Live, view, false));
        put("/api" + path, kJson, eventJson(event));
        if (put(view, kJson, toJson(live)))
            changed.push_back(view);
        if (publishing())
            putFile("event-" + std::to_string(s.id) + ".html",
                    htmlPage(event.summary.title, eventView(event, PageStyle::Folder),
                             PageStyle::Folder, {}, false));
        m_built.insert(s.id);
    }
    // Pages of events that are gone go with them.
    for (auto it = m_built.begin(); it != m_built.end();) {
        if (present.count(*it)) {
            ++it;
            continue;
        }
        const std::string path = eventPath(*it);
        for (const std::string& p : {path, "/api" + path, "/api/view" + path}) {
            m_server.removePage(p);
            m_bodies.erase(p);
        }
        it = m_built.erase(it);
    }
    m_allDirty = false;
    m_dirty.clear();

    if (m_boardPending) {
        m_board = readBoard(m_connection, *m_boardPending);
        m_board.meet = meet;
        m_boardPending.reset();
        m_boardBuilt = false;
    }
    if (!m_boardBuilt) {
        const Node live = boardView(m_board, PageStyle::Live);
        put("/board", kHtml, htmlPage("Board", live, PageStyle::Live, "/api/view/board", true));
        put("/api/board", kJson, boardJson(m_board));
        if (put("/api/view/board", kJson, toJson(live)))
            changed.push_back("/api/view/board");
        if (publishing())
            putFile("board.html", htmlPage("Board", boardView(m_board, PageStyle::Folder),
                                           PageStyle::Folder, {}, true));
        m_boardBuilt = true;
    }
    rebuildStage(meet, changed);
    m_server.notifyChanged(changed);
    writeFolder();
}

void LiveResults::rebuildStage(const LiveMeet& meet, std::vector<std::string>& changed)
{
    if (m_acceptedPending) {
        m_accepted = readBoard(m_connection, *m_acceptedPending);
        m_acceptedPending.reset();
        m_stageDirty = true;
    }
    if (!m_stageDirty || !serving())
        return;
    m_stageDirty = false;
    // The open event as this rebuild or an earlier one built it; read now when it was never
    // built or another event is open.
    int openId = -1;
    int state = kTechRoutine;
    if (!data::findActiveEvent(m_connection, openId, state))
        openId = -1;
    if (openId >= 0 && (!m_openEvent || m_openEvent->summary.id != openId)) {
        LiveEvent event;
        if (readEvent(m_connection, openId, event))
            m_openEvent = event;
    }
    LiveEvent none;
    LiveEvent& open =
        openId >= 0 && m_openEvent && m_openEvent->summary.id == openId ? *m_openEvent : none;
    open.meet = meet;
    const LiveStage stage = stageFrom(open, m_desk, m_accepted, m_showResult, m_holdSeconds);
    put(kStageJsonPath, kJson, stageJson(stage));
    put(kAnnouncerPath, kHtml, announcerPage(stage));
    for (const auto& [path, view] : {std::pair{kOverlayView, overlayView(stage)},
                                     std::pair{kOverlayTopView, overlayTopView(stage)},
                                     std::pair{kAnnouncerView, announcerView(stage)}})
        if (put(path, kJson, toJson(view)))
            changed.emplace_back(path);
}

void LiveResults::writeFolder()
{
    if (m_folder.isEmpty() || m_dueFiles.empty())
        return;
    if (!QDir().mkpath(m_folder)) {
        if (!m_noticeGiven && m_notice)
            m_notice(QStringLiteral("The live pages cannot be written: the folder \"%1\" "
                                    "cannot be made.")
                         .arg(QDir::toNativeSeparators(m_folder)));
        m_noticeGiven = true;
        return;
    }
    std::vector<reports::WholeFile> files;
    const QDir dir(m_folder);
    for (const std::string& name : m_dueFiles)
        files.push_back(
            {dir.filePath(QString::fromStdString(name)), QByteArray::fromStdString(m_files[name])});
    const QString error = reports::writeWholeFiles(files);
    if (!error.isEmpty()) {
        // Tried again after the next change; said once.
        if (!m_noticeGiven && m_notice)
            m_notice(QStringLiteral("The live pages were not written: ") + error);
        m_noticeGiven = true;
        return;
    }
    m_noticeGiven = false;
    m_dueFiles.clear();
}

} // namespace web
