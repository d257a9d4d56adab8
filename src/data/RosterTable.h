#pragma once
// ROSTERS reads and changes: the swimmers registered per affiliation and event type. A read
// that fails part way returns the rows read before the failure. Changes return 1 on success,
// 0 with nothing changed.

#include "data/Records.h"

#include <map>
#include <string>
#include <vector>

class CVelADOConnection;

namespace data {

// The roster of one affiliation, by last name.
std::vector<tagROSTERREC> readAffiliationRoster(CVelADOConnection& c, int affilId);
// Every swimmer registered for an event type, in table order.
std::vector<tagROSTERREC> readEventTypeRoster(CVelADOConnection& c, int eventType);
// The members of each team for an event type, as the pages name them ("Nora Berg"), by last
// and first name, keyed by AFFIL_ID: the swimmers its roster registers for that type. Solo events
// have no team members (empty); an unnamed placeholder swimmer is not a member.
TeamMembers readTeamMembers(CVelADOConnection& c, int eventType);

// Whether a swimmer with these names (letter case ignored) is registered for the event type
// under the affiliation.
bool rosterHas(CVelADOConnection& c, int eventType, const std::string& lastName,
               const std::string& firstName, int affilId);

// Adds a swimmer; the new SWIMMER_ID comes back through `newId`. With `withEventType` false the
// EVENT_TYPE column keeps its default (a placeholder swimmer has none yet).
int addRosterRow(CVelADOConnection& c, const tagROSTERREC& rec, bool withEventType, int& newId);
// Sets the names and event type of a swimmer. 0 when no row has that id.
int updateRosterRow(CVelADOConnection& c, int swimmerId, const std::string& lastName,
                    const std::string& firstName, int eventType);
// 0 when no row has that id.
int deleteRosterRow(CVelADOConnection& c, int swimmerId);

} // namespace data
