#pragma once
// EVENTS row operations: adding, saving and loading an event's setup, the routine state and
// which event is the open (active) one. Return 1 on success, 0 when the row or table could not
// be read or written; the connection keeps the reason. Callers show the messages.

#include "data/Records.h"

#include <string>
#include <vector>

class CVelADOConnection;

namespace data {

inline constexpr const char* kMsgUnableToSaveEvent = "ERROR: Unable to save the event!";

// One row of the event picker.
struct EventRow
{
    int eventId = -1;
    bool active = false; // EVENT_ACTIVE is 1
    tagEventSetup setup;
};

// Every EVENTS row in table order. A failed read leaves the list short.
std::vector<EventRow> listEvents(CVelADOConnection& c);
// Every EVENT_TITLE in table order (for the wizard's title check). Short on a failed read.
std::vector<std::string> eventTitles(CVelADOConnection& c);
// Whether some event already has this title, letter case ignored as in every name check.
bool eventTitleTaken(CVelADOConnection& c, const std::string& title);

// Adds an empty EVENTS row and returns its EVENT_ID through `newId`.
int addEvent(CVelADOConnection& c, int& newId);
// Writes every setup column of the event. 0 (nothing written) when no row has that id.
int saveEventSetup(CVelADOConnection& c, int eventId, const tagEventSetup& setup);
// Reads every column into `setup`, routine state included. 0 when no row has that id.
int loadEventSetup(CVelADOConnection& c, int eventId, tagEventSetup& setup);
// Adds a row and saves the setup into it, in one transaction: on failure no row is left behind.
int createEvent(CVelADOConnection& c, const tagEventSetup& setup, int& newId);
// Adds a row holding every setup column of `sourceId`, titled with "Copy" appended. Draw rows,
// EVENT_STATE and EVENT_ACTIVE are not copied.
int copyEvent(CVelADOConnection& c, int sourceId, int& newId);
// Removes the event and its draw rows together, or neither.
int deleteEvent(CVelADOConnection& c, int eventId);
int writeRoutineState(CVelADOConnection& c, int eventId, int routineState);
// Makes `eventId` the one active event with the given routine state, in one transaction.
int activateEvent(CVelADOConnection& c, int eventId, int routineState);
// The active event's id and routine state; 0 (and id -1) when no event is active.
int findActiveEvent(CVelADOConnection& c, int& eventId, int& routineState);

} // namespace data
