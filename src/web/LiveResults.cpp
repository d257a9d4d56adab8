/*
 * Keeps the station's live results pages on its web server and, while a publish folder is set, in
 * files, rebuilding them from the meet file as the desk, events and board change. Each change
 * notice records what is due in one shared record under its own lock, then starts a zero-interval
 * timer, so changes arriving together give one build. The timer's handler builds on its own thread
 * when the connection has no file, and otherwise hands the build to a worker thread that opens its
 * own connection and reads one snapshot. A build takes and clears the due record, then puts the
 * index, event pages, board and stage views in English and in each chosen language, keeping every
 * last body so only real changes are announced. Other-language pages nobody follows are only
 * registered as makers, built when first asked for.
 */
#include "web/LiveResults.h"

#include "i18n/Languages.h"
#include "i18n/PageLanguage.h"
#include "i18n/Translators.h"
#include "reports/PageFiles.h"
#include "web/HttpRules.h"
#include "web/LivePages.h"
#include "web/LiveSnapshot.h"
#include "web/StagePages.h"
#include "web/ViewDiff.h"

#include "data/EventTable.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/ReadSnapshot.h"

#include <QDir>
#include <algorithm>
#include <nlohmann/json.hpp>

namespace web {

namespace {
// Content types for the HTML pages and for the JSON views and data the server hands out.
constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr const char* kJson = "application/json; charset=utf-8";

// Steps larger than this are no gain over fetching the page's view again (gzip).
constexpr std::size_t kMaxStepBytes = 8192;
} // namespace

// Registers the fixed assets once; setPageLanguages never removes them, only the language variants
// it lists in m_translated.
LiveResults::LiveResults(CVelADOConnection& c, QObject* parent)
    : QObject(parent), m_connection(c), m_server(this)
{
    // Every page is built in English and in each language the station has a translation of.
    setPageLanguages(i18n::shippedCodes());
    // Single-shot with zero interval: schedule only starts it when it is not already running, so
    // every change posted before the event loop runs again is covered by one build.
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &LiveResults::startBuild);
    m_server.setPage("/live.css", "text/css; charset=utf-8", liveCss());
    m_server.setPage("/live.js", "text/javascript; charset=utf-8", liveJs());
    m_server.setPage("/icon.svg", "image/svg+xml", liveIcon());
    m_server.setPage("/stage.css", "text/css; charset=utf-8", stageCss());
    m_server.setPage("/stage.js", "text/javascript; charset=utf-8", stageJs());
    // The result hold starts at its default until setResultHold changes it; the build reads the
    // copy kept in m_due.
    m_holdSeconds = kDefaultHoldSeconds;
    m_due.holdSeconds = m_holdSeconds;
    m_hold.setSingleShot(true);
    m_hold.setInterval(m_holdSeconds * 1000);
    // When the hold runs out the accepted result leaves the stage and the stage views are built
    // again.
    connect(&m_hold, &QTimer::timeout, this, [this] {
        {
            const std::lock_guard<std::mutex> lock(m_dueMutex);
            m_due.showResult = false;
            m_due.stageDirty = true;
        }
        schedule();
    });
}

// Holds the build lock, so a build on the worker never sees the language lists half replaced; the
// due lock is taken inside it, the same order build uses.
void LiveResults::setPageLanguages(const std::vector<std::string>& codes)
{
    const std::lock_guard<std::mutex> buildLock(m_buildMutex);
    // Pages of a language no longer built go: the server then serves English in its place.
    for (const std::string& path : m_translated) {
        m_server.removePage(path);
        m_bodies.erase(path);
        m_views.erase(path);
    }
    m_translated.clear();
    m_makers.clear();
    // English always sits at index 0: build and rebuildStage treat front() as English and put
    // translations from index 1 on.
    m_languages = {{i18n::kSourceLanguage, i18n::Words()}};
    m_codes = {i18n::kSourceLanguage};
    for (const std::string& code : codes) {
        i18n::Words words = i18n::wordsFor(code);
        // A code equal to the source language, or one whose words carry no translation, is
        // skipped, so English is never listed twice.
        if (code != i18n::kSourceLanguage && !words.isSource()) {
            m_languages.push_back({code, std::move(words)});
            m_codes.push_back(code);
        }
    }
    // The overlay's page is a shell its script fills, from the view its address asks for.
    for (const PageLanguage& l : m_languages) {
        // One overlay shell per language; only the non-English ones are tracked for removal when
        // the languages change.
        const std::string path = i18n::variantPath(kOverlayPath, l.code);
        m_server.setPage(path, kHtml, overlayPage(l.words));
        if (l.code != i18n::kSourceLanguage)
            m_translated.insert(path);
    }
    // Every page again, in the languages now chosen.
    const std::lock_guard<std::mutex> lock(m_dueMutex);
    // Only marks the work; it is done by the next build, which the caller or the next change
    // starts.
    m_due.allDirty = true;
    m_due.boardStale = true;
    m_due.stageDirty = true;
}

