#pragma once
// A cursor over one "SELECT * FROM <table> ..." text. The cursor is a snapshot of the matching
// row ids, taken when it is first used (not at Open, so that adding rows through a recordset on
// a whole table never reads the table). The snapshot's rows are read in one pass; when the
// cursor lands on a row whose copy may be out of date (something was written or rolled back
// through the connection since), that row is read again, so edits made through another
// recordset are seen and rows deleted since are skipped. Only writes through the same
// connection are noticed: the station is the one writer of its file. No read is held open
// between calls: writers are never blocked by an open cursor. Edits (SetData) are pending until
// Update, or until the cursor moves, which stores them. Results follow the station's convention:
// nonzero is success. Never shows UI; GetLastError keeps the reason.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/velado/CVelADOConnection.h"

namespace velado {
struct ColumnSet;
}

// ADO's published values, as the callers pass them.
enum VelCursorType
{
    adOpenKeyset = 1,
    adOpenDynamic = 2,
    adOpenStatic = 3
};
enum VelLockType
{
    adLockPessimistic = 2,
    adLockOptimistic = 3
};
enum VelCommandType
{
    adCmdText = 1
};

class CVelADORecordset
{
public:
    using Value = VelValue;

    CVelADORecordset() = default;
    CVelADORecordset(const CVelADORecordset&) = delete;
    CVelADORecordset& operator=(const CVelADORecordset&) = delete;
    ~CVelADORecordset();

    int Open(const std::string& sql, CVelADOConnection* connection, int cursorType = adOpenKeyset,
             int lockType = adLockOptimistic, int commandType = adCmdText, int options = -1);
    // The same over a text whose values are bound to its "?" marks, in order: every such text
    // is compiled once per connection, whatever the values.
    int Open(const std::string& sql, VelValues values, CVelADOConnection* connection);
    int IsOpen() const { return m_conn != nullptr; }
    void Close();
    int Requery(int commandType = adCmdText, int options = -1);

    int MoveFirst();
    int MoveNext();
    int GetEOF();
    int GetRecordCount();

    // Inline: reading a checked row's cells is the loop every list and report runs.
    int GetData(std::string_view column, int& value)
    {
        if (const Cell* c = fastCell(column); c && c->type == kInt) {
            value = static_cast<int>(c->i);
            return 1;
        }
        return convert(column, value);
    }
    int GetData(std::string_view column, double& value)
    {
        if (const Cell* c = fastCell(column); c && c->type == kReal) {
            value = c->d;
            return 1;
        }
        return convert(column, value);
    }
    int GetData(std::string_view column, std::string& value)
    {
        if (const Cell* c = fastCell(column); c && c->type == kText) {
            value.assign(m_text.data() + c->offset, c->size);
            return 1;
        }
        return convert(column, value);
    }

    int SetData(std::string_view column, int value);
    int SetData(std::string_view column, double value);
    int SetData(std::string_view column, const std::string& value);
    int SetData(std::string_view column, const char* value)
    {
        return SetData(column, std::string(value));
    }

    // Starts a new record; its AutoNumber key (if the table has one) is readable at once.
    int AddNew();
    int Update();
    int DeleteCurrent();

