#pragma once
// Shared pieces of the event tests: a fake main window and seeded events.

#include "data/Columns.h"
#include "data/EventTable.h"
#include "events/EventHost.h"
#include "platform/prompts/Prompts.h"
#include "support/ModalDialogs.h"
#include "support/TempDatabase.h"

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

class FakeEventHost : public EventHost
{
public:
    explicit FakeEventHost(TempDatabase& db) : m_db(db) {}

    CVelADOConnection& connection() override { return m_db.conn(); }
    QWidget* dialogParent() override { return nullptr; }
    int openEventId() const override { return openId; }
    int routineState() const override { return kTechRoutine; }
    // Logs each request in order and also makes it the open event, so later openEventId calls
    // return the last id opened.
    void openEvent(int eventId) override
    {
        opened.push_back(eventId);
        openId = eventId;
    }
    void reloadDrawList() override { ++drawListReloads; }
    void refreshScoringControls() override { ++scoringRefreshes; }
    // Always false, so commands proceed as if no scoring were in progress.
    bool refuseWhileScoring() override { return false; }

    int openId = -1;
    std::vector<int> opened;
    int drawListReloads = 0;
    int scoringRefreshes = 0;

private:
    TempDatabase& m_db;
};

// A stored event with recognisable values; returns its EVENT_ID.
inline int addEvent(TempDatabase& db, const std::string& title, int techPct = 50, int freePct = 50)
{
    tagEventSetup s;
    s.title = title;
    s.eventType = kDuet;
    s.date = "7/4/2024";
    s.time = "12:30:00 PM";
    s.techPct = techPct;
    s.freePct = freePct;
    s.ageGroups[0] = "12 & Under";
    // The two routines get different numbers in every slot, so a field copied from the wrong
    // routine shows.
    s.tech = tagRoutineSetup{20, 2, 245, 3, 10, 300, 4, 7, 1};
    s.free = tagRoutineSetup{15, 1, 330, 2, 5, 400, 1, 9, 2};
    int id = -1;
    EXPECT_TRUE(data::addEvent(db.conn(), id));
    EXPECT_TRUE(data::saveEventSetup(db.conn(), id, s));
    return id;
}

inline void addDrawRows(TempDatabase& db, int eventId, int count)
{
    // Draw orders run 1..count and only EVENT_ID, DRAW_ORDER and FNAME are set; for example, count
    // 3 inserts orders 1, 2 and 3.
    for (int i = 1; i <= count; ++i)
        EXPECT_TRUE(db.conn().Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, DRAW_ORDER, FNAME) "
                                      "VALUES (" +
                                      std::to_string(eventId) + ", " + std::to_string(i) +
                                      ", 'Swimmer')"));
}

inline int countWhere(TempDatabase& db, const char* table, int eventId)
{
    // The table name is pasted into the SQL as given, so callers pass a literal table name.
    return db.scalar(std::string("SELECT count(*) FROM ") + table +
                     " WHERE EVENT_ID = " + std::to_string(eventId));
}

// Message seam in test mode, a fresh database, and no modal left behind.
class EventTest : public testing::Test
{
protected:
    void SetUp() override { Prompts::setTestMode(true); }
    void TearDown() override
    {
        // Dialogs are closed while prompts are still in test mode, the reverse of SetUp.
        closeModals();
        ++modalGeneration();
        Prompts::setTestMode(false);
    }

    TempDatabase db;
};
