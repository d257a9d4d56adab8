/*
 * Gives tests a throwaway folder, or a folder holding a new meet database with its schema in
 * place, each removed by its destructor. A failed setup throws.
 */
#include "support/TempDatabase.h"

#include "data/Schema.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

TempFolder::TempFolder()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "aquavox-test-XXXXXX").string();
    // mkdtemp writes the new folder's name into the template in place.
    if (!::mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = tmpl;
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

TempDatabase::TempDatabase()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "aquavox-db-XXXXXX").string();
    if (!::mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp failed");
    m_folder = tmpl;
    if (!m_conn.ConnectMSAccess(path(), 0, "") || !data::ensureSchema(m_conn))
        throw std::runtime_error("cannot create test database: " + m_conn.GetLastError());
}

TempDatabase::~TempDatabase()
{
    // The connection is closed before its folder is removed.
    m_conn.Close();
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_folder, ec);
}

int TempDatabase::scalar(const std::string& sql)
{
    int value = -1;
    return m_conn.QueryInt(sql, value) ? value : -1;
}
