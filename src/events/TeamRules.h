#pragma once
// The rules of the "Affiliations" and "Rosters" pages without the pages: each operation checks,
// writes (several rows in one transaction) and returns the message to show, empty when it went
// through. A refused or failed operation leaves the tables as they were.

#include "data/Records.h"
#include "i18n/Words.h"

#include <QString>

class CVelADOConnection;

namespace events {

inline constexpr const char* kMsgTeamExists =
    AQ_TRANSLATE_NOOP("events", "ERROR: Team already exists");
inline constexpr const char* kMsgConfirmDelete = AQ_TRANSLATE_NOOP(
    "events",
    "Warning: Deleting this affiliation will also delete all divers associated with it, continue?");
inline constexpr const char* kMsgUnattached =
    AQ_TRANSLATE_NOOP("events", "Unable to delete the UNATTACHED team");
inline constexpr const char* kMsgPlaceholderExists = AQ_TRANSLATE_NOOP(
    "events", "A New swimmer already exists that is Unassigned, please modify it instead");
inline constexpr const char* kMsgSwimmerExists =
    AQ_TRANSLATE_NOOP("events", "ERROR: swimmer already exists");
inline constexpr const char* kMsgFailed =
    AQ_TRANSLATE_NOOP("events", "ERROR: The change could not be saved; nothing was changed.");
inline constexpr const char* kNewTeam = "New Team";
inline constexpr const char* kNewSwimmer = "swimmer";
inline constexpr int kTeamNameLength = 50;
inline constexpr int kTeamAbbreviationLength = 5;

// Saves the name and abbreviation of the affiliation `affilId`. Refused when another
// affiliation has the name, letter case ignored. With no affiliation chosen (id <= 0) nothing
// is saved and nothing is refused.
QString saveTeam(CVelADOConnection& c, int affilId, const QString& name,
                 const QString& abbreviation);
// Saves the fields as saveTeam does, then adds a "New Team" row; its id comes back in `newId`.
// Refused while a "New Team" is still unnamed ("ERROR: Team already exists: New Team").
QString addTeam(CVelADOConnection& c, int affilId, const QString& name, const QString& abbreviation,
                int& newId);
// Whether the name field names the protected team (letter case ignored).
bool isUnattached(const QString& name);
// Removes the affiliation and its roster (its draw rows stay).
QString deleteTeam(CVelADOConnection& c, int affilId);

// Adds the placeholder swimmer "swimmer" (no first name) to the affiliation's roster.
QString newSwimmer(CVelADOConnection& c, int affilId, int& newId);
// Saves the names and event type of `swimmerId`. Refused when another swimmer of the team has
// the typed names (letter case ignored) and either both names were changed or it is registered
// for the same event type.
QString saveSwimmer(CVelADOConnection& c, int affilId, int swimmerId, const QString& oldLast,
                    const QString& oldFirst, const QString& last, const QString& first,
                    int eventType);
QString deleteSwimmer(CVelADOConnection& c, int swimmerId);

} // namespace events
