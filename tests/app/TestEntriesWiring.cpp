// The main window's entry work end to end: the "Event Order" buttons through the entry and
// figures dialogs into the list, the team pages seeing the new team, and "Edit Figures...".
#include "MainWindowFixture.h"
#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "controls/CKtGridListCtrl.h"
#include "controls/CSorvTabWnd.h"
#include "events/CSorvAddDiverDlg.h"
#include "events/CSorvComboBox.h"
#include "events/CSorvDlgAffiliations.h"
#include "events/CSorvDlgEventOrder.h"
#include "events/CSorvDlgRosters.h"
#include "events/EntryCommandIds.h"
#include "events/EventTestSupport.h"
#include "platform/velado/CVelADOConnection.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// TearDown closes open modal dialogs and advances the modal generation before the base fixture
// tears down.
class EntriesWiring : public MainWindowFixture
{
protected:
    void TearDown() override
    {
        closeModals();
        ++modalGeneration();
        MainWindowFixture::TearDown();
    }
    // Expects the dialog to have a button box with an OK button.
    static void clickOk(QWidget* dialog)
    {
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    }
    // Runs a SQL statement on the meet file through a connection of its own.
    void execute(const std::string& sql)
    {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        ASSERT_TRUE(c.Execute(sql)) << sql;
    }
    // Clicks the entry's row, then "Edit Names" in the menu the right mouse button opens.
    static void editNamesOfRow(CSorvDlgEventOrder* page, int row)
    {
        // Column 3 of the row is clicked to select it; a context menu event sent at the same point
        // opens the entry menu, whose "Edit Names" item must be enabled before it is clicked at
        // its own geometry.
        QTableView* list = page->drawList();
        const QRect cell = list->visualRect(list->model()->index(row, 3));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QContextMenuEvent request(QContextMenuEvent::Mouse, cell.center(),
                                  list->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(list->viewport(), &request);
        QMenu* menu = page->entryMenu();
        ASSERT_TRUE(menu->isVisible());
        QAction* names = page->command(cmd::kEditNames);
        ASSERT_TRUE(names && names->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(names).center());
    }
};

} // namespace

TEST_F(EntriesWiring, AddButtonAddsTheEntryAndItsTeamReachesTheTeamPages)
{
    // The meet starts with one team, UNATTACHED.
    const int id = seedEvent("Duet A", kTechRoutine, true);
    CSorvDlg w(dbPath());
    w.show();
    auto* page = w.findChild<CSorvDlgEventOrder*>();
    auto* teams = w.findChild<CSorvDlgAffiliations*>();
    auto* rosters = w.findChild<CSorvDlgRosters*>();
    ASSERT_TRUE(page && teams && rosters);
    EXPECT_TRUE(page->button(cmd::kAddSwimmer)->isEnabled());
    EXPECT_TRUE(w.command(cmd::kEditFigures)->isEnabled());
    EXPECT_EQ(teams->teams().size(), 1u) << "UNATTACHED only";

    // The answer is queued before the button opens the dialog; an empty list proposes draw number
    // 1, and the names carry an apostrophe and non-ASCII letters.
    whenModal("addDiverDialog", [](QWidget* d) {
        auto* dlg = static_cast<CSorvAddDiverDlg*>(d);
        EXPECT_EQ(dlg->drawNumberBox()->text(), "1");
        dlg->lastNameBox()->setEditText("O'Brien");
        dlg->firstNameBox()->setEditText("Zoë");
        dlg->affiliationBox()->setEditText("Ødegård SC");
        clickOk(d);
    });
    QTest::mouseClick(page->button(cmd::kAddSwimmer), Qt::LeftButton);
    ASSERT_EQ(page->entries().size(), 1u);
    EXPECT_EQ(page->entries()[0].lastName, "O'Brien");
    EXPECT_EQ(query("SELECT count(*) FROM DRAW_ORDERS WHERE EVENT_ID = " + std::to_string(id)), 1);
    // The team typed in the dialog is new, so the Affiliations page and the roster page's
    // drop-down now have two teams.
    ASSERT_EQ(teams->teams().size(), 2u) << "the new team shows on the Affiliations page";
    EXPECT_EQ(rosters->affiliationBox()->count(), 2);
    // Nothing was asked or refused along the way.
    EXPECT_TRUE(Prompts::shown().isEmpty());
}

