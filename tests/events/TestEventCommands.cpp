// The five Event commands over a fake main window, with the real picker and wizard.
#include "EventTestSupport.h"
#include "events/CSorvEventWizard.h"
#include "events/CSorvOpenEventDlg.h"
#include "events/EventCommands.h"
#include "events/EventFieldRules.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Object names the whenModal handlers are registered under, one for the event picker and one for
// the wizard.
const QString kPicker = QStringLiteral("openEventDialog");
const QString kWizard = QStringLiteral("eventWizard");

// Fixture that runs EventCommands against a FakeEventHost over the test database. The host records
// what the commands open, reload and refresh, and the helpers drive the real picker and wizard by
// object name.
struct EventCommandsTest : EventTest
{
    FakeEventHost host{db};
    EventCommands commands{host};

    static QTableView* list(QWidget* picker)
    {
        return picker->findChild<QTableView*>(QStringLiteral("eventList"));
    }
    static QPushButton* button(QWidget* w, const char* name)
    {
        return w->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static int rowCount(QWidget* picker) { return list(picker)->model()->rowCount(); }
    static QModelIndex cell(QTableView* l, int row, int column)
    {
        return l->model()->index(row, column);
    }
    // Finds the first row whose column-0 display text equals title exactly. value(0) yields an
    // invalid index when nothing matches, which the click helpers assert against.
    static QModelIndex row(QWidget* picker, const QString& title)
    {
        QAbstractItemModel* m = list(picker)->model();
        return m->match(m->index(0, 0), Qt::DisplayRole, title, 1, Qt::MatchExactly).value(0);
    }
    static void clickRow(QWidget* picker, const QString& title)
    {
        QTableView* l = list(picker);
        const QModelIndex item = row(picker, title);
        ASSERT_TRUE(item.isValid()) << title.toStdString();
        // Clicks the centre of the row's rectangle on the viewport, which is the widget that
        // receives an item view's mouse events.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(item).center());
    }
    static void doubleClickRow(QWidget* picker, const QString& title)
    {
        QTableView* l = list(picker);
        const QModelIndex item = row(picker, title);
        ASSERT_TRUE(item.isValid()) << title.toStdString();
        // The view only takes a double-click on the row the press landed on.
        const QPoint at = l->visualRect(item).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
    }
    static void click(QWidget* w, const char* name)
    {
        QTest::mouseClick(button(w, name), Qt::LeftButton);
    }
    // Picks `title` in the picker and presses its action button.
    static void pick(const QString& title)
    {
        whenModal(kPicker, [title](QWidget* picker) {
            clickRow(picker, title);
            click(picker, "actionButton");
        });
    }
    // Registers a wizard handler that runs before, then presses Next until the free page. It stops
    // early if Next leaves the page unchanged, then presses Finish.
    static void finishWizard(std::function<void(QWizard*)> before = {})
    {
        whenModal(kWizard, [before](QWidget* w) {
            auto* wizard = static_cast<QWizard*>(w);
            if (before)
                before(wizard);
            while (wizard->isVisible() && wizard->currentId() != CSorvEventWizard::kFreePage) {
                const int was = wizard->currentId();
                QTest::mouseClick(wizard->button(QWizard::NextButton), Qt::LeftButton);
                // Stops if a page refused to advance, so a refusing page cannot loop forever.
                if (wizard->currentId() == was)
                    break;
            }
            QTest::mouseClick(wizard->button(QWizard::FinishButton), Qt::LeftButton);
            closeModals();
        });
    }
    static void cancelWizard()
    {
        whenModal(kWizard, [](QWidget* w) {
            QTest::mouseClick(static_cast<QWizard*>(w)->button(QWizard::CancelButton),
                              Qt::LeftButton);
        });
    }
    // Select-all and Backspace empty the field first, so the typed name replaces the old one.
    static void renameIn(QWizard* wizard, const QString& name)
    {
        auto* edit = wizard->findChild<QLineEdit*>(QStringLiteral("eventNameEdit"));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, name);
    }
    // Reads the stored setup for an event id and fails the test when it cannot be loaded.
    tagEventSetup load(int id)
    {
        tagEventSetup s;
        EXPECT_TRUE(data::loadEventSetup(db.conn(), id, s));
        return s;
    }
};

} // namespace

