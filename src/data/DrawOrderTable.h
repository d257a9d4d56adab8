#pragma once
// DRAW_ORDERS reads and changes. A read of several rows leaves out a row whose columns cannot
// be read and goes on with the next; a read that fails part way returns the rows read before the
// failure (a list shown from it is short, never wrong); the connection keeps the reason. Every
// change of more than one row runs in one transaction: it happens whole or not at all, so
// DRAW_ORDER stays 1..n without gaps in every event and routine.

#include "data/AuditTable.h"
#include "data/Records.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CVelADOConnection;
class CVelADORecordset;

namespace data {

// The rows of one event and routine, by DRAW_ORDER. Rows that cannot be read are left out; their
// places in that order (1 the first row) go to `unreadable` when given.
std::vector<tagDRAWREC> readDrawOrders(CVelADOConnection& c, int eventId, int routine,
                                       std::vector<int>* unreadable = nullptr);

// The row at `drawOrder` of one event and routine; nullopt when there is none or it cannot be read.
std::optional<tagDRAWREC> readDrawOrderRow(CVelADOConnection& c, int eventId, int routine,
                                           int drawOrder);

// The orders the reports load a routine's rows in.
enum class RoutineRowOrder
{
    Table,   // as the table holds them
    AgeGroup // by AGE_GROUP (letter case ignored, as the column compares)
};
// The rows of one event and routine (DRAW_ORDERS.EVENT_TYPE) in the given order.
std::vector<tagDRAWREC> readRoutineRows(CVelADOConnection& c, int eventId, int routine,
                                        RoutineRowOrder order);

// Every row of the event, both routines, by last name, first name and affiliation: the order the
// overall ranking pairs them in. False, with no rows, when the table or any row cannot be read
// (a ranking short of rows would rank wrongly).
bool readRankingRows(CVelADOConnection& c, int eventId, std::vector<RoutineDrawRec>& rows);
// A row as the change record is replayed over it.
audit::StoredEntry storedEntry(const tagDRAWREC& row);
// Every row of the meet, grouped by event and routine, each group by DRAW_ORDER: what the change
// record is replayed over. False when the table or any row cannot be read.
bool readAllRoutineRows(CVelADOConnection& c, std::vector<audit::RoutineRows>& routines);
// Reads every column of the recordset's current row into `rec`. 0 when a column cannot be read.
int readDrawRec(CVelADORecordset& rs, tagDRAWREC& rec);

// Removes every row of the event, both routines. Callers that remove the event too run both in
// one transaction.
int deleteEventDrawOrders(CVelADOConnection& c, int eventId);

// A competitor inside an event: first name, last name and affiliation.
struct Person
{
    std::string firstName;
    std::string lastName;
    int affilId = -1;
};

// The person's rows of the event, both routines, in table order.
std::vector<tagDRAWREC> readPersonRows(CVelADOConnection& c, int eventId, const Person& person);
// The person's row of one routine. 0 when there is none.
int readPersonRow(CVelADOConnection& c, int eventId, int routine, const Person& person,
                  tagDRAWREC& row);
// Whether the routine already has a row of the person (the duplicate check of a new entry).
bool personInRoutine(CVelADOConnection& c, int eventId, int routine, const Person& person);
// How many rows of the routine hold the person (read through the person's index).
int countPersonRows(CVelADOConnection& c, int eventId, int routine, const Person& person);

// The scored values a new row brings with it, each as a change from no value (empty old value),
// by `source`: what the row's records must say for the record to give its values.
std::vector<AuditChange> newRowValues(const tagDRAWREC& rec, const std::string& source);

// Adds `rec` at its DRAW_ORDER p: the rows from p on move one place down first. With p past
// the end the row is simply appended. One transaction.
int insertDrawRec(CVelADOConnection& c, int eventId, int routine, const tagDRAWREC& rec);
// Removes the row at `drawOrder` and closes the gap. 0 (nothing changed) when no row is there.
// An entry that holds a scored value leaves the record of its removal.
int deleteDrawRec(CVelADOConnection& c, int eventId, int routine, int drawOrder);

enum class MoveResult
{
    Moved,
    NoNeighbour,  // the row is first (moving up) or last (moving down), or not there
    DeleteFailed, // the routine's rows could not be removed; nothing changed
    WriteFailed   // the rows could not be written again; nothing changed
};
// Exchanges the DRAW_ORDER of the row at `drawOrder` with its neighbour (step -1 above, +1
// below) by writing the routine's rows again, every column kept. One transaction.
MoveResult moveDrawRec(CVelADOConnection& c, int eventId, int routine, int drawOrder, int step);

// Puts the routine's rows in a new start order: the row at DRAW_ORDER oldOrders[i] moves to
// i + 1 and takes i + 1 as its DRAW_NUMBER; every other column is kept. `oldOrders` must name
// each row of the routine once. One transaction (the caller's, when it has one).
int reorderDrawRecs(CVelADOConnection& c, int eventId, int routine,
                    const std::vector<int>& oldOrders);

// Every edit below that changes a mark, panel score, penalty, figures score or team bonus writes
// one change record per changed value (AuditTable.h) in its own transaction, marked as a
// correction with `how`'s source and reason.

// Single-field edits. The person edits touch every row of the person in the event, both
// routines, in one transaction; the row edits the routine's row at `drawOrder`.
int setPersonFigures(CVelADOConnection& c, int eventId, const Person& person, double figures,
                     const AuditSource& how = {"Figures dialog", ""});
// A changed age group is recorded ("Age group", old and new) with `how`.
inline constexpr const char* kAgeGroupChange = "Age group";
int setPersonAgeGroup(CVelADOConnection& c, int eventId, const Person& person,
                      const std::string& ageGroup, const AuditSource& how = {"Edit Age Group", ""});
int setPersonNames(CVelADOConnection& c, int eventId, const Person& from, const Person& to);
int setDrawNumber(CVelADOConnection& c, int eventId, int routine, int drawOrder, int drawNumber);
// Walks every row of the event (both routines) by DRAW_ORDER and stores the figures score
// `figuresOf` gives for it (none: the row keeps its score). One transaction.
int updateEventFigures(CVelADOConnection& c, int eventId,
                       const std::function<std::optional<double>(const tagDRAWREC&)>& figuresOf,
                       const AuditSource& how = {"figures grid", ""});
int setTeamBonus(CVelADOConnection& c, int eventId, int routine, int drawOrder, double bonus,
                 const AuditSource& how = {"draw list", ""});

// The current entry of a routine is its row with STATUS 1. Moves the mark to the row at
// `drawOrder` (no row there: no row keeps it). One transaction.
int markCurrent(CVelADOConnection& c, int eventId, int routine, int drawOrder);
// Moves the mark from the current row to the one after it. `current` becomes the new draw
// order, or -1 when there was no current row or it was the last. One transaction.
int advanceCurrent(CVelADOConnection& c, int eventId, int routine, int& current);

// One row of DRAW_ORDERS as a flow holds on to it: its row id (kept by every edit and move of
// the table) and the place it had (event, routine, draw order).
struct RowKey
{
    int rowId = -1;
    int eventId = -1;
    int routine = kTechRoutine;
    int drawOrder = 0;
};
// The key of the row at `drawOrder`; none when no row is there or it cannot be read.
std::optional<RowKey> findRowKey(CVelADOConnection& c, int eventId, int routine, int drawOrder);
enum class RowCheck
{
    Holds, // the row is still at its place
    Gone,  // removed, or moved to another place
    Failed // the table could not be read
};
RowCheck checkRowKey(CVelADOConnection& c, const RowKey& row);
// The entry a flow opened, followed to wherever it is now: Holds while the row is still in its
// event and routine and still marked current (STATUS 1), with `row.drawOrder` set to its place
// now (moves and deletes of other rows shift it); Gone once it was removed or is no longer the
// current entry.
RowCheck followCurrentRow(CVelADOConnection& c, RowKey& row);

// What an accepted routine writes to its row.
struct RoutineScoreWrite
{
    int judges = 0; // marks of judges 1..judges of both panels; none outside 3..9
    std::array<double, kMaxJudges * kMaxPanels> marks{}; // [panel * 9 + judge - 1]
    double technical = 0.0;
    double artistic = 0.0;
    double teamPenalties = 0.0;
    double timePenalties = 0.0;
    double techPenalties = 0.0;
    // Where each mark came from, [panel * 9 + judge - 1]: "console of judge N" or "typed at
    // the desk" (the default when empty).
    std::array<std::string, kMaxJudges * kMaxPanels> markSources{};
    // The Accept's change records are written with it; false only to measure what they cost.
    bool record = true;
};
enum class StoreResult
{
    Stored,
    RowGone, // the row is gone or no longer at its place: nothing written
    Failed   // the write or its commit failed: nothing written
};
// Stores an accepted routine into the row `row` names, but only while it is still at its place,
// so a row moved or removed meanwhile never receives another's marks; corrections of its names,
// team or age group do not matter. Committed before it returns: the row holds the old values or
// all the new ones, with their change records: each accepted mark with its source, the panel
// scores, the three penalties and the Accept itself (new value: the routine total).
// A correction of one panel of the row at `drawOrder` (0 first panel, 1 second): each mark
// above 0 replaces the judge's stored mark and a score above 0 the panel score; the rest is
// kept, so a stored mark is never cleared. 1 also when no row is there (nothing to correct).
int correctPanel(CVelADOConnection& c, int eventId, int routine, int drawOrder, int panel,
                 const std::array<double, kMaxJudges>& marks, double score,
                 const AuditSource& how = {"Edit Score", ""});
// The three penalties of the row at `drawOrder`.
int setRowPenalties(CVelADOConnection& c, int eventId, int routine, int drawOrder,
                    double techPenalties, double timePenalties, double teamPenalties,
                    const AuditSource& how = {"Edit Penalties", ""});

StoreResult storeRoutineScore(CVelADOConnection& c, const RowKey& row,
                              const RoutineScoreWrite& score);

// Records a step of the swimmer flow that changes no stored value ("Back To Next") against the
// row `row` names, in a transaction of its own. 1 also when the row is gone (nothing to record).
int recordFlowStep(CVelADOConnection& c, const RowKey& row, const std::string& what);

} // namespace data