// The worker sees the quit flag only between builds, so a build in progress finishes before the
// join returns; the server closes after that.
LiveResults::~LiveResults()
{
    {
        const std::lock_guard<std::mutex> lock(m_workerMutex);
        m_workerQuit = true;
    }
    m_workerWake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
    m_server.close();
}

// Values below one are raised to one second, so 0 or a negative count gives a one-second hold.
void LiveResults::setResultHold(int seconds)
{
    m_holdSeconds = std::max(1, seconds);
    m_hold.setInterval(m_holdSeconds * 1000);
    {
        const std::lock_guard<std::mutex> lock(m_dueMutex);
        m_due.holdSeconds = m_holdSeconds;
        m_due.stageDirty = true;
    }
    schedule();
}

// An accepted score starts the hold and shows the result; opening scoring hides it and stops the
// hold. The timer calls are made after the due lock is released.
void LiveResults::deskChanged(const DeskState& state)
{
    {
        const std::lock_guard<std::mutex> lock(m_dueMutex);
        m_due.desk = state;
        if (state.accepted) {
            const int code = state.routine == kFreeRoutine ? 23 : 13; // the Total page
            // The accepted board is read by the next rebuildStage into m_accepted.
            m_due.accepted = ScoreboardShown{state.eventId, code, state.routine, state.drawOrder};
            m_due.showResult = true;
        } else if (state.scoringOpen) {
            m_due.showResult = false;
        }
        m_due.stageDirty = true;
    }
    if (state.accepted)
        m_hold.start();
    else if (state.scoringOpen)
        m_hold.stop();
    schedule();
}

// A failed listen leaves the due record untouched; on success the first build runs at once on the
// calling thread with the station's own connection, not on the worker.
bool LiveResults::start(const ServerOptions& options, QString& error)
{
    if (!m_server.listen(options, error))
        return false;
    {
        const std::lock_guard<std::mutex> lock(m_dueMutex);
        m_due.serving = true;
        m_due.allDirty = true;
        m_due.boardStale = true;
        m_due.stageDirty = true;
    }
    rebuildNow();
    return true;
}

// Folder output goes on: active() and build still run while a folder is set.
void LiveResults::stop()
{
    {
        const std::lock_guard<std::mutex> lock(m_dueMutex);
        m_due.serving = false;
    }
    m_server.close();
}

bool LiveResults::active() const
{
    const std::lock_guard<std::mutex> lock(m_dueMutex);
    return m_due.serving || !m_due.folder.isEmpty();
}

// An empty folder ends file output: putFile and writeFolder then do nothing.
void LiveResults::setPublishFolder(const QString& folder)
{
    if (folder == m_folder)
        return;
    m_folder = folder;
    {
        // Every page goes into a new folder.
        const std::lock_guard<std::mutex> lock(m_dueMutex);
        m_due.folder = folder;
        m_due.folderChanged = true;
        m_due.allDirty = true;
        m_due.boardStale = true;
    }
    schedule();
}

// The event's id is not used: every event is rebuilt.
void LiveResults::eventCommandDone(int)
{
    {
        const std::lock_guard<std::mutex> lock(m_dueMutex);
        m_due.allDirty = true;
    }
    schedule();
}

// Only this event is read again, unless a rebuild of all is already due.
void LiveResults::eventChanged(int eventId)
{
    {
        const std::lock_guard<std::mutex> lock(m_dueMutex);
        m_due.dirty.insert(eventId);
    }
    schedule();
}

