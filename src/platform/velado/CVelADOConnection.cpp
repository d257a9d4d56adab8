#include "platform/velado/CVelADOConnection.h"

#include "platform/velado/Binding.h"
#include "platform/velado/NameCase.h"
#include "platform/velado/SqlText.h"
#include "platform/velado/SqliteHandles.h"

#include <cctype>
#include <fcntl.h>
#include <filesystem>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Statements after which the compiled statements and their column lists may be out of date.
bool changesSchema(const std::string& sql)
{
    size_t i = 0;
    while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i])))
        ++i;
    for (const char* word : {"CREATE", "ALTER", "DROP"}) {
        if (strncasecmp(sql.c_str() + i, word, std::char_traits<char>::length(word)) == 0)
            return true;
    }
    return false;
}

int compareNameTexts(void*, int aSize, const void* a, int bSize, const void* b)
{
    return velado::compareNames(static_cast<const char*>(a), static_cast<size_t>(aSize),
                                static_cast<const char*>(b), static_cast<size_t>(bSize));
}

} // namespace

void CVelADOConnection::DbCloser::operator()(sqlite3* db) const
{
    sqlite3_close_v2(db);
}

namespace {
// Creates an empty file readable and writable by the user alone (swimmers' names are personal
// data); SQLite gives its -wal and -shm files the same mode. True when the file was created.
bool createPrivateFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}
} // namespace

CVelADOConnection::CVelADOConnection() : m_statements(std::make_unique<velado::StatementCache>()) {}

CVelADOConnection::~CVelADOConnection()
{
    Close();
}

void CVelADOConnection::takeEngineError(const char* what)
{
    m_lastError =
        std::string(what) + ": " + (m_db ? velado::errorInWords(m_db.get()) : "not connected");
    if (m_db)
        checkAfterFailure(sqlite3_extended_errcode(m_db.get()));
}

namespace {
bool damageOrReadFailure(int rc)
{
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_IOERR;
}
} // namespace

void CVelADOConnection::checkAfterFailure(int rc)
{
    if (!m_db || m_checking || !m_damage.empty() || !damageOrReadFailure(rc))
        return;
    m_checking = true;
    std::string verdict = quickCheckVerdict();
    m_checking = false;
    if (verdict.empty())
        return; // a passing failure (a stick that came back): the file itself is sound
    m_damage = std::move(verdict);
    if (m_damageListener)
        m_damageListener(m_damage);
}

std::string CVelADOConnection::quickCheckVerdict()
{
    sqlite3* db = m_db.get();
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr);
    velado::StmtHandle st(raw);
    std::string first;
    int rows = 0;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            if (rows++ == 0) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
                first = t ? t : "";
            }
        }
    }
    if (rc != SQLITE_DONE && rc != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(db);
        return damageOrReadFailure(code) ? velado::errorInWords(code, sqlite3_errmsg(db))
                                         : std::string();
    }
    if (rows == 1 && first == "ok")
        return {};
    return "the meet file is damaged (" + first + ")";
}

bool CVelADOConnection::writable()
{
    if (!m_damage.empty()) {
        m_lastError = m_damage;
        return false;
    }
    // Inside a transaction the file was checked when it began and is again at its commit.
    if (m_transDepth == 0 && !stillOurFile())
        return false;
    return true;
}

bool CVelADOConnection::stillOurFile()
{
    if (m_gone.empty() && m_inode != 0) {
        struct stat now
        {
        };
        if (::stat(m_path.c_str(), &now) != 0)
            m_gone = "the meet file " + m_path + " was deleted or moved away by another program";
        else if (static_cast<unsigned long long>(now.st_dev) != m_device ||
                 static_cast<unsigned long long>(now.st_ino) != m_inode)
            m_gone = "the meet file " + m_path + " was replaced by another file";
        if (!m_gone.empty() && m_goneListener)
            m_goneListener(m_gone);
    }
    if (m_gone.empty())
        return true;
    m_lastError = m_gone;
    return false;
}