// The picker lists every event with its columns, marks the active event's row yellow and opens
// only the row chosen.
TEST_F(EventCommandsTest, OpenPickerShowsEventsAndOpensTheChosenOne)
{
    const int a = addEvent(db, "Solo A", 0, 100);
    const int b = addEvent(db, "Duet B");
    ASSERT_TRUE(data::activateEvent(db.conn(), a, kTechRoutine));
    bool checked = false;
    whenModal(kPicker, [&](QWidget* picker) {
        EXPECT_EQ(picker->windowTitle(), "Open Event");
        EXPECT_EQ(button(picker, "actionButton")->text(), "Open");
        EXPECT_EQ(button(picker, "cancelButton")->text(), "Cancel");
        EXPECT_FALSE(button(picker, "deleteButton")->isVisible());
        EXPECT_FALSE(button(picker, "deleteButton")->isEnabled());
        QTableView* l = list(picker);
        QAbstractItemModel* m = l->model();
        EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), "Figures");
        EXPECT_EQ(m->headerData(5, Qt::Horizontal).toString(), "Free");
        EXPECT_EQ(m->headerData(6, Qt::Horizontal).toString(), "Technical");
        ASSERT_EQ(m->rowCount(), 2);
        EXPECT_EQ(cell(l, 0, 0).data().toString(), "Solo A");
        EXPECT_EQ(cell(l, 0, 1).data().toString(), "7/4/2024");
        EXPECT_EQ(cell(l, 0, 2).data().toString(), "12:30:00 PM");
        EXPECT_EQ(cell(l, 0, 3).data().toString(), "Duet");
        EXPECT_EQ(cell(l, 0, 5).data().toString(), "100%");
        EXPECT_EQ(cell(l, 0, 6).data().toString(), "0%");
        // Solo A, the activated event, is yellow and Duet B is not.
        EXPECT_EQ(cell(l, 0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
        EXPECT_NE(cell(l, 1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));

        checked = true;
        clickRow(picker, "Duet B");
        click(picker, "actionButton");
    });
    commands.openEvent();
    EXPECT_TRUE(checked);
    // The chosen Duet B is opened, not the active Solo A.
    EXPECT_EQ(host.opened, std::vector<int>{b});
}

// Enter in the picker as it opens: the open event, else the only one, is chosen already; among
// several with none open the operator must choose.
struct PickerCase
{
    std::string name;
    std::vector<std::string> events;
    int active;   // index into events, -1: none
    int expected; // index of the event Enter opens, -1: none
};

struct OpenPickerEnter : EventCommandsTest, testing::WithParamInterface<PickerCase>
{
};

TEST_P(OpenPickerEnter, OpensTheEventChosenAlready)
{
    // Adds the events in order and activates one when the case asks for it.
    const PickerCase& p = GetParam();
    std::vector<int> ids;
    for (const std::string& title : p.events)
        ids.push_back(addEvent(db, title));
    if (p.active >= 0)
        ASSERT_TRUE(
            data::activateEvent(db.conn(), ids[static_cast<size_t>(p.active)], kTechRoutine));
    whenModal(kPicker, [&](QWidget* picker) {
        QTableView* l = list(picker);
        // The list has focus as the picker opens, so Return goes straight to it.
        EXPECT_EQ(picker->focusWidget(), l);
        QTest::keyClick(l, Qt::Key_Return);
        // With nothing chosen, Return shows the prompt and leaves the picker open, so Cancel must
        // close it.
        if (p.expected < 0) {
            EXPECT_EQ(Prompts::shown(), QStringList{"Must Select An Event To Open!"});
            click(picker, "cancelButton");
        }
    });
    commands.openEvent();
    EXPECT_EQ(host.opened, p.expected < 0 ? std::vector<int>{}
                                          : std::vector<int>{ids[static_cast<size_t>(p.expected)]});
}

// OnlyEvent: the single event is chosen without activation. OpenEvent: the active second event is
// chosen. NoneOpen: Return opens nothing.
INSTANTIATE_TEST_SUITE_P(Open, OpenPickerEnter,
                         testing::Values(PickerCase{"OnlyEvent", {"Solo A"}, -1, 0},
                                         PickerCase{"OpenEvent", {"Solo A", "Duet B"}, 1, 1},
                                         PickerCase{"NoneOpen", {"Solo A", "Duet B"}, -1, -1}),
                         [](const auto& info) { return info.param.name; });

// A double-click opens the row. Choosing a row and then cancelling must leave the opened list as
// it was.
TEST_F(EventCommandsTest, DoubleClickOpensAndCancelOpensNothing)
{
    addEvent(db, "Solo A");
    const int b = addEvent(db, "Duet B");
    whenModal(kPicker, [](QWidget* picker) { doubleClickRow(picker, "Duet B"); });
    commands.openEvent();
    EXPECT_EQ(host.opened, std::vector<int>{b});

    whenModal(kPicker, [](QWidget* picker) {
        clickRow(picker, "Solo A");
        click(picker, "cancelButton");
    });
    commands.openEvent();
    EXPECT_EQ(host.opened, std::vector<int>{b});
}

