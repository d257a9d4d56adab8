#pragma once
// Engine-side pieces of the data-access layer: owning handles and the connection's statement
// cache. Included only by the layer's own .cpp files; nothing outside sees the engine.

#include <cstdint>
#include <cstring>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velado {

// The operator's words for an engine failure: the cause ("the disk is full", "the meet file is
// read-only", "the meet file is damaged"), with the engine's own text after it for the rest.
inline std::string errorInWords(int rc, const char* engineText)
{
    const std::string detail = engineText ? engineText : sqlite3_errstr(rc);
    switch (rc & 0xff) {
    case SQLITE_FULL:
        return "the disk is full (" + detail + ")";
    case SQLITE_READONLY:
        return "the meet file is read-only (" + detail + ")";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return "the meet file is damaged (" + detail + ")";
    case SQLITE_IOERR:
        return "the meet file cannot be read or written (" + detail + ")";
    case SQLITE_CANTOPEN:
        return "the meet file cannot be opened (" + detail + ")";
    default:
        return detail;
    }
}

inline std::string errorInWords(sqlite3* db)
{
    return errorInWords(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
}

// Column names are ASCII identifiers: folding needs no locale.
inline unsigned char fold(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - ('a' - 'A')) : u;
}

// Exact comparison of two short names without a library call: names are read on every GetData.
inline bool sameBytes(const char* a, const char* b, size_t n)
{
    if (n >= 8 && n <= 16) {
        uint64_t x, y, u, v;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        std::memcpy(&u, a + n - 8, 8);
        std::memcpy(&v, b + n - 8, 8);
        return x == y && u == v;
    }
    return std::memcmp(a, b, n) == 0;
}

inline bool equalFolded(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    if (sameBytes(a.data(), b.data(), a.size()))
        return true; // callers mostly pass the names as declared
    for (size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

struct StmtFinalizer
{
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using StmtHandle = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Resets a statement when the scope ends, so that no read transaction outlives the call that
// stepped it and a cached statement is ready for its next user.
class ResetOnExit
{
public:
    explicit ResetOnExit(sqlite3_stmt* st) : m_st(st) {}
    ~ResetOnExit()
    {
        sqlite3_reset(m_st);
        sqlite3_clear_bindings(m_st);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* m_st;
};

// The result columns of a statement, found by name without regard to letter case and without
// allocating.
struct ColumnSet
{
    std::vector<std::string> names;
    std::vector<uint32_t> hashes;

    // Names of the statement's result columns from `first` on.
    static std::shared_ptr<const ColumnSet> of(sqlite3_stmt* st, int first);
    // Index of `name`, or -1. The search starts after `hint` (the last index found), so reading
    // columns in table order costs one comparison each; `hint` is updated.
    int find(std::string_view name, int& hint) const
    {
        const int n = static_cast<int>(names.size());
        const int next = hint + 1 < n && hint >= -1 ? hint + 1 : 0;
        if (n > 0 && equalFolded(names[static_cast<size_t>(next)], name)) {
            hint = next;
            return next;
        }
        return n > 0 ? findFrom(name, next, hint) : -1;
    }

private:
    static uint32_t foldedHash(std::string_view name);
    int findFrom(std::string_view name, int start, int& hint) const;
};

struct CachedStatement
{
    StmtHandle stmt;
    std::shared_ptr<const ColumnSet> columns; // result columns after a leading rowid, on demand
    // What the last snapshot of this query held (rows, bytes of text): the next one reserves as
    // much at once instead of growing its store row by row.
    size_t lastRows = 0;
    size_t lastText = 0;
};

// Compiled statements of one connection, keyed by their SQL text. A statement is borrowed for
// one call only: its user steps it, resets it and never holds it while asking for another, so
// the cache may drop entries whenever it grows.
class StatementCache
{
public:
    // The compiled statement for `sql`, or null (the engine keeps the error).
    CachedStatement* get(sqlite3* db, const std::string& sql);
    void clear() { m_entries.clear(); }

private:
    static constexpr size_t kLimit = 64;
    std::unordered_map<std::string, CachedStatement> m_entries;
};

} // namespace velado
