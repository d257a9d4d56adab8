// Colours, the main window's silver sheet tabs, and what accessibility tools are told.
#include "TabWndFixture.h"
#include "controls/CKtSheetWnd.h"
#include "controls/CKtTabBlend.h"
#include "controls/CKtTabCommandBar.h"
#include "controls/CKtTabWnd.h"
#include "controls/CSorvTabWnd.h"

#include <QAccessible>
#include <QImage>
#include <QKeyEvent>

namespace {

// w is the weight of the second colour on a 0 to 255 scale.
struct BlendCase
{
    const char* name;
    QColor a;
    QColor b;
    int w;
    QColor expected;
};
void PrintTo(const BlendCase& c, std::ostream* os)
{
    *os << c.name;
}

class Blend : public ::testing::TestWithParam<BlendCase>
{
};

// QColor equality compares the whole colour, so rounding in any channel fails the case.
TEST_P(Blend, TakesTheWeightOfTheSecondColour)
{
    EXPECT_EQ(ktTabBlend(GetParam().a, GetParam().b, GetParam().w), GetParam().expected);
}

// For HotSheetTab: red 0 + 255 * 100/255 = 100, green 255 - 255 * 100/255 = 155, and blue stays
// 128 because both colours share it. A weight of 400 gives the same result as 255.
INSTANTIATE_TEST_SUITE_P(
    Channels, Blend,
    ::testing::Values(
        BlendCase{"NoWeightKeepsTheFirst", {10, 20, 30}, {250, 240, 230}, 0, {10, 20, 30}},
        BlendCase{"FullWeightTakesTheSecond", {10, 20, 30}, {250, 240, 230}, 255, {250, 240, 230}},
        // 200 + 55 * 160/255 = 234.5 -> 235; 0 + 255 * 100/255 = 100
        BlendCase{"HotFolderTab", {200, 200, 0}, {255, 255, 255}, 160, {235, 235, 160}},
        BlendCase{"HotSheetTab", {0, 255, 128}, {255, 0, 128}, 100, {100, 155, 128}},
        BlendCase{"WeightIsClamped", {1, 2, 3}, {9, 9, 9}, 400, {9, 9, 9}}),
    [](const auto& info) { return info.param.name; });

using TabLooks = TabWndFixture;

// Both kinds start from the same palette. Folder tabs blend button face toward base with weight
// 160 and select in the face colour. Sheet tabs use weight 100 and select in the base colour. Each
// style is compared as a whole number.
TEST_F(TabLooks, EachKindBlendsItsOwnHotColour)
{
    auto* folder = make<CKtTabWnd>({"A"});
    const QPalette& pal = folder->palette();
    const QColor face = pal.color(QPalette::Button);
    const QColor window = pal.color(QPalette::Base);
    EXPECT_EQ(folder->colours().hot, ktTabBlend(face, window, 160));
    EXPECT_EQ(folder->colours().selected, face);
    EXPECT_EQ(folder->style(), 0x821);

    auto* sheet = make<CKtSheetWnd>({"A"});
    EXPECT_EQ(sheet->colours().hot, ktTabBlend(face, window, 100));
    EXPECT_EQ(sheet->colours().selected, window);
    EXPECT_EQ(sheet->style(), 0x871);

    // The sheet's left command bar hot tracks. Its hot and pressed colours blend the Highlight
    // colour toward base, with weights 205 and 150.
    const CKtTabCommandBar* bar = sheet->leftBar();
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    EXPECT_TRUE(bar->hasStyle(CKtTabItemContainer::kHotTrack));
    EXPECT_EQ(bar->colours().hot, ktTabBlend(highlight, window, 205));
    EXPECT_EQ(bar->colours().pressed, ktTabBlend(highlight, window, 150));
}

// grab renders the window into an image, so these checks test the painted pixels rather than the
// stored colours.
TEST_F(TabLooks, SelectedSheetTabIsPaintedInTheWindowColourOnTop)
{
    auto* tabs = make<CKtSheetWnd>({"Event Order", "Rank", "Rosters"});
    tabs->setCurrentIndex(1);
    const QImage shot = tabs->grab().toImage();
    const QRect r = tabs->tabRect(1);
    // Inside the selected tab where its neighbour's slant would lie if drawn above it.
    const QPoint overlap(r.left() + tabs->slant() / 2, r.bottom() - 2);
    EXPECT_EQ(shot.pixelColor(overlap), tabs->colours().selected);
    EXPECT_EQ(shot.pixelColor(tabs->tabRect(2).center().x(), tabs->tabRect(2).bottom() - 1),
              tabs->colours().tab);
}

// The main-window variant has fixed object, accessible and class names. Both the page centre and a
// point near the top-right corner beside the tabs are painted (192, 192, 192).
TEST_F(TabLooks, MainWindowTabsArePaintedSilverAndSwallowEnter)
{
    auto* tabs = make<CSorvTabWnd>({"Event Order", "Rank"});
    EXPECT_EQ(tabs->objectName(), "tabWindow");
    EXPECT_EQ(tabs->accessibleName(), "Pages");
    EXPECT_EQ(tabs->windowClassName(), "KtSheetWindow");
    const QImage shot = tabs->grab().toImage();
    const QColor silver(192, 192, 192);
    EXPECT_EQ(shot.pixelColor(tabs->pageRect().center()), silver);
    EXPECT_EQ(shot.pixelColor(tabs->width() - 3, 2), silver) << "beside the tabs";
    // Both tabs fit, so every scroll button on the left bar is disabled.
    for (int kind :
         {CKtTabItem::kFirst, CKtTabItem::kPrevious, CKtTabItem::kNext, CKtTabItem::kLast})
        EXPECT_FALSE(tabs->leftBar()->isButtonEnabled(kind)) << "both tabs fit; kind " << kind;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(tabs, &enter);
    // The window accepts Return itself, so the event is not passed on as unhandled.
    EXPECT_TRUE(enter.isAccepted());
}

// The window shows up as a PageTabList named "Pages". ASSERT_GE allows children beyond the three
// tabs.
TEST_F(TabLooks, AccessibilityToolsSeeAPageTabList)
{
    auto* tabs = make<CSorvTabWnd>({"Event Order", "Rank", "Rosters"});
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(tabs);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    EXPECT_EQ(list->text(QAccessible::Name), "Pages");
    ASSERT_GE(list->childCount(), 3);
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* tab = list->child(i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->parent(), list);
        EXPECT_EQ(list->indexOfChild(tab), i);
        // Only the first tab starts selected. After the click on tab 2 the selected state follows
        // the new selection.
        EXPECT_EQ(tab->state().selected, i == 0) << i;
        names << tab->text(QAccessible::Name);
    }
    EXPECT_EQ(names, (QStringList{"Event Order", "Rank", "Rosters"}));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    EXPECT_FALSE(list->child(0)->state().selected);
    EXPECT_TRUE(list->child(2)->state().selected);
    // rect is in screen coordinates, and childAt takes screen coordinates, so the centre of child
    // 1's rectangle must map back to child 1.
    const QRect onScreen = list->child(1)->rect();
    EXPECT_EQ(list->childAt(onScreen.center().x(), onScreen.center().y()), list->child(1));
}