// A name differing from an existing one only in case is refused on Next with the name-taken
// prompt. After renaming, the event is saved as a Team event but not opened.
TEST_F(EventCommandsTest, NewEventIsAddedButNotOpened)
{
    addEvent(db, "Solo A");
    finishWizard([](QWizard* w) {
        renameIn(w, "solo a");
        auto* type = w->findChild<QComboBox*>(QStringLiteral("eventTypeBox"));
        type->setFocus();
        // Typing "Team" into the focused type box picks that type by keyboard search.
        QTest::keyClicks(type, "Team");
        QTest::mouseClick(w->button(QWizard::NextButton), Qt::LeftButton);
        EXPECT_EQ(Prompts::shown(), QStringList{events::kMsgNameTaken});
        renameIn(w, "Team C");
    });
    commands.newEvent();
    // Two events: Solo A and Team C, since the refused name was never saved.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM EVENTS"), 2);
    const int id = db.scalar("SELECT EVENT_ID FROM EVENTS WHERE EVENT_TITLE = 'Team C'");
    const tagEventSetup s = load(id);
    EXPECT_EQ(s.eventType, kTeam);
    // The values checked below are those a new Team event is stored with when no page is edited.
    EXPECT_EQ(s.freePct, 100);
    EXPECT_EQ(s.tech.deckTime, 10);
    EXPECT_EQ(s.free.teamTime, 230);
    EXPECT_EQ(s.free.judges, 5);
    EXPECT_TRUE(host.opened.empty());
}

// Editing the open event asks first. No stops before the wizard and nothing is opened. Yes runs
// the wizard, saves, reloads the draw list once and reopens the event.
TEST_F(EventCommandsTest, EditOfTheOpenEventAsksFirst)
{
    const int a = addEvent(db, "Solo A");
    host.openId = a;
    pick("Solo A");
    // Queues No as the reply to the next question the command asks.
    Prompts::queueAnswer(Prompts::No);
    commands.editEvent();
    EXPECT_EQ(Prompts::shown(), QStringList{EventCommands::kMsgReopenCurrent});
    EXPECT_TRUE(host.opened.empty());

    Prompts::clearShown();
    pick("Solo A");
    Prompts::queueAnswer(Prompts::Yes);
    finishWizard([](QWizard* w) { renameIn(w, "SOLO A final"); });
    commands.editEvent();
    EXPECT_EQ(load(a).title, "SOLO A final");
    EXPECT_EQ(load(a).tech.routineTime, 245);
    EXPECT_EQ(host.drawListReloads, 1);
    EXPECT_EQ(host.opened, std::vector<int>{a});
}

// Editing an event other than the open one asks nothing and opens nothing. A name already used by
// another event is accepted here.
TEST_F(EventCommandsTest, EditOfAnotherEventSavesWithoutReopening)
{
    host.openId = addEvent(db, "Solo A");
    const int b = addEvent(db, "Duet B");
    pick("Duet B");
    finishWizard([](QWizard* w) { renameIn(w, "Solo A"); }); // a taken name is fine when editing
    commands.editEvent();
    EXPECT_TRUE(Prompts::shown().isEmpty());
    EXPECT_EQ(load(b).title, "Solo A");
    EXPECT_TRUE(host.opened.empty());
}

// The copy is saved before the wizard shows, so cancelling keeps it. It is named with "Copy"
// appended, has the same setup and has none of the original's draw rows.
TEST_F(EventCommandsTest, CopyKeepsTheCopyWhenTheWizardIsCancelled)
{
    const int a = addEvent(db, "Solo A");
    addDrawRows(db, a, 2);
    pick("Solo A");
    QString shownName;
    whenModal(kWizard, [&](QWidget* w) {
        shownName = w->findChild<QLineEdit*>(QStringLiteral("eventNameEdit"))->text();
        QTest::mouseClick(static_cast<QWizard*>(w)->button(QWizard::CancelButton), Qt::LeftButton);
    });
    commands.copyEvent();
    EXPECT_EQ(shownName, "Solo ACopy");
    const int copy = db.scalar("SELECT EVENT_ID FROM EVENTS WHERE EVENT_TITLE = 'Solo ACopy'");
    // The copy gets a new id greater than the original's.
    ASSERT_GT(copy, a);
    EXPECT_EQ(load(copy).free.routineTime, load(a).free.routineTime);
    EXPECT_EQ(countWhere(db, data::kDrawOrders, copy), 0);
    EXPECT_TRUE(host.opened.empty());
}

