// The main window shows the open event's draw order for the routine it runs, and takes the
// entry being scored as its current draw order.
#include "MainWindowFixture.h"
#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "controls/CSorvTabWnd.h"
#include "platform/velado/CVelADOConnection.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Adds rows straight into DRAW_ORDERS by SQL, next to the event MainWindowFixture seeds, so each
// test controls the exact order, routine and status of every row.
class EventOrderWiring : public MainWindowFixture
{
protected:
    // Each call opens its own connection to the meet file; a failed connect or insert ends the
    // calling test through ASSERT_TRUE. Columns not named in the insert are left to the table.
    void addRow(int eventId, int routine, int order, const char* last, int status)
    {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        // `last` is pasted between single quotes as it stands, so it must contain no single quote.
        ASSERT_TRUE(c.Execute("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, LNAME, "
                              "STATUS) VALUES (" +
                              std::to_string(eventId) + ", " + std::to_string(routine) + ", " +
                              std::to_string(order) + ", '" + last + "', " +
                              std::to_string(status) + ")"));
    }
    // Reads column 3 of the draw list on the first page, row by row in the model's order, so the
    // result is the order the view presents.
    static QStringList lastNames(CSorvDlg& w)
    {
        auto* list = w.tabWindow()->widget(0)->findChild<QTableView*>("drawList");
        QStringList names;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            names << list->model()->index(r, 3).data().toString();
        return names;
    }
};

} // namespace

TEST_F(EventOrderWiring, OpenEventShowsItsOrderAndRoutineSwitchReloads)
{
    const int id = seedEvent("Duet A", kTechRoutine, true);
    // The technical rows are inserted out of order (2 before 1). The list must still read First,
    // Second, so it follows draw order, and the free row must not appear.
    addRow(id, kTechRoutine, 2, "Second", 1);
    addRow(id, kTechRoutine, 1, "First", 0);
    addRow(id, kFreeRoutine, 1, "Free", 0);
    CSorvDlg w(dbPath());
    w.show();
    EXPECT_EQ(lastNames(w), (QStringList{"First", "Second"}));
    // The expected current draw order is 2, the only technical row inserted with status 1.
    EXPECT_EQ(w.station().currentDrawOrder(), 2);

    // Switching to the free routine reloads the list; its single row has status 0, so no entry is
    // current and the station reports -1.
    QTest::mouseClick(w.control(ctl::kFree), Qt::LeftButton);
    EXPECT_EQ(lastNames(w), QStringList{"Free"});
    EXPECT_EQ(w.station().currentDrawOrder(), -1);
}

TEST_F(EventOrderWiring, EntryCommandsAreFoundThroughTheWindowAndDisabled)
{
    // No event is seeded here; each entry command must still be found through the window, yet be
    // disabled. `<< id` names the failing command in the message.
    CSorvDlg w(dbPath());
    for (int id : {cmd::kAddSwimmer, cmd::kEditNames, cmd::kEditTeamBonus}) {
        ASSERT_NE(w.command(id), nullptr) << id;
        EXPECT_FALSE(w.command(id)->isEnabled()) << id;
    }
    EXPECT_EQ(w.entryMenu()->objectName(), "entryMenu");
}
