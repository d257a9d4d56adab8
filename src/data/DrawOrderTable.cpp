/*
 * Reads and writes the draw-order table, where each row is one entry at one place (DRAW_ORDER) of
 * a routine (EVENT_TYPE) of an event. readDrawRec turns the current recordset row into a
 * tagDRAWREC, and every reader is built on it. Each write opens a velado::Transaction and commits
 * only when every step succeeded; a step that fails returns before the commit. Changes to scored
 * values are paired with change records from appendAudit in the same transaction, and so are place
 * changes from insert, delete, move and reorder. The row being scored is marked by STATUS 1 and is
 * followed by its RowKey: a row id plus the place, checked before each score is stored.
 */
#include "data/DrawOrderTable.h"

#include "data/Columns.h"
#include "data/ConfirmationTable.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"
#include "platform/velado/Transaction.h"

#include <functional>

namespace data {

namespace {

// Every readable row the query selects, in its order. A row whose columns cannot be read (a
// text in a number column, written by another program) is left out and its place in the
// query's order (from 1) goes to `unreadable`; the rows after it are still read.
std::vector<tagDRAWREC> readRows(CVelADOConnection& c, const BoundSql& query,
                                 std::vector<int>* unreadable)
{
    std::vector<tagDRAWREC> rows;
    CVelADORecordset rs;
    // A failed open returns an empty list, which looks the same as a query that matches nothing;
    // `unreadable` is left untouched in that case.
    if (!rs.Open(query.text, query.values, c.GetConnection()))
        return rows;
    // The record count only sets the capacity; rows that are left out make the result shorter than
    // it.
    rows.reserve(static_cast<size_t>(rs.GetRecordCount()));
    // `place` counts every row the cursor visits, readable or not. If the third of four rows
    // fails, `unreadable` gets 3 and the result holds the rows at places 1, 2 and 4.
    int place = 0;
    for (; !rs.GetEOF(); rs.MoveNext()) {
        ++place;
        tagDRAWREC r;
        if (!readDrawRec(rs, r)) {
            if (unreadable)
                unreadable->push_back(place);
            continue;
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

// Opens the recordset on a query whose values are bound.
int openBound(CVelADORecordset& rs, const BoundSql& query, CVelADOConnection& c)
{
    return rs.Open(query.text, query.values, c.GetConnection());
}

BoundSql personQuery(int eventId, const Person& p)
{
    // Rows of the event for one person, matched by first name, last name and affiliation, in any
    // routine of the event.
    return bindSql(sql::kSelectIntTextTextInt, {kDrawOrders, kEventId, eventId, kFName, p.firstName,
                                                kLName, p.lastName, kAffilId, p.affilId});
}

BoundSql rowQuery(int eventId, int routine, int drawOrder)
{
    // The one place `drawOrder` of the event's routine `routine`.
    return bindSql(sql::kSelectWhere3Int,
                   {kDrawOrders, kEventId, eventId, kEventType, routine, kDrawOrder, drawOrder});
}

// The row a RowKey names, only while it is at its place.
BoundSql keyQuery(const char* tmpl, const RowKey& k)
{
    // The row id is bound with the place, so a row that has since moved, or another row now at
    // that place, does not match.
    return bindSql(tmpl, {kDrawOrders, k.rowId, kEventId, k.eventId, kEventType, k.routine,
                          kDrawOrder, k.drawOrder});
}

// The table's columns as a comma-separated list, each a checked plain name; empty when they
// cannot be read.
std::string columnList(CVelADOConnection& c, const char* table)
{
    // Names come from the kColumnNames query for `table`; if that query fails, the result is
    // empty.
    std::vector<std::string> names;
    if (!c.QueryTexts(formatSql(sql::kColumnNames, {table}), names))
        return {};
    std::string list;
    for (const std::string& name : names) {
        // If formatSql gives an empty text for a name, the whole list is refused rather than
        // shortened; reorderDrawRecs treats an empty list as failure.
        const std::string checked = formatSql("%s", {name});
        if (checked.empty())
            return {};
        // The first name gets no separator, so three names give "A, B, C".
        list += (list.empty() ? "" : ", ") + checked;
    }
    return list;
}

// Writes every column of `r` into the recordset's current (or new) row.
int writeDrawRec(CVelADORecordset& rs, int eventId, int routine, const tagDRAWREC& r)
{
    // The event and routine come from the arguments, not from `r`. The chain stops at the first
    // SetData that fails, and the row id is never written.
    int ok = rs.SetData(kEventId, eventId) && rs.SetData(kEventType, routine) &&
             rs.SetData(kDrawOrder, r.drawOrder) && rs.SetData(kFName, r.firstName) &&
             rs.SetData(kLName, r.lastName) && rs.SetData(kAffilId, r.affilId) &&
             rs.SetData(kTimePenalties, r.timePenalties) &&
             rs.SetData(kTechPenalties, r.techPenalties) &&
             rs.SetData(kTeamPenalties, r.teamPenalties) && rs.SetData(kStatus, r.status) &&
             rs.SetData(kFigures, r.figures) && rs.SetData(kTechnical, r.technical) &&
             rs.SetData(kArtistic, r.artistic) && rs.SetData(kAgeGroup, r.ageGroup) &&
             rs.SetData(kDrawNumber, r.drawNumber) && rs.SetData(kTeamBonus, r.teamBonus);
    // One judge column for each slot of `r.judges`, taken from kJudgeColumns by the same index;
    // the loop stops after the first failed write.
    for (size_t i = 0; i < r.judges.size() && ok; ++i)
        ok = rs.SetData(kJudgeColumns[i], r.judges[i]);
    return ok;
}

// A row that has been accepted: it holds a panel score.
bool isScored(const tagDRAWREC& r)
{
    // A row with only figures, a bonus or penalties is not scored by this test; only a non-zero
    // technical or artistic panel score counts.
    return r.technical != 0.0 || r.artistic != 0.0;
}

// A row that holds any value the change record covers.
bool holdsValues(const tagDRAWREC& r)
{
    // Wider than isScored: any non-zero figures, bonus, penalty or panel score counts as a value.
    if (r.technical != 0.0 || r.artistic != 0.0 || r.figures != 0.0 || r.teamBonus != 0.0 ||
        r.techPenalties != 0.0 || r.timePenalties != 0.0 || r.teamPenalties != 0.0)
        return true;
    // -1.0 is the only judge mark treated as empty; any other mark, 0.0 included, counts as a
    // value.
    for (const double mark : r.judges)
        if (mark != -1.0)
            return true;
    return false;
}

// Applies `edit` to every row the query finds and stores them, all or none.
int editRows(CVelADOConnection& c, const BoundSql& query,
             const std::function<int(CVelADORecordset&)>& edit)
{
    // When the query matches no row the loop does not run and the commit still reports success. A
    // failed edit or Update returns 0 before the commit.
    velado::Transaction t(c);
    CVelADORecordset rs;
    if (!t.active() || !openBound(rs, query, c))
        return 0;
    for (; !rs.GetEOF(); rs.MoveNext()) {
        if (!edit(rs) || !rs.Update())
            return 0;
    }
    rs.Close();
    return t.commit();
}

// editRows, with one change record per changed scored value of each row, in the same
// transaction.
int editRowsRecorded(CVelADOConnection& c, const BoundSql& query,
                     const std::function<int(CVelADORecordset&)>& edit, const AuditSource& how)
{
    // For each row the values before and after the edit are read from the same recordset, so
    // rowChanges compares what was stored with what is stored now. The event and routine of the
    // change record come from the row itself, so a query spanning several routines records each
    // under its own routine. Unlike readRows, one unreadable row fails the whole edit.
    velado::Transaction t(c);
    CVelADORecordset rs;
    if (!t.active() || !openBound(rs, query, c))
        return 0;
    for (; !rs.GetEOF(); rs.MoveNext()) {
        tagDRAWREC before;
        tagDRAWREC after;
        int eventId = 0;
        int routine = 0;
        if (!readDrawRec(rs, before) || !rs.GetData(kEventId, eventId) ||
            !rs.GetData(kEventType, routine) || !edit(rs) || !rs.Update() ||
            !readDrawRec(rs, after) ||
            !appendAudit(c, eventId, routine, after, rowChanges(before, after, how.source), 1,
                         how.reason))
            return 0;
    }
    rs.Close();
    return t.commit();
}

} // namespace

int readDrawRec(CVelADORecordset& rs, tagDRAWREC& out)
{
    // Reads into a local record, so `out` keeps its earlier value when any column fails. Returns
    // nonzero only when every column, the judges included, was read; the event, routine and row id
    // are not read here.
    tagDRAWREC r;
    // In the table's column order: each name is then found at the place after the last one.
    int ok = rs.GetData(kDrawOrder, r.drawOrder) && rs.GetData(kDrawNumber, r.drawNumber) &&
             rs.GetData(kFName, r.firstName) && rs.GetData(kLName, r.lastName) &&
             rs.GetData(kAffilId, r.affilId) && rs.GetData(kAgeGroup, r.ageGroup) &&
             rs.GetData(kStatus, r.status) && rs.GetData(kTeamBonus, r.teamBonus) &&
             rs.GetData(kFigures, r.figures) && rs.GetData(kTechnical, r.technical) &&
             rs.GetData(kArtistic, r.artistic) && rs.GetData(kTechPenalties, r.techPenalties) &&
             rs.GetData(kTimePenalties, r.timePenalties) &&
             rs.GetData(kTeamPenalties, r.teamPenalties);
    for (size_t i = 0; i < r.judges.size() && ok; ++i)
        ok = rs.GetData(kJudgeColumns[i], r.judges[i]);
    if (ok)
        out = std::move(r);
    return ok;
}

bool readRankingRows(CVelADOConnection& c, int eventId, std::vector<RoutineDrawRec>& rows)
{
    // Covers every routine of the event, ordered by last name, first name and affiliation. One
    // unreadable row empties the list and returns false, so callers never rank a partial set.
    rows.clear();
    CVelADORecordset rs;
    if (!rs.Open(formatSql(sql::kSelectWhereIntOrderBy3,
                           {kDrawOrders, kEventId, eventId, kLName, kFName, kAffilId}),
                 c.GetConnection()))
        return false;
    for (; !rs.GetEOF(); rs.MoveNext()) {
        RoutineDrawRec row;
        if (!readDrawRec(rs, row.draw) || !rs.GetData(kEventType, row.routine)) {
            rows.clear();
            return false;
        }
        rows.push_back(std::move(row));
    }
    return true;
}

audit::StoredEntry storedEntry(const tagDRAWREC& row)
{
    // Copies the entry's identity and its recorded values into the audit slots. The first
    // kMarkFields slots take the judge marks in order, the technical score goes at
    // kPanelScoreField and the artistic score in the slot after it.
    audit::StoredEntry e;
    e.drawOrder = row.drawOrder;
    e.firstName = row.firstName;
    e.lastName = row.lastName;
    for (int i = 0; i < audit::kMarkFields; ++i)
        e.values[static_cast<size_t>(i)] = row.judges[static_cast<size_t>(i)];
    e.values[audit::kPanelScoreField] = row.technical;
    e.values[audit::kPanelScoreField + 1] = row.artistic;
    e.values[audit::kTechPenaltyField] = row.techPenalties;
    e.values[audit::kTimePenaltyField] = row.timePenalties;
    e.values[audit::kTeamPenaltyField] = row.teamPenalties;
    e.values[audit::kFiguresField] = row.figures;
    e.values[audit::kTeamBonusField] = row.teamBonus;
    return e;
}

bool readAllRoutineRows(CVelADOConnection& c, std::vector<audit::RoutineRows>& routines)
{
    // On any failure the list is emptied and false returned.
    routines.clear();
    CVelADORecordset rs;
    if (!rs.Open(formatSql("SELECT * FROM %s ORDER BY %s, %s, %s",
                           {kDrawOrders, kEventId, kEventType, kDrawOrder}),
                 c.GetConnection()))
        return false;
    for (; !rs.GetEOF(); rs.MoveNext()) {
        tagDRAWREC row;
        int eventId = 0;
        int routine = 0;
        if (!readDrawRec(rs, row) || !rs.GetData(kEventId, eventId) ||
            !rs.GetData(kEventType, routine)) {
            routines.clear();
            return false;
        }
        // The query's order keeps one routine's rows together, so a new group starts only when the
        // event or routine differs from the last row. Rows keyed (1,1,1), (1,1,2), (1,2,1) give
        // two groups, holding two entries and one.
        if (routines.empty() || routines.back().eventId != eventId ||
            routines.back().routine != routine)
            routines.push_back({eventId, routine, {}});
        routines.back().rows.push_back(storedEntry(row));
    }
    return true;
}

std::vector<tagDRAWREC> readDrawOrders(CVelADOConnection& c, int eventId, int routine,
                                       std::vector<int>* unreadable)
{
    // Ordered by place; unreadable rows are reported through `unreadable` as readRows does.
    return readRows(c,
                    bindSql(sql::kSelectWhere2IntOrderBy,
                            {kDrawOrders, kEventId, eventId, kEventType, routine, kDrawOrder}),
                    unreadable);
}

std::optional<tagDRAWREC> readDrawOrderRow(CVelADOConnection& c, int eventId, int routine,
                                           int drawOrder)
{
    // Empty when no row is at that place, when the row cannot be read, or when more than one row
    // shares the place.
    std::vector<tagDRAWREC> rows = readRows(c, rowQuery(eventId, routine, drawOrder), nullptr);
    if (rows.size() != 1)
        return std::nullopt;
    return std::move(rows.front());
}

std::vector<tagDRAWREC> readRoutineRows(CVelADOConnection& c, int eventId, int routine,
                                        RoutineRowOrder order)
{
    // Only RoutineRowOrder::AgeGroup adds an ORDER BY; any other value leaves the order to the
    // database.
    BoundSql query = bindSql(sql::kSelectWhereInt, {kDrawOrders, kEventId, eventId});
    appendSql(query, bindSql(sql::kAndInt, {kEventType, routine}));
    if (order == RoutineRowOrder::AgeGroup)
        appendSql(query, bindSql(sql::kOrderBy, {kAgeGroup}));
    return readRows(c, query, nullptr);
}

int deleteEventDrawOrders(CVelADOConnection& c, int eventId)
{
    // Removes the rows of every routine of the event. There is no change record and no transaction
    // of its own, so it joins any transaction the caller holds.
    const BoundSql q = bindSql(sql::kDeleteWhereInt, {kDrawOrders, kEventId, eventId});
    return c.Execute(q.text, q.values);
}

std::vector<tagDRAWREC> readPersonRows(CVelADOConnection& c, int eventId, const Person& person)
{
    // Unreadable rows are skipped silently; a failed open gives an empty list.
    std::vector<tagDRAWREC> rows;
    CVelADORecordset rs;
    if (!openBound(rs, personQuery(eventId, person), c))
        return rows;
    for (; !rs.GetEOF(); rs.MoveNext()) {
        tagDRAWREC r;
        if (readDrawRec(rs, r))
            rows.push_back(std::move(r));
    }
    return rows;
}

int readPersonRow(CVelADOConnection& c, int eventId, int routine, const Person& p, tagDRAWREC& row)
{
    // Only the first matching row is read. `row` keeps its value when the query fails, finds
    // nothing, or the row cannot be read.
    CVelADORecordset rs;
    return openBound(rs,
                     bindSql(sql::kSelectIntTextTextIntInt,
                             {kDrawOrders, kEventId, eventId, kFName, p.firstName, kLName,
                              p.lastName, kAffilId, p.affilId, kEventType, routine}),
                     c) &&
           !rs.GetEOF() && readDrawRec(rs, row);
}

int countPersonRows(CVelADOConnection& c, int eventId, int routine, const Person& p)
{
    // Counted by walking the recordset; a failed open also gives 0.
    CVelADORecordset rs;
    int n = 0;
    if (openBound(rs,
                  bindSql(sql::kSelectTextTextIntIntInt,
                          {kDrawOrders, kLName, p.lastName, kFName, p.firstName, kEventType,
                           routine, kAffilId, p.affilId, kEventId, eventId}),
                  c))
        for (; !rs.GetEOF(); rs.MoveNext())
            ++n;
    return n;
}

bool personInRoutine(CVelADOConnection& c, int eventId, int routine, const Person& p)
{
    // A failed open also answers false.
    CVelADORecordset rs;
    return openBound(rs,
                     bindSql(sql::kSelectTextTextIntIntInt,
                             {kDrawOrders, kLName, p.lastName, kFName, p.firstName, kEventType,
                              routine, kAffilId, p.affilId, kEventId, eventId}),
                     c) &&
           !rs.GetEOF();
}

namespace {

// Entries holding a scored value whose place an insertion or a removal changes leave their
// records in the caller's transaction (the change record follows an entry by its places): those
// from `fromOrder` on move by `delta`, the one at `removedOrder` (if any) is removed. Only the rows
// from `fromOrder` on are read.
int recordShiftedPlaces(CVelADOConnection& c, int eventId, int routine, int fromOrder, int delta,
                        int removedOrder)
{
    // Rows from `fromOrder` on, in rising place order. For an insertion at 3 with delta +1, an
    // entry with values at 3 is recorded as "3" to "4". For a removal at 3 with delta -1, the
    // entry at 3 is recorded as "removed" and the one at 5 as "5" to "4". Entries holding no value
    // leave no record.
    const BoundSql from =
        bindSql(sql::kSelectFromIntAsc, {kDrawOrders, kDrawOrder, fromOrder, kEventId, eventId,
                                         kEventType, routine, kDrawOrder});
    for (const tagDRAWREC& r : readRows(c, from, nullptr)) {
        if (!holdsValues(r))
            continue;
        const std::string to = r.drawOrder == removedOrder ? std::string("removed")
                                                           : std::to_string(r.drawOrder + delta);
        if (!appendAudit(c, eventId, routine, r,
                         {{"Draw order", 0, 0, std::to_string(r.drawOrder), to, "draw list"}}, 1,
                         std::string()))
            return 0;
    }
    return 1;
}

int executeBound(CVelADOConnection& c, const BoundSql& statement)
{
    return c.Execute(statement.text, statement.values);
}

} // namespace

// Compares against a default-built record, so every value that differs from the default is listed;
// the old values are then cleared so the record shows none.
std::vector<AuditChange> newRowValues(const tagDRAWREC& rec, const std::string& source)
{
    std::vector<AuditChange> changes = rowChanges(tagDRAWREC{}, rec, source);
    for (AuditChange& change : changes)
        change.oldValue.clear();
    return changes;
}

// The places are recorded before the shift, because recordShiftedPlaces takes each row's current
// DRAW_ORDER as its old place. After the shift it would read the new places. The shift then moves
// every row from rec.drawOrder on up by one.
int insertDrawRec(CVelADOConnection& c, int eventId, int routine, const tagDRAWREC& rec)
{
    velado::Transaction t(c);
    if (!t.active() || !recordShiftedPlaces(c, eventId, routine, rec.drawOrder, +1, -1) ||
        !executeBound(
            c, bindSql(sql::kShiftUpFrom, {kDrawOrders, kDrawOrder, kDrawOrder, kEventId, eventId,
                                           kEventType, routine, kDrawOrder, rec.drawOrder})))
        return 0;
    CVelADORecordset rs;
    // Opened on the new row's place, which the shift has just emptied.
    if (!openBound(rs, rowQuery(eventId, routine, rec.drawOrder), c) || !rs.AddNew() ||
        !writeDrawRec(rs, eventId, routine, rec) || !rs.Update())
        return 0;
    rs.Close();
    return t.commit();
}

int deleteDrawRec(CVelADOConnection& c, int eventId, int routine, int drawOrder)
{
    // A missing row returns 0 before anything is written. Otherwise the places are recorded, the
    // row is deleted, and the rows after it move down: deleting 2 of places 1 to 4 leaves 1, 2, 3,
    // where the old 3 and 4 are now 2 and 3.
    velado::Transaction t(c);
    CVelADORecordset rs;
    if (!t.active() || !openBound(rs, rowQuery(eventId, routine, drawOrder), c) || rs.GetEOF())
        return 0;
    rs.Close();
    return recordShiftedPlaces(c, eventId, routine, drawOrder, -1, drawOrder) &&
           executeBound(c,
                        bindSql(sql::kDeleteWhere3Int, {kDrawOrders, kDrawOrder, drawOrder,
                                                        kEventId, eventId, kEventType, routine})) &&
           executeBound(c, bindSql(sql::kShiftDownAfter,
                                   {kDrawOrders, kDrawOrder, kDrawOrder, kEventId, eventId,
                                    kEventType, routine, kDrawOrder, drawOrder})) &&
           t.commit();
}

MoveResult moveDrawRec(CVelADOConnection& c, int eventId, int routine, int drawOrder, int step)
{
    velado::Transaction t(c);
    if (!t.active())
        return MoveResult::WriteFailed;
    // With a step of -1 the row moves up one place. From place 1 that gives 0, where no row
    // exists, so the result is NoNeighbour. A missing selected row gives NoNeighbour as well.
    const int other = drawOrder + step;
    // Only the two rows change: each takes the other's DRAW_ORDER, every other column and its
    // row id (an entry being scored is known by it) stay as they are.
    CVelADORecordset rows[2];
    const int orders[2] = {drawOrder, other};
    // Both rows are opened, read and recorded before either is written, so a missing neighbour
    // leaves nothing changed.
    for (int i = 0; i < 2; ++i) {
        CVelADORecordset& rs = rows[i];
        if (!openBound(rs, rowQuery(eventId, routine, orders[i]), c) || rs.GetEOF())
            return MoveResult::NoNeighbour;
        // An entry holding a scored value that changes place leaves a record of it, in this
        // transaction.
        tagDRAWREC r;
        if (!readDrawRec(rs, r))
            return MoveResult::WriteFailed;
        if (holdsValues(r) && !appendAudit(c, eventId, routine, r,
                                           {{"Draw order", 0, 0, std::to_string(orders[i]),
                                             std::to_string(orders[1 - i]), "draw list"}},
                                           1, std::string()))
            return MoveResult::WriteFailed;
    }
    // The selected row leaving its place is the step a failure names as the delete's.
    if (!rows[0].SetData(kDrawOrder, other) || !rows[0].Update())
        return MoveResult::DeleteFailed;
    // Between the two updates both rows hold `other`; the second update gives each row one place
    // again.
    if (!rows[1].SetData(kDrawOrder, drawOrder) || !rows[1].Update())
        return MoveResult::WriteFailed;
    rows[0].Close();
    rows[1].Close();
    return t.commit() ? MoveResult::Moved : MoveResult::WriteFailed;
}

int reorderDrawRecs(CVelADOConnection& c, int eventId, int routine,
                    const std::vector<int>& oldOrders)
{
    // oldOrders[i] is the old place of the entry that goes to place i + 1. With {3,1,2}, the entry
    // at 3 becomes first, the one at 1 second and the one at 2 third. `before` must hold exactly
    // the places 1 to n, in order, for `before[from - 1]` to be the entry at `from`.
    velado::Transaction t(c);
    const int n = static_cast<int>(oldOrders.size());
    // A row that cannot be read would keep its old place among the new ones: refused.
    std::vector<int> unreadable;
    const std::vector<tagDRAWREC> before = readDrawOrders(c, eventId, routine, &unreadable);
    if (!t.active() || static_cast<int>(before.size()) != n || !unreadable.empty())
        return 0;
    // Entries that hold a value (a figures score, a bonus) leave the record of their new places.
    for (int i = 0; i < n; ++i) {
        const int from = oldOrders[static_cast<size_t>(i)];
        // A place outside 1..n is refused before anything is copied.
        if (from < 1 || from > n)
            return 0;
        const tagDRAWREC& r = before[static_cast<size_t>(from - 1)];
        if (from != i + 1 && holdsValues(r) &&
            !appendAudit(
                c, eventId, routine, r,
                {{"Draw order", 0, 0, std::to_string(from), std::to_string(i + 1), "draw"}}, 1,
                std::string()))
            return 0;
    }
    // As the move does: the routine's rows go through a copy of this connection and come back
    // under their row ids. The new places are first written past every old one (n + place), so
    // no two rows share an order.
    const std::string columns = columnList(c, kDrawOrders);
    // The names of the copy table and of its column that keeps each row's id.
    const char* const copy = "DRAWN_ROUTINE";
    const char* const key = "DRAWN_ROWID";
    if (columns.empty() ||
        !c.Execute(formatSql(sql::kCopyRoutineRows,
                             {copy, key, kDrawOrders, kEventId, eventId, kEventType, routine})))
        return 0;
    // With {3,1,2} and n = 3, the first pass gives places 3→4, 1→5 and 2→6, and the second gives
    // 4→1, 5→2 and 6→3. Writing straight to 1 would make the next "where 1" update match two rows.
    // Exactly one row must change on each step, so a repeated old place such as {1,1,2} finds no
    // row the second time and is refused.
    for (int i = 0; i < n; ++i) {
        if (!c.Execute(formatSql(sql::kSetIntWhereInt,
                                 {copy, kDrawOrder, n + i + 1, kDrawOrder, oldOrders[i]})) ||
            c.Changes() != 1)
            return 0;
    }
    // The draw number of every entry is set to its new place too, so after a reorder the draw
    // numbers read 1 to n.
    for (int i = 0; i < n; ++i) {
        if (!c.Execute(formatSql(sql::kSetIntWhereInt,
                                 {copy, kDrawOrder, i + 1, kDrawOrder, n + i + 1})) ||
            !c.Execute(
                formatSql(sql::kSetIntWhereInt, {copy, kDrawNumber, i + 1, kDrawOrder, i + 1})))
            return 0;
    }
    // The routine's rows are deleted from the table, copied back from the copy under their kept
    // row ids and the checked column list, and then the copy is dropped. A failure at any step
    // returns before the commit.
    return c.Execute(formatSql(sql::kDeleteWhere2Int,
                               {kDrawOrders, kEventId, eventId, kEventType, routine})) &&
           c.Execute(formatSql(sql::kInsertKeptRowsInto, {kDrawOrders}) + columns +
                     formatSql(sql::kInsertKeptRowsSelect, {key}) + columns +
                     formatSql(sql::kInsertKeptRowsFrom, {copy})) &&
           c.Execute(formatSql(sql::kDropTable, {copy})) && t.commit();
}

int setPersonFigures(CVelADOConnection& c, int eventId, const Person& person, double figures,
                     const AuditSource& how)
{
    // Sets the figures of every row of the person in the event, whatever the routine. Each changed
    // value is recorded with `how`.
    return editRowsRecorded(
        c, personQuery(eventId, person),
        [&](CVelADORecordset& rs) { return rs.SetData(kFigures, figures); }, how);
}

int setPersonAgeGroup(CVelADOConnection& c, int eventId, const Person& person,
                      const std::string& ageGroup, const AuditSource& how)
{
    // Uses editRows, not editRowsRecorded, so only the age group change is recorded here. The
    // record and the withdrawal happen only when the group differs; a row already in the group is
    // still written.
    return editRows(c, personQuery(eventId, person), [&](CVelADORecordset& rs) {
        tagDRAWREC r;
        int routine = 0;
        if (!readDrawRec(rs, r) || !rs.GetData(kEventType, routine))
            return 0;
        // The group an entry is ranked in changes where it places: recorded with its reason, and
        // the routine's results are no longer the ones the referee confirmed.
        if (r.ageGroup != ageGroup &&
            (!appendAudit(c, eventId, routine, r,
                          {{kAgeGroupChange, 0, 0, r.ageGroup, ageGroup, how.source}}, 1,
                          how.reason) ||
             !withdrawConfirmation(c, eventId, routine, how.source, how.reason)))
            return 0;
        return rs.SetData(kAgeGroup, ageGroup);
    });
}

int setPersonNames(CVelADOConnection& c, int eventId, const Person& from, const Person& to)
{
    return editRows(c, personQuery(eventId, from), [&](CVelADORecordset& rs) {
        tagDRAWREC r;
        int routine = 0;
        if (!readDrawRec(rs, r) || !rs.GetData(kEventType, routine))
            return 0;
        // An entry with a record keeps it through the rename: the rename is recorded, with the
        // names before it, so the records under those names stay the entry's.
        const bool renamed = r.firstName != to.firstName || r.lastName != to.lastName;
        // A change of affiliation alone is not recorded. A rename is recorded only for an entry
        // that is scored or already has a change record under its old names.
        if (renamed &&
            (isScored(r) ||
             !readEntryAudit(c, eventId, routine, r.firstName, r.lastName).empty()) &&
            !appendAudit(c, eventId, routine, r,
                         {{audit::kRenamed, 0, 0, audit::namesText(r.firstName, r.lastName),
                           audit::namesText(to.firstName, to.lastName), "Edit Names"}},
                         1, std::string()))
            return 0;
        return rs.SetData(kFName, to.firstName) && rs.SetData(kLName, to.lastName) &&
                       rs.SetData(kAffilId, to.affilId)
                   ? 1
                   : 0;
    });
}

int setDrawNumber(CVelADOConnection& c, int eventId, int routine, int drawOrder, int drawNumber)
{
    // Works on the one row at the place; if no row is there, the commit reports success with
    // nothing changed.
    return editRows(c, rowQuery(eventId, routine, drawOrder), [&](CVelADORecordset& rs) {
        tagDRAWREC r;
        if (!readDrawRec(rs, r))
            return 0;
        // The draw number of a scored entry is recorded when it changes.
        if (isScored(r) && r.drawNumber != drawNumber &&
            !appendAudit(c, eventId, routine, r,
                         {{"Draw number", 0, 0, std::to_string(r.drawNumber),
                           std::to_string(drawNumber), "Edit Draw Order"}},
                         1, std::string()))
            return 0;
        return rs.SetData(kDrawNumber, drawNumber);
    });
}

int correctPanel(CVelADOConnection& c, int eventId, int routine, int drawOrder, int panel,
                 const std::array<double, kMaxJudges>& marks, double score, const AuditSource& how)
{
    // A mark of zero or less leaves that judge's column as it is, and a score of zero or less
    // leaves the panel score as it is. Panel 0 writes the technical score and any other panel the
    // artistic one. Judge j of panel 1 is kJudgeColumns[kMaxJudges + j].
    return editRowsRecorded(
        c, rowQuery(eventId, routine, drawOrder),
        [&](CVelADORecordset& rs) {
            int ok = 1;
            for (int j = 0; j < kMaxJudges && ok; ++j)
                if (marks[static_cast<size_t>(j)] > 0.0)
                    ok = rs.SetData(kJudgeColumns[panel * kMaxJudges + j],
                                    marks[static_cast<size_t>(j)]);
            if (ok && score > 0.0)
                ok = rs.SetData(panel == 0 ? kTechnical : kArtistic, score);
            return ok;
        },
        how);
}

int setRowPenalties(CVelADOConnection& c, int eventId, int routine, int drawOrder,
                    double techPenalties, double timePenalties, double teamPenalties,
                    const AuditSource& how)
{
    return editRowsRecorded(
        c, rowQuery(eventId, routine, drawOrder),
        [&](CVelADORecordset& rs) {
            // All three penalties are written even when unchanged; only the changes that
            // rowChanges finds between before and after are recorded.
            return rs.SetData(kTechPenalties, techPenalties) &&
                   rs.SetData(kTimePenalties, timePenalties) &&
                   rs.SetData(kTeamPenalties, teamPenalties);
        },
        how);
}

int setTeamBonus(CVelADOConnection& c, int eventId, int routine, int drawOrder, double bonus,
                 const AuditSource& how)
{
    return editRowsRecorded(
        c, rowQuery(eventId, routine, drawOrder),
        [&](CVelADORecordset& rs) { return rs.SetData(kTeamBonus, bonus); }, how);
}

} // namespace data

namespace data {

int updateEventFigures(CVelADOConnection& c, int eventId,
                       const std::function<std::optional<double>(const tagDRAWREC&)>& figuresOf,
                       const AuditSource& how)
{
    // Covers every row of the event, in every routine, in place order. `figuresOf` sees the row as
    // stored. An empty answer leaves the figures as they are, but the row is still updated and
    // compared.
    return editRowsRecorded(
        c, bindSql(sql::kSelectWhereIntOrderBy, {kDrawOrders, kEventId, eventId, kDrawOrder}),
        [&](CVelADORecordset& rs) {
            tagDRAWREC r;
            if (!readDrawRec(rs, r))
                return 0;
            const std::optional<double> figures = figuresOf(r);
            return !figures || rs.SetData(kFigures, *figures) ? 1 : 0;
        },
        how);
}

} // namespace data

namespace data {

int markCurrent(CVelADOConnection& c, int eventId, int routine, int drawOrder)
{
    velado::Transaction t(c);
    if (!t.active())
        return 0;
    // The pass for -1 first clears every row of the routine that holds STATUS 1, and the second
    // pass sets the target. A target that was already current therefore ends at 1. If no row is at
    // `drawOrder`, the routine is left with no current row and the result is still success.
    for (int order : {-1, drawOrder}) {
        CVelADORecordset rs;
        const BoundSql query =
            order < 0 ? bindSql(sql::kSelectWhere3Int,
                                {kDrawOrders, kStatus, 1, kEventId, eventId, kEventType, routine})
                      : rowQuery(eventId, routine, order);
        if (!openBound(rs, query, c))
            return 0;
        for (; !rs.GetEOF(); rs.MoveNext()) {
            if (!rs.SetData(kStatus, order < 0 ? 0 : 1) || !rs.Update())
                return 0;
        }
    }
    return t.commit();
}

int advanceCurrent(CVelADOConnection& c, int eventId, int routine, int& current)
{
    velado::Transaction t(c);
    if (!t.active())
        return 0;
    int from = -1;
    {
        CVelADORecordset rs;
        // Only the first current row found is cleared and followed; the query sets no order.
        if (!openBound(rs,
                       bindSql(sql::kSelectWhere3Int,
                               {kDrawOrders, kStatus, 1, kEventId, eventId, kEventType, routine}),
                       c))
            return 0;
        if (!rs.GetEOF()) {
            if (!rs.GetData(kDrawOrder, from) || !rs.SetData(kStatus, 0) || !rs.Update())
                return 0;
        }
    }
    int next = -1;
    // With current row 4, row 5 becomes current if it exists; otherwise no row is current and
    // `current` becomes -1. When no row was current, nothing changes and `current` becomes -1.
    if (from >= 0) {
        CVelADORecordset rs;
        if (!openBound(rs, rowQuery(eventId, routine, from + 1), c))
            return 0;
        if (!rs.GetEOF()) {
            if (!rs.SetData(kStatus, 1) || !rs.Update())
                return 0;
            next = from + 1;
        }
    }
    if (!t.commit())
        return 0;
    // `current` changes only after the commit succeeded, so on failure it keeps its old value.
    current = next;
    return 1;
}

std::optional<RowKey> findRowKey(CVelADOConnection& c, int eventId, int routine, int drawOrder)
{
    // The row id starts at -1 and is returned only when the query yields one; otherwise the result
    // is empty.
    RowKey key{-1, eventId, routine, drawOrder};
    const BoundSql q =
        bindSql(sql::kSelectRowIdWhere3Int,
                {kDrawOrders, kEventId, eventId, kEventType, routine, kDrawOrder, drawOrder});
    if (!c.QueryInt(q.text, q.values, key.rowId))
        return std::nullopt;
    return key;
}

RowCheck checkRowKey(CVelADOConnection& c, const RowKey& row)
{
    int found = 0;
    // Holds only while the same row id still sits at the same event, routine and place. A moved or
    // deleted row, or another row at that place, gives Gone.
    const BoundSql q = keyQuery(sql::kCountByRowIdWhere3Int, row);
    if (!c.QueryInt(q.text, q.values, found))
        return RowCheck::Failed;
    return found > 0 ? RowCheck::Holds : RowCheck::Gone;
}

RowCheck followCurrentRow(CVelADOConnection& c, RowKey& row)
{
    int found = 0;
    // Matches the row id by STATUS 1 rather than by place. An entry still current but moved in the
    // meantime is followed to its new place, which is written into `row.drawOrder`.
    const BoundSql count =
        bindSql(sql::kCountByRowIdWhere3Int, {kDrawOrders, row.rowId, kEventId, row.eventId,
                                              kEventType, row.routine, kStatus, 1});
    if (!c.QueryInt(count.text, count.values, found))
        return RowCheck::Failed;
    if (found == 0)
        return RowCheck::Gone;
    int order = 0;
    const BoundSql place = bindSql(sql::kSelectColumnByRowIdWhere3Int,
                                   {kDrawOrder, kDrawOrders, row.rowId, kEventId, row.eventId,
                                    kEventType, row.routine, kStatus, 1});
    if (!c.QueryInt(place.text, place.values, order))
        return RowCheck::Failed;
    row.drawOrder = order;
    return RowCheck::Holds;
}

namespace {

// What an Accept records: each accepted mark with its source, the two panel scores, the three
// penalties and the Accept with the routine total, each against the value stored before.
std::vector<AuditChange> acceptChanges(const tagDRAWREC& before, const RoutineScoreWrite& s)
{
    std::vector<AuditChange> out;
    out.reserve(kMaxJudges * kMaxPanels + 6);
    // Marks are listed only for 3 to kMaxJudges judges, panel by panel. A mark with no named
    // source is attributed to the desk.
    if (s.judges >= 3 && s.judges <= kMaxJudges) {
        for (int panel = 0; panel < kMaxPanels; ++panel)
            for (int j = 1; j <= s.judges; ++j) {
                const size_t i = static_cast<size_t>(panel * kMaxJudges + j - 1);
                out.push_back({"Mark", panel + 1, j, auditMark(before.judge(panel, j)),
                               auditMark(s.marks[i]),
                               s.markSources[i].empty() ? "typed at the desk" : s.markSources[i]});
            }
    }
    out.push_back(
        {"Panel score", 1, 0, auditScore(before.technical), auditScore(s.technical), "the desk"});
    out.push_back(
        {"Panel score", 2, 0, auditScore(before.artistic), auditScore(s.artistic), "the desk"});
    out.push_back({"Technical penalty", 0, 0, auditPenalty(before.techPenalties),
                   auditPenalty(s.techPenalties), "the desk"});
    out.push_back({"Time penalty", 0, 0, auditPenalty(before.timePenalties),
                   auditPenalty(s.timePenalties), "the desk"});
    out.push_back({"Team penalty", 0, 0, auditPenalty(before.teamPenalties),
                   auditPenalty(s.teamPenalties), "the desk"});
    // Total = the two panel scores less the three penalties. With 50 and 40 and penalties of 1,
    // 0.5 and 0, the total is 88.5. A row whose two panel scores were both 0.0 shows no old total,
    // as a first Accept.
    const double oldTotal = before.technical + before.artistic -
                            (before.techPenalties + before.timePenalties + before.teamPenalties);
    const double newTotal =
        s.technical + s.artistic - (s.techPenalties + s.timePenalties + s.teamPenalties);
    out.push_back(
        {"Accept", 0, 0,
         before.technical == 0.0 && before.artistic == 0.0 ? std::string() : auditScore(oldTotal),
         auditScore(newTotal), "the desk"});
    return out;
}

} // namespace

StoreResult storeRoutineScore(CVelADOConnection& c, const RowKey& row, const RoutineScoreWrite& s)
{
    velado::Transaction t(c);
    if (!t.active())
        return StoreResult::Failed;
    // The key is checked in this transaction before anything is written. A row that moved or was
    // removed gives RowGone and leaves it untouched.
    switch (checkRowKey(c, row)) {
    case RowCheck::Failed:
        return StoreResult::Failed;
    case RowCheck::Gone:
        return StoreResult::RowGone;
    case RowCheck::Holds:
        break;
    }
    CVelADORecordset rs;
    tagDRAWREC before;
    if (!openBound(rs, keyQuery(sql::kSelectByRowIdWhere3Int, row), c) || rs.GetEOF() ||
        !readDrawRec(rs, before))
        return StoreResult::Failed;
    int ok = 1;
    // A judge count outside 3..kMaxJudges leaves every mark column untouched, while the panel
    // scores and penalties below are still written.
    if (s.judges >= 3 && s.judges <= kMaxJudges) {
        for (int j = 1; j <= s.judges && ok; ++j) {
            for (int panel = 0; panel < kMaxPanels && ok; ++panel) {
                const size_t i = static_cast<size_t>(panel * kMaxJudges + j - 1);
                ok = rs.SetData(kJudgeColumns[i], s.marks[i]);
            }
        }
    }
    ok = ok && rs.SetData(kTechnical, s.technical) && rs.SetData(kArtistic, s.artistic) &&
         rs.SetData(kTeamPenalties, s.teamPenalties) &&
         rs.SetData(kTimePenalties, s.timePenalties) &&
         rs.SetData(kTechPenalties, s.techPenalties) && rs.Update();
    // The change record is written only when `s.record` is set, and it compares against the row as
    // read before the update.
    if (!ok || (s.record && !appendAudit(c, row.eventId, row.routine, before,
                                         acceptChanges(before, s), 0, std::string())))
        return StoreResult::Failed;
    rs.Close();
    return t.commit() ? StoreResult::Stored : StoreResult::Failed;
}

int recordFlowStep(CVelADOConnection& c, const RowKey& row, const std::string& what)
{
    velado::Transaction t(c);
    if (!t.active())
        return 0;
    // A row that is gone counts as done: 1 is returned, with no record and no commit.
    switch (checkRowKey(c, row)) {
    case RowCheck::Failed:
        return 0;
    case RowCheck::Gone:
        return 1;
    case RowCheck::Holds:
        break;
    }
    CVelADORecordset rs;
    tagDRAWREC r;
    if (!openBound(rs, keyQuery(sql::kSelectByRowIdWhere3Int, row), c) || rs.GetEOF() ||
        !readDrawRec(rs, r))
        return 0;
    rs.Close();
    // The step is recorded with empty old and new values, against the entry as it is stored now.
    return appendAudit(c, row.eventId, row.routine, r, {{what, 0, 0, "", "", "the desk"}}, 0,
                       std::string()) &&
           t.commit();
}

} // namespace data