// Only the latest page shown is kept; the next build reads its board.
void LiveResults::scoreboardShown(const ScoreboardShown& page)
{
    {
        const std::lock_guard<std::mutex> lock(m_dueMutex);
        m_due.board = page;
    }
    schedule();
}

// With neither serving nor a folder nothing is scheduled; the due flags stay set for the build
// that start or setPublishFolder brings.
void LiveResults::schedule()
{
    if (active() && !m_timer.isActive())
        m_timer.start();
}

void LiveResults::startBuild()
{
    // A file-less connection cannot be opened a second time, so the build runs here with the
    // station's connection.
    const std::string path = m_connection.path();
    if (path.empty() || path == ":memory:") {
        rebuildNow(); // no file another connection could read
        return;
    }
    {
        // If the worker is busy, m_workerDue stays set and it builds again when done, so many
        // requests become at most one more build.
        const std::lock_guard<std::mutex> lock(m_workerMutex);
        m_workerPath = path;
        m_workerDue = true;
        if (!m_worker.joinable())
            m_worker = std::thread([this] { workerLoop(); });
    }
    m_workerWake.notify_one();
}

// The worker lock is released during the build, so startBuild can queue the next one meanwhile;
// the busy flag and the idle signal let waitIdle tell when all is done.
void LiveResults::workerLoop()
{
    std::unique_lock<std::mutex> lock(m_workerMutex);
    for (;;) {
        m_workerWake.wait(lock, [this] { return m_workerDue || m_workerQuit; });
        if (m_workerQuit)
            return;
        m_workerDue = false;
        m_workerBusy = true;
        const std::string path = m_workerPath;
        lock.unlock();
        {
            // Opened for this rebuild only: between changes the station holds the file alone.
            CVelADOConnection c;
            // If the file cannot be opened, the build falls back to the station's connection on
            // the object's own thread.
            if (c.ConnectMSAccess(path, 0, "")) {
                // The rows and the record head a page prints come from one moment of the file.
                const velado::ReadSnapshot snapshot(c);
                build(c);
            } else
                QMetaObject::invokeMethod(
                    this, [this] { rebuildNow(); }, Qt::QueuedConnection);
        }
        lock.lock();
        m_workerBusy = false;
        m_workerIdle.notify_all();
    }
}

// A pending timer is fired now, then this blocks until the worker has nothing due and nothing
// running; with no worker started both flags are false and it returns at once.
void LiveResults::waitIdle()
{
    if (m_timer.isActive()) {
        m_timer.stop();
        startBuild();
    }
    std::unique_lock<std::mutex> lock(m_workerMutex);
    m_workerIdle.wait(lock, [this] { return (!m_workerDue && !m_workerBusy) || m_workerQuit; });
}

// Bodies this object has put come from m_bodies; an untracked path with no body gives an empty
// string.
std::string LiveResults::pageBody(const std::string& path) const
{
    const std::lock_guard<std::mutex> lock(m_buildMutex);
    const auto it = m_bodies.find(path);
    if (it != m_bodies.end())
        return it->second;
    // A page in another language nobody has asked for yet: made now.
    return m_translated.count(path) ? m_server.pageBytes(path) : std::string();
}

// Returns whether the page changed: the same body for a page the server still has is not set
// again, so callers add the path to `changed` only on real changes.
bool LiveResults::put(const std::string& path, const char* type, std::string body)
{
    std::string& old = m_bodies[path];
    if (old == body && m_server.hasPage(path))
        return false;
    old = body;
    m_server.setPage(path, type, std::move(body));
    return true;
}

// Files are only queued, written by writeFolder; a file that failed to write stays due even if its
// body did not change.
void LiveResults::putFile(const std::string& name, std::string body)
{
    if (m_builtFolder.isEmpty())
        return;
    std::string& old = m_files[name];
    if (old == body && !m_dueFiles.count(name))
        return;
    old = std::move(body);
    m_dueFiles.insert(name);
}

