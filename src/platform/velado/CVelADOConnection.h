#pragma once
// One connection to the meet database. The station's data-access layer: callers build SQL texts
// from the templates, open recordsets on this connection and check the integer results.
// Never shows UI; the last error text is kept for the caller.

#include "platform/velado/SqliteHandles.h"

#include <string>

class CVelADOConnection
{
public:
    CVelADOConnection() = default;
    CVelADOConnection(const CVelADOConnection&) = delete;
    CVelADOConnection& operator=(const CVelADOConnection&) = delete;
    ~CVelADOConnection();

    // Opens (creating when missing) the database file. `flags` and `password` are kept for
    // callers' sake; the engine does not use them. Returns nonzero on success. A file that is
    // not a database, or cannot be opened for writing, fails and is never modified.
    int ConnectMSAccess(const std::string& path, int flags, const std::string& password);
    void Close();

    // The handle every recordset is opened on; null when not connected.
    CVelADOConnection* GetConnection() { return IsOpen() ? this : nullptr; }
    void GetConnection(CVelADOConnection*& out) { out = GetConnection(); }

    // Runs a statement that returns no rows (DELETE, UPDATE, CREATE). 1 means success.
    int Execute(const std::string& sql);
    int IsOpen() const { return m_db != nullptr; }

    // Nested transactions: the outermost Begin/Commit is a real transaction, inner ones are
    // savepoints, so a command that changes several rows can call helpers that do the same.
    int BeginTrans();
    int CommitTrans();
    int RollbackTrans();
    int TransDepth() const { return m_transDepth; }

    const std::string& GetLastError() const { return m_lastError; }
    const std::string& path() const { return m_path; }

    // For the recordset: raw handle and error bookkeeping.
    sqlite3* raw() const { return m_db.get(); }
    void setLastError(const std::string& text) { m_lastError = text; }
    void takeEngineError(const char* what);

private:
    velado::DbHandle m_db;
    std::string m_path;
    std::string m_lastError;
    int m_transDepth = 0;
};
