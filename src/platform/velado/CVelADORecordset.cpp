#include "platform/velado/CVelADORecordset.h"

#include "platform/velado/CVelADOConnection.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <strings.h>

namespace {

// Column names compare without regard to letter case.
std::string upperCase(const std::string& name)
{
    std::string out = name;
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool isIdentChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Splits "SELECT * FROM <table> <rest>" into table and rest; false for any other shape.
bool splitSelect(const std::string& sql, std::string& table, std::string& rest)
{
    size_t i = 0;
    auto skip = [&] {
        while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i])))
            ++i;
    };
    auto word = [&](const char* w) {
        skip();
        size_t n = std::char_traits<char>::length(w);
        if (sql.size() - i < n || strncasecmp(sql.c_str() + i, w, n) != 0)
            return false;
        i += n;
        return true;
    };
    if (!word("SELECT") || !word("*") || !word("FROM"))
        return false;
    skip();
    size_t start = i;
    while (i < sql.size() && isIdentChar(sql[i]))
        ++i;
    if (i == start)
        return false;
    table = sql.substr(start, i - start);
    rest = sql.substr(i);
    return true;
}

void bindValue(sqlite3_stmt* st, int index, const CVelADORecordset::Value& v)
{
    if (auto i = std::get_if<int64_t>(&v))
        sqlite3_bind_int64(st, index, *i);
    else if (auto d = std::get_if<double>(&v))
        sqlite3_bind_double(st, index, *d);
    else if (auto s = std::get_if<std::string>(&v))
        sqlite3_bind_text(st, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_null(st, index);
}

CVelADORecordset::Value columnValue(sqlite3_stmt* st, int col)
{
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER:
        return static_cast<int64_t>(sqlite3_column_int64(st, col));
    case SQLITE_FLOAT:
        return sqlite3_column_double(st, col);
    case SQLITE_NULL:
        return std::monostate{};
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(st, col)));
    }
    }
}

} // namespace

CVelADORecordset::~CVelADORecordset()
{
    Close();
}

int CVelADORecordset::fail(const std::string& text)
{
    m_lastError = text;
    if (m_conn)
        m_conn->setLastError(text);
    return 0;
}

int CVelADORecordset::failEngine(const char* what)
{
    return fail(std::string(what) + ": " + sqlite3_errmsg(m_conn->raw()));
}

int CVelADORecordset::Open(const std::string& sql, CVelADOConnection* connection, int, int, int,
                           int)
{
    Close();
    if (!connection || !connection->IsOpen()) {
        m_lastError = "not connected";
        return 0;
    }
    std::string rest;
    if (!splitSelect(sql, m_table, rest)) {
        m_lastError = "unsupported query: " + sql;
        return 0;
    }
    m_conn = connection;
    m_sql = sql;
    if (!load()) {
        m_conn = nullptr;
        return 0;
    }
    return 1;
}

// Reads the table's columns and key, then the snapshot of matching row ids.
int CVelADORecordset::load()
{
    std::string table, rest;
    splitSelect(m_sql, table, rest);
    m_rowStmt.reset();
    m_columns.clear();
    m_columnIndex.clear();
    m_keyColumn.clear();
    m_rowids.clear();
    m_pending.clear();
    m_adding = false;
    m_onDeleted = false;
    m_pos = 0;

    sqlite3* db = m_conn->raw();
    {
        sqlite3_stmt* raw = nullptr;
        const std::string info = "PRAGMA table_info(\"" + m_table + "\")";
        if (sqlite3_prepare_v2(db, info.c_str(), -1, &raw, nullptr) != SQLITE_OK)
            return failEngine("table");
        velado::StmtHandle st(raw);
        while (sqlite3_step(st.get()) == SQLITE_ROW) {
            std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1));
            std::string type = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 2));
            if (sqlite3_column_int(st.get(), 5) == 1 && strcasecmp(type.c_str(), "INTEGER") == 0)
                m_keyColumn = name;
            m_columnIndex[upperCase(name)] = static_cast<int>(m_columns.size());
            m_columns.push_back(std::move(name));
        }
        if (m_columns.empty())
            return fail("no such table: " + m_table);
    }
    const std::string idQuery = "SELECT rowid FROM \"" + m_table + "\"" + rest;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, idQuery.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        return failEngine("query");
    velado::StmtHandle st(raw);
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW)
        m_rowids.push_back(sqlite3_column_int64(st.get(), 0));
    if (rc != SQLITE_DONE)
        return failEngine("query");
    landOnValidRow();
    return 1;
}

void CVelADORecordset::Close()
{
    m_rowStmt.reset();
    m_conn = nullptr;
    m_rowids.clear();
    m_row.clear();
    m_pending.clear();
    m_adding = false;
}

