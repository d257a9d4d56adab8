#pragma once
// One connection to the meet database. The station's data-access layer: callers build SQL texts
// from the templates, open recordsets on this connection and check the integer results.
// Never shows UI; the last error text is kept for the caller. The engine behind it stays inside
// this layer. A connection is used by one thread at a time (the engine does not lock for it);
// another thread opens its own.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
class CVelADORecordset;
namespace velado {
class StatementCache;
struct CachedStatement;
} // namespace velado

class CVelADOConnection
{
public:
    CVelADOConnection();
    CVelADOConnection(const CVelADOConnection&) = delete;
    CVelADOConnection& operator=(const CVelADOConnection&) = delete;
    ~CVelADOConnection();

    // Opens (creating when missing) the database file. `flags` and `password` are kept for
    // callers' sake; the engine does not use them. Returns nonzero on success. Opening only
    // reads: a file that is not a database, is read-only or is locked by another program is
    // refused, and no file is ever modified here.
    int ConnectMSAccess(const std::string& path, int flags, const std::string& password);
    void Close();

    // The handle every recordset is opened on; null when not connected.
    CVelADOConnection* GetConnection() { return IsOpen() ? this : nullptr; }
    void GetConnection(CVelADOConnection*& out) { out = GetConnection(); }

    // Runs a statement that returns no rows (DELETE, UPDATE, CREATE). 1 means success.
    int Execute(const std::string& sql);
    int IsOpen() const { return m_db != nullptr; }
    // Rows changed by the last INSERT, UPDATE or DELETE.
    int Changes() const;

    // The first column of the first row of a query, as an integer. 1 when a row came back.
    int QueryInt(const std::string& sql, int& value);
    // The first column of every row of a query, as text. 1 on success (also for no rows).
    int QueryTexts(const std::string& sql, std::vector<std::string>& values);

    // Switches the file to the write-ahead log, which lets an accepted score survive a power
    // cut without blocking readers, and lets closing fold the log into the file. This writes to
    // the file: only for a file known to be ours.
    int UseWriteAheadLog();
    // Writes a consistent copy of the database to `path` (which must not exist). Reads only.
    int BackupTo(const std::string& path);

    // Nested transactions: the outermost Begin/Commit is a real transaction, inner ones are
    // savepoints, so a command that changes several rows can call helpers that do the same.
    int BeginTrans();
    int CommitTrans();
    int RollbackTrans();
    int TransDepth() const { return m_transDepth; }

    const std::string& GetLastError() const { return m_lastError; }
    // For layers above that refuse a file or a step: the reason their caller will read.
    void setLastError(const std::string& text) { m_lastError = text; }
    const std::string& path() const { return m_path; }

private:
    friend class CVelADORecordset;
    struct DbCloser
    {
        void operator()(sqlite3* db) const;
    };

    void takeEngineError(const char* what);
    // True inside a transaction that the engine has already undone (a full disk, an I/O error);
    // the first cause stays the last error.
    bool transactionLost();
    // A compiled statement for `sql` from the cache, or null with the error kept.
    velado::CachedStatement* statement(const std::string& sql);
    // Grows whenever rows may have changed through this connection (a write or a rollback);
    // a recordset's copy of a row is current while the stamp is unchanged.
    uint64_t changeStamp() const;
    sqlite3* engine() const { return m_db.get(); }

    std::unique_ptr<sqlite3, DbCloser> m_db;
    std::unique_ptr<velado::StatementCache> m_statements;
    std::string m_path;
    std::string m_lastError;
    int m_transDepth = 0;
    uint64_t m_rollbacks = 0;
};
