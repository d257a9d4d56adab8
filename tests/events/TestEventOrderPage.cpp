// The "Event Order" page over a small real database: columns, headings per routine, number
// formats, the current entry's colours and selection, and the entry menu.
#include "EventTestSupport.h"
#include "controls/CKtGridListCtrl.h"
#include "events/CSorvDlgEventOrder.h"
#include "events/EntryCommandIds.h"
#include "events/EventOrderModel.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

using events::EventOrderModel;

namespace {

// Fixture: a page widget, one event named "Team Final", and the id of an affiliation inserted in
// SetUp.
struct EventOrderPageTest : EventTest
{
    CSorvDlgEventOrder page;
    // Runs when the fixture is constructed, before SetUp. It can use db because base-class members
    // are built before this initializer runs.
    int eventId = addEvent(db, "Team Final");
    int club = 0;

    void SetUp() override
    {
        EventTest::SetUp();
        // The club name holds non-ASCII letters, so the affiliation column is checked to carry
        // them through unchanged.
        ASSERT_TRUE(db.conn().Execute(
            "INSERT INTO AFFILIATIONS (AFFIL_LOC, AFFIL_ABBR) VALUES ('Ødegård SC', 'ODSC')"));
        // Read back after the insert because the database assigns the id.
        club = db.scalar("SELECT AFFIL_ID FROM AFFILIATIONS WHERE AFFIL_ABBR = 'ODSC'");
        // Sized and shown so the list has a real viewport for the scroll-into-view and
        // context-menu checks.
        page.resize(900, 300);
        page.show();
    }
    // One DRAW_ORDERS row; `extra` names further columns and their values.
    void addRow(int routine, int order, const std::string& last, int affilId,
                const std::string& columns = "", const std::string& values = "")
    {
        // columns and values must each start with ", " and match one for one. DRAW_NUMBER is order
        // * 10, so draw order 1 shows "10".
        ASSERT_TRUE(db.conn().Execute(
            "INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, DRAW_NUMBER, FNAME, "
            "LNAME, AFFIL_ID, AGE_GROUP" +
            columns + ") VALUES (" + std::to_string(eventId) + ", " + std::to_string(routine) +
            ", " + std::to_string(order) + ", " + std::to_string(order * 10) + ", 'Ann', '" + last +
            "', " + std::to_string(affilId) + ", '12 & Under'" + values + ")"));
    }
    QString text(int row, int column) const
    {
        // Reads the display text, the same string a column shows.
        return page.model().index(row, column).data().toString();
    }
    QColor background(int row) const
    {
        // Colours are read from the total column. An invalid QColor means no background is set.
        return page.model()
            .index(row, EventOrderModel::kTotalColumn)
            .data(Qt::BackgroundRole)
            .value<QColor>();
    }
    QStringList headings() const
    {
        QStringList h;
        // Reads every column heading, hidden ones included.
        for (int c = 0; c < page.model().columnCount(); ++c)
            h << page.model().headerData(c, Qt::Horizontal).toString();
        return h;
    }
};

} // namespace

TEST_F(EventOrderPageTest, ShowsTheRoutineRowsInDrawOrderWithFormattedScores)
{
    // Stored out of order; the free row belongs to the other routine.
    addRow(kTechRoutine, 2, "Unscored", -1, ", TIME_PENALTIES, TEAM_BONUS", ", 1, 0.5");
    addRow(kTechRoutine, 1, "Scored", club,
           ", TECHNICAL, ARTISTIC, TIME_PENALTIES, TECH_PENALTIES, TEAM_PENALTIES, TEAM_BONUS",
           ", 40.5, 41.25, 0.5, 1, 0.25, 0.75");
    addRow(kTechRoutine, 3, "Gone Team", 999, ", ARTISTIC", ", 7.1236");
    addRow(kFreeRoutine, 1, "Free Only", club);

    // reload returns the draw order of the entry being scored, or -1. Here it is -1 because no row
    // sets STATUS.
    EXPECT_EQ(page.reload(db.conn(), eventId, kTechRoutine), -1);
    EXPECT_EQ(headings(),
              (QStringList{"", "", "First Name", "Last Name", "Affiliation", "Age Group",
                           "Execution", "Overall Impression", "Penalties", "Total"}));
    ASSERT_EQ(page.model().rowCount(), 3);
    EXPECT_TRUE(page.drawList()->isColumnHidden(EventOrderModel::kHiddenColumn));
    // Worked numbers for the scored row: 40.5 + 41.25 = 81.75. Penalties are 0.5 + 1 + 0.25 =
    // 1.75, shown to one place as "1.8". The total is 81.75 - 1.75 + 0.75 bonus = 80.75, shown to
    // three places.
    const QStringList first = {"",           "10",     "Ann",    "Scored", "Ødegård SC",
                               "12 & Under", "40.500", "41.250", "1.8",    "80.750"};
    for (int c = 0; c < first.size(); ++c)
        EXPECT_EQ(text(0, c), first[c]) << "column " << c;
    // Not scored yet: the penalties count, the bonus does not; no affiliation shows empty.
    EXPECT_EQ(text(1, EventOrderModel::kAffiliationColumn), "");
    EXPECT_EQ(text(1, EventOrderModel::kPenaltiesColumn), "1.0");
    // The bonus of 0.5 is left out: 0 - 1 penalty gives -1.000.
    EXPECT_EQ(text(1, EventOrderModel::kTotalColumn), "-1.000");
    // A deleted affiliation shows empty; one panel scored brings the total.
    EXPECT_EQ(text(2, EventOrderModel::kAffiliationColumn), "");
    // 7.1236 rounds to 7.124 at three places, and it alone makes the total.
    EXPECT_EQ(text(2, EventOrderModel::kPanel2Column), "7.124");
    EXPECT_EQ(text(2, EventOrderModel::kTotalColumn), "7.124");
    EXPECT_EQ(page.drawList()->focusRow(), -1); // no entry being scored: nothing selected
    EXPECT_FALSE(background(0).isValid());
}

