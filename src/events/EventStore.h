#pragma once
// The EVENTS and DRAW_ORDERS reads and writes of the event commands. Never shows UI: results
// follow the station's convention (nonzero is success) and the callers show the messages.
// Every change of more than one row runs in one transaction, so a failure changes nothing.

#include "data/Records.h"

#include <string>
#include <vector>

class CVelADOConnection;

namespace events {

// One row of the event picker.
struct EventRow
{
    int eventId = -1;
    bool active = false; // EVENT_ACTIVE is 1
    tagEventSetup setup;
};

class EventStore
{
public:
    explicit EventStore(CVelADOConnection& connection) : m_conn(connection) {}

    // Every EVENTS row in table order. A failed read leaves the list short.
    std::vector<EventRow> listEvents();
    // Whether some event already has this title, without regard to letter case.
    bool titleTaken(const std::string& title);

    int loadEvent(int eventId, tagEventSetup& setup);
    int saveEvent(int eventId, const tagEventSetup& setup);
    // Adds a row and saves the setup into it; on failure no row is left behind.
    int createEvent(const tagEventSetup& setup, int& newId);
    // Adds a row holding every setup column of `sourceId`, titled with "Copy" appended. Draw rows,
    // EVENT_STATE and EVENT_ACTIVE are not copied.
    int copyEvent(int sourceId, int& newId);
    // Removes the event and its draw rows together, or neither.
    int deleteEvent(int eventId);

private:
    CVelADOConnection& m_conn;
};

} // namespace events
