#pragma once
// A main window over a temporary data folder and runtime folder, with message boxes recorded.

#include "data/EventTable.h"
#include "data/Schema.h"
#include "platform/DataPaths.h"
#include "platform/prompts/Prompts.h"
#include "support/TempDatabase.h"

#include <QtGlobal>
#include <gtest/gtest.h>

class MainWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(m_runtime.path()));
        Prompts::setTestMode(true);
    }
    void TearDown() override { Prompts::setTestMode(false); }

    // The database path inside a folder that does not exist yet.
    std::string dbPath() const { return m_data.path() + "/velmora/Aquavox/Sorv.db"; }

    // Seeds the database with one event and returns its id; active when asked.
    int seedEvent(const std::string& title, int routineState, bool active, int techPct = 50,
                  int freePct = 50)
    {
        CVelADOConnection c;
        platform::makePrivateFolderFor(dbPath());
        EXPECT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        EXPECT_TRUE(data::ensureSchema(c));
        int id = 0;
        EXPECT_TRUE(data::addEvent(c, id));
        tagEventSetup s;
        s.title = title;
        s.eventType = kDuet;
        s.techPct = techPct;
        s.freePct = freePct;
        s.tech.judges = 5;
        s.tech.panels = 2;
        s.free.judges = 7;
        s.free.panels = 2;
        EXPECT_TRUE(data::saveEventSetup(c, id, s));
        if (active) {
            EXPECT_TRUE(data::activateEvent(c, id, routineState));
        } else {
            EXPECT_TRUE(data::writeRoutineState(c, id, routineState));
        }
        return id;
    }

    // One integer from the database through a separate connection; -1 on failure.
    int query(const std::string& sql)
    {
        CVelADOConnection c;
        if (!c.ConnectMSAccess(dbPath(), 0, ""))
            return -1;
        int value = -1;
        return c.QueryInt(sql, value) ? value : -1;
    }

    TempFolder m_data;
    TempFolder m_runtime;
};
