#pragma once
// A fresh meet database in a temporary folder, removed with the object.

#include "platform/velado/CVelADOConnection.h"

#include <string>

class TempDatabase
{
public:
    TempDatabase();
    ~TempDatabase();
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    CVelADOConnection& conn() { return m_conn; }
    const std::string& folder() const { return m_folder; }
    std::string path() const { return m_folder + "/Sorv.db"; }
    // Runs a query returning one integer (e.g. a count); -1 on failure.
    int scalar(const std::string& sql);

private:
    std::string m_folder;
    CVelADOConnection m_conn;
};

// A temporary folder, removed with the object.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