    const std::string& GetLastError() const { return m_lastError; }

private:
    // One stored value of a row: its type and the number, or where its text sits in m_text.
    enum CellType : uint8_t
    {
        kNull,
        kInt,
        kReal,
        kText
    };
    struct Cell
    {
        union {
            int64_t i;
            double d;
            size_t offset;
        };
        uint32_t size;
        CellType type;
    };
    // Rows are written whole as they are read: growing the store need not zero it first.
    template <class T> struct UninitializedAllocator : std::allocator<T>
    {
        template <class U> struct rebind
        {
            using other = UninitializedAllocator<U>;
        };
        UninitializedAllocator() = default;
        template <class U> UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
        template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
        template <class U, class... Args> void construct(U* p, Args&&... args)
        {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };
    // A value as GetData converts it, from a stored cell or a pending edit.
    struct Field
    {
        CellType type = kNull;
        int64_t i = 0;
        double d = 0;
        std::string_view text;
    };

    int fail(const std::string& text);
    int failEngine(const char* what);
    int load();
    int ensureKeyset();
    int landOnValidRow();
    size_t firstLiveFrom(size_t pos) const;
    bool onRow() const;
    bool isCurrent(size_t slot) const;
    int readRow(size_t slot);
    int findKeyColumn();
    int valueOf(std::string_view column, Field& out);
    // The stored cell of `column` on a row already checked, or null when the full path must
    // run. Rows are mostly read column after column: the one after the last found is tried
    // first, by an exact comparison.
    const Cell* fastCell(std::string_view column)
    {
        if (!m_checkedRow || m_pendingCount)
            return nullptr;
        const size_t next = static_cast<size_t>(m_hint + 1) < m_width ? m_hint + 1 : 0;
        const std::string& name = m_names[next];
        if (name.size() == column.size() && sameName(name.data(), column.data(), name.size())) {
            m_hint = static_cast<int>(next);
            return m_checkedRow + next;
        }
        const int idx = findColumn(column);
        return idx < 0 ? nullptr : m_checkedRow + idx;
    }
    int findColumn(std::string_view column);
    // Exact comparison of two names of `n` bytes, without a library call for the usual sizes.
    static bool sameName(const char* a, const char* b, size_t n)
    {
        if (n < 8 || n > 16)
            return std::char_traits<char>::compare(a, b, n) == 0;
        uint64_t x, y, u, v;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        std::memcpy(&u, a + n - 8, 8);
        std::memcpy(&v, b + n - 8, 8);
        return x == y && u == v;
    }
    // GetData's full path: pending edits, rows to check or read again, type conversion. Kept
    // out of line so that the common read stays small.
    [[gnu::noinline]] int convert(std::string_view column, int& value);
    [[gnu::noinline]] int convert(std::string_view column, double& value);
    [[gnu::noinline]] int convert(std::string_view column, std::string& value);
    void readRowValues(void* stmt, int first, Cell* row);
    int setValue(std::string_view column, Value value);
    int storePending();
    void clearPending();
    void afterOwnWrite(uint64_t before);

    CVelADOConnection* m_conn = nullptr;
    std::string m_table;
    std::string m_query;   // "SELECT rowid, * ..." over the caller's conditions and order
    std::string m_rowRead; // reads one row by id
    VelValues m_params;    // bound to m_query's "?" marks
    std::shared_ptr<const velado::ColumnSet> m_columns;
    const std::string* m_names = nullptr; // m_columns' names, for the lookup on every read
    size_t m_width = 0;
    int m_hint = -1;      // last column index found by name
    int m_keyColumn = -2; // INTEGER PRIMARY KEY column; -1 none, -2 not looked up yet

    bool m_loaded = false;                                    // the snapshot has been taken
    std::vector<int64_t> m_rowids;                            // keyset, in cursor order
    std::vector<Cell, UninitializedAllocator<Cell>> m_values; // m_width per row of the keyset
    std::string m_text;            // the text values of m_values, end to end
    std::vector<uint64_t> m_stamp; // per row: when its copy was read (see isCurrent)
    uint64_t m_snapshotStamp = 0;  // the connection's stamp for rows read by the snapshot
    size_t m_pos = 0;
    // The current row's cells once a read has checked it; null after anything that may move,
    // stale or reallocate it. Lets GetData skip the checks on the rows it reads in a loop.
    const Cell* m_checkedRow = nullptr;

    bool m_adding = false;
    std::vector<Value> m_pending; // new values by column index, where m_isPending is set
    std::vector<char> m_isPending;
    size_t m_pendingCount = 0;
    std::vector<char> m_writeColumns; // columns of m_writeSql, and whether it inserts
    bool m_writeInserts = false;
    std::string m_writeSql;

    std::string m_lastError;
};