// The trigger aborts every insert into EVENTS, so the copy fails with the unable-to-add prompt and
// the event count stays at 1.
TEST_F(EventCommandsTest, CopyThatCannotAddARowSaysSo)
{
    addEvent(db, "Solo A");
    ASSERT_TRUE(db.conn().Execute("CREATE TRIGGER no_add BEFORE INSERT ON EVENTS "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    pick("Solo A");
    commands.copyEvent();
    EXPECT_EQ(Prompts::shown(), QStringList{EventCommands::kMsgUnableToAdd});
    EXPECT_EQ(db.scalar("SELECT count(*) FROM EVENTS"), 1);
}

// Delete works inside the picker. It refuses the open event, keeps an event when the answer is No
// and deletes it on Yes, and the picker stays open until Cancel.
TEST_F(EventCommandsTest, DeleteRefusesTheOpenEventAndDeletesAnotherInsideThePicker)
{
    const int open = addEvent(db, "Solo A");
    const int other = addEvent(db, "Duet B");
    addDrawRows(db, other, 3);
    host.openId = open;
    whenModal(kPicker, [&](QWidget* picker) {
        EXPECT_EQ(picker->windowTitle(), "Delete Event");
        EXPECT_FALSE(button(picker, "actionButton")->isVisible());
        EXPECT_EQ(button(picker, "deleteButton")->text(), "Delete");

        // Delete with no row chosen only shows the select-to-delete prompt.
        click(picker, "deleteButton");
        clickRow(picker, "Solo A");
        // Deleting the open event is refused with its own prompt and no confirmation.
        click(picker, "deleteButton");
        clickRow(picker, "Duet B");
        Prompts::queueAnswer(Prompts::No);
        click(picker, "deleteButton");
        EXPECT_EQ(countWhere(db, data::kEvents, other), 1);
        Prompts::queueAnswer(Prompts::Yes);
        click(picker, "deleteButton");

        EXPECT_EQ(
            Prompts::shown(),
            (QStringList{CSorvOpenEventDlg::kMsgSelectToDelete, EventCommands::kMsgDeleteOpenEvent,
                         EventCommands::kMsgConfirmDelete, EventCommands::kMsgConfirmDelete}));
        // After the delete the picker is still open and lists only Solo A.
        EXPECT_TRUE(picker->isVisible());
        EXPECT_EQ(rowCount(picker), 1);
        click(picker, "cancelButton");
    });
    commands.deleteEvent();
    EXPECT_EQ(countWhere(db, data::kEvents, other), 0);
    EXPECT_EQ(countWhere(db, data::kDrawOrders, other), 0);
    EXPECT_EQ(countWhere(db, data::kEvents, open), 1);
    // The scoring view is refreshed once, for the one delete that went through.
    EXPECT_EQ(host.scoringRefreshes, 1);
    EXPECT_TRUE(host.opened.empty());
}

// The trigger aborts the draw-row delete. The confirmed delete reports failure and the event keeps
// both draw rows. The picker still lists it, so a double-click then opens it.
TEST_F(EventCommandsTest, FailedDeleteReportsAndKeepsEverything)
{
    const int id = addEvent(db, "Solo A");
    addDrawRows(db, id, 2);
    ASSERT_TRUE(db.conn().Execute("CREATE TRIGGER keep_rows BEFORE DELETE ON DRAW_ORDERS "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    whenModal(kPicker, [](QWidget* picker) {
        clickRow(picker, "Solo A");
        Prompts::queueAnswer(Prompts::Yes);
        click(picker, "deleteButton");
        EXPECT_EQ(rowCount(picker), 1);
        doubleClickRow(picker, "Solo A");
    });
    commands.deleteEvent();
    EXPECT_EQ(Prompts::shown(),
              (QStringList{EventCommands::kMsgConfirmDelete, EventCommands::kMsgDeleteFailed}));
    EXPECT_EQ(countWhere(db, data::kEvents, id), 1);
    EXPECT_EQ(countWhere(db, data::kDrawOrders, id), 2);
    // The refresh is still counted once although the delete failed.
    EXPECT_EQ(host.scoringRefreshes, 1);
    EXPECT_EQ(host.opened, std::vector<int>{id}); // the double-click opens it
}
