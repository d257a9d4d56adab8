/*
 * Reads and writes events through one connection: it lists every event with its setup, checks
 * titles, and creates, copies and deletes events. Writes of more than one step run inside
 * inTransaction, so they succeed or fail together.
 */
#include "events/EventStore.h"

#include "data/Columns.h"
#include "data/EventTable.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"

#include <QString>

namespace events {

namespace {

// Runs `body` in a transaction: committed when it succeeds, rolled back otherwise.
template <typename Body> int inTransaction(CVelADOConnection& c, Body body)
{
    // Gives 0 when the transaction cannot start, when the body fails or when the commit fails; a
    // failed commit is followed by a rollback.
    if (!c.BeginTrans())
        return 0;
    if (!body()) {
        c.RollbackTrans();
        return 0;
    }
    if (!c.CommitTrans()) {
        c.RollbackTrans();
        return 0;
    }
    return 1;
}

} // namespace

std::vector<EventRow> EventStore::listEvents()
{
    std::vector<EventRow> rows;
    std::vector<std::pair<int, int>> ids; // id, active
    {
        CVelADORecordset rs;
        if (!rs.Open(FormatSql(sql::kSelectAll, {db::kEvents}), m_conn.GetConnection()))
            return rows;
        for (int on = rs.MoveFirst(); on && !rs.GetEOF(); on = rs.MoveNext()) {
            int id = -1, active = 0;
            // A value that cannot be read stops the listing; the ids read before it are kept.
            if (!rs.GetData(db::kEventId, id) || !rs.GetData(db::kEventActive, active))
                break;
            ids.emplace_back(id, active);
        }
    }
    for (const auto& [id, active] : ids) {
        EventRow row;
        row.eventId = id;
        row.active = active == 1;
        // Stops at the first setup that cannot be loaded and returns the events before it.
        if (!db::LoadEventSetup(m_conn, id, row.setup))
            break;
        rows.push_back(std::move(row));
    }
    return rows;
}

bool EventStore::titleTaken(const std::string& title)
{
    const QString wanted = QString::fromStdString(title);
    CVelADORecordset rs;
    // A table that cannot be opened counts as no title taken.
    if (!rs.Open(FormatSql(sql::kSelectAll, {db::kEvents}), m_conn.GetConnection()))
        return false;
    for (int on = rs.MoveFirst(); on && !rs.GetEOF(); on = rs.MoveNext()) {
        std::string existing;
        // Titles match regardless of letter case; a row whose title cannot be read is skipped.
        if (rs.GetData(db::kEventTitle, existing) &&
            QString::fromStdString(existing).compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

int EventStore::loadEvent(int eventId, tagEventSetup& setup)
{
    return db::LoadEventSetup(m_conn, eventId, setup);
}

int EventStore::saveEvent(int eventId, const tagEventSetup& setup)
{
    return db::SaveEventSetup(m_conn, eventId, setup);
}

int EventStore::createEvent(const tagEventSetup& setup, int& newId)
{
    int id = -1;
    // The new event row and its setup are written together: if the setup cannot be saved, the
    // added row is rolled back, and newId is left untouched.
    const int ok = inTransaction(
        m_conn, [&] { return db::AddEvent(m_conn, id) && db::SaveEventSetup(m_conn, id, setup); });
    if (ok)
        newId = id;
    return ok;
}

int EventStore::copyEvent(int sourceId, int& newId)
{
    tagEventSetup copy;
    // Gives 0, with newId untouched, when the source event cannot be loaded.
    if (!db::LoadEventSetup(m_conn, sourceId, copy))
        return 0;
    copy.title += "Copy";
    return createEvent(copy, newId);
}

int EventStore::deleteEvent(int eventId)
{
    // The event row and its draw-order rows are deleted in one transaction; unless each Execute
    // returns 1, both are rolled back.
    return inTransaction(m_conn, [&] {
        return m_conn.Execute(
                   FormatSql(sql::kDeleteWhereInt, {db::kEvents, db::kEventId, eventId})) == 1 &&
               m_conn.Execute(
                   FormatSql(sql::kDeleteWhereInt, {db::kDrawOrders, db::kEventId, eventId})) == 1;
    });
}

} // namespace events
