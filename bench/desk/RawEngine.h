#pragma once
// The raw engine on a meet file, in the station's journal mode, statements prepared once: what
// the floors of the operator's steps are measured with.

#include <sqlite3.h>
#include <string>
#include <vector>

namespace desk {

class RawEngine
{
public:
    explicit RawEngine(const std::string& path);
    ~RawEngine();
    RawEngine(const RawEngine&) = delete;
    RawEngine& operator=(const RawEngine&) = delete;

    sqlite3_stmt* prepare(const char* sql);
    void exec(const char* sql);
    void bind(sqlite3_stmt* st, int at, double value);
    void bind(sqlite3_stmt* st, int at, int value);
    // Runs a statement that returns no rows; true when it ran to its end.
    bool step(sqlite3_stmt* st);
    // Steps through every row of a query, reading each column once; the rows read.
    int readAll(sqlite3_stmt* st);

private:
    sqlite3* m_db = nullptr;
    std::vector<sqlite3_stmt*> m_statements;
};

} // namespace desk
