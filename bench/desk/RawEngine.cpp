/*
 * Wraps one SQLite connection and the statements prepared on it, for timing plain engine
 * operations. Statements are kept until destruction and reset after each run, so they can be bound
 * and reused.
 */
#include "RawEngine.h"

#include <cstdlib>

namespace desk {

RawEngine::RawEngine(const std::string& path)
{
    // Uses WAL journaling and a full sync on each commit, and aborts if the file cannot be opened
    // or configured.
    if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK ||
        sqlite3_exec(m_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr,
                     nullptr) != SQLITE_OK)
        std::abort();
}

RawEngine::~RawEngine()
{
    // Statements are finalized before the close, since SQLite will not close a connection with
    // statements still open.
    for (sqlite3_stmt* st : m_statements)
        sqlite3_finalize(st);
    sqlite3_close(m_db);
}

sqlite3_stmt* RawEngine::prepare(const char* sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
        std::abort();
    m_statements.push_back(st);
    return st;
}

void RawEngine::exec(const char* sql)
{
    // Errors are ignored here.
    sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
}

void RawEngine::bind(sqlite3_stmt* st, int at, double value)
{
    sqlite3_bind_double(st, at, value);
}

void RawEngine::bind(sqlite3_stmt* st, int at, int value)
{
    sqlite3_bind_int(st, at, value);
}

bool RawEngine::step(sqlite3_stmt* st)
{
    // Resetting after each run lets the statement run again; SQLite keeps its bindings across a
    // reset.
    const bool done = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_reset(st);
    return done;
}

int RawEngine::readAll(sqlite3_stmt* st)
{
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int columns = sqlite3_column_count(st);
        for (int i = 0; i < columns; ++i) {
            // Reads text columns as text and all other columns as doubles, so each column's value
            // is fetched from every row.
            if (sqlite3_column_type(st, i) == SQLITE_TEXT)
                (void)sqlite3_column_text(st, i);
            else
                (void)sqlite3_column_double(st, i);
        }
        ++rows;
    }
    sqlite3_reset(st);
    return rows;
}

} // namespace desk
