// The main window's entry work end to end: the "Event Order" buttons through the entry and
// figures dialogs into the list, the team pages seeing the new team, and "Edit Figures...".
#include "MainWindowFixture.h"
#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "controls/CSorvTabWnd.h"
#include "events/CSorvAddDiverDlg.h"
#include "events/CSorvComboBox.h"
#include "events/CSorvDlgAffiliations.h"
#include "events/CSorvDlgEventOrder.h"
#include "events/CSorvDlgRosters.h"
#include "events/EntryCommandIds.h"
#include "events/EventTestSupport.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class EntriesWiring : public MainWindowFixture
{
protected:
    void TearDown() override
    {
        closeModals();
        ++modalGeneration();
        MainWindowFixture::TearDown();
    }
    static void clickOk(QWidget* dialog)
    {
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    }
};

} // namespace

TEST_F(EntriesWiring, AddButtonAddsTheEntryAndItsTeamReachesTheTeamPages)
{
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
    ASSERT_EQ(teams->teams().size(), 2u) << "the new team shows on the Affiliations page";
    EXPECT_EQ(rosters->affiliationBox()->count(), 2);
    EXPECT_TRUE(Prompts::shown().isEmpty());
}
