// A team renamed or deleted on the Affiliations page: the entry panel, the draw list and the
// names the console frames take follow at once.
#include "MainWindowFixture.h"

#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "app/ScoreArea.h"
#include "app/StationRoot.h"
#include "controls/CKtGridListCtrl.h"
#include "controls/CSorvTabWnd.h"
#include "data/AffiliationTable.h"
#include "data/DrawOrderTable.h"
#include "events/CSorvDlgAffiliations.h"
#include "events/CSorvDlgEventOrder.h"
#include "events/EntryCommandIds.h"
#include "events/EventOrderModel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class TeamNamesFollow : public MainWindowFixture
{
protected:
    // Entry 1 swims for "Aqua", entry 2 for "Delfin"; returns the ids of the two teams.
    std::pair<int, int> seed()
    {
        // The event's id, which the rows inserted below belong to.
        const int eventId = seedEvent("Duet A", kTechRoutine, true);
        CVelADOConnection c;
        // A connection of the fixture's own to the meet file, separate from the window's, made
        // only to seed it.
        EXPECT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        // Each id stays -1 unless addAffiliation fills it.
        int ids[2] = {-1, -1};
        const char* names[2] = {"Aqua", "Delfin"};
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(data::addAffiliation(c, names[i], names[i], ids[i]));
            tagDRAWREC r;
            r.drawOrder = r.drawNumber = i + 1;
            r.firstName = "Ann";
            // The last names differ ("Lee0", "Lee1"), so the two rows are distinct people.
            r.lastName = std::string("Lee") + std::to_string(i);
            r.affilId = ids[i];
            EXPECT_TRUE(data::insertDrawRec(c, eventId, kTechRoutine, r));
        }
        return {ids[0], ids[1]};
    }
    static void clickTeam(CSorvDlgAffiliations* page, const QString& name)
    {
        // Finds the team by its exact display text in column 0 and clicks the centre of its cell,
        // as a user would. If it is not found, the assert stops the test.
        QAbstractItemModel* m = page->list()->model();
        const QModelIndex item =
            m->match(m->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly).value(0);
        ASSERT_TRUE(item.isValid()) << name.toStdString();
        QTest::mouseClick(page->list()->viewport(), Qt::LeftButton, {},
                          page->list()->visualRect(item).center());
    }
    static QString shownTeam(CSorvDlgEventOrder* order, int row)
    {
        // The text the draw list shows in the affiliation column of the given row.
        return order->drawList()
            ->model()
            ->index(row, events::EventOrderModel::kAffiliationColumn)
            .data()
            .toString();
    }
};

TEST_F(TeamNamesFollow, RenameAndDeleteReachTheEntryPanelListAndFrames)
{
    const auto [aqua, delfin] = seed();
    // The window works on the same file the fixture seeded.
    CSorvDlg w(dbPath());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Makes entry 1 (team "Aqua") current, so the entry panel's label shows a team name to follow.
    w.selectDrawEntry(0);
    w.root().entries().entryCommand(cmd::kMakeCurrent);
    auto* label = qobject_cast<QLabel*>(w.control(ctl::kEntryAffiliation));
    ASSERT_TRUE(label);
    ASSERT_EQ(label->text(), "Aqua");
    auto* order = w.findChild<CSorvDlgEventOrder*>();
    auto* teams = w.findChild<CSorvDlgAffiliations*>();
    ASSERT_TRUE(order && teams);
    w.findChild<CSorvTabWnd*>()->setCurrentIndex(3); // "Affiliations"
    ASSERT_TRUE(teams->isVisible());

    clickTeam(teams, QStringLiteral("Aqua"));
    // Selecting the field's text first makes the typed name replace "Aqua" instead of being added
    // to it.
    teams->nameField()->selectAll();
    QTest::keyClicks(teams->nameField(), QStringLiteral("Aqua Club"));
    QTest::mouseClick(teams->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
    EXPECT_EQ(label->text(), "Aqua Club");
    EXPECT_EQ(shownTeam(order, 0), "Aqua Club");
    // The copy the console frames "0065" and "0067" take the team's name from.
    EXPECT_EQ(w.root().scoring().ranks().affiliationName(aqua), "Aqua Club");

    clickTeam(teams, QStringLiteral("Delfin"));
    // Answers the delete confirmation before the click, so the prompt does not wait.
    Prompts::queueAnswer(Prompts::Yes);
    QTest::mouseClick(teams->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(shownTeam(order, 1), "") << "a deleted team names no entry";
    EXPECT_EQ(w.root().scoring().ranks().affiliationName(delfin), "");
    // Deleting another entry's team leaves the current entry and its label as they were.
    EXPECT_EQ(w.station().currentDrawOrder(), 1);
    EXPECT_EQ(label->text(), "Aqua Club");
}

} // namespace
