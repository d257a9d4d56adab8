// Inserting, deleting and selecting tabs, and what each tab shows.
#include "TabWndFixture.h"
#include "controls/CKtSheetWnd.h"

#include <QSignalSpy>

namespace {

// Collects the captions in strip order so that a whole ordering can be compared in one
// expectation.
QStringList shownCaptions(const CKtTabWndBase* tabs)
{
    QStringList list;
    for (int i = 0; i < tabs->count(); ++i)
        list << tabs->tabText(i);
    return list;
}

// Holds the index passed to insertTab and the caption order expected afterwards. The position of
// "New" in that order is also the index insertTab should return.
struct InsertCase
{
    const char* name;
    int index;
    QStringList expected;
};
// Lets gtest print the case name instead of the raw bytes of the struct when a case fails.
void PrintTo(const InsertCase& c, std::ostream* os)
{
    *os << c.name;
}

class TabInsert : public TabWndFixture, public ::testing::WithParamInterface<InsertCase>
{
};

// -1, 7 (past the count of 3) and 3 all append and return 3, 0 returns 0, and 2 returns 2. The
// selection is checked by caption because inserting at 0 moves "A" to index 1 while it stays
// selected.
TEST_P(TabInsert, LandsWhereAsked)
{
    auto* tabs = make<CKtSheetWnd>({"A", "B", "C"});
    EXPECT_EQ(tabs->insertTab(GetParam().index, new QWidget, "New"),
              GetParam().expected.indexOf("New"));
    EXPECT_EQ(shownCaptions(tabs), GetParam().expected);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "A") << "inserting never moves the selection";
}

// The last argument names each generated test after its case.
INSTANTIATE_TEST_SUITE_P(
    Rules, TabInsert,
    ::testing::Values(InsertCase{"MinusOneAppends", -1, {"A", "B", "C", "New"}},
                      InsertCase{"TooLargeAppends", 7, {"A", "B", "C", "New"}},
                      InsertCase{"CountAppends", 3, {"A", "B", "C", "New"}},
                      InsertCase{"ZeroGoesFirst", 0, {"New", "A", "B", "C"}},
                      InsertCase{"MiddleGoesBetween", 2, {"A", "B", "New", "C"}}),
    [](const auto& info) { return info.param.name; });

struct DeleteCase
{
    const char* name;
    // selected is the index chosen before the deletion; deleted is the index removed.
    int selected;
    int deleted;
    const char* selectedAfter; // caption, "" for none
};
void PrintTo(const DeleteCase& c, std::ostream* os)
{
    *os << c.name;
}

class TabDelete : public TabWndFixture, public ::testing::WithParamInterface<DeleteCase>
{
};

// The spy is created after setCurrentIndex, so it counts only what the deletion emits. Exactly one
// currentChanged is expected in every case, even when the same page stays selected.
TEST_P(TabDelete, SelectionFollows)
{
    const DeleteCase& c = GetParam();
    auto* tabs = make<CKtSheetWnd>({"A", "B", "C", "D"});
    tabs->setCurrentIndex(c.selected);
    QSignalSpy changed(tabs, &CKtTabWndBase::currentChanged);
    ASSERT_TRUE(tabs->deleteItem(c.deleted));
    // Compared by caption because the selected tab's index can shift without the tab changing.
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QString::fromLatin1(c.selectedAfter));
    QWidget* shown = tabs->currentWidget();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(changed.count(), 1) << "the index of the selected tab changed";
}

// Traced over A B C D: D selected and deleted leaves C as the new last tab at 2. B deleted moves C
// into index 1. A deleted selects B. Deleting A while C is selected keeps C but moves it from 2 to
// 1, which still counts as a change.
INSTANTIATE_TEST_SUITE_P(Rules, TabDelete,
                         ::testing::Values(DeleteCase{"SelectedLastSelectsNewLast", 3, 3, "C"},
                                           DeleteCase{"SelectedMiddleSelectsTheNextOne", 1, 1, "C"},
                                           DeleteCase{"SelectedFirstSelectsTheNextOne", 0, 0, "B"},
                                           DeleteCase{"EarlierTabKeepsTheSelectedPage", 2, 0, "C"}),
                         [](const auto& info) { return info.param.name; });

using TabWindow = TabWndFixture;

// -1 means that nothing is selected. The first addTab must return 0, select the tab and show its
// page, and emit currentChanged once.
TEST_F(TabWindow, FirstTabOfAnEmptyWindowIsSelectedAndShown)
{
    auto* tabs = make<CKtSheetWnd>({});
    EXPECT_EQ(tabs->currentIndex(), -1);
    QSignalSpy changed(tabs, &CKtTabWndBase::currentChanged);
    auto* page = new QWidget;
    EXPECT_EQ(tabs->addTab(page, "Only"), 0);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(page->isVisible());
    ASSERT_EQ(changed.count(), 1);
    // at(0).at(0) is the first argument of the first emission, which is the new index.
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
}

