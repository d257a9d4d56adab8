// The "Rank" page ranks the whole event; its "Age group:" drop-down, worked by keys, narrows it to
// one age group in the same order, ranked within the group.
#include "MainWindowFixture.h"

#include "app/CSorvDlg.h"
#include "app/CSorvDlgRank.h"
#include "app/RankModel.h"
#include "controls/CKtGridListCtrl.h"
#include "controls/CSorvTabWnd.h"
#include "data/DrawOrderTable.h"
#include "support/ModalDialogs.h"

#include <QComboBox>
#include <QTest>

namespace {

using RankFilter = MainWindowFixture;

// Builds one line per row of the rank list's model, the rank column then the last name with a
// space between, so each check sees exactly what the page shows after any filtering.
QStringList shownRows(CSorvDlgRank* page)
{
    QStringList rows;
    const QAbstractItemModel* m = page->list()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        rows << m->index(r, RankModel::kRankColumn).data().toString() + " " +
                    m->index(r, RankModel::kLastNameColumn).data().toString();
    return rows;
}

TEST_F(RankFilter, AgeGroupFilterKeepsTheOrderAndRanksWithinTheGroup)
{
    const int id = seedEvent("Solo", kTechRoutine, true, 100, 0);
    {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        tagEventSetup s;
        s.title = "Solo";
        s.techPct = 100;
        s.tech.judges = s.free.judges = 5;
        s.tech.panels = s.free.panels = 2;
        // These two set the filter's order: after "All age groups" come "12-13" and "14-15", then
        // "Open age group".
        s.ageGroups[0] = "12-13";
        s.ageGroups[1] = "14-15";
        ASSERT_TRUE(data::saveEventSetup(c, id, s));
        // Technical and artistic both take the panel value, so Bea and Cis tie at 42.5, and Dot's
        // empty age group puts him in the open group only.
        const struct
        {
            const char* name;
            const char* age;
            double panel;
        } entries[] = {{"Ana", "14-15", 45.0},
                       {"Bea", "12-13", 42.5},
                       {"Cis", "14-15", 42.5},
                       {"Dot", "", 40.0},
                       {"Eva", "12-13", 35.0}};
        int order = 0;
        for (const auto& e : entries) {
            tagDRAWREC r;
            r.drawOrder = r.drawNumber = ++order;
            r.lastName = e.name;
            r.affilId = 1;
            r.ageGroup = e.age;
            r.technical = r.artistic = e.panel;
            ASSERT_TRUE(data::insertDrawRec(c, id, kTechRoutine, r));
        }
    }
    CSorvDlg w(dbPath());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.tabWindow()->setCurrentIndex(w.tabWindow()->indexOf(w.rankPage()));
    CSorvDlgRank* page = w.rankPage();
    // The whole event, as the ranking of the text has it.
    // Equal totals share a rank; the exchange sort puts Cis before Bea.
    EXPECT_EQ(shownRows(page), (QStringList{"1 Ana", "2 Cis", "2 Bea", "4 Dot", "5 Eva"}));
    QComboBox* filter = page->ageGroupFilter();
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->currentText(), "All age groups");
    filter->setFocus();
    // One Down from "All age groups" picks "12-13": Bea (42.5) and Eva (35.0) are ranked 1 and 2
    // within the group, not 2 and 5 as in the whole event.
    QTest::keyClick(filter, Qt::Key_Down);
    EXPECT_EQ(filter->currentText(), "12-13");
    EXPECT_EQ(shownRows(page), (QStringList{"1 Bea", "2 Eva"}));
    // "14-15" keeps Ana before Cis, and Cis becomes 2 here as well, since only the group's totals
    // count.
    QTest::keyClick(filter, Qt::Key_Down);
    EXPECT_EQ(shownRows(page), (QStringList{"1 Ana", "2 Cis"}));
    QTest::keyClick(filter, Qt::Key_Down);
    EXPECT_EQ(filter->currentText(), "Open age group");
    EXPECT_EQ(shownRows(page), (QStringList{"1 Dot"}));
    // Home goes back to "All age groups", so all five entries show again.
    QTest::keyClick(filter, Qt::Key_Home);
    EXPECT_EQ(shownRows(page).size(), 5);
}

} // namespace