TEST_F(TabLooks, TabsAndButtonsCanBePressedThroughAccessibility)
{
    // Twelve captions in a 300 by 150 window cannot all fit, so scrolling becomes possible.
    // Pressing child 3 through its action selects index 3.
    auto* tabs = make<CSorvTabWnd>(captions(12), QSize(300, 150));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(tabs);
    ASSERT_NE(list, nullptr);
    QAccessibleActionInterface* press = list->child(3)->actionInterface();
    ASSERT_NE(press, nullptr);
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(tabs->currentIndex(), 3);

    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs->leftBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::ToolBar);
    ASSERT_EQ(bar->childCount(), 4);
    QStringList names;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bar->child(i)->role(), QAccessible::PushButton);
        names << bar->child(i)->text(QAccessible::Name);
    }
    EXPECT_EQ(names,
              (QStringList{"Scroll First", "Scroll Previous", "Scroll Next", "Scroll Last"}));
    // Scrolling starts at the first tab, so Previous is disabled and Next is enabled. Pressing
    // Next moves firstVisible to 1, and that enables Previous.
    EXPECT_TRUE(bar->child(1)->state().disabled);
    EXPECT_FALSE(bar->child(2)->state().disabled);
    bar->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(tabs->firstVisible(), 1);
    EXPECT_FALSE(bar->child(1)->state().disabled);
}

} // namespace