// The second deleteItem(0) finds no tab and returns false. currentWidget is then null rather than
// a stale page.
TEST_F(TabWindow, DeletingTheOnlyTabLeavesNoSelection)
{
    auto* tabs = make<CKtSheetWnd>({"A"});
    EXPECT_TRUE(tabs->deleteItem(0));
    EXPECT_EQ(tabs->currentIndex(), -1);
    EXPECT_FALSE(tabs->deleteItem(0));
    EXPECT_EQ(tabs->currentWidget(), nullptr);
}

// attachChild ties extra widgets to a tab. They are visible and enabled only while their tab is
// selected, and a shown child is given the page rectangle.
TEST_F(TabWindow, SelectingShowsAndEnablesOnlyTheTabsOwnWidgets)
{
    auto* tabs = make<CKtSheetWnd>({"A", "B"});
    auto* a1 = new QWidget;
    auto* a2 = new QWidget;
    auto* b1 = new QWidget;
    tabs->attachChild(0, a1);
    tabs->attachChild(0, a2);
    tabs->attachChild(1, b1);
    EXPECT_TRUE(a1->isVisible() && a1->isEnabled() && a2->isVisible() && a2->isEnabled());
    EXPECT_FALSE(b1->isVisible() || b1->isEnabled());
    tabs->setCurrentIndex(1);
    EXPECT_FALSE(a1->isVisible() || a1->isEnabled() || a2->isVisible() || a2->isEnabled());
    EXPECT_TRUE(b1->isVisible() && b1->isEnabled());
    EXPECT_EQ(b1->geometry(), tabs->pageRect());
}

// A disabling made by the page's owner survives a switch away and back. Enabling the page while it
// is hidden must not take effect until its tab is selected again.
TEST_F(TabWindow, APageDisabledByItsOwnerStaysDisabledAcrossSwitches)
{
    auto* tabs = make<CKtSheetWnd>({"A", "B"});
    QWidget* a = tabs->widget(0);
    a->setEnabled(false);
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(a->isEnabled());
    // Enabled by its owner while hidden: usable once its tab is back, not before.
    a->setEnabled(true);
    tabs->setCurrentIndex(1);
    EXPECT_FALSE(a->isEnabled());
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(a->isEnabled());
}

// One click on tab 2 asks exactly once, with the pair (0, 2). After the refusal no currentChanged
// is emitted and page 0 stays the one shown.
TEST_F(TabWindow, ARefusedChangeKeepsTheOldPage)
{
    auto* tabs = make<CKtSheetWnd>({"A", "B", "C"});
    QList<std::pair<int, int>> asked;
    QObject::connect(tabs, &CKtTabWndBase::currentChanging, tabs,
                     [&](int from, int to, bool* refuse) {
                         asked.append({from, to});
                         *refuse = true;
                     });
    QSignalSpy changed(tabs, &CKtTabWndBase::currentChanged);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    EXPECT_EQ(asked, (QList<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(tabs->widget(0)->isVisible());
    EXPECT_FALSE(tabs->widget(2)->isVisible());
    EXPECT_EQ(changed.count(), 0);
}

// The two handlers append to one list, so the expected list proves that the question comes before
// the announcement. The later setCurrentIndex(2) adds only "changed 2", which brings the size to
// 3.
TEST_F(TabWindow, AnAllowedChangeIsAskedThenAnnounced)
{
    auto* tabs = make<CKtSheetWnd>({"A", "B", "C"});
    QStringList order;
    QObject::connect(tabs, &CKtTabWndBase::currentChanging, tabs, [&](int from, int to, bool*) {
        order << QStringLiteral("ask %1>%2").arg(from).arg(to);
    });
    QObject::connect(tabs, &CKtTabWndBase::currentChanged, tabs,
                     [&](int i) { order << QStringLiteral("changed %1").arg(i); });
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(order, (QStringList{"ask 0>1", "changed 1"}));
    EXPECT_TRUE(tabs->widget(1)->isVisible());
    EXPECT_FALSE(tabs->widget(0)->isVisible());
    // Selecting from code does not ask.
    tabs->setCurrentIndex(2);
    EXPECT_EQ(order.last(), "changed 2");
    EXPECT_EQ(order.size(), 3);
}

// QPointer turns null if the widget is deleted, so a non-null pointer after removeTab shows that
// the page still exists. The page is hidden and no longer found by indexOf, and "B" moves to index
// 0 and is shown.
TEST_F(TabWindow, RemovingATabKeepsItsPageAlive)
{
    auto* tabs = make<CKtSheetWnd>({"A", "B"});
    QPointer<QWidget> a = tabs->widget(0);
    tabs->removeTab(0);
    ASSERT_FALSE(a.isNull());
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(tabs->indexOf(a), -1);
    EXPECT_EQ(tabs->tabText(0), "B");
    EXPECT_TRUE(tabs->widget(0)->isVisible());
}

} // namespace