// An entry not scored yet shows blanks, not 0.000 as if scored; a penalty given before the
// marks still shows, with the total it makes.
TEST_F(EventOrderPageTest, UnscoredEntriesShowBlankScores)
{
    addRow(kTechRoutine, 1, "Waiting", club);
    addRow(kTechRoutine, 2, "Penalised", club, ", TIME_PENALTIES", ", 1");
    page.reload(db.conn(), eventId, kTechRoutine);
    ASSERT_EQ(page.model().rowCount(), 2);
    // Every score column of a row with nothing stored is blank rather than 0.000.
    for (int c : {EventOrderModel::kPanel1Column, EventOrderModel::kPanel2Column,
                  EventOrderModel::kPenaltiesColumn, EventOrderModel::kTotalColumn})
        EXPECT_EQ(text(0, c), "") << "column " << c;
    EXPECT_EQ(text(1, EventOrderModel::kPanel1Column), "");
    EXPECT_EQ(text(1, EventOrderModel::kPanel2Column), "");
    EXPECT_EQ(text(1, EventOrderModel::kPenaltiesColumn), "1.0");
    EXPECT_EQ(text(1, EventOrderModel::kTotalColumn), "-1.000");
}

TEST_F(EventOrderPageTest, FreeRoutineHasItsOwnHeadingsAndRows)
{
    addRow(kTechRoutine, 1, "Tech Only", club);
    addRow(kFreeRoutine, 1, "Free Only", club);
    page.reload(db.conn(), eventId, kFreeRoutine);
    // The free routine renames the two panel headings and lists only its own rows.
    EXPECT_EQ(headings()[EventOrderModel::kPanel1Column], "Technical Merit");
    EXPECT_EQ(headings()[EventOrderModel::kPanel2Column], "Artistic Impression");
    ASSERT_EQ(page.model().rowCount(), 1);
    EXPECT_EQ(text(0, EventOrderModel::kLastNameColumn), "Free Only");
}

TEST_F(EventOrderPageTest, TheEntryBeingScoredIsSelectedAndYellowOrGreenWhileOpen)
{
    // Forty rows give the scroll-into-view check something to do. Only draw order 33 has STATUS
    // set.
    for (int order = 1; order <= 40; ++order)
        addRow(kTechRoutine, order, order == 33 ? "Current" : "Other", club,
               order == 33 ? ", STATUS" : "", order == 33 ? ", 1" : "");

    EXPECT_EQ(page.reload(db.conn(), eventId, kTechRoutine), 33);
    // Draw order 33 sits at model row 32, zero-based, and rowValue keeps the draw order.
    EXPECT_EQ(page.drawList()->focusRow(), 32);
    EXPECT_EQ(page.model().rowValue(32).toInt(), 33);
    EXPECT_EQ(background(32), QColor(Qt::yellow));
    // Text on the highlighted row is black.
    EXPECT_EQ(page.model().index(32, 2).data(Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::black));
    EXPECT_FALSE(background(31).isValid());
    // Scrolled into view.
    const QRect shown = page.drawList()->viewport()->rect();
    EXPECT_TRUE(shown.contains(page.drawList()->visualRect(page.model().index(32, 2))));

    // Green while scoring is open, yellow otherwise. The open state survives a reload.
    page.setScoringOpen(true);
    EXPECT_EQ(background(32), QColor(Qt::green));
    page.reload(db.conn(), eventId, kTechRoutine); // stays green across a reload
    EXPECT_EQ(background(32), QColor(Qt::green));
    page.setScoringOpen(false);
    EXPECT_EQ(background(32), QColor(Qt::yellow));
}

