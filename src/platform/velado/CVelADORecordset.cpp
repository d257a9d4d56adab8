/*
 * Reads and writes one table through a query of the form "SELECT * FROM <table> ...", as a keyset
 * cursor on a CVelADOConnection. Open only rewrites and compiles the query; the first move or read
 * calls load, which takes a snapshot of every matching row id and its values. Each slot of m_stamp
 * records when its copy was read and is compared with the connection's change stamp, so a row is
 * read again by rowid only when it may have changed. SetData collects pending values that Update
 * (or the next move or AddNew) writes as a single INSERT or UPDATE. DeleteCurrent deletes by rowid
 * and marks the slot gone. Every failure text is also copied into the connection's last error.
 */
#include "platform/velado/CVelADORecordset.h"

#include "platform/velado/Binding.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/SqliteHandles.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <strings.h>

namespace {

// Row stamps besides the connection's own: read by the snapshot, deleted, to be read again.
constexpr uint64_t kBySnapshot = std::numeric_limits<uint64_t>::max();
// The three highest uint64 values are reserved as markers. kBySnapshot means the row is current
// while m_snapshotStamp is. kGone slots are skipped by moves and counts. A kStale slot is read
// again by valueOf and by landOnValidRow.
constexpr uint64_t kGone = kBySnapshot - 1;
constexpr uint64_t kStale = kBySnapshot - 2;

// The cast to unsigned char keeps bytes above 127 from reaching isalnum as negative values.
bool isIdentChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Splits "SELECT * FROM <table> <rest>" into table and rest; false for any other shape.
bool splitSelect(const std::string& sql, std::string& table, std::string& rest)
{
    // Words match case-insensitively after any whitespace, and the table must be a bare
    // identifier, so a quoted name is refused. For example, "select *  from Results where Heat =
    // 3" gives table "Results" and rest " where Heat = 3".
    size_t i = 0;
    auto skip = [&] {
        while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i])))
            ++i;
    };
    auto word = [&](const char* w) {
        skip();
        size_t n = std::char_traits<char>::length(w);
        // The size check comes first so strncasecmp never reads past the end; i never exceeds
        // sql.size(), so the subtraction cannot wrap.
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
    // The rest keeps its leading space and is appended unchanged to the rewritten query, so its
    // conditions and placeholders still apply.
    rest = sql.substr(i);
    return true;
}

} // namespace

CVelADORecordset::~CVelADORecordset()
{
    // Close writes nothing, so edits that were never stored are dropped here.
    Close();
}

// Copies the statement's columns from `first` on into a row of cells; texts go to m_text. One
// call into the engine per column: the value accessors need no lock.
void CVelADORecordset::readRowValues(void* stmt, int first, Cell* row)
{
    // n counts the columns present from `first` on, capped at m_width, and any cells past it
    // become null. The load query passes first = 1 to skip the rowid. Texts are kept as an offset
    // and size into m_text rather than a pointer, so m_text can reallocate without breaking
    // earlier cells. A row read again leaves its old bytes in m_text until the next load or Close.
    auto* st = static_cast<sqlite3_stmt*>(stmt);
    const int n = std::min(sqlite3_column_count(st) - first, static_cast<int>(m_width));
    for (size_t c = static_cast<size_t>(std::max(n, 0)); c < m_width; ++c)
        row[c].type = kNull;
    for (int c = 0; c < n; ++c) {
        sqlite3_value* v = sqlite3_column_value(st, c + first);
        Cell& cell = row[c];
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            cell.type = kInt;
            cell.i = sqlite3_value_int64(v);
            break;
        case SQLITE_FLOAT:
            cell.type = kReal;
            cell.d = sqlite3_value_double(v);
            break;
        case SQLITE_NULL:
            cell.type = kNull;
            break;
        // TEXT and BLOB values both land here and are copied by byte count.
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
            cell.type = kText;
            cell.size = static_cast<uint32_t>(sqlite3_value_bytes(v));
            cell.offset = m_text.size();
            m_text.append(text ? text : "", cell.size);
        }
        }
    }
}

