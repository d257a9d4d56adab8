#include "platform/velado/BackupFile.h"

#include "platform/velado/SqliteHandles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace velado {

namespace {

struct Closer
{
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, Closer>;

Db openDb(const std::string& path, int flags, std::string& error)
{
    sqlite3* raw = nullptr;
    // The Db takes the handle even when opening fails, because SQLite can return a handle on error
    // that must still be closed.
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags | SQLITE_OPEN_FULLMUTEX, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) {
        error = raw ? errorInWords(raw) : "cannot open " + path;
        return nullptr;
    }
    // Waits up to 5000 ms for another connection's lock before an operation fails as busy.
    sqlite3_busy_timeout(db.get(), 5000);
    return db;
}

// Why a copy's own file failed: the operating system's words when it refused ("No space left
// on device"), else the engine's.
std::string copyError(sqlite3* db, int rc)
{
    // sqlite3_system_errno reports the last operating system error on this connection; zero means
    // the engine's own result code explains the failure.
    const int sys = sqlite3_system_errno(db);
    return sys ? std::string(std::strerror(sys)) : std::string(sqlite3_errstr(rc));
}

// Copies every page of `from` into `to` in one step (one read snapshot of the source, one write
// transaction of the destination).
bool copyPages(sqlite3* from, sqlite3* to, std::string& error)
{
    sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
    if (!b) {
        error = errorInWords(to);
        return false;
    }
    int rc;
    do {
        // -1 copies all remaining pages in one call. BUSY and LOCKED are retried at once, with no
        // pause.
        rc = sqlite3_backup_step(b, -1);
    } while (rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    // Finishing releases the backup whether it succeeded or not; the result checked afterwards is
    // the last step's.
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) {
        error = copyError(to, rc);
        return false;
    }
    return true;
}

} // namespace

bool backupFile(const std::string& sourcePath, const std::string& destPath, std::string& error,
                const CopyCheck& check)
{
    Db from = openDb(sourcePath, SQLITE_OPEN_READONLY, error);
    if (!from)
        return false;
    // A part file left by a killed run is removed first, because O_EXCL below refuses an existing
    // file.
    const std::string part = destPath + ".part";
    ::unlink(part.c_str());
    // The copy holds swimmers' names: the user's alone from its first byte.
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot create " + part + ": " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    bool ok = false;
    {
        // The destination connection lives only in this block. It is closed before the check and
        // the rename touch the file.
        Db to = openDb(part, SQLITE_OPEN_READWRITE, error);
        ok = to && copyPages(from.get(), to.get(), error);
        // A copy is one file: no write-ahead log beside it.
        const int rc =
            ok ? sqlite3_exec(to.get(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr)
               : SQLITE_OK;
        if (rc != SQLITE_OK) {
            error = copyError(to.get(), rc);
            ok = false;
        }
    }
    std::string finalPath = destPath;
    // check may veto the copy or change finalPath, the name it is renamed to.
    if (ok && check)
        ok = check(part, finalPath, error);
    if (ok && std::rename(part.c_str(), finalPath.c_str()) != 0) {
        error = "cannot rename " + part + ": " + std::strerror(errno);
        ok = false;
    }
    // A part file with WAL or journal side files is removed along with them.
    if (!ok)
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            ::unlink((part + suffix).c_str());
    return ok;
}

bool restoreFile(const std::string& sourcePath, const std::string& livePath, std::string& error)
{
    Db from = openDb(sourcePath, SQLITE_OPEN_READONLY, error);
    if (!from)
        return false;
    Db to = openDb(livePath, SQLITE_OPEN_READWRITE, error);
    if (!to)
        return false;
    // The pages go through one backup step into the live file, so a failure leaves it as it was.
    if (!copyPages(from.get(), to.get(), error))
        return false;
    // The live file keeps its write-ahead log, so an accepted score survives a power cut.
    if (sqlite3_exec(to.get(), "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = errorInWords(to.get());
        return false;
    }
    return true;
}

bool quickCheckFile(const std::string& path, std::string& error)
{
    Db db = openDb(path, SQLITE_OPEN_READONLY, error);
    if (!db)
        return false;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db.get(), "PRAGMA quick_check", -1, &raw, nullptr) != SQLITE_OK) {
        error = errorInWords(db.get());
        return false;
    }
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(raw, sqlite3_finalize);
    std::string first;
    int rows = 0;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        if (rows++ == 0) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
            first = t ? t : "";
        }
    }
    if (rc != SQLITE_DONE) {
        error = errorInWords(db.get());
        return false;
    }
    // A sound file gives exactly one row, "ok". Otherwise the first row's text appears in the
    // error.
    if (rows != 1 || first != "ok") {
        error = "the meet file is damaged (" + first + ")";
        return false;
    }
    return true;
}

} // namespace velado
