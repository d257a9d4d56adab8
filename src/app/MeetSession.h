#pragma once
// The meet this station holds: the meet file and its state (Station), the two locks, the damage
// found at start and mid-meet, a meet file put back after another program took it, the meet
// closed and opened again around a restore, the quit, and the hub that tells every listener what
// changed. The desks change the meet through it and publish here; the features that keep the
// meet file (backups, restore) are reached through the keeper functions the composition root
// hands in, so this file names none of them.

#include "app/Station.h"
#include "data/MeetListener.h"
#include "platform/StationLocks.h"

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class StationView;

class MeetSession
{
public:
    // Closes the meet file, runs the swap (a restore), and opens the meet again; the swap's
    // result.
    using ReopenMeet = std::function<bool(const std::function<bool()>& swap)>;

    // What the meet file's keepers do for the session; each may be left empty (nothing done).
    struct Keepers
    {
        // Before the meet file is opened at start: files others could read made private again,
        // a missing or empty meet offered its newest sound backup.
        std::function<void(const std::string& databasePath)> beforeOpen;
        // A file refused at start: says why and, when it is damaged, offers a backup in its
        // place, `reopen` running the swap. True when a copy was put in place and opened.
        std::function<bool(const std::string& databasePath, const std::string& refusal,
                           bool damaged, const ReopenMeet& reopen)>
            offerRestore;
        // The meet file was deleted or replaced by another program: the meet held on `c` is put
        // back at its path (closing `c`); true when it was. `message` says what happened.
        std::function<bool(CVelADOConnection& c, const std::string& reason, std::string& message)>
            putBack;
        // The meet file turned out damaged mid-meet (`damage` says how): said once.
        std::function<void(const std::string& databasePath, const std::string& damage)> sayDamaged;
    };

    // The view must outlive the session.
    MeetSession(std::string databasePath, StationView& view);
    MeetSession(const MeetSession&) = delete;
    MeetSession& operator=(const MeetSession&) = delete;

    void setKeepers(Keepers keepers) { m_keepers = std::move(keepers); }

    Station& station() { return m_station; }
    const Station& station() const { return m_station; }
    bool ownsProgram() const { return m_ownsProgram; }
    bool meetOpen() { return m_station.connection().IsOpen(); }

    // Start-up, first step: the runtime folder's and the data folder's locks. False when another
    // station holds either: said, and the window asked to close; nothing else is touched then.
    bool acquire();
    // Start-up, second step: the meet file opened (a refused one offered its backups), the TIMER
    // copy read, no entry current. A file that cannot be used is reported once; the desk still
    // starts.
    void openMeet();

    // Closes the meet file, runs `swap` on it and opens the meet again (the active event, or the
    // empty desk); refused, said, while an entry's scoring is open. The swap's result.
    bool reopenMeet(const std::function<bool()>& swap);
    // Told after reopenMeet opened the meet file again: the desks show the meet now there.
    void setReopenedListener(std::function<void()> listener) { m_reopened = std::move(listener); }

    // The close request: true when the window may close. A station that owns the program asks
    // first and, on Yes, saves the open event's state and tells the closing listener.
    bool confirmQuit();
    void setClosingListener(std::function<void()> listener) { m_closing = std::move(listener); }

    // The hub: features that follow the meet hear of each stored change; they must outlive the
    // session or be removed first.
    void addMeetListener(MeetListener* listener) { m_listeners.push_back(listener); }
    void removeMeetListener(MeetListener* listener);
    // Tells every listener, with the open event; `what` is one of MeetListener's calls.
    void publish(void (MeetListener::*what)(int));
    void publish(void (MeetListener::*what)(const ScoreboardShown&), const ScoreboardShown& page);
    // Tells every listener what the desk is doing now; `accepted` right after an Accept.
    void publishDesk(bool accepted);

private:
    // Offers the restore of a backup for a file refused at start; true when one was put in
    // place and the meet file is open.
    bool offerRestoreAtStart();
    // The meet file turned out damaged mid-meet: said once, with the way back to a backup.
    void showDamage();
    // The meet file was deleted or replaced by another program: the meet this station holds is
    // put back at its path and opened again there.
    void putMeetBack(const std::string& reason);

    StationView& m_view;
    Station m_station;
    StationLocks m_locks; // taken at start-up
    bool m_ownsProgram = false;
    Keepers m_keepers;
    std::function<void()> m_reopened;
    std::function<void()> m_closing;
    std::vector<MeetListener*> m_listeners;
    QObject m_deferred; // calls queued to the event loop die with the session
};
