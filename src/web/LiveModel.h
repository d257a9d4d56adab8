#pragma once
// What the live pages show, as plain values: built from the meet by LiveSnapshot, rendered by
// LivePages. No Qt and no database here, so the pages are tested from literals.

#include <array>
#include <string>
#include <vector>

namespace web {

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
    bool current = false;  // the routine's current entry (STATUS 1)
    bool scored = false;   // a routine result is stored
    bool hasMarks = false; // judges' marks are stored (only ever after Accept)
    std::vector<LivePanel> panels;
    double penalties = 0.0;
    double bonus = 0.0;
    double total = 0.0; // the routine result the ranking counts
};

struct LiveRoutine
{
    int routine = 0;
    std::string name; // "Technical" or "Free"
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
};

} // namespace web
