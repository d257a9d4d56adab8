/*
 * Runs one read-only statement from the connection's cache row by row and converts its columns to
 * int, double or text. The constructor refuses statements that could write, binds the given values
 * to the markers in order, and requires their count to match; a failure sets m_failed, so next
 * returns false at once. next steps until the end or an error, resetting the statement when rows
 * run out. The destructor resets and unbinds it, so the cached statement is ready for its next
 * user. Every failure leaves its reason in the connection's last-error text.
 */
#include "platform/velado/VelRowQuery.h"

#include "platform/velado/Binding.h"
#include "platform/velado/SqliteHandles.h"

#include <charconv>
#include <cmath>

VelRowQuery::VelRowQuery(CVelADOConnection& c, const std::string& sql,
                         std::initializer_list<VelBoundValue> values)
    : m_conn(c)
{
    velado::CachedStatement* entry = c.statement(sql);
    if (!entry) {
        m_failed = true;
        return;
    }
    sqlite3_stmt* st = entry->stmt.get();
    // Only statements the engine reports as read-only are accepted, so a query object never
    // changes the file.
    if (!sqlite3_stmt_readonly(st)) {
        m_failed = true;
        c.m_lastError = "not a read: " + sql;
        return;
    }
    // A cached statement may still hold an earlier user's step or bindings; both are cleared
    // before binding.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    int index = 1;
    for (const VelBoundValue& v : values) {
        // Texts copied: the caller's text need not outlive the constructor.
        const int rc = velado::bindValue(st, index, v, true);
        if (rc != SQLITE_OK) {
            c.takeEngineError("bind");
            sqlite3_clear_bindings(st);
            m_failed = true;
            return;
        }
        ++index;
    }
    // The values must match the markers exactly: with two "?" and one value, index ends at 2, and
    // 1 ≠ 2 fails the query.
    if (index - 1 != sqlite3_bind_parameter_count(st)) {
        c.m_lastError = "wrong number of values for: " + sql;
        sqlite3_clear_bindings(st);
        m_failed = true;
        return;
    }
    m_stmt = st;
    m_width = sqlite3_column_count(st);
}

VelRowQuery::~VelRowQuery()
{
    if (m_stmt) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
}

int VelRowQuery::column(std::string_view name) const
{
    // Linear scan with case ignored; the first match wins, -1 when none does.
    for (int i = 0; i < m_width; ++i) {
        const char* n = sqlite3_column_name(m_stmt, i);
        if (n && velado::equalFolded(n, name))
            return i;
    }
    return -1;
}

bool VelRowQuery::next()
{
    if (!m_stmt || m_failed)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    // An error other than the end marks the query failed, so later calls return false without
    // stepping.
    if (rc != SQLITE_DONE) {
        m_failed = true;
        m_conn.takeEngineError("query");
    }
    // Ended: the read is over before the caller goes on to anything else.
    sqlite3_reset(m_stmt);
    return false;
}

VelRowQuery::Stored VelRowQuery::stored(int column) const
{
    if (!m_stmt || column < 0 || column >= m_width)
        return Stored::NoColumn;
    // Reports the type stored in the current row; anything not integer, float, null or text is
    // Blob.
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return Stored::Integer;
    case SQLITE_FLOAT:
        return Stored::Real;
    case SQLITE_NULL:
        return Stored::Null;
    case SQLITE_TEXT:
        return Stored::Text;
    default:
        return Stored::Blob;
    }
}

bool VelRowQuery::unreadable(const std::string& text)
{
    // Keeps the reason on the connection and returns false, so each get can return it directly.
    m_conn.m_lastError = text;
    return false;
}

bool VelRowQuery::get(int column, int& value)
{
    if (!m_stmt || column < 0 || column >= m_width)
        return unreadable("no such column");
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        value = static_cast<int>(sqlite3_column_int64(m_stmt, column));
        return true;
    case SQLITE_FLOAT:
        // Rounds half away from zero: 2.5 gives 3, -2.5 gives -3.
        value = static_cast<int>(std::lround(sqlite3_column_double(m_stmt, column)));
        return true;
    case SQLITE_NULL:
        // NULL reads as 0 and counts as success.
        value = 0;
        return true;
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        const int size = sqlite3_column_bytes(m_stmt, column);
        int parsed = 0;
        // from_chars reads a leading number and ignores the rest: "12s" gives 12, while "", " 12"
        // and "+5" fail.
        if (!text || std::from_chars(text, text + size, parsed).ec != std::errc())
            return unreadable(std::string("not a number: ") + sqlite3_column_name(m_stmt, column));
        value = parsed;
        return true;
    }
    }
}

bool VelRowQuery::get(int column, double& value)
{
    if (!m_stmt || column < 0 || column >= m_width)
        return unreadable("no such column");
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        value = static_cast<double>(sqlite3_column_int64(m_stmt, column));
        return true;
    case SQLITE_FLOAT:
        value = sqlite3_column_double(m_stmt, column);
        return true;
    case SQLITE_NULL:
        value = 0.0;
        return true;
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        const int size = sqlite3_column_bytes(m_stmt, column);
        double parsed = 0.0;
        if (!text || std::from_chars(text, text + size, parsed).ec != std::errc())
            return unreadable(std::string("not a number: ") + sqlite3_column_name(m_stmt, column));
        value = parsed;
        return true;
    }
    }
}

bool VelRowQuery::get(int column, std::string& value)
{
    if (!m_stmt || column < 0 || column >= m_width)
        return unreadable("no such column");
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER: {
        value = std::to_string(sqlite3_column_int64(m_stmt, column));
        return true;
    }
    case SQLITE_FLOAT: {
        char buf[64];
        // With no format, to_chars writes the shortest text that reads back to the same double:
        // 0.1 gives "0.1".
        const auto r = std::to_chars(buf, buf + sizeof buf, sqlite3_column_double(m_stmt, column));
        value.assign(buf, r.ptr);
        return true;
    }
    case SQLITE_NULL:
        // NULL reads as an empty string, the same as stored empty text; stored() tells them apart.
        value.clear();
        return true;
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        // The length comes from the byte count, so embedded zero bytes are kept, and blobs arrive
        // as raw bytes.
        value.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(m_stmt, column)));
        return true;
    }
    }
}
