#pragma once
// A station (its composition root with the session and the desks) over fake views and a real meet
// database holding one event with entries, its routine clocks on a clock the test moves by hand.

#include "FakeViews.h"
#include "MainWindowFixture.h"

#include "app/StationRoot.h"
#include "data/DrawOrderTable.h"

#include <memory>

class ManualClock : public MonotonicClock
{
public:
    std::int64_t nowMs() const override { return now; }
    std::int64_t now = 1'000'000;
};

class FlowFixture : public MainWindowFixture
{
protected:
    // An active event (5 technical judges, 7 free) with `entries` entries in each routine.
    int seedEntries(int entries, tagEventSetup setup = {})
    {
        eventId = seedEvent("Duet A", kTechRoutine, true);
        CVelADOConnection c;
        EXPECT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        if (!setup.title.empty()) {
            EXPECT_TRUE(data::saveEventSetup(c, eventId, setup));
        }
        for (int routine : {kTechRoutine, kFreeRoutine})
            for (int i = 1; i <= entries; ++i) {
                tagDRAWREC r;
                r.drawOrder = i;
                r.drawNumber = i;
                r.firstName = "First" + std::to_string(i);
                r.lastName = "Last" + std::to_string(i);
                r.affilId = 1;
                EXPECT_TRUE(data::insertDrawRec(c, eventId, routine, r));
            }
        return eventId;
    }

    StationRoot& start()
    {
        controller = std::make_unique<StationRoot>(dbPath(), view, scoring, time);
        // The list as the window keeps it: the routine's rows, the STATUS row current.
        view.reloader = [this] {
            Station& s = controller->session().station();
            view.entries = data::readDrawOrders(s.connection(), s.openEventId(), s.routineState());
            s.setCurrentDrawOrder(-1);
            for (const tagDRAWREC& r : view.entries)
                if (r.status == 1)
                    s.setCurrentDrawOrder(r.drawOrder);
        };
        controller->startUp();
        return *controller;
    }

    // Types the judges' marks of both panels, judge by judge.
    void typeMarks(const std::vector<std::string>& panel1, const std::vector<std::string>& panel2)
    {
        for (size_t j = 0; j < panel1.size(); ++j)
            controller->scoring().markCommitted(0, static_cast<int>(j) + 1, panel1[j]);
        for (size_t j = 0; j < panel2.size(); ++j)
            controller->scoring().markCommitted(1, static_cast<int>(j) + 1, panel2[j]);
    }

    tagDRAWREC row(int drawOrder, int routine = kTechRoutine)
    {
        CVelADOConnection c;
        EXPECT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        for (tagDRAWREC& r : data::readDrawOrders(c, eventId, routine))
            if (r.drawOrder == drawOrder)
                return r;
        ADD_FAILURE() << "no row " << drawOrder;
        return {};
    }

    void exec(const std::string& sql)
    {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        ASSERT_TRUE(c.Execute(sql)) << c.GetLastError();
    }

    int eventId = -1;
    ManualClock time;
    FakeStationView view;
    FakeScoringView scoring;
    std::unique_ptr<StationRoot> controller;
};