int CVelADORecordset::Requery(int, int)
{
    if (!m_conn)
        return fail("not open");
    return load();
}

bool CVelADORecordset::readRow(int64_t rowid)
{
    // One statement per cursor: landing on a row is a reset, a bind and a step.
    if (!m_rowStmt) {
        const std::string sql = "SELECT * FROM \"" + m_table + "\" WHERE rowid = ?";
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(m_conn->raw(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
            return false;
        m_rowStmt.reset(raw);
    }
    sqlite3_stmt* st = m_rowStmt.get();
    sqlite3_reset(st);
    sqlite3_bind_int64(st, 1, rowid);
    const bool found = sqlite3_step(st) == SQLITE_ROW;
    if (found) {
        m_row.assign(m_columns.size(), std::monostate{});
        const int n = sqlite3_column_count(st);
        for (int c = 0; c < n && c < static_cast<int>(m_columns.size()); ++c)
            m_row[static_cast<size_t>(c)] = columnValue(st, c);
    }
    // A finished read must not hold the table open against writers.
    sqlite3_reset(st);
    return found;
}

// Moves forward from m_pos past rows deleted since the snapshot. 1 when on a row.
int CVelADORecordset::landOnValidRow()
{
    while (m_pos < m_rowids.size()) {
        if (readRow(m_rowids[m_pos]))
            return 1;
        m_rowids.erase(m_rowids.begin() + static_cast<std::ptrdiff_t>(m_pos));
    }
    m_row.clear();
    return 0;
}

int CVelADORecordset::storePending()
{
    if (m_adding || !m_pending.empty())
        return Update();
    return 1;
}

int CVelADORecordset::MoveFirst()
{
    if (!m_conn || !storePending())
        return 0;
    m_pos = 0;
    m_onDeleted = false;
    return landOnValidRow();
}

int CVelADORecordset::MoveNext()
{
    if (!m_conn || !storePending())
        return 0;
    if (m_onDeleted)
        m_onDeleted = false; // the row after the deleted one already sits at m_pos
    else if (m_pos < m_rowids.size())
        ++m_pos;
    return landOnValidRow();
}

int CVelADORecordset::GetEOF() const
{
    return !m_conn || (!m_adding && m_pos >= m_rowids.size());
}

int CVelADORecordset::columnIndex(const std::string& column) const
{
    auto it = m_columnIndex.find(upperCase(column));
    return it == m_columnIndex.end() ? -1 : it->second;
}

const CVelADORecordset::Value* CVelADORecordset::valueOf(const std::string& column, int& status)
{
    status = 0;
    const int idx = columnIndex(column);
    if (idx < 0) {
        fail("no such column: " + column);
        return nullptr;
    }
    auto p = m_pending.find(idx);
    if (p != m_pending.end()) {
        status = 1;
        return &p->second;
    }
    if (m_adding || static_cast<size_t>(idx) >= m_row.size()) {
        fail("no current record");
        return nullptr;
    }
    status = 1;
    return &m_row[static_cast<size_t>(idx)];
}

int CVelADORecordset::GetData(const std::string& column, int& value)
{
    int ok = 0;
    const Value* v = valueOf(column, ok);
    if (!v)
        return 0;
    if (auto i = std::get_if<int64_t>(v))
        value = static_cast<int>(*i);
    else if (auto d = std::get_if<double>(v))
        value = static_cast<int>(std::lround(*d));
    else if (auto s = std::get_if<std::string>(v)) {
        int parsed = 0;
        auto r = std::from_chars(s->data(), s->data() + s->size(), parsed);
        if (r.ec != std::errc())
            return fail("not a number: " + column);
        value = parsed;
    } else
        value = 0;
    return 1;
}

int CVelADORecordset::GetData(const std::string& column, double& value)
{
    int ok = 0;
    const Value* v = valueOf(column, ok);
    if (!v)
        return 0;
    if (auto i = std::get_if<int64_t>(v))
        value = static_cast<double>(*i);
    else if (auto d = std::get_if<double>(v))
        value = *d;
    else if (auto s = std::get_if<std::string>(v)) {
        double parsed = 0;
        auto r = std::from_chars(s->data(), s->data() + s->size(), parsed);
        if (r.ec != std::errc())
            return fail("not a number: " + column);
        value = parsed;
    } else
        value = 0.0;
    return 1;
}

int CVelADORecordset::GetData(const std::string& column, std::string& value)
{
    int ok = 0;
    const Value* v = valueOf(column, ok);
    if (!v)
        return 0;
    if (auto i = std::get_if<int64_t>(v))
        value = std::to_string(*i);
    else if (auto d = std::get_if<double>(v)) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, *d);
        value.assign(buf, r.ptr);
    } else if (auto s = std::get_if<std::string>(v))
        value = *s;
    else
        value.clear();
    return 1;
}

