#pragma once
// Owning handles for SQLite objects: every connection and statement is released exactly once.

#include <memory>
#include <sqlite3.h>

namespace velado {

struct DbCloser
{
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer
{
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};

using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using StmtHandle = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

} // namespace velado
