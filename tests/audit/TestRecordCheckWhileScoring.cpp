// The check after start runs on its own thread while the window goes on scoring: a change that
// lands between its reading of the record and its reading of the stored rows must not make a
// sound meet look tampered with.
#include "data/DrawOrderTable.h"
#include "platform/velado/CVelADOConnection.h"
#include "safety/RecordCheck.h"
#include "support/TempDatabase.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <thread>

TEST(RecordCheckWhileScoring, SeesEachChangeInTheRecordAndTheRowsAlike)
{
    TempDatabase db;
    CVelADOConnection& setup = db.conn();
    ASSERT_TRUE(setup.UseWriteAheadLog());
    ASSERT_TRUE(setup.Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, FNAME, "
                              "LNAME) VALUES (1, 0, 1, 'Ann', 'Lee'), (1, 0, 2, 'Bo', 'Kim')"));

    // The window: a new time penalty (its record and its row in one transaction) again and again.
    std::atomic<bool> stop{false};
    std::atomic<int> written{0};
    std::thread window([&] {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(db.path(), 0, ""));
        for (int i = 0; !stop; ++i) {
            ASSERT_TRUE(data::setRowPenalties(c, 1, 0, 1 + i % 2, 0.0, 0.5 * (i % 7), 0.0))
                << c.GetLastError();
            ++written;
        }
    });
    int checks = 0;
    while (written < 400 || checks < 50) {
        const safety::RecordCheckResult result = safety::RecordCheck::run(db.path());
        ++checks;
        if (!result.holds) {
            stop = true;
            window.join();
            FAIL() << "check " << checks << " after " << written << " changes: " << result.problem
                   << " / " << result.status();
        }
    }
    stop = true;
    window.join();
}
