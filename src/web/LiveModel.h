#pragma once
// What the live pages show, as plain values: built from the meet by LiveSnapshot, rendered by
// LivePages. No Qt and no database here, so the pages are tested from literals.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace web {

// What heads and ends every live page: the meet's details and the change record's head.
struct LiveMeet
{
    std::string name;
    std::string venue;
    std::string firstDay; // "YYYY-MM-DD" or empty
    std::string lastDay;
    std::vector<std::string> heading; // the lines the pages show (reports/MeetHeading.h)
    std::string recordHead;           // "N:HEX16" when the page was built; empty when unread
};

// One event of the meet's list.
struct LiveEventSummary
{
    int id = -1;
    std::string title;
    std::string type; // "Solo" .. "Combination"
    std::string date;
    bool open = false; // the event the station has open
};

// One panel's accepted marks, judges 1..N, with the ones the trimmed mean left out.
struct LivePanel
{
    std::string caption; // "Execution", "Artistic Impression", ...
    std::vector<double> marks;
    std::vector<bool> dropped;
    double score = 0.0;
};

// One entry of a routine's start list.
struct LiveEntry
{
    int drawOrder = 0;
    int drawNumber = 0;
    std::string name;
    std::string team;
    std::string ageGroup;
    bool current = false;             // the routine's current entry (STATUS 1)
    bool scored = false;              // a routine result is stored
    bool hasMarks = false;            // judges' marks are stored (only ever after Accept)
    std::vector<std::string> members; // a team entry's swimmers, from its roster
    double figures = -1.0;            // the figures score; below 0: none
    std::string person; // who the entry is (names and team), to find them in the other routine
    std::vector<LivePanel> panels;
    double penalties = 0.0;
    double bonus = 0.0;
    double total = 0.0; // the routine result the ranking counts
};

struct LiveRoutine
{
    int routine = 0;
    std::string name;    // "Technical" or "Free"
    bool weighed = true; // the event swims it (its percentage is not 0)
    bool official = false;
    std::string status; // "Unofficial" or "Official — confirmed by ..."
    std::vector<std::string> panelCaptions;
    std::vector<LiveEntry> entries;
};

// One line of the standings.
struct LiveStanding
{
    int rank = 0;
    std::string name;
    std::string team;
    std::string ageGroup;
    double figures = 0.0;
    double technical = 0.0;
    double free = 0.0;
    double total = 0.0;
    std::string person; // as LiveEntry::person
};

struct LiveAgeGroup
{
    std::string name; // empty for the open age group
    std::vector<LiveStanding> rows;
};

struct LiveEvent
{
    LiveEventSummary summary;
    int routineState = 0;         // the routine the station runs in this event
    std::array<int, 3> weights{}; // figures, technical, free percentages
    std::vector<LiveRoutine> routines;
    std::vector<LiveAgeGroup> standings;
    bool official = false; // every routine it swims is confirmed
    std::string status;    // the standings': "Unofficial" or "Official — confirmed by ..."
    LiveMeet meet;
    // A long event is shown in pages (eventPage): which one this is, of how many. The rows above
    // are then that page's only.
    int page = 1;
    int pages = 1;
};

// What the last scoreboard button showed.
struct LiveBoard
{
    bool shown = false; // no button pressed since the station started
    int pageCode = 0;   // 0 blank; 11..13 / 21..23: first panel, second panel, total
    int eventId = -1;
    std::string eventTitle;
    std::string routineName;
    LiveEntry entry;
    int place = 0;        // 0 or less: no place
    double overall = 0.0; // the entry's overall total on the rank list, with a place
    std::vector<LiveStanding> topTen;
    LiveMeet meet;
};

// One phase an entry has behind it in the event, for the announcer: "Figures 62.350",
// "Technical 80.500".
struct LiveEarlier
{
    std::string phase;
    double score = 0.0;
};

// An entry as the overlay and the announcer show it.
struct StageEntry
{
    LiveEntry entry;
    std::vector<LiveEarlier> earlier;
    int standing = 0;          // its rank in its age group's standings so far; 0: none yet
    std::string standingGroup; // that age group's name (empty: the open age group)
};

// The overlay's lower third: nothing, the entry being scored, or its result after Accept.
enum class LowerThird
{
    None,
    Scoring,
    Result
};

// What the overlay and the announcer show: the open event's entry on the desk, the next ones,
// the last accepted score and the standings.
struct LiveStage
{
    bool eventOpen = false;
    int eventId = -1;
    std::string eventTitle;
    std::string routineName; // "Technical routine"
    LiveMeet meet;
    bool scoringOpen = false;
    std::optional<StageEntry> current; // the current entry (STATUS 1)
    std::vector<StageEntry> next;      // up to three after it, in the order
    LowerThird lowerThird = LowerThird::None;
    // The last accepted score of the routine being run (and the result the overlay shows).
    std::optional<LiveBoard> accepted;
    std::string standingsGroup;    // the age group of the standings card
    std::vector<LiveStanding> top; // its first eight
    std::string status;            // the routine's results: "Unofficial" or "Official — ..."
    std::string standingsStatus;   // the standings' (every routine the event swims)
    int holdSeconds = 0;           // how long the overlay shows a result
};

} // namespace web
