/*
 * Turns the layer's value types into SQLite bind calls. bindAll checks the mark count first, then
 * binds each VelValue in order with the first bindValue. The second bindValue serves VelBoundValue
 * and lets the caller choose whether text is copied.
 */
#include "platform/velado/Binding.h"

namespace velado {

int bindValue(sqlite3_stmt* st, int index, const VelValue& v)
{
    if (auto i = std::get_if<int64_t>(&v))
        return sqlite3_bind_int64(st, index, *i);
    if (auto d = std::get_if<double>(&v))
        return sqlite3_bind_double(st, index, *d);
    if (auto t = std::get_if<std::string>(&v))
        return sqlite3_bind_text(st, index, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
    // Any alternative other than integer, real or text binds NULL.
    return sqlite3_bind_null(st, index);
}

int bindValue(sqlite3_stmt* st, int index, const VelBoundValue& v, bool copyText)
{
    switch (v.kind) {
    case VelBoundValue::kInt:
        return sqlite3_bind_int64(st, index, v.i);
    case VelBoundValue::kReal:
        return sqlite3_bind_double(st, index, v.d);
    case VelBoundValue::kText:
        return sqlite3_bind_text(st, index, v.text.data(), static_cast<int>(v.text.size()),
                                 copyText ? SQLITE_TRANSIENT : SQLITE_STATIC);
    }
    // A kind outside the three cases binds nothing and reports SQLITE_MISUSE.
    return SQLITE_MISUSE;
}

bool bindAll(sqlite3_stmt* st, const VelValues& values)
{
    // For example, a statement with 2 marks given 3 values returns false before anything is bound.
    if (sqlite3_bind_parameter_count(st) != static_cast<int>(values.size()))
        return false;
    int index = 1;
    for (const VelValue& v : values)
        if (bindValue(st, index++, v) != SQLITE_OK)
            return false;
    return true;
}

} // namespace velado
