#pragma once
// Values bound to a statement's "?" marks: the one place that turns this layer's value types into
// the engine's bind calls.

#include "platform/velado/CVelADOConnection.h"

#include <sqlite3.h>

namespace velado {

// Binds `v` to mark `index` (1 first); NULL for an empty value. The engine's result code.
int bindValue(sqlite3_stmt* st, int index, const VelValue& v);

// Binds `v` to mark `index`; a text is copied when `copyText` (the caller's text may not outlive
// the statement's use), otherwise the statement borrows it.
int bindValue(sqlite3_stmt* st, int index, const VelBoundValue& v, bool copyText);

// Binds `values` to the statement's marks in order; false when they do not fit its marks or the
// engine refuses one.
bool bindAll(sqlite3_stmt* st, const VelValues& values);

} // namespace velado
