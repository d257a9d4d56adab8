#include "platform/velado/CVelADOConnection.h"

#include "platform/velado/SqlText.h"

#include <string>
#include <sys/stat.h>

namespace {
bool fileExists(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0;
}
} // namespace

CVelADOConnection::~CVelADOConnection()
{
    Close();
}

void CVelADOConnection::takeEngineError(const char* what)
{
    m_lastError = std::string(what) + ": " + (m_db ? sqlite3_errmsg(m_db.get()) : "not connected");
}

int CVelADOConnection::ConnectMSAccess(const std::string& path, int /*flags*/,
                                       const std::string& /*password*/)
{
    Close();
    m_path = path;
    // An existing file is opened read-write without create rights, so that a file which turns
    // out not to be a database is reported, never replaced.
    const bool exists = fileExists(path);
    int openFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
    if (!exists)
        openFlags |= SQLITE_OPEN_CREATE;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, openFlags, nullptr);
    velado::DbHandle db(raw);
    if (rc != SQLITE_OK) {
        m_lastError = raw ? sqlite3_errmsg(raw) : "cannot open the file";
        return 0;
    }
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        m_lastError = "the file is read-only";
        return 0;
    }
    sqlite3_busy_timeout(db.get(), 2000);
    sqlite3_extended_result_codes(db.get(), 1);
    // Reading the schema proves the file is a database; WAL needs a write lock, which proves
    // that no other program holds the file.
    for (const char* pragma :
         {"PRAGMA schema_version", "PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
        char* err = nullptr;
        rc = sqlite3_exec(db.get(), pragma, nullptr, nullptr, &err);
        if (rc != SQLITE_OK) {
            m_lastError = err ? err : sqlite3_errstr(rc);
            sqlite3_free(err);
            return 0;
        }
    }
    m_db = std::move(db);
    m_lastError.clear();
    return 1;
}

void CVelADOConnection::Close()
{
    while (m_transDepth > 0)
        RollbackTrans();
    m_db.reset();
}

int CVelADOConnection::Execute(const std::string& sql)
{
    if (!m_db) {
        m_lastError = "not connected";
        return 0;
    }
    char* err = nullptr;
    const std::string text = velado::translateSql(sql);
    int rc = sqlite3_exec(m_db.get(), text.c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        m_lastError = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        return 0;
    }
    return 1;
}

int CVelADOConnection::BeginTrans()
{
    const std::string sql = m_transDepth == 0 ? std::string("BEGIN IMMEDIATE")
                                              : "SAVEPOINT sp" + std::to_string(m_transDepth);
    if (!Execute(sql))
        return 0;
    ++m_transDepth;
    return 1;
}

int CVelADOConnection::CommitTrans()
{
    if (m_transDepth == 0) {
        m_lastError = "no transaction";
        return 0;
    }
    const std::string sql =
        m_transDepth == 1 ? std::string("COMMIT") : "RELEASE sp" + std::to_string(m_transDepth - 1);
    if (!Execute(sql))
        return 0;
    --m_transDepth;
    return 1;
}

int CVelADOConnection::RollbackTrans()
{
    if (m_transDepth == 0) {
        m_lastError = "no transaction";
        return 0;
    }
    const std::string sp = "sp" + std::to_string(m_transDepth - 1);
    const std::string sql =
        m_transDepth == 1 ? std::string("ROLLBACK") : "ROLLBACK TO " + sp + "; RELEASE " + sp;
    const int ok = Execute(sql);
    --m_transDepth; // the level is gone either way: a failed rollback leaves nothing to commit
    return ok;
}
