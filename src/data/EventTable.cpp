/*
 * Reads and writes the EVENTS table through recordsets opened on the connection. Setup columns are
 * written and read in one fixed order, and each routine's nine integer fields are reached by index
 * through routineValues and routineField. createEvent, deleteEvent and activateEvent each wrap
 * their steps in a transaction that is committed only after every step succeeded. copyEvent loads
 * a setup and creates a new event from it. The routine state is stored as an integer and read back
 * as kTechRoutine when 0 and kFreeRoutine otherwise.
 */
#include "data/EventTable.h"

#include "data/DrawOrderTable.h"

#include "data/Columns.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"
#include "platform/velado/NameCase.h"
#include "platform/velado/Transaction.h"

#include <algorithm>

namespace data {

namespace {

int openEvent(CVelADOConnection& c, CVelADORecordset& rs, int eventId)
{
    return rs.Open(formatSql(sql::kSelectWhereInt, {kEvents, kEventId, eventId}),
                   c.GetConnection());
}

// Index i (0..8) picks the field in the same order as routineField and as the routine column
// arrays it is written under. All three lists must keep one order, or a value lands in another
// column.
int routineValues(const tagRoutineSetup& r, int i)
{
    const int values[9] = {r.deckTime, r.deckPenalty, r.routineTime, r.routinePenalty, r.allowance,
                           r.teamTime, r.teamPenalty, r.judges,      r.panels};
    return values[i];
}

int* routineField(tagRoutineSetup& r, int i)
{
    int* fields[9] = {&r.deckTime, &r.deckPenalty, &r.routineTime, &r.routinePenalty, &r.allowance,
                      &r.teamTime, &r.teamPenalty, &r.judges,      &r.panels};
    return fields[i];
}

// Sets EVENT_ACTIVE to 0 on every row that has it at 1, and returns 0 at the first row that cannot
// be written.
int clearActiveFlags(CVelADOConnection& c)
{
    CVelADORecordset rs;
    if (!rs.Open(formatSql(sql::kSelectWhereInt, {kEvents, kEventActive, 1}), c.GetConnection()))
        return 0;
    for (int on = rs.MoveFirst(); on; on = rs.MoveNext()) {
        if (!rs.SetData(kEventActive, 0) || !rs.Update())
            return 0;
    }
    return 1;
}

} // namespace

std::vector<EventRow> listEvents(CVelADOConnection& c)
{
    std::vector<EventRow> rows;
    // The ids are collected first, and this block's recordset ends before loadEventSetup opens its
    // own recordset for each event.
    std::vector<std::pair<int, int>> ids; // id, active
    {
        CVelADORecordset rs;
        if (!rs.Open(formatSql(sql::kSelectAll, {kEvents}), c.GetConnection()))
            return rows;
        for (int on = rs.MoveFirst(); on && !rs.GetEOF(); on = rs.MoveNext()) {
            int id = -1, active = 0;
            if (!rs.GetData(kEventId, id) || !rs.GetData(kEventActive, active))
                break;
            ids.emplace_back(id, active);
        }
    }
    for (const auto& [id, active] : ids) {
        EventRow row;
        row.eventId = id;
        row.active = active == 1;
        // An event whose setup cannot be loaded ends the list there, so the list is short rather
        // than holding an empty setup.
        if (!loadEventSetup(c, id, row.setup))
            break;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> eventTitles(CVelADOConnection& c)
{
    std::vector<std::string> titles;
    CVelADORecordset rs;
    if (!rs.Open(formatSql(sql::kSelectAll, {kEvents}), c.GetConnection()))
        return titles;
    for (int on = rs.MoveFirst(); on && !rs.GetEOF(); on = rs.MoveNext()) {
        std::string title;
        if (!rs.GetData(kEventTitle, title))
            break;
        titles.push_back(std::move(title));
    }
    return titles;
}

bool eventTitleTaken(CVelADOConnection& c, const std::string& title)
{
    const std::vector<std::string> titles = eventTitles(c);
    return std::any_of(titles.begin(), titles.end(),
                       [&](const std::string& t) { return velado::sameName(t, title); });
}

// EVENT_ID is read from the added row before Update, so newId is set even when Update then returns
// 0.
int addEvent(CVelADOConnection& c, int& newId)
{
    CVelADORecordset rs;
    if (!rs.Open(formatSql(sql::kSelectAll, {kEvents}), c.GetConnection()))
        return 0;
    if (!rs.AddNew() || !rs.GetData(kEventId, newId))
        return 0;
    return rs.Update();
}

int saveEventSetup(CVelADOConnection& c, int eventId, const tagEventSetup& s)
{
    CVelADORecordset rs;
    if (!openEvent(c, rs, eventId) || !rs.MoveFirst())
        return 0;
    // Each step runs only while the ones before it succeeded, and nothing reaches the row unless
    // Update is called at the end. EVENT_STATE and EVENT_ACTIVE are not among the columns written.
    int ok = rs.SetData(kEventTitle, s.title) && rs.SetData(kEventDate, s.date) &&
             rs.SetData(kEventTime, s.time) && rs.SetData(kEventType, s.eventType);
    for (int i = 0; i < 9 && ok; ++i)
        ok = rs.SetData(kAgeColumns[i], s.ageGroups[static_cast<size_t>(i)]);
    ok = ok && rs.SetData(kTechPct, s.techPct) && rs.SetData(kFreePct, s.freePct) &&
         rs.SetData(kFiguresPct, s.figuresPct);
    for (int i = 0; i < 9 && ok; ++i)
        ok = rs.SetData(kTechRoutineColumns[i], routineValues(s.tech, i));
    for (int i = 0; i < 9 && ok; ++i)
        ok = rs.SetData(kFreeRoutineColumns[i], routineValues(s.free, i));
    return ok && rs.Update();
}

int loadEventSetup(CVelADOConnection& c, int eventId, tagEventSetup& out)
{
    CVelADORecordset rs;
    if (!openEvent(c, rs, eventId) || rs.GetEOF())
        return 0;
    tagEventSetup s;
    int ok = rs.GetData(kEventTitle, s.title) && rs.GetData(kEventType, s.eventType) &&
             rs.GetData(kEventDate, s.date) && rs.GetData(kEventTime, s.time) &&
             rs.GetData(kFiguresPct, s.figuresPct) && rs.GetData(kTechPct, s.techPct) &&
             rs.GetData(kFreePct, s.freePct);
    for (int i = 0; i < 9 && ok; ++i)
        ok = rs.GetData(kAgeColumns[i], s.ageGroups[static_cast<size_t>(i)]);
    ok = ok && rs.GetData(kEventState, s.routineState);
    for (int i = 0; i < 9 && ok; ++i)
        ok = rs.GetData(kTechRoutineColumns[i], *routineField(s.tech, i));
    for (int i = 0; i < 9 && ok; ++i)
        ok = rs.GetData(kFreeRoutineColumns[i], *routineField(s.free, i));
    if (!ok)
        return 0;
    // Any stored value other than 0 reads as kFreeRoutine: a stored 1 gives kFreeRoutine and 0
    // gives kTechRoutine. `out` is written only after every column was read.
    s.routineState = s.routineState ? kFreeRoutine : kTechRoutine;
    out = s;
    return 1;
}

int createEvent(CVelADOConnection& c, const tagEventSetup& setup, int& newId)
{
    velado::Transaction t(c);
    // The id stays local, so newId is changed only after the commit succeeded.
    int id = -1;
    if (!t.active() || !addEvent(c, id) || !saveEventSetup(c, id, setup) || !t.commit())
        return 0;
    newId = id;
    return 1;
}

int copyEvent(CVelADOConnection& c, int sourceId, int& newId)
{
    tagEventSetup copy;
    if (!loadEventSetup(c, sourceId, copy))
        return 0;
    // No separator is added, so the title "Solo 12" becomes "Solo 12Copy".
    copy.title += "Copy";
    return createEvent(c, copy, newId);
}

int deleteEvent(CVelADOConnection& c, int eventId)
{
    velado::Transaction t(c);
    // The EVENTS row is removed first, then the draw rows, and the commit is reached only when
    // both succeeded.
    return t.active() && c.Execute(formatSql(sql::kDeleteWhereInt, {kEvents, kEventId, eventId})) &&
           deleteEventDrawOrders(c, eventId) && t.commit();
}

int writeRoutineState(CVelADOConnection& c, int eventId, int routineState)
{
    CVelADORecordset rs;
    if (!openEvent(c, rs, eventId) || rs.GetEOF())
        return 0;
    // The value is stored as given, while loadEventSetup and findActiveEvent read any value other
    // than 0 as kFreeRoutine.
    return rs.SetData(kEventState, routineState) && rs.Update();
}

int activateEvent(CVelADOConnection& c, int eventId, int routineState)
{
    velado::Transaction t(c);
    // Clearing every active flag before setting the chosen one makes it, once committed, the only
    // row with EVENT_ACTIVE 1.
    if (!t.active() || !clearActiveFlags(c))
        return 0;
    {
        CVelADORecordset rs;
        if (!openEvent(c, rs, eventId) || !rs.MoveFirst() || !rs.SetData(kEventActive, 1) ||
            !rs.SetData(kEventState, routineState) || !rs.Update())
            return 0;
    }
    return t.commit();
}

int findActiveEvent(CVelADOConnection& c, int& eventId, int& routineState)
{
    eventId = -1;
    CVelADORecordset rs;
    if (!rs.Open(formatSql(sql::kSelectWhereInt, {kEvents, kEventActive, 1}), c.GetConnection()) ||
        !rs.MoveFirst())
        return 0;
    // When several rows are active, the first one the recordset returns is taken. On any failure
    // eventId stays -1 and routineState is left unchanged.
    int id = -1, state = 0;
    if (!rs.GetData(kEventId, id) || !rs.GetData(kEventState, state))
        return 0;
    eventId = id;
    routineState = state ? kFreeRoutine : kTechRoutine;
    return 1;
}

} // namespace data