// For "/events/3/page/2" this removes "/api/events/3/page/2" and, in each language, the page and
// "/api/view/events/3/page/2", with every record this object keeps of them.
void LiveResults::dropPages(const std::string& path)
{
    std::vector<std::string> paths = {"/api" + path};
    for (const PageLanguage& l : m_languages) {
        paths.push_back(i18n::variantPath(path, l.code));
        paths.push_back(i18n::variantPath("/api/view" + path, l.code));
    }
    for (const std::string& p : paths) {
        m_server.removePage(p);
        m_bodies.erase(p);
        m_views.erase(p);
        m_makers.erase(p);
        m_translated.erase(p);
    }
}

// Both paths are recorded as translated so pageBody serves them and a change of languages removes
// them. `rows` chooses row steps (event pages) over whole-view notice (index, board).
void LiveResults::putVariant(const std::string& path, const std::string& title,
                             const std::string& viewPath, bool board, bool rows,
                             const PageLanguage& language, const ViewMaker& view,
                             std::vector<std::string>& changed)
{
    const std::string page = i18n::variantPath(path, language.code);
    const std::string data = i18n::variantPath(viewPath, language.code);
    m_translated.insert(page);
    m_translated.insert(data);
    // When the view was made on request, the tree that reader got is made again from the stored
    // maker, so viewChanged can diff against it.
    if (m_server.followed(data)) {
        // A page in this language is open: built now, its rows worked out as for English, from
        // the tree it was served (made again from what it was made of, when it was made on
        // request).
        const auto made = m_makers.find(data);
        if (made != m_makers.end() && !m_views.count(data)) {
            Node before = made->second(language.words);
            m_bodies[data] = toJson(before);
            m_views[data] = std::move(before);
        }
        if (made != m_makers.end())
            m_makers.erase(made);
        Node tree = view(language.words);
        const bool pageChanged = putLivePage(path, title, tree, viewPath, board, language);
        if (rows)
            viewChanged(data, std::move(tree), changed);
        else if (put(data, kJson, toJson(tree)) || pageChanged)
            changed.push_back(data);
        return;
    }
    // Nobody reads it now: made when first asked for. A page that opens later fetches its view
    // whole, and after the next change is built as above.
    m_bodies.erase(page);
    m_bodies.erase(data);
    m_views.erase(data);
    m_makers[data] = view;
    const i18n::Words words = language.words;
    const std::string links = i18n::languageLinks(path, language.code, m_codes);
    m_server.setPageMaker(data, kJson, [view, words] { return toJson(view(words)); });
    m_server.setPageMaker(page, kHtml, [view, words, title, data, board, links] {
        return htmlPage(title, view(words), PageStyle::Live, data, board, words, links);
    });
}

// Language links are shown only when more than one language is built; the result says whether the
// HTML changed.
bool LiveResults::putLivePage(const std::string& path, const std::string& title, const Node& view,
                              const std::string& viewPath, bool board, const PageLanguage& language)
{
    const std::string links =
        m_codes.size() > 1 ? i18n::languageLinks(path, language.code, m_codes) : std::string();
    return put(i18n::variantPath(path, language.code), kHtml,
               htmlPage(title, view, PageStyle::Live, i18n::variantPath(viewPath, language.code),
                        board, language.words, links));
}

// The ETags are taken from the old and new JSON bodies; an unchanged body returns before any
// notice.
void LiveResults::viewChanged(const std::string& view, Node tree, std::vector<std::string>& changed)
{
    const auto old = m_bodies.find(view);
    const std::string language = variantLanguage(view);
    const std::string oldTag =
        old == m_bodies.end() ? std::string() : etagOf(old->second, language);
    std::string body = toJson(tree);
    const std::string newTag = etagOf(body, language);
    if (!put(view, kJson, std::move(body)))
        return;
    // The pages following this view take the steps from what they show to the new tree when
    // the steps are few and make exactly the new tree; otherwise they fetch it whole.
    const auto was = m_views.find(view);
    // Steps are sent only when an earlier tree and tag exist, the diff is not empty, replaying it
    // on a copy gives exactly the new tree, and the steps JSON is at most 8192 bytes; 9000 bytes
    // of steps means a whole refetch instead.
    if (was != m_views.end() && !oldTag.empty()) {
        const std::vector<ViewStep> steps = diffViews(was->second, tree);
        Node check = was->second;
        if (!steps.empty() && applySteps(check, steps) && sameNode(check, tree)) {
            const std::string json = stepsJson(steps);
            if (json.size() <= kMaxStepBytes) {
                // The "from" and "to" tags let a page apply the steps only to the version it
                // holds.
                m_server.publish("rows",
                                 "{\"view\":" + nlohmann::json(view).dump() +
                                     ",\"from\":" + nlohmann::json(oldTag).dump() + ",\"to\":" +
                                     nlohmann::json(newTag).dump() + ",\"steps\":" + json + "}",
                                 view);
                // A view sent as steps is not added to `changed`, so following pages do not also
                // refetch it.
                was->second = std::move(tree);
                return;
            }
        }
    }
    changed.push_back(view);
    m_views[view] = std::move(tree);
}

