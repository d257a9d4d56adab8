#pragma once
// One connection to the meet database. The station's data-access layer: callers build SQL texts
// from the templates, open recordsets on this connection and check the integer results.
// Never shows UI; the last error text is kept for the caller. The engine behind it stays inside
// this layer. A connection is used by one thread at a time (the engine does not lock for it);
// another thread opens its own.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
class CVelADORecordset;
namespace velado {
class StatementCache;
struct CachedStatement;
} // namespace velado

// A value for one "?" of a statement; a text is only read during the call it is passed to.
struct VelBoundValue
{
    enum Kind
    {
        kInt,
        kReal,
        kText
    };
    VelBoundValue(int v) : kind(kInt), i(v) {}
    VelBoundValue(int64_t v) : kind(kInt), i(v) {}
    VelBoundValue(double v) : kind(kReal), d(v) {}
    VelBoundValue(std::string_view v) : kind(kText), text(v) {}
    VelBoundValue(const std::string& v) : kind(kText), text(v) {}
    VelBoundValue(const char* v) : kind(kText), text(v) {}

    Kind kind;
    int64_t i = 0;
    double d = 0.0;
    std::string_view text;
};

// Values bound to the "?" marks of a statement, in order; the statement owns its copies.
using VelValue = std::variant<std::monostate, int64_t, double, std::string>;
using VelValues = std::vector<VelValue>;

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
    // Runs a statement that returns no rows with `values` bound to its "?" marks in order. The
    // text (a fixed one, values only ever bound) is compiled once per connection: for a write
    // repeated many times. 1 means success.
    int ExecuteBound(const std::string& sql, std::initializer_list<VelBoundValue> values);
    // The same for a statement of the station's dialect ("DELETE * FROM") whose values come
    // as a list (see bindSql): compiled once per text, whatever the values.
    int Execute(const std::string& sql, const VelValues& values);
    int IsOpen() const { return m_db != nullptr; }
    // Rows changed by the last INSERT, UPDATE or DELETE.
    int Changes() const;

    // The first column of the first row of a query, as an integer. 1 when a row came back.
    int QueryInt(const std::string& sql, int& value);
    int QueryInt(const std::string& sql, const VelValues& values, int& value);
    // The first column of every row of a query, as text. 1 on success (also for no rows).
    int QueryTexts(const std::string& sql, std::vector<std::string>& values);

    // Switches the file to the write-ahead log, which lets an accepted score survive a power
    // cut without blocking readers, and lets closing fold the log into the file. This writes to
    // the file: only for a file known to be ours.
    int UseWriteAheadLog();
    // Writes a consistent copy of the database to `path` (which must not exist). Reads only.
    int BackupTo(const std::string& path);
    // The same page by page with the engine's online backup, so every row keeps its row id, and
    // from this connection's own file, also when its path no longer leads to it. The copy is a
    // single file (no write-ahead log), private to the user.
    int CopyTo(const std::string& path);

    // Nested transactions: the outermost Begin/Commit is a real transaction, inner ones are
    // savepoints, so a command that changes several rows can call helpers that do the same.
    int BeginTrans();
    int CommitTrans();
    int RollbackTrans();
    int TransDepth() const { return m_transDepth; }

    // A statement that fails because the file cannot be read or is damaged makes the connection
    // run the engine's quick check. When the file is damaged, the reason is kept, the listener
    // hears it (once per opened file) and from then on every write is refused with that reason,
    // so nothing more is stored into the file and reported as stored; reads and rollbacks go on.
    // Opening a file again clears it. The listener runs inside the failed call: it must not
    // use the connection.
    void setDamageListener(std::function<void(const std::string& reason)> listener)
    {
        m_damageListener = std::move(listener);
    }
    // Damage found by a check on another connection: from here on nothing is written, as when
    // this connection found it itself (the listener is not called; the finder says it).
    void markDamaged(const std::string& damage)
    {
        if (m_damage.empty())
            m_damage = damage;
    }
    // Empty while the file is not known to be damaged.
    const std::string& damage() const { return m_damage; }

    // Before each write outside a transaction, each transaction's start and its commit, the
    // connection makes sure the file at its path is still the one it opened: one deleted,
    // renamed over or moved away by another program would take every later write with it. When
    // it is gone the write is refused, the reason kept, the listener told (once per opened
    // file), and every later write refused too; what was committed stays readable through this
    // connection, which still holds the file it opened. Opening a file again clears it.
    void setFileGoneListener(std::function<void(const std::string& reason)> listener)
    {
        m_goneListener = std::move(listener);
    }
    // Empty while the file at the path is the one opened.
    const std::string& fileGone() const { return m_gone; }

    const std::string& GetLastError() const { return m_lastError; }
    // For layers above that refuse a file or a step: the reason their caller will read.
    void setLastError(const std::string& text) { m_lastError = text; }
    const std::string& path() const { return m_path; }

private:
    friend class CVelADORecordset;
    friend class VelRowQuery;
    struct DbCloser
    {
        void operator()(sqlite3* db) const;
    };

    void takeEngineError(const char* what);
    // After a failed statement with the engine's extended code `rc`: a damaged or unreadable
    // file is checked, and a damaged one marked (see setDamageListener).
    void checkAfterFailure(int rc);
    // The quick check's verdict: empty when sound (or when it cannot tell).
    std::string quickCheckVerdict();
    // Refuses a write on a damaged file: false with the damage as the last error.
    bool writable();
    // Whether the file at the path is still the one opened; marks it gone otherwise.
    bool stillOurFile();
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
    std::string m_damage;
    std::string m_gone;
    unsigned long long m_device = 0; // the opened file's identity, for fileGone
    unsigned long long m_inode = 0;
    std::function<void(const std::string&)> m_goneListener;
    bool m_checking = false;
    std::function<void(const std::string&)> m_damageListener;
};