// Always returns 0, so callers can write "return fail(...)".
int CVelADORecordset::fail(const std::string& text)
{
    m_lastError = text;
    if (m_conn)
        m_conn->setLastError(text);
    return 0;
}

// The extended code is captured before checkAfterFailure, whose quick check runs statements of its
// own on the same engine.
int CVelADORecordset::failEngine(const char* what)
{
    // A write refused on a damaged file says so, not the engine's last words.
    if (!m_conn->damage().empty())
        return fail(std::string(what) + ": " + m_conn->damage());
    const int code = sqlite3_extended_errcode(m_conn->engine());
    fail(std::string(what) + ": " + velado::errorInWords(m_conn->engine()));
    m_conn->checkAfterFailure(code);
    return 0;
}

// The four trailing ints are ignored. When the connection is closed or the query has another
// shape, only the recordset's own error is set, because m_conn is not yet assigned.
int CVelADORecordset::Open(const std::string& sql, CVelADOConnection* connection, int, int, int,
                           int)
{
    m_checkedRow = nullptr;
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
    // m_conn is set before compiling because failEngine reads the connection; it is cleared again
    // on failure so the recordset counts as not open.
    m_conn = connection;
    // rowid is selected first so load can keep each row's key and read its values from column 1
    // on.
    m_query = "SELECT rowid, * FROM \"" + m_table + "\"" + rest;
    // Compiling checks the table and the conditions now; the rows are read on first use.
    velado::CachedStatement* entry = m_conn->statement(m_query);
    if (!entry) {
        failEngine("query");
        m_conn = nullptr;
        return 0;
    }
    // The column set is built once per cached statement and shared by every recordset opened with
    // the same text.
    if (!entry->columns)
        entry->columns = velado::ColumnSet::of(entry->stmt.get(), 1);
    m_columns = entry->columns;
    m_width = m_columns->names.size();
    m_names = m_columns->names.data();
    // Selects the same columns without rowid, so readRow fills cells from column 0 in the same
    // layout.
    m_rowRead = "SELECT * FROM \"" + m_table + "\" WHERE rowid = ?";
    m_pending.assign(m_width, std::monostate{});
    m_isPending.assign(m_width, 0);
    return 1;
}

// The number of values must equal the compiled query's "?" count. They are kept and bound again on
// every load.
int CVelADORecordset::Open(const std::string& sql, VelValues values, CVelADOConnection* connection)
{
    if (!Open(sql, connection))
        return 0;
    velado::CachedStatement* entry = m_conn->statement(m_query);
    if (!entry ||
        sqlite3_bind_parameter_count(entry->stmt.get()) != static_cast<int>(values.size())) {
        fail("wrong number of values for: " + sql);
        Close();
        return 0;
    }
    m_params = std::move(values);
    return 1;
}

void CVelADORecordset::Close()
{
    m_checkedRow = nullptr;
    m_conn = nullptr;
    m_params.clear();
    m_columns.reset();
    m_names = nullptr;
    m_width = 0;
    m_hint = -1;
    m_keyColumn = -2;
    m_loaded = false;
    m_rowids.clear();
    m_values.clear();
    m_text.clear();
    m_stamp.clear();
    m_pos = 0;
    m_adding = false;
    m_pending.clear();
    m_isPending.clear();
    m_pendingCount = 0;
    m_writeColumns.clear();
    m_writeSql.clear();
}

// Pending edits and an unfinished AddNew are discarded, not written. Because m_rowids is emptied
// first, load puts the cursor on the first snapshot row.
int CVelADORecordset::Requery(int, int)
{
    m_checkedRow = nullptr;
    if (!m_conn)
        return fail("not open");
    clearPending();
    m_adding = false;
    m_loaded = false;
    m_rowids.clear();
    return load();
}