void LiveResults::notice(const QString& text)
{
    // Told on the window's thread, whichever thread wrote.
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            // The callback may be unset; the notice is then dropped.
            if (m_notice)
                m_notice(text);
        },
        Qt::QueuedConnection);
}

void LiveResults::rebuildNow()
{
    // A pending timer is stopped, since this build covers what it would have started.
    m_timer.stop();
    build(m_connection);
}

void LiveResults::build(CVelADOConnection& c)
{
    // The build lock is held for the whole build, keeping the page records out of reach of
    // pageBody and setPageLanguages until it ends.
    const std::lock_guard<std::mutex> buildLock(m_buildMutex);
    Due due;
    {
        const std::lock_guard<std::mutex> lock(m_dueMutex);
        if (!m_due.serving && m_due.folder.isEmpty())
            return;
        // The one-shot parts are cleared under the lock; serving, folder, desk, showResult and
        // holdSeconds stay, and changes arriving during the build wait for the next one.
        due = m_due;
        m_due.allDirty = false;
        m_due.dirty.clear();
        m_due.board.reset();
        m_due.boardStale = false;
        m_due.accepted.reset();
        m_due.stageDirty = false;
        m_due.folderChanged = false;
    }
    const bool serving = due.serving;
    const bool publishing = !due.folder.isEmpty();
    // A new folder clears the file records so every file is written into it, and its first failure
    // is told again.
    if (due.folderChanged || due.folder != m_builtFolder) {
        m_builtFolder = due.folder;
        m_noticeGiven = false;
        m_files.clear();
        m_dueFiles.clear();
    }
    std::vector<std::string> changed;
    const std::vector<LiveEventSummary> events = readEvents(c);
    const LiveMeet meet = readMeet(c);

    {
        const Node view = indexView(events, PageStyle::Live, meet);
        const bool indexChanged =
            putLivePage("/", "Live results", view, "/api/view/index", false, m_languages.front());
        if (put("/api/view/index", kJson, toJson(view)) || indexChanged)
            changed.push_back("/api/view/index");
        // The variant makers share this build's events and meet, so a page made on request later
        // shows this build's data.
        const auto held =
            std::make_shared<const std::pair<std::vector<LiveEventSummary>, LiveMeet>>(events,
                                                                                       meet);
        const ViewMaker translated = [held](const i18n::Words& words) {
            return indexView(held->first, PageStyle::Live, held->second, words);
        };
        for (std::size_t i = 1; i < m_languages.size(); ++i)
            putVariant("/", m_languages[i].words.translate("web::LivePages", "Live results"),
                       "/api/view/index", false, false, m_languages[i], translated, changed);
    }
    put("/api/events", kJson, eventsJson(events, meet));
    if (publishing)
        putFile("index.html", htmlPage("Live results", indexView(events, PageStyle::Folder, meet),
                                       PageStyle::Folder, {}, false));
    // Folder copies have no script, so live.js is not written; putFile ignores these without a
    // folder.
    putFile("live.css", liveCss());
    putFile("icon.svg", liveIcon());

    bool stageDirty = due.stageDirty;
    std::set<int> present;
    for (const LiveEventSummary& s : events) {
        present.insert(s.id);
        // Without a rebuild of all or of this event, an event already built keeps its pages.
        if (!due.allDirty && !due.dirty.count(s.id) && m_built.count(s.id))
            continue;
        LiveEvent event;
        // An event that cannot be read keeps its earlier pages: its id is in `present` and m_built
        // is unchanged.
        if (!readEvent(c, s.id, event))
            continue;
        event.meet = meet;
        // The tie order saved by this event's last build is applied, then replaced with the new
        // one for the next.
        auto& ties = m_tieOrder[s.id];
        keepTieOrder(event, ties);
        ties = tieOrderOf(event);
        // Each page gets its own rows from eventPage, so a change on one page of a long event only
        // changes that page's view.
        const int pages = eventPageCount(event);
        for (int p = 1; p <= pages; ++p) {
            const LiveEvent part = eventPage(event, p);
            const std::string path = eventHref(s.id, p, PageStyle::Live);
            const std::string view = "/api/view" + path;
            Node live = eventView(part, PageStyle::Live);
            putLivePage(path, event.summary.title, live, view, false, m_languages.front());
            viewChanged(view, std::move(live), changed);
            const auto held = std::make_shared<const LiveEvent>(part);
            const ViewMaker translated = [held](const i18n::Words& words) {
                return eventView(*held, PageStyle::Live, words);
            };
            for (std::size_t i = 1; i < m_languages.size(); ++i)
                putVariant(path, event.summary.title, view, false, true, m_languages[i], translated,
                           changed);
            // The plain event data stays English-only; only the views and pages have language
            // variants.
            put("/api" + path, kJson, eventJson(part));
            if (publishing)
                putFile(eventHref(s.id, p, PageStyle::Folder),
                        htmlPage(event.summary.title, eventView(part, PageStyle::Folder),
                                 PageStyle::Folder, {}, false));
        }
        // Pages past the new last one go (entries were deleted).
        const auto built = m_built.find(s.id);
        // For an event built with 3 pages that now has 2, page 3's addresses are removed.
        for (int p = pages + 1; built != m_built.end() && p <= built->second; ++p)
            dropPages(eventHref(s.id, p, PageStyle::Live));
        m_built[s.id] = pages;
        // Only an open event rebuilt in this build replaces the cached one; rebuildStage reads it
        // itself otherwise.
        if (s.open) {
            m_openEvent = std::move(event);
            stageDirty = true;
        }
    }
    // Pages of events that are gone go with them.
    for (auto it = m_built.begin(); it != m_built.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        for (int p = 1; p <= it->second; ++p)
            dropPages(eventHref(it->first, p, PageStyle::Live));
        m_tieOrder.erase(it->first);
        it = m_built.erase(it);
    }

    bool boardStale = due.boardStale;
    // A newly shown board page is read once and kept in m_board; a stale flag alone rebuilds the
    // pages from the kept board.
    if (due.board) {
        m_board = readBoard(c, *due.board);
        m_board.meet = meet;
        boardStale = true;
    }
    if (boardStale) {
        const Node live = boardView(m_board, PageStyle::Live);
        putLivePage("/board", "Board", live, "/api/view/board", true, m_languages.front());
        if (put("/api/view/board", kJson, toJson(live)))
            changed.push_back("/api/view/board");
        const auto held = std::make_shared<const LiveBoard>(m_board);
        const ViewMaker translated = [held](const i18n::Words& words) {
            return boardView(*held, PageStyle::Live, words);
        };
        for (std::size_t i = 1; i < m_languages.size(); ++i)
            putVariant("/board", m_languages[i].words.translate("web::LivePages", "Board"),
                       "/api/view/board", true, false, m_languages[i], translated, changed);
        put("/api/board", kJson, boardJson(m_board));
        if (publishing)
            putFile("board.html", htmlPage("Board", boardView(m_board, PageStyle::Folder),
                                           PageStyle::Folder, {}, true));
    }
    // The stage is rebuilt only while serving; folder output has no stage pages.
    rebuildStage(c, meet, due, stageDirty && serving, changed);
    m_server.notifyChanged(changed);
    writeFolder();
}