TEST_F(EntriesWiring, EditNamesTakesALetterCaseFixAndRefusesAClashInTheOtherRoutine)
{
    // Ann, typed "smith", swims both routines; Bo Jones only the free routine.
    const int id = seedEvent("Duet A", kTechRoutine, true);
    // The event id as text, for building the SQL below.
    const std::string e = std::to_string(id);
    execute("INSERT INTO AFFILIATIONS (AFFIL_ID, AFFIL_LOC, AFFIL_ABBR) VALUES (5, 'Sharks', "
            "'SHK')");
    execute("INSERT INTO ROSTERS (AFFIL_ID, EVENT_TYPE, L_NAME, F_NAME) VALUES (5, 1, 'smith', "
            "'Ann'), (5, 1, 'Jones', 'Bo')");
    execute("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, LNAME, FNAME, AFFIL_ID) "
            "VALUES (" +
            e + ", 0, 1, 'smith', 'Ann', 5), (" + e + ", 1, 1, 'smith', 'Ann', 5), (" + e +
            ", 1, 2, 'Jones', 'Bo', 5)");
    CSorvDlg w(dbPath());
    w.show();
    auto* page = w.findChild<CSorvDlgEventOrder*>();
    ASSERT_TRUE(page);

    // "smith" to "Smith": the first letter selected and typed again.
    whenModal("addDiverDialog", [](QWidget* d) {
        QLineEdit* last = static_cast<CSorvAddDiverDlg*>(d)->lastNameBox()->lineEdit();
        last->setFocus();
        // Home then Shift+Right selects only the first letter, so typing "S" replaces it.
        QTest::keyClick(last, Qt::Key_Home);
        QTest::keyClick(last, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClicks(last, "S");
        clickOk(d);
    });
    editNamesOfRow(page, 0);
    EXPECT_TRUE(Prompts::shown().isEmpty());
    // COLLATE BINARY makes the match case-sensitive, so 2 means both routines' rows now read
    // "Smith".
    EXPECT_EQ(query("SELECT count(*) FROM DRAW_ORDERS WHERE LNAME = 'Smith' COLLATE BINARY"), 2)
        << "both routines' rows";

    // Ann renamed to Bo Jones would make the free routine hold Bo Jones twice.
    whenModal("addDiverDialog", [](QWidget* d) {
        auto* dlg = static_cast<CSorvAddDiverDlg*>(d);
        QLineEdit* last = dlg->lastNameBox()->lineEdit();
        last->setFocus();
        last->selectAll();
        QTest::keyClicks(last, "Jones");
        // The first name box reads "Bo" once "Jones" is typed in the last name.
        EXPECT_EQ(dlg->firstNameBox()->currentText(), "Bo");
        clickOk(d);
        // Escape closes the dialog that the refusal left open.
        EXPECT_TRUE(d->isVisible()) << "refused: the dialog stays open";
        QTest::keyClick(d, Qt::Key_Escape);
    });
    editNamesOfRow(page, 0);
    // The refusal is the one prompt; both counts show that no row changed.
    EXPECT_EQ(Prompts::shown(), QStringList{"Swimmer already exists in the order!"});
    EXPECT_EQ(query("SELECT count(*) FROM DRAW_ORDERS WHERE LNAME = 'Jones'"), 1);
    EXPECT_EQ(query("SELECT count(*) FROM DRAW_ORDERS WHERE LNAME = 'Smith' COLLATE BINARY"), 2);
}