// The unreadable row is left out and named; the rows after it are still listed.
TEST_F(EventOrderPageTest, AnUnreadableRowIsLeftOutAndNamed)
{
    addRow(kTechRoutine, 1, "Readable", club);
    addRow(kTechRoutine, 2, "Broken", club);
    addRow(kTechRoutine, 3, "After", club);
    // A DRAW_NUMBER of 'x' cannot be read as a number. unreadableRows reports the draw order 2,
    // not a model row.
    ASSERT_TRUE(db.conn().Execute("UPDATE DRAW_ORDERS SET DRAW_NUMBER = 'x' WHERE DRAW_ORDER = 2"));
    page.reload(db.conn(), eventId, kTechRoutine);
    ASSERT_EQ(page.model().rowCount(), 2);
    EXPECT_EQ(text(0, EventOrderModel::kLastNameColumn), "Readable");
    EXPECT_EQ(text(1, EventOrderModel::kLastNameColumn), "After");
    EXPECT_EQ(page.unreadableRows(), std::vector<int>{2});
}

TEST_F(EventOrderPageTest, NoEventEmptiesTheList)
{
    addRow(kTechRoutine, 1, "Someone", club, ", STATUS", ", 1");
    ASSERT_EQ(page.reload(db.conn(), eventId, kTechRoutine), 1);
    // An event id of -1 empties both the model and entries() and returns -1.
    EXPECT_EQ(page.reload(db.conn(), -1, kTechRoutine), -1);
    EXPECT_EQ(page.model().rowCount(), 0);
    EXPECT_TRUE(page.entries().empty());
}

TEST_F(EventOrderPageTest, EntryMenuOpensOnTheListWithEveryCommandDisabled)
{
    // The captions are written without the "&" that the action texts carry.
    const std::pair<int, const char*> commands[] = {{cmd::kAddSwimmer, "Add Swimmer"},
                                                    {cmd::kInsertSwimmer, "Insert Swimmer"},
                                                    {cmd::kRemoveSwimmer, "Remove Swimmer"},
                                                    {cmd::kMoveUp, "Move Up"},
                                                    {cmd::kMoveDown, "Move Down"},
                                                    {cmd::kBackToNext, "Back To Next"},
                                                    {cmd::kMakeCurrent, "Make Current"},
                                                    {cmd::kEditTechnicalScore, "Technical Score"},
                                                    {cmd::kEditArtisticScore, "Artistic Score"},
                                                    {cmd::kEditPenalties, "Penalties"},
                                                    {cmd::kEditFiguresScore, "Figures"},
                                                    {cmd::kEditTeamBonus, "Team Bonus"},
                                                    {cmd::kEditAgeGroup, "Edit Age Group"},
                                                    {cmd::kEditDrawOrder, "Edit Draw Order"},
                                                    {cmd::kEditNames, "Edit Names"}};
    for (const auto& [id, caption] : commands) {
        QAction* a = page.command(id);
        ASSERT_NE(a, nullptr) << caption;
        // The visible caption; the "&" marks the entry's Alt key.
        EXPECT_EQ(QString(a->text()).remove(QLatin1Char('&')), caption);
        EXPECT_FALSE(a->isEnabled()) << caption;
    }
    // An id that is not a command gives nullptr.
    EXPECT_EQ(page.command(12345), nullptr);

    QWidget* viewport = page.drawList()->viewport();
    // The context-menu event is sent straight to the viewport at point (20, 20) instead of
    // simulating a click.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(20, 20),
                              viewport->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(viewport, &request);
    EXPECT_TRUE(page.entryMenu()->isVisible());
    // Closed so the popup does not stay open after the test.
    page.entryMenu()->close();
}

TEST_F(EventOrderPageTest, EntryMenuIsAnAccessiblePopupWithNamedItems)
{
    page.reload(db.conn(), eventId, kTechRoutine);
    QWidget* viewport = page.drawList()->viewport();
    // The menu key opens it as a right click does.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(20, 20),
                              viewport->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(viewport, &request);
    QMenu* menu = page.entryMenu();
    ASSERT_TRUE(menu->isVisible());
    QAccessibleInterface* itf = QAccessible::queryAccessibleInterface(menu);
    ASSERT_TRUE(itf);
    EXPECT_EQ(menu->objectName(), "entryMenu");
    EXPECT_EQ(itf->text(QAccessible::Name), "Entry commands");
    EXPECT_EQ(itf->role(), QAccessible::PopupMenu);
    QStringList items;
    for (int i = 0; i < itf->childCount(); ++i)
        items << itf->child(i)->text(QAccessible::Name);
    // Score commands are grouped under "Edit Score". "History..." is a menu item that the command
    // table above does not list.
    EXPECT_EQ(items,
              (QStringList{"Add Swimmer", "Insert Swimmer", "Remove Swimmer", "Move Up",
                           "Move Down", "Back To Next", "Make Current", "Edit Score",
                           "Edit Age Group", "Edit Draw Order", "Edit Names", "History..."}));
    auto* scores = menu->findChild<QMenu*>("editScoreMenu");
    ASSERT_TRUE(scores);
    QAccessibleInterface* sub = QAccessible::queryAccessibleInterface(scores);
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->text(QAccessible::Name), "Edit Score");
    // Five items, the same count as the score commands in the earlier command table.
    EXPECT_EQ(sub->childCount(), 5);
    menu->close();
}
