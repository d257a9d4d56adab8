#pragma once
// The live pages of the meet: follows the meet's changes, rebuilds the pages that changed once
// the change's call has returned, serves them from memory through LiveServer, pushes "changed"
// notices to the open pages, and can write the same pages into a folder, each file whole. No
// widgets.
//
// The rebuild runs on a thread of its own with its own connection to the meet file (the file
// keeps a write-ahead log, so it reads the last committed state while the desk writes): the
// window's thread only notes what changed, so a large event costs Accept nothing. A meet that
// is not a file (tests in memory) is rebuilt on the window's thread after the change's call.

#include "data/MeetListener.h"
#include "i18n/Words.h"
#include "web/LiveModel.h"
#include "web/LivePages.h"
#include "web/LiveServer.h"
#include "web/ViewNode.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

class CVelADOConnection;

namespace web {

class LiveResults : public QObject, public MeetListener
{
public:
    // Reads the meet through `c`, which must outlive this object.
    explicit LiveResults(CVelADOConnection& c, QObject* parent = nullptr);
    ~LiveResults() override;

    // Starts (or restarts) serving; false with the reason in `error`.
    bool start(const ServerOptions& options, QString& error);
    void stop();
    bool serving() const { return m_server.isListening(); }
    LiveServer& server() { return m_server; }
    const LiveServer& server() const { return m_server; }

    // Writes the pages into `folder` after every change as well; empty: no folder.
    void setPublishFolder(const QString& folder);
    QString publishFolder() const { return m_folder; }
    // Told once when writing into the folder fails, and again only after a write succeeded.
    void setNoticeListener(std::function<void(const QString&)> listener)
    {
        m_notice = std::move(listener);
    }

    // The languages the pages are built in besides English (codes of i18n/Languages.h): by
    // default every one the station has a translation of. Codes without one are left out. For
    // the benchmarks, which weigh the rebuild with and without the translated pages.
    void setPageLanguages(const std::vector<std::string>& codes);

    // Rebuilds what changed now, on the calling thread (the background rebuild does it after
    // each change).
    void rebuildNow();
    // Returns once no rebuild is due or under way; for tests and the benchmarks.
    void waitIdle();
    // The page body served at `path` (empty when there is none), once a rebuild under way is
    // done; for tests and the benchmarks.
    std::string pageBody(const std::string& path) const;

    void entryAccepted(int eventId) override { eventChanged(eventId); }
    void drawOrderChanged(int eventId) override { eventChanged(eventId); }
    void eventCommandDone(int eventId) override;
    void currentEntryChanged(int eventId) override { eventChanged(eventId); }
    void scoreboardShown(const ScoreboardShown& page) override;
    // The overlay and the announcer follow the desk: the entry being scored, and after Accept
    // its result, which the overlay shows for the hold time.
    void deskChanged(const DeskState& state) override;

    // How long the overlay shows a result after Accept (seconds, at least 1).
    void setResultHold(int seconds);
    int resultHold() const { return m_holdSeconds; }
    // The timer that hides the overlay's result; tests fire it by hand.
    QTimer& resultTimer() { return m_hold; }

private:
    // What the window's thread noted since the last rebuild; taken whole by the next one.
    struct Due
    {
        bool allDirty = true;
        std::set<int> dirty;
        std::optional<ScoreboardShown> board;
        bool boardStale = true;
        std::optional<ScoreboardShown> accepted; // read at the next rebuild
        bool stageDirty = true;
        DeskState desk;
        bool showResult = false;
        int holdSeconds = 10;
        bool serving = false;
        QString folder;
        bool folderChanged = false;
    };

    bool active() const;
    void eventChanged(int eventId);
    void schedule();
    void startBuild();
    void workerLoop();
    // One rebuild from `c` of what is due; holds m_buildMutex.
    void build(CVelADOConnection& c);
    // Stores a page; true when its body changed.
    bool put(const std::string& path, const char* type, std::string body);
    // Stores a view and tells the pages following it: its steps ("rows") or its path ("changed").
    void viewChanged(const std::string& view, Node tree, std::vector<std::string>& changed);
    // Takes a page, its data and its view out of the page set, in every language.
    void dropPages(const std::string& path);
    struct PageLanguage
    {
        std::string code;
        i18n::Words words;
    };
    // A view of the pages in a language.
    using ViewMaker = std::function<Node(const i18n::Words&)>;
    // Stores a page and its view in a language other than English: built now when a page of that
    // language follows the view (with its rows, as viewChanged() does, when `rows`), else made by
    // the server when first asked for, so languages nobody reads cost a rebuild nothing.
    void putVariant(const std::string& path, const std::string& title, const std::string& viewPath,
                    bool board, bool rows, const PageLanguage& language, const ViewMaker& view,
                    std::vector<std::string>& changed);
    // Stores a live HTML page in `language` under its path there, with the language links.
    bool putLivePage(const std::string& path, const std::string& title, const Node& view,
                     const std::string& viewPath, bool board, const PageLanguage& language);
    void putFile(const std::string& name, std::string body);
    void writeFolder();
    void notice(const QString& text);
    // The overlay's and the announcer's views and data, from the open event as just built (or
    // read now) and what the desk told.
    void rebuildStage(CVelADOConnection& c, const LiveMeet& meet, const Due& due, bool stageDirty,
                      std::vector<std::string>& changed);

    CVelADOConnection& m_connection;
    // The languages the pages are built in, English first; only under m_buildMutex.
    std::vector<PageLanguage> m_languages;
    std::vector<std::string> m_codes;
    LiveServer m_server;
    QTimer m_timer;
    QString m_folder;
    std::function<void(const QString&)> m_notice;
    QTimer m_hold;
    int m_holdSeconds = 10;

    mutable std::mutex m_dueMutex;
    Due m_due;

    // The background rebuild: told to run, runs what is due when it wakes.
    std::mutex m_workerMutex;
    std::condition_variable m_workerWake;
    std::condition_variable m_workerIdle;
    bool m_workerDue = false;
    bool m_workerBusy = false;
    bool m_workerQuit = false;
    std::string m_workerPath; // the meet file it opens
    std::thread m_worker;

    // What the rebuilds keep between them; only under m_buildMutex.
    mutable std::mutex m_buildMutex;
    QString m_builtFolder;
    bool m_noticeGiven = false;
    std::map<int, int> m_built;          // events with pages: how many
    std::map<std::string, Node> m_views; // each event page's view as the pages were last told
    std::map<int, TieOrder> m_tieOrder;  // each event's standings as last built
    LiveBoard m_board;
    std::optional<LiveBoard> m_accepted;         // the last accepted score, as read
    std::optional<LiveEvent> m_openEvent;        // the open event as last built
    std::map<std::string, std::string> m_bodies; // served pages by path
    std::set<std::string> m_translated;          // paths of pages and views in other languages
    std::map<std::string, ViewMaker> m_makers;   // what each view made on request is made of
    std::map<std::string, std::string> m_files;  // folder files by name, written or due
    std::set<std::string> m_dueFiles;
};

} // namespace web
