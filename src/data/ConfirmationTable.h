#pragma once
// CONFIRMATIONS: the referee's confirmation of a routine's results, one row per event and
// routine. A routine's results are official while its row exists. Confirming and withdrawing a
// confirmation each write the row and a change record in one transaction; a later change of
// the routine's results (a correction, a new score, a removed or renamed entry) withdraws the
// confirmation inside that change's own transaction, so results are never called official
// after they changed.

#include <ctime>
#include <optional>
#include <string>
#include <vector>

class CVelADOConnection;

namespace data {

inline constexpr const char* kConfirmations = "CONFIRMATIONS";

// Creates the table (schema version 6). Inside the caller's transaction.
int createConfirmationTable(CVelADOConnection& c);

struct Confirmation
{
    int eventId = -1;
    int routine = 0;       // DRAW_ORDERS.EVENT_TYPE
    std::string referee;   // as typed
    std::string timeLocal; // "YYYY-MM-DD HH:MM:SS", the station's local time
    std::string timeUtc;   // the same instant in UTC
    int recordId = 0;      // the change record that holds the confirmation
};

// The routine's confirmation; none while its results are unofficial (or on a failed read).
std::optional<Confirmation> readConfirmation(CVelADOConnection& c, int eventId, int routine);
// Every confirmation of the meet, by event and routine.
std::vector<Confirmation> readAllConfirmations(CVelADOConnection& c);

// Confirms the routine's results in the name of `referee` (blanks at either end removed; must
// not be empty), at `at` (0: now). A confirmation already there is replaced. 1 on success;
// nothing changes otherwise.
int confirmResults(CVelADOConnection& c, int eventId, int routine, const std::string& referee,
                   std::time_t at = 0);
// Withdraws the routine's confirmation, when it has one, recording `source` (what changed the
// results) and the operator's `reason`. Inside the caller's transaction; 1 when done or when
// there was nothing to withdraw.
int withdrawConfirmation(CVelADOConnection& c, int eventId, int routine, const std::string& source,
                         const std::string& reason);
// Adds confirmations exactly as given (a meet read back from its document). Inside the
// caller's transaction.
int insertConfirmations(CVelADOConnection& c, const std::vector<Confirmation>& list);

} // namespace data
