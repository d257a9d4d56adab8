#pragma once
// The live pages of the meet: follows the meet's changes, rebuilds the pages that changed once
// the change's call has returned (a zero-time timer, so Accept never waits for it), serves them
// from memory through LiveServer, pushes "changed" notices to the open pages, and can write the
// same pages into a folder, each file whole. No widgets.

#include "data/MeetListener.h"
#include "web/LiveModel.h"
#include "web/LiveServer.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

class CVelADOConnection;

namespace web {

class LiveResults : public QObject, public MeetListener
{
public:
    // Reads the meet through `c`, which must outlive this object.
    explicit LiveResults(CVelADOConnection& c, QObject* parent = nullptr);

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

    // Rebuilds what changed now (the timer does it after each change).
    void rebuildNow();
    // The page body served at `path` (empty when there is none); for tests and the benchmarks.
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
    bool publishing() const { return !m_folder.isEmpty(); }
    bool active() const { return serving() || publishing(); }
    void eventChanged(int eventId);
    void schedule();
    // Stores a page; true when its body changed.
    bool put(const std::string& path, const char* type, std::string body);
    void putFile(const std::string& name, std::string body);
    void writeFolder();
    // The overlay's and the announcer's views and data, from the open event as just built (or
    // read now) and what the desk told.
    void rebuildStage(const LiveMeet& meet, std::vector<std::string>& changed);

    CVelADOConnection& m_connection;
    LiveServer m_server;
    QTimer m_timer;
    QString m_folder;
    std::function<void(const QString&)> m_notice;
    bool m_noticeGiven = false;

    bool m_allDirty = true;
    std::set<int> m_dirty;
    std::set<int> m_built; // events with pages
    std::optional<ScoreboardShown> m_boardPending;
    LiveBoard m_board;
    bool m_boardBuilt = false;
    DeskState m_desk;
    std::optional<ScoreboardShown> m_acceptedPending; // read at the next rebuild
    std::optional<LiveBoard> m_accepted;              // the last accepted score, as read
    bool m_showResult = false;                        // the overlay shows it
    QTimer m_hold;
    int m_holdSeconds = 10;
    bool m_stageDirty = true;
    std::optional<LiveEvent> m_openEvent;        // the open event as last built
    std::map<std::string, std::string> m_bodies; // served pages by path
    std::map<std::string, std::string> m_files;  // folder files by name, written or due
    std::set<std::string> m_dueFiles;
};

} // namespace web
