#pragma once
// Fills the station's printf-style SQL templates safely. A "%s" standing between single quotes
// takes a text value (its quotes are doubled, so O'Brien can never change the statement); any
// other "%s" takes a table or column name, which must be a plain identifier; "%d" takes an int.
// A template and arguments that do not match give an empty string, which no recordset opens.

#include "platform/velado/CVelADOConnection.h"

#include <initializer_list>
#include <string>
#include <vector>

class SqlArg
{
public:
    SqlArg(int value) : m_isInt(true), m_int(value) {}
    SqlArg(const char* text) : m_text(text ? text : "") {}
    SqlArg(const std::string& text) : m_text(text) {}

    bool isInt() const { return m_isInt; }
    int intValue() const { return m_int; }
    const std::string& text() const { return m_text; }

private:
    bool m_isInt = false;
    int m_int = 0;
    std::string m_text;
};

std::string formatSql(const std::string& tmpl, std::initializer_list<SqlArg> args);
std::string formatSql(const std::string& tmpl, const std::vector<SqlArg>& args);

// A text value as it stands between single quotes in SQL.
std::string sqlQuoted(const std::string& text);

// A template filled for the engine to compile once: names go into the text as formatSql puts
// them, every value ("%d", or "%s" between single quotes) becomes a "?" mark and joins `values`
// in order. The same template with other values gives the same text.
struct BoundSql
{
    std::string text; // empty when the template and arguments do not match
    VelValues values;
};
BoundSql bindSql(const std::string& tmpl, std::initializer_list<SqlArg> args);
BoundSql bindSql(const std::string& tmpl, const std::vector<SqlArg>& args);
// Appends `more` (text and values) to `to`; an empty part leaves `to` empty.
void appendSql(BoundSql& to, const BoundSql& more);
