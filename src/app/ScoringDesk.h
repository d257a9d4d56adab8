#pragma once
// The scoring desk: the entry being judged and everything that reaches it. Marks typed at the
// desk, from the judges' consoles (the console's frames, ConsoleFrameHandler) and from the
// judges' own devices land here through one mark rule; it runs the swimmer flow (Make Current,
// Next, Accept, Back To Next, the scoreboard pages), the routine switch, the clocks, the judges'
// status bars, the link light and the console link with its settings. It draws through
// ScoringView, reads the draw list through StationView and publishes through the meet session.

#include "app/ConsoleOptions.h"
#include "app/DeskClocks.h"
#include "app/RankList.h"
#include "app/SwimmerFlow.h"
#include "link/ConsoleFrameDispatch.h"
#include "link/JudgeStatus.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class ConsoleSession;
class MeetSession;
class ScoringView;
class StationView;

// Where a mark from a console or a device went.
enum class MarkLanding
{
    Landed,
    NotScoring, // no entry open for scoring
    NotInUse,   // judge or panel beyond the routine's
    Refused,    // not a mark by the mark text rule
};

// The entry open for scoring, as a judge's device shows it.
struct OpenEntry
{
    int eventId = -1;
    int routine = 0;
    int drawOrder = 0;
    std::string title;  // "7. Anna Berg (Delfin)"
    std::string number; // "7"
    std::string name;   // "Anna Berg"
    std::string team;   // "Delfin"
};

class ScoringDesk : public consolelink::ConsoleFrameHandler
{
public:
    // The session, the views and the clock must outlive the desk.
    ScoringDesk(MeetSession& session, StationView& view, ScoringView& scoring,
                const MonotonicClock& time);
    ~ScoringDesk() override;
    ScoringDesk(const ScoringDesk&) = delete;
    ScoringDesk& operator=(const ScoringDesk&) = delete;

    // Start-up. A station refused by another's lock shows every entry control off and stops.
    void showRefusedDesk();
    // Every entry control off, then the saved port opened.
    void startDesk();
    // The heartbeat, the judges' status bars and the console asked for its settings.
    void startLink();
    // Quit: the consoles' reset frame, then the port closed.
    void quit();

    // Switches between the technical (0) and free (1) routine; refused while scoring is open.
    void switchRoutine(int routine);
    // The scoring controls' rule for the open event and routine, with scoring open or not.
    void showScoringControls(bool scoringOpen);
    // "0060" and "0064" for the routine being run, then the status bars laid out again.
    void announceJudges();
    // True, after telling the operator, while an entry's scoring is open.
    bool refuseWhileScoring() { return m_flow->refuseWhileScoring(); }

    // The swimmer flow: "Next", "Accept", and the four scoreboard buttons ("Technical" 0,
    // "Artistic" 1, "Total" 2, "Blank" 3).
    SwimmerFlow& flow() { return *m_flow; }
    void next() { m_flow->next(); }
    void accept() { m_flow->accept(); }
    void showScoreboard(int button) { m_flow->showScoreboard(button); }
    // A mark box left after typing; a panel score box left after typing; a mark being edited;
    // a penalty list or the total changed.
    void markCommitted(int panel, int judge, const std::string& typed);
    void panelScoreCommitted(int panel, const std::string& typed);
    void markEdited(int panel);
    void penaltiesChanged();

    // The clocks' Start and Stop, "Reset", and the display tick (once a second).
    void startClock(ClockId clock) { m_clocks.start(clock); }
    void stopClock(ClockId clock) { m_clocks.stop(clock); }
    void resetClocks() { m_clocks.reset(); }
    void tickClocks() { m_clocks.tick(); }
    RoutineClocks& clocks() { return m_clocks.clocks(); }

    // The open event's ranking (the "Rank" page, the scoreboard, the entry panel's team names).
    const RankList& ranks() const { return m_ranks; }
    void refreshRanks();
    // After a change of the routine's row at `drawOrder` alone.
    void refreshRankRow(int routine, int drawOrder);
    // Draws the rankings wherever they show ("Rank" page); set by the window.
    void setRankListener(std::function<void(const RankList&)> listener)
    {
        m_rankListener = std::move(listener);
    }

    // The console link, its light and its settings.
    ConsoleSession& console() { return *m_console; }
    ConsoleOptions& options() { return *m_options; }
    int linkLight() const { return m_linkLight; }
    void setLinkLight(int state);
    // Tells the score area what the link is doing, in words.
    void refreshLinkStatus();

    // ConsoleFrameHandler: the console's frames, on the window's thread. A mark lands only in
    // an entry open for scoring and only for judges 1 to N.
    consolelink::JudgeStatusRecords& judgeStatusRecords() override { return m_judgeStatus; }
    int routinePanels() const override;
    void judgeStatusChanged() override;
    void setConsoleMark(int panel, int judge, const std::string& text) override;
    void recomputePanels() override;
    void compareConsoleSettings(const consolelink::ConsoleSettings& settings) override
    {
        m_options->compareConsoleSettings(settings);
    }

    // What a judge's own device sees and does: the same checks and mark rule as a console.
    std::optional<OpenEntry> scoredEntry() const;
    int judges() const;  // per panel, routine in force
    int routine() const; // the routine in force
    // What the box of `judge` of `panel` (0 first) shows, and the current entry's title.
    std::string markBoxText(int panel, int judge) const;
    std::string currentEntryTitle() const { return m_flow->entryTitle(); }
    // A device's mark into its box, recording `source` as its origin; the panels recomputed
    // when it landed. `boxText` is what the box then shows.
    MarkLanding landDeviceMark(int panel, int judge, const std::string& text,
                               const std::string& source, std::string& boxText);
    // Whether a console's mark for the seat is taken (a seat given to its judge's device alone
    // takes none); every seat takes them while none is set.
    void setConsoleSeatFilter(std::function<bool(int panel, int judge)> takesConsoleMark)
    {
        m_takesConsoleMark = std::move(takesConsoleMark);
    }
    // The judges' devices as the status records now hold them, drawn on the status bars.
    void drawDevicePresence();

private:
    void layoutJudgeStatus();
    // A received mark (console or device) into its box by the mark text rule, with the checks
    // both share; `source` is what Accept records as the mark's origin.
    MarkLanding landReceivedMark(int panel, int judge, const std::string& text,
                                 const std::string& source, std::string& boxText);
    // A dropped mark, in the frame log with the reason.
    void logDroppedMark(int panel, int judge, const std::string& text, const std::string& why);
    bool scoringIdle() const;

    MeetSession& m_session;
    Station& m_station;
    StationView& m_view;
    ScoringView& m_scoring;
    consolelink::JudgeStatusRecords m_judgeStatus{};
    int m_linkLight;
    std::unique_ptr<ConsoleSession> m_console;
    std::unique_ptr<ConsoleOptions> m_options;
    RankList m_ranks;
    std::function<void(const RankList&)> m_rankListener;
    DeskClocks m_clocks;
    std::unique_ptr<SwimmerFlow> m_flow;
    std::function<bool(int, int)> m_takesConsoleMark;
};
