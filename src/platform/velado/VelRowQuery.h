#pragma once
// A forward-only read of one query: the statement is compiled once per connection (values are
// bound, never written into the text) and stepped row by row; only the columns asked for are
// converted, straight from the engine's row, with nothing buffered. For reads of many rows where
// a recordset's keyset and copies of every column would cost more than the rows themselves.
//
// While a query is open nothing else may run on its connection (it borrows the connection's
// compiled statement); the statement is reset when the query ends, so no read outlives it.
// Conversions are the recordset's: a NULL reads as 0 or an empty text, a real read as an
// integer is rounded, a text read as a number must be one.

#include "platform/velado/CVelADOConnection.h"

#include <initializer_list>
#include <string>
#include <string_view>

struct sqlite3_stmt;

class VelRowQuery
{
public:
    // Compiles (or takes from the cache) the read-only `sql` and binds `values` to its "?" marks
    // in order; texts are read during this call only. isOpen() tells whether it worked; the
    // connection keeps the reason.
    VelRowQuery(CVelADOConnection& c, const std::string& sql,
                std::initializer_list<VelBoundValue> values);
    ~VelRowQuery();
    VelRowQuery(const VelRowQuery&) = delete;
    VelRowQuery& operator=(const VelRowQuery&) = delete;

    bool isOpen() const { return m_stmt != nullptr; }
    // The index of a result column, letter case ignored; -1 when the query has none.
    int column(std::string_view name) const;
    // Steps to the next row: true on a row, false at the end or on a failure (see failed()).
    bool next();
    // True when compiling, binding or stepping failed; the reason is the connection's last
    // error. The rows stepped before stay valid.
    bool failed() const { return m_failed; }

    // The current row's value of a column (an index from column()). False when the column does
    // not exist or its text is not a number (the connection keeps which); the next row can
    // still be read.
    bool get(int column, int& value);
    bool get(int column, double& value);
    bool get(int column, std::string& value);

    // How the current row stores a column's value (an index from column()).
    enum class Stored
    {
        Null,
        Integer,
        Real,
        Text,
        Blob,
        NoColumn
    };
    Stored stored(int column) const;

private:
    bool unreadable(const std::string& text);

    CVelADOConnection& m_conn;
    sqlite3_stmt* m_stmt = nullptr; // borrowed from the connection's cache; reset at the end
    int m_width = 0;
    bool m_failed = false;
};