// Takes the snapshot: every matching row id and its values, in one statement. A row added
// through this recordset before the snapshot stays the current one when the query has it.
int CVelADORecordset::load()
{
    // Before the first snapshot, m_rowids holds only rows added by Update. For example, after
    // Open, AddNew, Update, m_rowids is [57] with m_pos 0; if the snapshot then lists 57 fourth,
    // m_pos becomes 3. If the query leaves 57 out, m_pos ends at the row count, which reads as
    // EOF.
    const bool onAdded = m_pos < m_rowids.size() && m_stamp[m_pos] != kGone;
    const int64_t added = onAdded ? m_rowids[m_pos] : 0;
    m_rowids.clear();
    m_values.clear();
    m_text.clear();
    m_stamp.clear();
    m_pos = 0;
    velado::CachedStatement* entry = m_conn->statement(m_query);
    if (!entry)
        return failEngine("query");
    sqlite3_stmt* st = entry->stmt.get();
    velado::ResetOnExit reset(st);
    for (size_t i = 0; i < m_params.size(); ++i)
        velado::bindValue(st, static_cast<int>(i + 1), m_params[i]);
    // The sizes remembered from the last run of this text avoid regrowing the vectors for a result
    // of similar size.
    m_rowids.reserve(entry->lastRows);
    m_values.reserve(entry->lastRows * m_width);
    m_text.reserve(entry->lastText);
    // The stamp is taken before stepping, so any change made after the rows are read will differ
    // from it.
    m_snapshotStamp = m_conn->changeStamp();
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        m_rowids.push_back(sqlite3_column_int64(st, 0));
        m_values.resize(m_values.size() + m_width);
        readRowValues(st, 1, m_values.data() + m_values.size() - m_width);
    }
    entry->lastRows = m_rowids.size();
    entry->lastText = m_text.size();
    m_stamp.assign(m_rowids.size(), kBySnapshot);
    m_loaded = true;
    if (rc != SQLITE_DONE) {
        m_rowids.clear();
        m_values.clear();
        m_stamp.clear();
        return failEngine("query");
    }
    if (onAdded) {
        auto it = std::find(m_rowids.begin(), m_rowids.end(), added);
        m_pos = static_cast<size_t>(it - m_rowids.begin());
    }
    return 1;
}

// Takes the snapshot unless the cursor stands on a row added through it.
int CVelADORecordset::ensureKeyset()
{
    // While rows added before any snapshot are present, nothing is loaded, so GetEOF and
    // GetRecordCount see only those rows until a move takes the snapshot.
    if (m_loaded || m_adding || !m_rowids.empty())
        return 1;
    return load();
}

bool CVelADORecordset::isCurrent(size_t slot) const
{
    // For example, with a snapshot taken at stamp 7, a write elsewhere on the connection raises
    // the stamp to 8 and every snapshot row is read again on landing. A row read individually is
    // current only at the exact stamp it was read at.
    const uint64_t s = m_stamp[slot];
    const uint64_t now = m_conn->changeStamp();
    return s == kBySnapshot ? m_snapshotStamp == now : s == now;
}

// Reads one row of the keyset again. 1 when it is still there; else it is marked deleted.
int CVelADORecordset::readRow(size_t slot)
{
    // The stamp is sampled before stepping, so a change made after this read makes the row stale
    // again.
    velado::CachedStatement* entry = m_conn->statement(m_rowRead);
    if (!entry)
        return failEngine("read");
    sqlite3_stmt* st = entry->stmt.get();
    velado::ResetOnExit reset(st);
    sqlite3_bind_int64(st, 1, m_rowids[slot]);
    const uint64_t now = m_conn->changeStamp();
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW) {
        m_stamp[slot] = kGone;
        // A row that cannot be read is not one deleted since: the failure is kept and checked.
        if (rc != SQLITE_DONE)
            failEngine("read");
        return 0;
    }
    // Rows added after the snapshot have a slot but no cells yet. For example, with 3 rows of
    // width 4 there are 12 cells, and slot 3 needs 16. Resizing can move m_values, so callers take
    // m_checkedRow only after this returns.
    if (m_values.size() < (slot + 1) * m_width)
        m_values.resize((slot + 1) * m_width);
    readRowValues(st, 0, m_values.data() + slot * m_width);
    m_stamp[slot] = now;
    return 1;
}