void LiveResults::rebuildStage(CVelADOConnection& c, const LiveMeet& meet, const Due& due,
                               bool stageDirty, std::vector<std::string>& changed)
{
    // The accepted board is read whenever one is due, but it marks the stage for rebuilding only
    // while serving.
    if (due.accepted) {
        m_accepted = readBoard(c, *due.accepted);
        stageDirty = due.serving;
    }
    if (!stageDirty)
        return;
    // The open event as this rebuild or an earlier one built it; read now when it was never
    // built or another event is open.
    int openId = -1;
    int state = kTechRoutine;
    // With no active event found, the stage is built from an empty event.
    if (!data::findActiveEvent(c, openId, state))
        openId = -1;
    if (openId >= 0 && (!m_openEvent || m_openEvent->summary.id != openId)) {
        LiveEvent event;
        if (readEvent(c, openId, event))
            m_openEvent = event;
    }
    LiveEvent none;
    // Setting the meet on `open` also sets it on the cached open event.
    LiveEvent& open =
        openId >= 0 && m_openEvent && m_openEvent->summary.id == openId ? *m_openEvent : none;
    open.meet = meet;
    const LiveStage stage = stageFrom(open, due.desk, m_accepted, due.showResult, due.holdSeconds);
    put(kStageJsonPath, kJson, stageJson(stage));
    const auto links = [this](const PageLanguage& l) {
        return m_codes.size() > 1 ? i18n::languageLinks(kAnnouncerPath, l.code, m_codes)
                                  : std::string();
    };
    // English stage pages take empty words: `{}` is passed where other languages pass their own.
    put(kAnnouncerPath, kHtml, announcerPage(stage, {}, links(m_languages.front())));
    using StageView = Node (*)(const LiveStage&, const i18n::Words&);
    const std::pair<const char*, StageView> views[] = {{kOverlayView, &overlayView},
                                                       {kOverlayTopView, &overlayTopView},
                                                       {kAnnouncerView, &announcerView}};
    for (const auto& [path, view] : views)
        if (put(path, kJson, toJson(view(stage, {}))))
            changed.emplace_back(path);
    // In other languages: built now while a page of that language follows the view, else made
    // when first asked for, as the live pages are.
    const auto held = std::make_shared<const LiveStage>(stage);
    for (std::size_t i = 1; i < m_languages.size(); ++i) {
        const PageLanguage& l = m_languages[i];
        const i18n::Words words = l.words;
        for (const auto& [path, view] : views) {
            const std::string data = i18n::variantPath(path, l.code);
            m_translated.insert(data);
            if (m_server.followed(data)) {
                if (put(data, kJson, toJson(view(*held, words))))
                    changed.push_back(data);
                continue;
            }
            m_bodies.erase(data);
            m_server.setPageMaker(
                data, kJson, [held, words, view = view] { return toJson(view(*held, words)); });
        }
        const std::string page = i18n::variantPath(kAnnouncerPath, l.code);
        m_translated.insert(page);
        // The announcer page is built now only while its view in that language is followed;
        // otherwise it gets a maker like the views.
        if (m_server.followed(i18n::variantPath(kAnnouncerView, l.code))) {
            put(page, kHtml, announcerPage(*held, words, links(l)));
            continue;
        }
        m_bodies.erase(page);
        m_server.setPageMaker(page, kHtml, [held, words, links = links(l)] {
            return announcerPage(*held, words, links);
        });
    }
}

// Files stay due when writing fails, so every later build tries again; the notice is given once
// until a write succeeds.
void LiveResults::writeFolder()
{
    if (m_builtFolder.isEmpty() || m_dueFiles.empty())
        return;
    if (!QDir().mkpath(m_builtFolder)) {
        if (!m_noticeGiven)
            notice(QStringLiteral("The live pages cannot be written: the folder \"%1\" "
                                  "cannot be made.")
                       .arg(QDir::toNativeSeparators(m_builtFolder)));
        m_noticeGiven = true;
        return;
    }
    std::vector<reports::WholeFile> files;
    const QDir dir(m_builtFolder);
    for (const std::string& name : m_dueFiles)
        files.push_back(
            {dir.filePath(QString::fromStdString(name)), QByteArray::fromStdString(m_files[name])});
    const QString error = reports::writeWholeFiles(files);
    if (!error.isEmpty()) {
        // Tried again after the next change; said once.
        if (!m_noticeGiven)
            notice(QStringLiteral("The live pages were not written: ") + error);
        m_noticeGiven = true;
        return;
    }
    // A success clears the flag, so a later failure is told again.
    m_noticeGiven = false;
    m_dueFiles.clear();
}

} // namespace web
