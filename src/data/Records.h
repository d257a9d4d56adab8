#pragma once
// In-memory mirrors of the meet database rows. Plain aggregates with no Qt and no database
// dependency, so scoring and the wire format can take them as plain values.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Event types, indexed by EVENTS.EVENT_TYPE and ROSTERS.EVENT_TYPE.
enum EventType : int
{
    kSolo = 0,
    kDuet = 1,
    kTrio = 2,
    kTeam = 3,
    kCombination = 4
};
inline constexpr int kEventTypeCount = 5;
inline constexpr std::array<const char*, kEventTypeCount> kEventTypeNames = {"Solo", "Duet", "Trio",
                                                                             "Team", "Combination"};

// Routine state: EVENTS.EVENT_STATE of the open event and DRAW_ORDERS.EVENT_TYPE of a row.
inline constexpr int kTechRoutine = 0;
inline constexpr int kFreeRoutine = 1;

inline constexpr int kMaxJudges = 9; // judges per panel, 3 to 9
inline constexpr int kMaxPanels = 2;
inline constexpr int kAgeGroupCount = 9;

// The nine per-routine limits of an event, in column order (TECH_... or FREE_...).
// Times are time codes (230 is 2:30); penalties are whole points.
struct tagRoutineSetup
{
    int deckTime = 0;
    int deckPenalty = 0;
    int routineTime = 0;
    int routinePenalty = 0;
    int allowance = 0;
    int teamTime = 0;
    int teamPenalty = 0;
    int judges = 0;
    int panels = 0;
};

// The open event, held by the main window and copied whole to dialogs and reports.
struct tagEventSetup
{
    std::string title;
    int eventType = kSolo;
    std::string date; // month/day/year as the wizard's picker shows it
    std::string time; // h:mm:ss AM/PM
    int figuresPct = 0;
    int techPct = 0;
    int freePct = 0;
    std::array<std::string, kAgeGroupCount> ageGroups;
    int routineState = kTechRoutine;
    tagRoutineSetup tech;
    tagRoutineSetup free;

    const tagRoutineSetup& routine(int state) const { return state == kFreeRoutine ? free : tech; }
    tagRoutineSetup& routine(int state) { return state == kFreeRoutine ? free : tech; }
};

// One DRAW_ORDERS row. Judge awards are indexed panel * 9 + (judge - 1); -1 means not scored.
struct tagDRAWREC
{
    int drawOrder = 0;
    std::string firstName;
    std::string lastName;
    int affilId = -1;
    double timePenalties = 0.0;
    double techPenalties = 0.0;
    double teamPenalties = 0.0;
    int status = 0;
    double figures = 0.0;
    double technical = 0.0;
    double artistic = 0.0;
    std::string ageGroup;
    std::array<double, kMaxJudges * kMaxPanels> judges{-1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                       -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int drawNumber = 0;
    double teamBonus = 0.0;

    double& judge(int panel, int judge) { return judges[panel * kMaxJudges + (judge - 1)]; }
    double judge(int panel, int judge) const { return judges[panel * kMaxJudges + (judge - 1)]; }
};

struct tagROSTERREC
{
    int swimmerId = 0;
    int affilId = 0;
    int eventType = kSolo;
    std::string lastName;
    std::string firstName;
};

struct tagAFFILREC
{
    int affilId = 0;
    std::string name;         // AFFIL_LOC
    std::string abbreviation; // AFFIL_ABBR
};

// The one TIMER row: link and display settings, in column order.
struct TimerSettings
{
    int numLines = 10;
    int brightness = 0;
    int todMode = 0;
    int multiDisplay = 0;
    int showLead = 0;
    int logging = 0;
    int meetPort = 0;
    int scorePort = 0;
    int rtdPort = 0;
    int nameDisplay = 0;
    int teamDisplay = 0;
    int scoreDisplay = 0;
};

// One line of the rank tab, built and ordered by the ranking rules and read by the scoreboard page.
// Overall total S = figures + technical + free; `total` rides along but never orders anything.
struct tagRankRec
{
    std::string firstName;
    std::string lastName;
    std::string ageGroup;
    int32_t affilId = -1;
    double figures = 0.0;
    double technical = 0.0;
    double free = 0.0;
    double total = 0.0;
    double teamBonus = 0.0;
    int32_t drawNumber = 0;
};

// The meet's details (MEET), which head every page, PDF and live page. Days are "YYYY-MM-DD" or
// empty; the last day is empty for a meet of one day.
struct MeetDetails
{
    std::string name;
    std::string venue;
    std::string firstDay;
    std::string lastDay;

    bool empty() const
    {
        return name.empty() && venue.empty() && firstDay.empty() && lastDay.empty();
    }
    bool operator==(const MeetDetails& o) const
    {
        return name == o.name && venue == o.venue && firstDay == o.firstDay && lastDay == o.lastDay;
    }
};

// The members of each team entry's team, as the pages name them ("Nora Berg"), by AFFIL_ID.
using TeamMembers = std::map<int, std::vector<std::string>>;

namespace data {
// A row with the routine it belongs to (DRAW_ORDERS.EVENT_TYPE), which the record does not carry.
// The rankings read and weigh this one type, so that the rows they read are never copied into
// another.
struct RoutineDrawRec
{
    tagDRAWREC draw;
    int routine = kTechRoutine;
};
} // namespace data