int CVelADORecordset::setValue(const std::string& column, Value value)
{
    if (!m_conn)
        return fail("not open");
    const int idx = columnIndex(column);
    if (idx < 0)
        return fail("no such column: " + column);
    if (!m_adding && (m_onDeleted || m_pos >= m_rowids.size()))
        return fail("no current record");
    m_pending[idx] = std::move(value);
    return 1;
}

int CVelADORecordset::SetData(const std::string& column, int value)
{
    return setValue(column, static_cast<int64_t>(value));
}

int CVelADORecordset::SetData(const std::string& column, double value)
{
    return setValue(column, value);
}

int CVelADORecordset::SetData(const std::string& column, const std::string& value)
{
    return setValue(column, value);
}

int CVelADORecordset::AddNew()
{
    if (!m_conn)
        return fail("not open");
    if (!storePending())
        return 0;
    m_pending.clear();
    m_adding = true;
    if (m_keyColumn.empty())
        return 1;
    // The next AutoNumber: never reuses a key, even one whose row was deleted.
    const std::string sql = "SELECT max(COALESCE((SELECT seq FROM sqlite_sequence WHERE name = ?), "
                            "0), COALESCE((SELECT max(\"" +
                            m_keyColumn + "\") FROM \"" + m_table + "\"), 0))";
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(m_conn->raw(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        m_adding = false;
        return failEngine("key");
    }
    velado::StmtHandle st(raw);
    sqlite3_bind_text(st.get(), 1, m_table.c_str(), -1, SQLITE_TRANSIENT);
    int64_t next = 1;
    if (sqlite3_step(st.get()) == SQLITE_ROW)
        next = sqlite3_column_int64(st.get(), 0) + 1;
    m_pending[columnIndex(m_keyColumn)] = next;
    return 1;
}

int CVelADORecordset::Update()
{
    if (!m_conn)
        return fail("not open");
    if (!m_adding && m_pending.empty())
        return 1;
    std::string sql;
    if (m_adding) {
        std::string names, marks;
        for (const auto& [idx, v] : m_pending) {
            (void)v;
            names += (names.empty() ? "\"" : ", \"") + m_columns[static_cast<size_t>(idx)] + "\"";
            marks += marks.empty() ? "?" : ", ?";
        }
        sql = names.empty()
                  ? "INSERT INTO \"" + m_table + "\" DEFAULT VALUES"
                  : "INSERT INTO \"" + m_table + "\" (" + names + ") VALUES (" + marks + ")";
    } else {
        if (m_pos >= m_rowids.size())
            return fail("no current record");
        std::string sets;
        for (const auto& [idx, v] : m_pending) {
            (void)v;
            sets += (sets.empty() ? "\"" : ", \"") + m_columns[static_cast<size_t>(idx)] + "\" = ?";
        }
        sql = "UPDATE \"" + m_table + "\" SET " + sets + " WHERE rowid = ?";
    }
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(m_conn->raw(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        return failEngine("update");
    velado::StmtHandle st(raw);
    int bindIndex = 1;
    for (const auto& [idx, v] : m_pending) {
        (void)idx;
        bindValue(st.get(), bindIndex++, v);
    }
    if (!m_adding)
        sqlite3_bind_int64(st.get(), bindIndex, m_rowids[m_pos]);
    if (sqlite3_step(st.get()) != SQLITE_DONE)
        return failEngine("update");
    m_pending.clear();
    if (m_adding) {
        // The new record joins the keyset and becomes the current one.
        m_adding = false;
        m_rowids.push_back(sqlite3_last_insert_rowid(m_conn->raw()));
        m_pos = m_rowids.size() - 1;
        m_onDeleted = false;
    }
    readRow(m_rowids[m_pos]);
    return 1;
}

int CVelADORecordset::DeleteCurrent()
{
    if (!m_conn)
        return fail("not open");
    if (m_adding) {
        m_adding = false;
        m_pending.clear();
        return 1;
    }
    if (m_onDeleted || m_pos >= m_rowids.size())
        return fail("no current record");
    const std::string sql = "DELETE FROM \"" + m_table + "\" WHERE rowid = ?";
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(m_conn->raw(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        return failEngine("delete");
    velado::StmtHandle st(raw);
    sqlite3_bind_int64(st.get(), 1, m_rowids[m_pos]);
    if (sqlite3_step(st.get()) != SQLITE_DONE)
        return failEngine("delete");
    m_pending.clear();
    // The cursor stays where the row was; the next MoveNext lands on the following one.
    m_rowids.erase(m_rowids.begin() + static_cast<std::ptrdiff_t>(m_pos));
    m_onDeleted = true;
    m_row.clear();
    return 1;
}
