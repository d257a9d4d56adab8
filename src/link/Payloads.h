#pragma once
// Data of the two long messages: "0065" (entry and marks to the judges' consoles, 149 bytes)
// and "0067" (scoreboard page, 934 bytes). Builders take plain values that the main window
// has read; they return Windows-1252 bytes of exactly the declared size whatever the inputs.

#include "data/Records.h"
#include "scoring/RoutineScore.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace consolelink {

inline constexpr std::size_t kEventToScoreSize = 149;
inline constexpr std::size_t kScoreboardSize = 934;
inline constexpr std::size_t kStandingLines = 10;
inline constexpr std::size_t kStandingLineSize = 59;

// The texts the main window shows in its mark boxes ([panel][judge - 1]) and the two panel
// result boxes, UTF-8 as shown.
struct MarkBoxTexts
{
    std::array<std::array<std::string, kMaxJudges>, kMaxPanels> marks;
    std::array<std::string, kMaxPanels> results;
};

struct EventToScoreInput
{
    std::optional<tagDRAWREC> entry; // current entry; empty when its row could not be read
    MarkBoxTexts boxes;
    double penaltyTotal = 0.0;             // sum of the three penalty boxes as shown
    TimerSettings settings;                // NAME_DISPLAY and TEAM_DISPLAY are read
    std::vector<tagAFFILREC> affiliations; // looked up by the entry's AFFIL_ID
};

struct ScoreboardInput
{
    tagEventSetup setup;             // title, event type and percentages of the open event
    int routineState = kTechRoutine; // routine being run
    std::optional<tagDRAWREC> entry; // row at the current draw position (routine per page)
    int entryPlace = 0;              // the entry's place on the rank tab; 0 or less: none
    std::vector<scoring::RoutineRow> entryRows; // every row of the entry in its event, read order
    MarkBoxTexts boxes;
    std::optional<tagDRAWREC> next;      // row one after the current; empty when unread
    int nextPlace = 0;                   // its place; 0 or less: none
    std::vector<tagRankRec> ranks;       // rank table in display order, best first
    std::vector<tagDRAWREC> routineRows; // open event's rows of the routine being run
    // How names compare when a standings line looks up its draw number among routineRows: the
    // form both names are brought to (the station folds letter case, as its queries compare
    // names). None: byte for byte.
    std::string (*nameFold)(const std::string&) = nullptr;
    std::vector<tagAFFILREC> affiliations;
    TimerSettings settings; // NAME_DISPLAY and TEAM_DISPLAY are read
};

// 149 bytes: draw number, name, team, age group, seven spaces, both panels' boxes, penalty sum.
// A missing entry row prints its draw number as 0 and leaves its three texts blank.
std::string buildEventToScoreData(const EventToScoreInput& in);

// 934 bytes: header, entry, both panels, penalties, the 39-byte score summary, the next entry
// and ten standings lines. With no entry rows to read, penalties and summary are blank; an
// entry without a row for the routine being run has no penalties there (0.0).
std::string buildScoreboardData(const ScoreboardInput& in);

// The routine whose row at the current draw position a "0067" page shows (ScoreboardInput::entry):
// the technical routine for page codes 11, 12 and 13, the free routine for every other code
// (00 and 21 to 23 included), whatever routine is being run.
int scoreboardEntryRoutine(int pageCode);

} // namespace consolelink