// Returns m_rowids.size() when no live row remains at or after pos.
size_t CVelADORecordset::firstLiveFrom(size_t pos) const
{
    while (pos < m_rowids.size() && m_stamp[pos] == kGone)
        ++pos;
    return pos;
}

bool CVelADORecordset::onRow() const
{
    return m_pos < m_rowids.size() && m_stamp[m_pos] != kGone;
}

// Moves forward from m_pos past rows deleted since the snapshot. 1 when on a row.
int CVelADORecordset::landOnValidRow()
{
    // A row that can no longer be read becomes kGone and the loop goes on to the next one. When it
    // returns 0, m_pos equals the row count.
    for (m_pos = firstLiveFrom(m_pos); m_pos < m_rowids.size(); m_pos = firstLiveFrom(m_pos + 1)) {
        if (isCurrent(m_pos) || readRow(m_pos)) {
            m_checkedRow = m_values.data() + m_pos * m_width;
            return 1;
        }
    }
    return 0;
}

// Only the flags are reset; the old values stay in m_pending but are no longer read, because
// valueOf and Update check m_isPending first.
void CVelADORecordset::clearPending()
{
    if (m_pendingCount == 0)
        return;
    std::fill(m_isPending.begin(), m_isPending.end(), 0);
    m_pendingCount = 0;
}

// Moving away or starting a new record stores the edits first; a failed Update stops the move and
// keeps the edits.
int CVelADORecordset::storePending()
{
    if (m_adding || m_pendingCount)
        return Update();
    return 1;
}

int CVelADORecordset::MoveFirst()
{
    m_checkedRow = nullptr;
    if (!m_conn || !storePending())
        return 0;
    if (!m_loaded && !load())
        return 0;
    m_pos = 0;
    return landOnValidRow();
}

// A cursor that was never loaded counts as standing on the first row. For example, Open followed
// by MoveNext loads, lands on the first live row, then steps to the second. On an added row, load
// has already placed the cursor, so the step goes past it.
int CVelADORecordset::MoveNext()
{
    m_checkedRow = nullptr;
    if (!m_conn || !storePending())
        return 0;
    if (!m_loaded) {
        const bool onAdded = onRow();
        if (!load())
            return 0;
        // Before the snapshot the cursor stood on the first row (or on an added one).
        if (!onAdded && !landOnValidRow())
            return 0;
    }
    // The guard keeps m_pos from passing the row count, so repeated MoveNext at the end stays at
    // EOF.
    if (m_pos < m_rowids.size())
        ++m_pos;
    return landOnValidRow();
}

// An unfinished AddNew is never at EOF, and a failed snapshot counts as EOF. Rows are not read
// again here, so a row deleted elsewhere shows as present until a move checks it.
int CVelADORecordset::GetEOF()
{
    m_checkedRow = nullptr;
    if (!m_conn)
        return 1;
    if (m_adding)
        return 0;
    if (!ensureKeyset())
        return 1;
    return firstLiveFrom(m_pos) >= m_rowids.size();
}

// Counts every slot not known to be gone, including added rows and rows deleted elsewhere that
// have not yet been read again.
int CVelADORecordset::GetRecordCount()
{
    m_checkedRow = nullptr;
    if (!m_conn || !ensureKeyset())
        return 0;
    return static_cast<int>(
        std::count_if(m_stamp.begin(), m_stamp.end(), [](uint64_t s) { return s != kGone; }));
}

