#pragma once
// Creating and versioning the meet database.

class CVelADOConnection;

namespace db {

inline constexpr int kSchemaVersion = 1;

// Makes a fresh database ready (every table, "UNATTACHED" as AFFIL_ID 1, the one TIMER row) and
// leaves an existing one untouched. One transaction: a kill halfway leaves an empty file, which
// the next start completes. Returns 1 on success; the connection keeps the error otherwise.
int EnsureSchema(CVelADOConnection& connection);

} // namespace db
