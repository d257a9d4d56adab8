#pragma once
// Shared set-up of the benchmarks: a temporary folder and a meet database filled with teams and
// entries of one event, written in one transaction through the station's own data layer.

#include "data/Records.h"

#include <string>

class CVelADOConnection;

namespace bench {

// A fresh folder under the system's temporary folder, removed with the object. Aborts when it
// cannot be made: a benchmark without its folder measures nothing.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// The entries addEntries() writes: `rows` per routine, both routines, DRAW_ORDER and
// DRAW_NUMBER 1..rows, "First i" / "Swimmer i", AFFIL_ID cycling over the teams addTeams() made.
struct EntryShape
{
    int eventId = 1;
    int rows = 0;
    int teams = 40;
    int current = 0;        // the DRAW_ORDER whose STATUS is 1; 0 for none
    int scoredUpTo = -1;    // rows 1..scoredUpTo carry TECHNICAL and ARTISTIC; -1 for all
    int judgesMarked = 0;   // on scored rows, judges 1..n of both panels carry 8.0 and 8.5
    std::string ageGroup;   // AGE_GROUP of every row
    double timePenalty = 0; // TIME_PENALTIES of every row
};

// Adds teams "Team 0".."Team n-1" (abbreviations "T0".."Tn-1"); the first has AFFIL_ID 2.
void addTeams(CVelADOConnection& c, int count);
void addEntries(CVelADOConnection& c, const EntryShape& shape);

} // namespace bench

namespace bench {

// The event the desk's benchmarks score: a duet, five judges on two panels, both routines
// weighted 50%.
tagEventSetup scoredDuetSetup();

// A meet file at `path` with that event active and `rows` entries per routine (40 teams), all
// scored but the last; `current` is the DRAW_ORDER made current (0: none). The operator's usual
// meet at the size under test. Returns its EVENT_ID; aborts when it cannot be written.
int seedScoredDuet(const std::string& path, int rows, int current = 0);

} // namespace bench

namespace bench {

// A meet as its scoring left it: the duet of scoredDuetSetup() with `rows` entries per routine
// (40 teams, every swimmer on the roster as Add puts them there), the technical routine accepted
// for every entry but the last through the station's own store (so the change record holds each
// Accept's records, chained, and gives every stored value), the free routine not yet swum. The
// judges' marks differ from entry to entry, so totals spread and tie as real ones do. No entry is
// current. Returns the EVENT_ID; aborts when the file cannot be written.
int seedRecordedMeet(const std::string& path, int rows);

} // namespace bench
