#pragma once
// A cursor over one "SELECT * FROM <table> ..." text. The cursor is a snapshot of the matching
// row ids taken at Open; each row's values are read fresh when the cursor lands on it, so edits
// made through another recordset are seen. Edits (SetData) are pending until Update, or until
// the cursor moves, which stores them. Results follow the station's convention: nonzero is
// success. Never shows UI; GetLastError keeps the reason.

#include "platform/velado/SqliteHandles.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

class CVelADOConnection;

// ADO's published values, as the callers pass them.
enum VelCursorType
{
    adOpenKeyset = 1,
    adOpenDynamic = 2,
    adOpenStatic = 3
};
enum VelLockType
{
    adLockPessimistic = 2,
    adLockOptimistic = 3
};
enum VelCommandType
{
    adCmdText = 1
};

class CVelADORecordset
{
public:
    using Value = std::variant<std::monostate, int64_t, double, std::string>;

    CVelADORecordset() = default;
    CVelADORecordset(const CVelADORecordset&) = delete;
    CVelADORecordset& operator=(const CVelADORecordset&) = delete;
    ~CVelADORecordset();

    int Open(const std::string& sql, CVelADOConnection* connection, int cursorType = adOpenKeyset,
             int lockType = adLockOptimistic, int commandType = adCmdText, int options = -1);
    int IsOpen() const { return m_conn != nullptr; }
    void Close();
    int Requery(int commandType = adCmdText, int options = -1);

    int MoveFirst();
    int MoveNext();
    int GetEOF() const;
    int GetRecordCount() const { return static_cast<int>(m_rowids.size()); }

    int GetData(const std::string& column, int& value);
    int GetData(const std::string& column, double& value);
    int GetData(const std::string& column, std::string& value);

    int SetData(const std::string& column, int value);
    int SetData(const std::string& column, double value);
    int SetData(const std::string& column, const std::string& value);
    int SetData(const std::string& column, const char* value)
    {
        return SetData(column, std::string(value));
    }

    // Starts a new record; its AutoNumber key (if the table has one) is readable at once.
    int AddNew();
    int Update();
    int DeleteCurrent();

    const std::string& GetLastError() const { return m_lastError; }

private:
    int fail(const std::string& text);
    int failEngine(const char* what);
    int load();
    int landOnValidRow();
    bool readRow(int64_t rowid);
    int columnIndex(const std::string& column) const;
    const Value* valueOf(const std::string& column, int& status);
    int setValue(const std::string& column, Value value);
    int storePending();

    CVelADOConnection* m_conn = nullptr;
    std::string m_sql;
    std::string m_table;
    std::string m_keyColumn; // INTEGER PRIMARY KEY column, empty when the table has none
    std::vector<std::string> m_columns;
    std::unordered_map<std::string, int> m_columnIndex; // upper-case name -> index
    velado::StmtHandle m_rowStmt; // reads one row by id; prepared on first use
    std::vector<int64_t> m_rowids;
    size_t m_pos = 0;
    std::vector<Value> m_row;       // values of the current row, in m_columns order
    std::map<int, Value> m_pending; // column index -> new value
    bool m_adding = false;
    bool m_onDeleted = false; // the current row was deleted; MoveNext lands on m_pos
    std::string m_lastError;
};