// Pending values come first, so a SetData value reads back before Update. Only a kStale row is
// read again here; snapshot rows keep the values from their last landing. A text view points into
// m_pending or m_text and lasts only until they change.
int CVelADORecordset::valueOf(std::string_view column, Field& out)
{
    if (!m_conn)
        return fail("not open");
    const int idx = m_columns->find(column, m_hint);
    if (idx < 0)
        return fail("no such column: " + std::string(column));
    const auto i = static_cast<size_t>(idx);
    if (m_isPending[i]) {
        const Value& v = m_pending[i];
        if (auto n = std::get_if<int64_t>(&v)) {
            out.type = kInt;
            out.i = *n;
        } else if (auto d = std::get_if<double>(&v)) {
            out.type = kReal;
            out.d = *d;
        } else if (auto t = std::get_if<std::string>(&v)) {
            out.type = kText;
            out.text = *t;
        } else {
            out.type = kNull;
        }
        return 1;
    }
    // During AddNew, a column that was not set has no value to give.
    if (m_adding || !ensureKeyset())
        return fail("no current record");
    if (!onRow() || (m_stamp[m_pos] == kStale && !readRow(m_pos)))
        return fail("no current record");
    m_checkedRow = m_values.data() + m_pos * m_width;
    const Cell& cell = m_checkedRow[i];
    out.type = cell.type;
    if (cell.type == kInt)
        out.i = cell.i;
    else if (cell.type == kReal)
        out.d = cell.d;
    else if (cell.type == kText)
        out.text = std::string_view(m_text.data() + cell.offset, cell.size);
    return 1;
}

int CVelADORecordset::findColumn(std::string_view column)
{
    return m_columns->find(column, m_hint);
}

// A real is rounded to the nearest value with halves away from zero, so 2.5 gives 3 and -2.5 gives
// -3. A text must start with a digit or '-'; trailing characters are ignored, so "12s" gives 12,
// while " 12", "+5" and out-of-range numbers fail. Null gives 0.
int CVelADORecordset::convert(std::string_view column, int& value)
{
    Field f;
    if (!valueOf(column, f))
        return 0;
    if (f.type == kInt)
        value = static_cast<int>(f.i);
    else if (f.type == kReal)
        value = static_cast<int>(std::lround(f.d));
    else if (f.type == kText) {
        int parsed = 0;
        auto r = std::from_chars(f.text.data(), f.text.data() + f.text.size(), parsed);
        if (r.ec != std::errc())
            return fail("not a number: " + std::string(column));
        value = parsed;
    } else
        value = 0;
    return 1;
}

// As for int: "3.5 m" gives 3.5, while leading spaces fail. Null gives 0.0.
int CVelADORecordset::convert(std::string_view column, double& value)
{
    Field f;
    if (!valueOf(column, f))
        return 0;
    if (f.type == kInt)
        value = static_cast<double>(f.i);
    else if (f.type == kReal)
        value = f.d;
    else if (f.type == kText) {
        double parsed = 0;
        auto r = std::from_chars(f.text.data(), f.text.data() + f.text.size(), parsed);
        if (r.ec != std::errc())
            return fail("not a number: " + std::string(column));
        value = parsed;
    } else
        value = 0.0;
    return 1;
}

// to_chars writes the shortest text that reads back as the same double, for example 0.1 as "0.1";
// 64 bytes hold any such text. Null gives an empty string.
int CVelADORecordset::convert(std::string_view column, std::string& value)
{
    Field f;
    if (!valueOf(column, f))
        return 0;
    if (f.type == kInt)
        value = std::to_string(f.i);
    else if (f.type == kReal) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, f.d);
        value.assign(buf, r.ptr);
    } else if (f.type == kText)
        value.assign(f.text.data(), f.text.size());
    else
        value.clear();
    return 1;
}

