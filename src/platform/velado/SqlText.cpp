#include "platform/velado/SqlText.h"

#include <cctype>

namespace velado {

namespace {
bool matchWordAt(const std::string& s, size_t pos, const char* word)
{
    size_t i = 0;
    for (; word[i]; ++i) {
        if (pos + i >= s.size() || std::toupper(static_cast<unsigned char>(s[pos + i])) != word[i])
            return false;
    }
    return true;
}
size_t skipSpace(const std::string& s, size_t pos)
{
    while (pos < s.size() && std::isspace(static_cast<unsigned char>(s[pos])))
        ++pos;
    return pos;
}
} // namespace

std::string translateSql(const std::string& sql)
{
    // Only the leading "DELETE * FROM" form needs changing; quoted values are never touched
    // because the rewrite happens before any of them.
    size_t p = skipSpace(sql, 0);
    if (!matchWordAt(sql, p, "DELETE"))
        return sql;
    size_t star = skipSpace(sql, p + 6);
    if (star >= sql.size() || sql[star] != '*')
        return sql;
    size_t from = skipSpace(sql, star + 1);
    if (!matchWordAt(sql, from, "FROM"))
        return sql;
    return sql.substr(0, p) + "DELETE " + sql.substr(from);
}

} // namespace velado
