#pragma once
// The operator's loop over the draw list of the routine in force: make an entry current, open
// its scoring with "Next", accept its marks into its row or go back without storing, and the
// scoreboard pages. Reads and fills the score area through ScoringView, the list through
// StationView, and hands its frames to the console link; no widgets of its own.

#include "data/DrawOrderTable.h"
#include "data/Records.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

class RankList;
class ScoringView;
class Station;
class StationView;
namespace consolelink {
class ConsoleWriters;
struct MarkBoxTexts;
} // namespace consolelink

class SwimmerFlow
{
public:
    struct Hooks
    {
        std::function<consolelink::ConsoleWriters&()> writers;
        std::function<void(bool scoringOpen)> showControls; // the scoring-controls rule
        std::function<void()> refreshRanks;
        // After an Accept: the ranks follow the one row stored.
        std::function<void(int routine, int drawOrder)> refreshRankRow;
        std::function<void()> resetClocks;
        std::function<void()> accepted; // after a score is stored
        // After Make Current, Next and Back To Next.
        std::function<void()> currentChanged;
        // A scoreboard button for the current entry: page code, routine and draw order of its row.
        std::function<void(int code, int routine, int drawOrder)> scoreboardShown;
    };

    SwimmerFlow(Station& station, StationView& view, ScoringView& scoring, RankList& ranks,
                Hooks hooks);

    // The selected draw row (0-based) becomes the current entry; a scored one shows its stored
    // marks, which the following "Next" keeps.
    void makeCurrent(int selectedIndex);
    void next();
    // True when the routine was stored and scoring closed.
    bool accept();
    // Tells the consoles the entry's scoring was given up ("0065" page 25 or 26) and goes idle;
    // stores nothing. Sent while idle too.
    void backToNext();
    // While an entry's scoring is open nothing may replace or reopen the event, switch the
    // routine or correct that entry's row under its live marks: true, after telling the
    // operator, when that is the case.
    bool refuseWhileScoring();
    // Whether the row at `drawOrder` of the routine in force is the entry being scored.
    bool isBeingScored(int drawOrder) const;
    // After the draw order changed: the entry being scored is followed to its new place; one
    // whose row was removed is forgotten, so that Accept never stores into a row added later.
    void checkOpenRow();
    // Scoring open (false) or idle (true) for the routine in force.
    void setScoringIdle(bool idle);
    // A freshly opened event or routine: idle, clocks at zero, score area cleared.
    void startRoutine();
    // "Technical" (0), "Artistic" (1), "Total" (2), "Blank" (3).
    void showScoreboard(int button);

    // Recomputes both panel scores and the routine total from the boxes.
    void recompute();
    // A mark typed into a box: through the mark rule, recomputed, echoed to the consoles.
    void markCommitted(int panel, int judge, const std::string& typed);
    // A judge's console or device filled the box of `judge` (1..9) of `panel` (0 or 1);
    // Accept records that mark as coming from `source`.
    void markReceived(int panel, int judge, const std::string& source);
    // The row whose scoring is open; none while idle.
    std::optional<data::RowKey> openRow() const { return m_openRow; }
    // "7. Anna Berg (Delfin)": the current entry as a judge's device shows it.
    std::string entryTitle() const;
    // The current entry's stored marks shown again (after a correction).
    void reloadCurrentMarks();
    void refreshEntryPanel();

    int remaining() const { return m_remaining; }
    bool justMadeCurrent() const { return m_justMadeCurrent; }
    bool keepMarks() const { return m_keepMarks; }
    // The stored row of the entry being scored, when there is one.
    std::optional<tagDRAWREC> currentRow() const;

private:
    void clearScoreArea();
    // Marks the marks the trimmed mean dropped, in each panel whose judges have all marked.
    void showDroppedMarks();
    // The marks stored in `row`, each box's source being the stored row.
    void showStoredMarks(const tagDRAWREC& row);
    void countRemaining();
    consolelink::MarkBoxTexts boxTexts() const;
    void sendEventToScore(int trigger);
    void tellCurrentChanged();
    int judges() const;

    Station& m_station;
    StationView& m_view;
    ScoringView& m_scoring;
    RankList& m_ranks;
    Hooks m_hooks;
    // The row whose scoring "Next" opened; Accept writes only into it, wherever it moved, and
    // only while it is still the entry marked current.
    std::optional<data::RowKey> m_openRow;
    // Where each box's mark came from, [panel * 9 + judge - 1], for the change record.
    std::array<std::string, kMaxJudges * kMaxPanels> m_markSources{};
    bool m_justMadeCurrent = false;
    bool m_keepMarks = false;
    int m_remaining = 0;
};
