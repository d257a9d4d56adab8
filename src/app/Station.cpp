#include "app/Station.h"

#include "data/EventTable.h"
#include "data/Schema.h"
#include "data/TimerTable.h"
#include "platform/DataPaths.h"

#include <filesystem>
#include <iostream>
#include <utility>

Station::Station(std::string databasePath) : m_databasePath(std::move(databasePath)) {}

bool Station::connectDatabase()
{
    m_databaseError.clear();
    if (!platform::makePrivateFolderFor(m_databasePath)) {
        m_databaseError = "Unable to create the data folder for " + m_databasePath;
        std::cerr << "Aquavox: " << m_databaseError << std::endl;
        return false;
    }
    std::error_code ec;
    const bool existedEmpty = std::filesystem::exists(m_databasePath, ec) &&
                              std::filesystem::file_size(m_databasePath, ec) == 0 && !ec;
    data::SchemaReport report;
    if (!m_conn.ConnectMSAccess(m_databasePath, 0, platform::kDatabasePassword) ||
        !data::ensureSchema(m_conn, &report, m_fileCheck)) {
        m_databaseError =
            "Unable to open the meet database " + m_databasePath + ": " + m_conn.GetLastError();
        // Started from a terminal or a service, the refusal must not sit behind a message box.
        std::cerr << "Aquavox: " << m_databaseError << std::endl;
        // A connection to a file we cannot use would let later operations write into it.
        m_conn.Close();
        return false;
    }
    if (report.created && existedEmpty)
        std::cerr << "Aquavox: the meet database " << m_databasePath
                  << " was an empty file; a new meet was started in it" << std::endl;
    if (report.upgradedFrom > 0)
        std::cerr << "Aquavox: the meet database " << m_databasePath
                  << " was upgraded from schema version " << report.upgradedFrom << " to "
                  << data::kSchemaVersion << "; the previous file is kept as " << report.backupPath
                  << std::endl;
    return true;
}

bool Station::databaseDamaged() const
{
    // The words every damage finding of the data layer and the meet-file check uses.
    return m_databaseError.find("the meet file is damaged") != std::string::npos;
}

bool Station::saveTimerSettings(const TimerSettings& settings)
{
    m_timer = settings;
    return data::SaveTimerSettings(m_conn, m_timer) != 0;
}

void Station::loadTimerSettings()
{
    data::LoadTimerSettings(m_conn, m_timer);
}

int Station::findActiveEvent(int& routineState)
{
    int id = -1;
    routineState = kTechRoutine;
    data::findActiveEvent(m_conn, id, routineState);
    return id;
}

bool Station::openEvent(int eventId)
{
    // The event being left keeps its routine; writing first also lets a re-opened event read
    // back the routine it is in now.
    if (m_openEventId > 0)
        data::writeRoutineState(m_conn, m_openEventId, m_routineState);
    tagEventSetup setup;
    if (!data::loadEventSetup(m_conn, eventId, setup))
        return false;
    // A different event starts with nothing being scored; re-opening the same one (after its
    // setup was edited) keeps the entry in hand.
    if (eventId != m_openEventId) {
        m_currentDrawOrder = -1;
        m_idle[0] = m_idle[1] = true;
    }
    m_setup = setup;
    m_openEventId = eventId;
    m_routineState = setup.routineState;
    m_techJudges = setup.tech.judges;
    m_freeJudges = setup.free.judges;
    data::activateEvent(m_conn, eventId, m_routineState);
    return true;
}

bool Station::saveOpenEventState()
{
    if (m_openEventId < 0)
        return true;
    return data::activateEvent(m_conn, m_openEventId, m_routineState) != 0;
}