// During AddNew no current row is needed; otherwise the cursor must be on a live row. Setting a
// column again replaces its value without counting it twice.
int CVelADORecordset::setValue(std::string_view column, Value value)
{
    m_checkedRow = nullptr;
    if (!m_conn)
        return fail("not open");
    const int idx = m_columns->find(column, m_hint);
    if (idx < 0)
        return fail("no such column: " + std::string(column));
    if (!m_adding) {
        if (!ensureKeyset())
            return 0;
        if (!onRow())
            return fail("no current record");
    }
    const auto i = static_cast<size_t>(idx);
    m_pending[i] = std::move(value);
    if (!m_isPending[i]) {
        m_isPending[i] = 1;
        ++m_pendingCount;
    }
    return 1;
}

int CVelADORecordset::SetData(std::string_view column, int value)
{
    return setValue(column, static_cast<int64_t>(value));
}

int CVelADORecordset::SetData(std::string_view column, double value)
{
    return setValue(column, value);
}

int CVelADORecordset::SetData(std::string_view column, const std::string& value)
{
    return setValue(column, value);
}

// The table's INTEGER PRIMARY KEY column (the AutoNumber), looked up once per recordset.
int CVelADORecordset::findKeyColumn()
{
    if (m_keyColumn != -2)
        return 1;
    velado::CachedStatement* entry = m_conn->statement("PRAGMA table_info(\"" + m_table + "\")");
    if (!entry)
        return failEngine("table");
    sqlite3_stmt* st = entry->stmt.get();
    velado::ResetOnExit reset(st);
    std::string key;
    int keyParts = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (sqlite3_column_int(st, 5) == 0)
            continue;
        ++keyParts;
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        if (name && type && strcasecmp(type, "INTEGER") == 0)
            key = name;
    }
    int hint = -1;
    // Only a one-column key declared exactly INTEGER counts. "Id INTEGER PRIMARY KEY" gives the
    // index of "Id", while a key over (Heat, Lane) gives -1.
    m_keyColumn = keyParts == 1 && !key.empty() ? m_columns->find(key, hint) : -1;
    return 1;
}

// Earlier edits are stored before the new record starts. Without a key column, the engine picks
// the rowid at INSERT.
int CVelADORecordset::AddNew()
{
    m_checkedRow = nullptr;
    if (!m_conn)
        return fail("not open");
    if (!storePending() || !findKeyColumn())
        return 0;
    clearPending();
    m_adding = true;
    if (m_keyColumn < 0)
        return 1;
    // The next AutoNumber: never reuses a key, even one whose row was deleted.
    const std::string sql = "SELECT max(COALESCE((SELECT seq FROM sqlite_sequence WHERE name = '" +
                            m_table + "'), 0), COALESCE((SELECT max(\"" +
                            m_columns->names[static_cast<size_t>(m_keyColumn)] + "\") FROM \"" +
                            m_table + "\"), 0))";
    // For example, with seq 40 in sqlite_sequence and a largest key of 35, the new key is 41. It
    // is pending, so valueOf returns it before Update, and SetData can replace it.
    int last = 0;
    if (!m_conn->QueryInt(sql, last)) {
        m_adding = false;
        return fail(m_conn->GetLastError());
    }
    const auto k = static_cast<size_t>(m_keyColumn);
    m_pending[k] = static_cast<int64_t>(last) + 1;
    m_isPending[k] = 1;
    ++m_pendingCount;
    return 1;
}

// Rows of the snapshot stay current across this recordset's own write, which changes only the
// row it names.
void CVelADORecordset::afterOwnWrite(uint64_t before)
{
    if (m_snapshotStamp == before)
        m_snapshotStamp = m_conn->changeStamp();
}

