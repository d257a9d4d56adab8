#pragma once
// Reads what the live pages show from the meet, through the table modules (read only) and the
// ranking and panel rules the station's own pages use. No widgets.

#include "data/MeetListener.h"
#include "web/LiveModel.h"

#include <vector>

class CVelADOConnection;

namespace web {

// The meet's details and the change record's head as it stands (two cheap reads).
LiveMeet readMeet(CVelADOConnection& c);

// Every event, in table order.
std::vector<LiveEventSummary> readEvents(CVelADOConnection& c);

// One event: both start lists (current entry marked in the routine the station runs, marks only
// where a routine was accepted), and the standings by age group in the order and with the shared
// ranks of the "Rank" page. False when the event cannot be read.
bool readEvent(CVelADOConnection& c, int eventId, LiveEvent& out);

// The board for a scoreboard button: the entry's row as stored, its place and the top ten.
LiveBoard readBoard(CVelADOConnection& c, const ScoreboardShown& page);

} // namespace web