int CVelADOConnection::ConnectMSAccess(const std::string& path, int /*flags*/,
                                       const std::string& /*password*/)
{
    Close();
    m_path = path;
    // An existing file is opened read-write without create rights, so that a file which turns
    // out not to be a database is reported, never replaced.
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    // A connection belongs to the thread that opened it (every other thread, such as the backup
    // worker, opens its own), so the engine's per-call locking would only cost time: every
    // column read took and released the connection's mutex.
    int openFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (!exists && path != ":memory:" && !createPrivateFile(path))
        openFlags |= SQLITE_OPEN_CREATE; // let the engine say why it cannot create it
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, openFlags, nullptr);
    std::unique_ptr<sqlite3, DbCloser> db(raw);
    if (rc != SQLITE_OK) {
        m_lastError = raw ? velado::errorInWords(raw) : "cannot open the file";
        return 0;
    }
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        m_lastError = "the file is read-only";
        return 0;
    }
    sqlite3_busy_timeout(db.get(), 2000);
    sqlite3_extended_result_codes(db.get(), 1);
    // Name comparisons in the queries name this collation (see NameCase.h).
    rc = sqlite3_create_collation_v2(db.get(), velado::kNameCollation, SQLITE_UTF8, nullptr,
                                     compareNameTexts, nullptr);
    if (rc != SQLITE_OK) {
        m_lastError = sqlite3_errmsg(db.get());
        return 0;
    }
    // Closing would otherwise copy a write-ahead log left by another program into its file.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Reading the schema proves the file is a database and that no other program holds it
    // exclusively. Neither statement writes to the file.
    for (const char* pragma : {"PRAGMA schema_version", "PRAGMA synchronous=FULL"}) {
        char* err = nullptr;
        rc = sqlite3_exec(db.get(), pragma, nullptr, nullptr, &err);
        if (rc != SQLITE_OK) {
            m_lastError = velado::errorInWords(rc, err);
            sqlite3_free(err);
            return 0;
        }
    }
    // The file now open, so that a file put at its path later is told from it.
    struct stat opened
    {
    };
    if (path != ":memory:" && ::stat(path.c_str(), &opened) == 0) {
        m_device = static_cast<unsigned long long>(opened.st_dev);
        m_inode = static_cast<unsigned long long>(opened.st_ino);
    }
    m_db = std::move(db);
    m_lastError.clear();
    return 1;
}

void CVelADOConnection::Close()
{
    while (m_transDepth > 0)
        RollbackTrans();
    m_statements->clear();
    m_db.reset();
    m_damage.clear();
    m_gone.clear();
    m_device = m_inode = 0;
}

int CVelADOConnection::Execute(const std::string& sql)
{
    if (!m_db) {
        m_lastError = "not connected";
        return 0;
    }
    if (transactionLost())
        return 0;
    // Undoing stays possible on a damaged file; nothing else runs here.
    if (strncasecmp(sql.c_str(), "ROLLBACK", 8) != 0 && !writable())
        return 0;
    char* err = nullptr;
    const std::string text = velado::translateSql(sql);
    if (changesSchema(text))
        m_statements->clear();
    int rc = sqlite3_exec(m_db.get(), text.c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(m_db.get());
        m_lastError = velado::errorInWords(code, err);
        sqlite3_free(err);
        checkAfterFailure(code);
        return 0;
    }
    return 1;
}

int CVelADOConnection::ExecuteBound(const std::string& sql,
                                    std::initializer_list<VelBoundValue> values)
{
    velado::CachedStatement* entry = statement(sql);
    if (!entry)
        return 0;
    sqlite3_stmt* st = entry->stmt.get();
    velado::ResetOnExit reset(st);
    int index = 1;
    for (const VelBoundValue& v : values) {
        const int rc = velado::bindValue(st, index, v, false);
        if (rc != SQLITE_OK) {
            takeEngineError("bind");
            return 0;
        }
        ++index;
    }
    if (index - 1 != sqlite3_bind_parameter_count(st)) {
        m_lastError = "wrong number of values for: " + sql;
        return 0;
    }
    if (sqlite3_step(st) != SQLITE_DONE) {
        takeEngineError("write");
        return 0;
    }
    return 1;
}

int CVelADOConnection::Execute(const std::string& sql, const VelValues& values)
{
    if (!m_db) {
        m_lastError = "not connected";
        return 0;
    }
    velado::CachedStatement* entry = statement(velado::translateSql(sql));
    if (!entry)
        return 0;
    sqlite3_stmt* st = entry->stmt.get();
    velado::ResetOnExit reset(st);
    if (!velado::bindAll(st, values)) {
        m_lastError = "wrong values for: " + sql;
        return 0;
    }
    if (sqlite3_step(st) != SQLITE_DONE) {
        takeEngineError("write");
        return 0;
    }
    return 1;
}

int CVelADOConnection::Changes() const
{
    return m_db ? sqlite3_changes(m_db.get()) : 0;
}

int CVelADOConnection::QueryInt(const std::string& sql, int& value)
{
    return QueryInt(sql, VelValues{}, value);
}

int CVelADOConnection::QueryInt(const std::string& sql, const VelValues& values, int& value)
{
    velado::CachedStatement* entry = statement(sql);
    if (!entry)
        return 0;
    sqlite3_stmt* st = entry->stmt.get();
    velado::ResetOnExit reset(st);
    if (!velado::bindAll(st, values)) {
        m_lastError = "wrong values for: " + sql;
        return 0;
    }
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        value = sqlite3_column_int(st, 0);
        return 1;
    }
    if (rc == SQLITE_DONE)
        m_lastError = "no rows: " + sql;
    else
        takeEngineError("query");
    return 0;
}

