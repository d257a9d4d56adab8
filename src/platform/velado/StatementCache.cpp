/*
 * Builds case-blind column lookup tables and keeps one connection's compiled statements.
 * ColumnSet::of stores each result name from `first` on, with its folded hash, which findFrom
 * checks before the full comparison. StatementCache::get returns a kept entry, or prepares and
 * stores a new one.
 */
#include "platform/velado/SqliteHandles.h"

namespace velado {

uint32_t ColumnSet::foldedHash(std::string_view name)
{
    // FNV-1a over the upper-cased bytes, so names that differ only in case hash alike.
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= fold(c);
        h *= 16777619u;
    }
    return h;
}

int ColumnSet::findFrom(std::string_view name, int start, int& hint) const
{
    const int n = static_cast<int>(names.size());
    const uint32_t h = foldedHash(name);
    // Visits each index once, from `start`, wrapping past the end to 0; a miss costs n hash
    // checks.
    for (int k = 0, i = start; k < n; ++k, i = i + 1 < n ? i + 1 : 0) {
        if (hashes[static_cast<size_t>(i)] == h &&
            equalFolded(names[static_cast<size_t>(i)], name)) {
            hint = i;
            return i;
        }
    }
    return -1;
}

std::shared_ptr<const ColumnSet> ColumnSet::of(sqlite3_stmt* st, int first)
{
    auto set = std::make_shared<ColumnSet>();
    const int n = sqlite3_column_count(st);
    for (int i = first; i < n; ++i) {
        const char* name = sqlite3_column_name(st, i);
        set->names.emplace_back(name ? name : "");
        set->hashes.push_back(foldedHash(set->names.back()));
    }
    return set;
}

CachedStatement* StatementCache::get(sqlite3* db, const std::string& sql)
{
    auto it = m_entries.find(sql);
    if (it != m_entries.end())
        return &it->second;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return nullptr;
    }
    // Texts with literal values differ per call; dropping everything now and then keeps the
    // cache small without tracking use.
    if (m_entries.size() >= kLimit)
        m_entries.clear();
    // The clear above destroys entries handed out earlier, which is why none may be held across
    // another get.
    CachedStatement& entry = m_entries[sql];
    entry.stmt.reset(raw);
    return &entry;
}

} // namespace velado
