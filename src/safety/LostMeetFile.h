#pragma once
// When another program deletes or replaces the meet file while the station runs, the station's
// open connection still holds the meet it had, every accepted score in it. This puts that meet
// back at its path with the engine's backup and keeps the file found there aside, so nothing is
// lost and nothing is stored into a file the station no longer reaches.

#include <string>

class CVelADOConnection;

namespace safety {

struct PutBack
{
    bool ok = false;
    std::string stranger; // where the file found at the path went; empty when there was none
    std::string error;    // why it failed
};

// `c` is open on the lost file; it is closed here. `folder` receives the stranger file
// ("Sorv-found-<time>.db", with its engine files). Afterwards the caller opens the path again.
PutBack putMeetBack(CVelADOConnection& c, const std::string& folder);

// What the operator is told: what happened, what was done, and what to do again.
std::string putBackMessage(const std::string& reason, const PutBack& result,
                           const std::string& databasePath);

} // namespace safety