int CVelADOConnection::QueryTexts(const std::string& sql, std::vector<std::string>& values)
{
    velado::CachedStatement* entry = statement(sql);
    if (!entry)
        return 0;
    sqlite3_stmt* st = entry->stmt.get();
    velado::ResetOnExit reset(st);
    std::vector<std::string> out;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        out.emplace_back(text ? text : "");
    }
    if (rc != SQLITE_DONE) {
        takeEngineError("query");
        return 0;
    }
    values = std::move(out);
    return 1;
}

int CVelADOConnection::UseWriteAheadLog()
{
    std::vector<std::string> mode;
    if (!QueryTexts("PRAGMA journal_mode=WAL", mode))
        return 0;
    if (mode.empty() || strcasecmp(mode.front().c_str(), "wal") != 0) {
        m_lastError = "the file cannot use a write-ahead log";
        return 0;
    }
    // Ours now: the log is folded into the file when the station closes it.
    sqlite3_db_config(m_db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return 1;
}

int CVelADOConnection::BackupTo(const std::string& path)
{
    velado::CachedStatement* entry = statement("VACUUM INTO ?");
    if (!entry)
        return 0;
    // VACUUM INTO fills an empty file: the copy is private from its first byte.
    const bool created = createPrivateFile(path);
    sqlite3_stmt* st = entry->stmt.get();
    velado::ResetOnExit reset(st);
    sqlite3_bind_text(st, 1, path.c_str(), static_cast<int>(path.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st) != SQLITE_DONE) {
        takeEngineError("backup");
        if (created)
            ::unlink(path.c_str());
        return 0;
    }
    return 1;
}

int CVelADOConnection::CopyTo(const std::string& path)
{
    if (!m_db) {
        m_lastError = "not connected";
        return 0;
    }
    if (!createPrivateFile(path)) {
        m_lastError = "cannot create " + path;
        return 0;
    }
    sqlite3* raw = nullptr;
    std::unique_ptr<sqlite3, DbCloser> to;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    to.reset(raw);
    sqlite3_backup* b =
        rc == SQLITE_OK ? sqlite3_backup_init(to.get(), "main", m_db.get(), "main") : nullptr;
    if (b) {
        do {
            rc = sqlite3_backup_step(b, -1);
        } while (rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
        sqlite3_backup_finish(b);
    }
    if (!b || rc != SQLITE_DONE ||
        sqlite3_exec(to.get(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
        m_lastError = "the copy " + path + " could not be written: " +
                      (to ? velado::errorInWords(to.get()) : std::string("cannot open it"));
        to.reset();
        ::unlink(path.c_str());
        return 0;
    }
    return 1;
}

velado::CachedStatement* CVelADOConnection::statement(const std::string& sql)
{
    if (!m_db) {
        m_lastError = "not connected";
        return nullptr;
    }
    if (transactionLost())
        return nullptr;
    velado::CachedStatement* entry = m_statements->get(m_db.get(), sql);
    if (!entry)
        takeEngineError("query");
    else if (!sqlite3_stmt_readonly(entry->stmt.get()) && !writable())
        return nullptr;
    return entry;
}

uint64_t CVelADOConnection::changeStamp() const
{
    return m_db ? static_cast<uint64_t>(sqlite3_total_changes64(m_db.get())) + m_rollbacks : 0;
}

int CVelADOConnection::BeginTrans()
{
    if (!writable())
        return 0;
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
    // The engine undid the whole transaction after a full disk or an I/O error: nothing is left
    // to commit, and the cause already stands in the last error.
    // A change made before the file was found damaged is not committed into it.
    if (transactionLost() || !writable() || (m_transDepth == 1 && !stillOurFile()))
        return 0;
    const std::string sql =
        m_transDepth == 1 ? std::string("COMMIT") : "RELEASE sp" + std::to_string(m_transDepth - 1);
    if (!Execute(sql))
        return 0;
    --m_transDepth;
    return 1;
}

bool CVelADOConnection::transactionLost()
{
    if (m_transDepth == 0 || !m_db || sqlite3_get_autocommit(m_db.get()) == 0)
        return false;
    // Statements run now would each commit on their own: the rest of the change is refused.
    if (m_lastError.empty())
        m_lastError = "the change was undone by the database engine";
    return true;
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
    // The caller reads why the change failed, not why the undo did: keep the first cause.
    const std::string cause = m_lastError;
    // A full disk or an I/O error may already have made the engine undo the whole transaction.
    const bool undoneByEngine = m_db && sqlite3_get_autocommit(m_db.get()) != 0;
    const int ok = undoneByEngine ? 1 : Execute(sql);
    if (!cause.empty())
        m_lastError = cause;
    ++m_rollbacks;  // rows read inside the undone part are no longer current
    --m_transDepth; // the level is gone either way: a failed rollback leaves nothing to commit
    return ok;
}