// With nothing pending outside AddNew, no statement runs. For example, pending columns 1 and 3,
// "Name" and "Time", give UPDATE "t" SET "Name" = ?, "Time" = ? WHERE rowid = ?, and an insert
// with nothing set uses DEFAULT VALUES.
int CVelADORecordset::Update()
{
    m_checkedRow = nullptr;
    if (!m_conn)
        return fail("not open");
    if (!m_adding && m_pendingCount == 0)
        return 1;
    if (!m_adding && !onRow())
        return fail("no current record");
    // One statement per set of columns, compiled once per connection.
    if (m_writeColumns != m_isPending || m_writeInserts != m_adding || m_writeSql.empty()) {
        std::string names, marks;
        for (size_t i = 0; i < m_width; ++i) {
            if (!m_isPending[i])
                continue;
            const std::string& name = m_columns->names[i];
            if (m_adding) {
                names += (names.empty() ? "\"" : ", \"") + name + "\"";
                marks += marks.empty() ? "?" : ", ?";
            } else {
                names += (names.empty() ? "\"" : ", \"") + name + "\" = ?";
            }
        }
        if (m_adding)
            m_writeSql = names.empty() ? "INSERT INTO \"" + m_table + "\" DEFAULT VALUES"
                                       : "INSERT INTO \"" + m_table + "\" (" + names +
                                             ") VALUES (" + marks + ")";
        else
            m_writeSql = "UPDATE \"" + m_table + "\" SET " + names + " WHERE rowid = ?";
        m_writeColumns = m_isPending;
        m_writeInserts = m_adding;
    }
    velado::CachedStatement* entry = m_conn->statement(m_writeSql);
    if (!entry)
        return failEngine("update");
    sqlite3_stmt* st = entry->stmt.get();
    const uint64_t before = m_conn->changeStamp();
    {
        velado::ResetOnExit reset(st);
        // Values are bound in column order, the same order the text was built in, and the rowid
        // goes last for an UPDATE.
        int bindIndex = 1;
        for (size_t i = 0; i < m_width; ++i) {
            if (m_isPending[i])
                velado::bindValue(st, bindIndex++, m_pending[i]);
        }
        if (!m_adding)
            sqlite3_bind_int64(st, bindIndex, m_rowids[m_pos]);
        // On failure, the pending values and the AddNew state stay, so the same Update can be
        // retried.
        if (sqlite3_step(st) != SQLITE_DONE)
            return failEngine("update");
    }
    afterOwnWrite(before);
    clearPending();
    if (m_adding) {
        // The new record joins the keyset and becomes the current one; its values (defaults
        // included) are read when first asked for.
        m_adding = false;
        // The added slot has no cells yet; kStale makes the first read fetch it, resizing m_values
        // as readRow does.
        m_rowids.push_back(sqlite3_last_insert_rowid(m_conn->engine()));
        m_stamp.push_back(kStale);
        m_pos = m_rowids.size() - 1;
    } else {
        m_stamp[m_pos] = kStale;
    }
    return 1;
}

int CVelADORecordset::DeleteCurrent()
{
    m_checkedRow = nullptr;
    if (!m_conn)
        return fail("not open");
    // An unfinished new record is dropped without touching the table.
    if (m_adding) {
        m_adding = false;
        clearPending();
        return 1;
    }
    if (!ensureKeyset())
        return 0;
    if (!onRow())
        return fail("no current record");
    velado::CachedStatement* entry =
        m_conn->statement("DELETE FROM \"" + m_table + "\" WHERE rowid = ?");
    if (!entry)
        return failEngine("delete");
    sqlite3_stmt* st = entry->stmt.get();
    // The stamp before the delete lets afterOwnWrite keep the other snapshot rows current.
    const uint64_t before = m_conn->changeStamp();
    {
        velado::ResetOnExit reset(st);
        sqlite3_bind_int64(st, 1, m_rowids[m_pos]);
        if (sqlite3_step(st) != SQLITE_DONE)
            return failEngine("delete");
    }
    afterOwnWrite(before);
    clearPending();
    // The cursor stays on the deleted row; the next MoveNext lands on the following one.
    m_stamp[m_pos] = kGone;
    return 1;
}
