#pragma once
// The composition root of the station: builds the meet session, the scoring desk, the entries
// desk and every feature that follows the meet (backups, the record check, live results, the
// judges' devices, import and export, reports) and connects them. It is the only file of the
// desk that names the features; the desks reach them through the meet session's listeners and
// the small interfaces each side declares. It holds no flow of its own beyond the start-up
// order. The views (the main window and the score area, or a test's fakes) must outlive it.

#include "app/EntriesDesk.h"
#include "app/MeetSession.h"
#include "app/RoutineClocks.h"
#include "app/ScoringDesk.h"
#include "data/RecordVerifier.h"

#include <memory>
#include <string>

class ScoringView;
class StationView;
namespace events {
class ConfirmResults;
class MeetDetailsCommand;
} // namespace events
namespace interchange {
class InterchangeFeature;
}
namespace judges {
class JudgesFeature;
}
namespace safety {
class BackupFeature;
class RecordCheck;
struct RecordCheckResult;
} // namespace safety
namespace web {
class LiveResultsFeature;
}

class StationRoot
{
public:
    StationRoot(std::string databasePath, StationView& view, ScoringView& scoring);
    // As above, with the monotonic clock the routine clocks read (tests drive their own).
    StationRoot(std::string databasePath, StationView& view, ScoringView& scoring,
                const MonotonicClock& time);
    ~StationRoot();
    StationRoot(const StationRoot&) = delete;
    StationRoot& operator=(const StationRoot&) = delete;

    // The whole start-up after the window's widgets and menus exist: the locks, the meet file,
    // the features, the desk's first state, the link and the active event.
    void startUp();
    // The close request: true when the window may close (the quit question, then the open
    // event's state saved and the consoles reset).
    bool confirmQuit() { return m_session.confirmQuit(); }

    MeetSession& session() { return m_session; }
    // The meet's record as verified so far: what the reports' pages are checked against.
    data::RecordVerifier& recordVerifier() { return m_recordVerifier; }
    // Whether the start's checks in the background (the file's every page, the whole record)
    // have said their last verdict.
    bool startUpChecked() const { return m_startUpChecked; }
    ScoringDesk& scoring() { return m_scoring; }
    EntriesDesk& entries() { return m_entries; }

    // "View Reports...": the reports dialog over the window, on the meet database.
    void viewReports();
    // The change record's last verdict on the status line again, in the language shown now.
    void refreshRecordStatus();

    // Turns the rolling backups on or off for this station; on by default (they start with
    // the meet file at start-up).
    void setBackupsEnabled(bool enabled);
    safety::BackupFeature* backups() { return m_backups.get(); }
    // The live results pages ("Options" > "Live Results..."); null until start-up opened the meet.
    web::LiveResultsFeature* liveResults() { return m_liveResults.get(); }
    // Judges marking on their own devices ("Options" > "Judges' Devices..."); null until
    // start-up opened the meet.
    judges::JudgesFeature* judgeDevices() { return m_judgeDevices.get(); }

private:
    class DeviceDesk;

    // The session's keepers of the meet file, the entry menu's feature commands, the quit.
    void connectRooms();
    void addInterchange();
    void startBackups();
    // Checks the change record against the stored scores off the window's thread; the verdict
    // goes on the status line, a record that does not hold is said once.
    void checkRecordAtStart();
    // The start's check of the file's every page found `problem`.
    void fileFoundWanting(const std::string& problem);
    // Live results and the judges' devices, on the open meet.
    void startLiveFeatures();
    // "Meet Details..." and "Confirm Results...", on the open meet.
    void addResultsCommands();

    SteadyClock m_steady;
    StationView& m_view;
    ScoringView& m_scoringView;
    MeetSession m_session;
    ScoringDesk m_scoring;
    EntriesDesk m_entries;
    bool m_backupsEnabled = true;
    std::unique_ptr<interchange::InterchangeFeature> m_interchange;
    std::unique_ptr<events::MeetDetailsCommand> m_meetDetails;
    std::unique_ptr<events::ConfirmResults> m_confirmResults;
    std::unique_ptr<DeviceDesk> m_deviceDesk;               // what the devices mark at
    std::unique_ptr<web::LiveResultsFeature> m_liveResults; // reads through the session
    std::unique_ptr<judges::JudgesFeature> m_judgeDevices;  // on the live results' server
    data::RecordVerifier m_recordVerifier; // the record as verified so far, for the pages
    std::unique_ptr<safety::RecordCheck> m_recordCheck;        // the start-up check of the record
    std::unique_ptr<safety::RecordCheckResult> m_recordStatus; // its last verdict, for the line
    bool m_startUpChecked = false;
    bool m_recordProblemShown = false; // its fault is said once, by the quick or the whole check
    std::unique_ptr<safety::BackupFeature> m_backups; // last: stops its worker first
};
