#pragma once
// Every SQL statement of the station is one of these templates: table and column names go in
// through %s, integers through %d, text values between single quotes (see formatSql). A text
// value compares as a name: letter case ignored in every alphabet (the collation NAMECASE, see
// platform/velado/NameCase.h).

namespace sql {

inline constexpr const char* kSelectAll = "SELECT * FROM %s";
inline constexpr const char* kSelectAllOrderBy = "SELECT * FROM %s ORDER BY %s";
inline constexpr const char* kSelectWhereInt = "SELECT * FROM %s WHERE %s = %d";
inline constexpr const char* kSelectWhereIntOrderBy = "SELECT * FROM %s WHERE %s = %d ORDER BY %s";
inline constexpr const char* kSelectWhere2Int = "SELECT * FROM %s WHERE %s = %d AND %s = %d";
inline constexpr const char* kSelectWhere2IntOrderBy =
    "SELECT * FROM %s WHERE %s = %d AND %s = %d ORDER BY %s";
inline constexpr const char* kSelectWhere3Int =
    "SELECT * FROM %s WHERE %s = %d AND %s = %d AND %s = %d";
inline constexpr const char* kSelectFromIntDesc =
    "SELECT * FROM %s WHERE %s >= %d AND %s = %d AND %s = %d ORDER BY %s DESC";
inline constexpr const char* kSelectFromIntAsc =
    "SELECT * FROM %s WHERE %s >= %d AND %s = %d AND %s = %d ORDER BY %s";
inline constexpr const char* kSelectIntTextTextInt =
    "SELECT * FROM %s WHERE %s = %d AND %s = '%s' COLLATE NAMECASE AND %s = '%s' COLLATE NAMECASE "
    "AND %s = %d";
inline constexpr const char* kSelectIntIntTextTextInt =
    "SELECT * FROM %s WHERE %s = %d AND %s = %d AND %s = '%s' COLLATE NAMECASE AND %s = '%s' "
    "COLLATE NAMECASE AND %s = %d";
inline constexpr const char* kSelectTextTextIntIntInt =
    "SELECT * FROM %s WHERE %s = '%s' COLLATE NAMECASE AND %s = '%s' COLLATE NAMECASE AND %s = %d "
    "AND %s = %d AND %s = %d";
inline constexpr const char* kSelectIntTextTextIntInt =
    "SELECT * FROM %s WHERE %s = %d AND %s = '%s' COLLATE NAMECASE AND %s = '%s' COLLATE NAMECASE "
    "AND %s = %d AND %s = %d";
inline constexpr const char* kSelectWhereText = "SELECT * FROM %s WHERE %s = '%s' COLLATE NAMECASE";
inline constexpr const char* kSelectWhereIntOrderBy3 =
    "SELECT * FROM %s WHERE %s = %d ORDER BY %s, %s, %s";
inline constexpr const char* kDeleteWhereInt = "DELETE * FROM %s WHERE %s = %d";
inline constexpr const char* kDeleteWhere2Int = "DELETE * FROM %s WHERE %s = %d AND %s = %d";
// One row by its id, still at its place (event, routine, draw order).
inline constexpr const char* kSelectRowIdWhere3Int =
    "SELECT rowid FROM %s WHERE %s = %d AND %s = %d AND %s = %d";
inline constexpr const char* kSelectByRowIdWhere3Int =
    "SELECT * FROM %s WHERE rowid = %d AND %s = %d AND %s = %d AND %s = %d";
inline constexpr const char* kCountByRowIdWhere3Int =
    "SELECT count(*) FROM %s WHERE rowid = %d AND %s = %d AND %s = %d AND %s = %d";
// One column of a row by its id under three more conditions.
inline constexpr const char* kSelectColumnByRowIdWhere3Int =
    "SELECT %s FROM %s WHERE rowid = %d AND %s = %d AND %s = %d AND %s = %d";
inline constexpr const char* kDeleteWhere3Int =
    "DELETE * FROM %s WHERE %s = %d AND %s = %d AND %s = %d";

// Draw-order renumbering: shifts a routine's rows from a DRAW_ORDER on by one place.
inline constexpr const char* kShiftUpFrom =
    "UPDATE %s SET %s = %s + 1 WHERE %s = %d AND %s = %d AND %s >= %d";
inline constexpr const char* kShiftDownAfter =
    "UPDATE %s SET %s = %s - 1 WHERE %s = %d AND %s = %d AND %s > %d";

// A routine's rows written again through a copy (the move of one entry). The copy keeps each
// row's id in its first column, so the rows come back under the ids they had.
inline constexpr const char* kCopyRoutineRows =
    "CREATE TEMP TABLE %s AS SELECT rowid AS %s, * FROM %s WHERE %s = %d AND %s = %d";
inline constexpr const char* kColumnNames = "SELECT name FROM pragma_table_info('%s')";
// The copy's rows back under their ids: these three pieces with the column list after the
// first and the second.
inline constexpr const char* kInsertKeptRowsInto = "INSERT INTO %s (rowid, ";
inline constexpr const char* kInsertKeptRowsSelect = ") SELECT %s, ";
inline constexpr const char* kInsertKeptRowsFrom = " FROM %s";
inline constexpr const char* kSetIntWhereInt = "UPDATE %s SET %s = %d WHERE %s = %d";
inline constexpr const char* kDropTable = "DROP TABLE %s";

// Pieces the reports append to a template.
inline constexpr const char* kAndInt = " AND %s = %d";
inline constexpr const char* kOrderBy = " ORDER BY %s";

} // namespace sql
