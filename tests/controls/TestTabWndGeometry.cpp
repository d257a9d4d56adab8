// Tab shapes, hit testing on the slanted sides, the four sides of the strip and scrolling.
#include "TabWndFixture.h"
#include "controls/CKtSheetWnd.h"
#include "controls/CKtTabCommandBar.h"
#include "controls/CKtTabWnd.h"

#include <QSignalSpy>
#include <cmath>

namespace {

using TabShapes = TabWndFixture;

// The folder's slant equals the tab height (45 degrees). Each tab starts one slant before its
// neighbour's right edge ends, so the two overlap by exactly the slant.
TEST_F(TabShapes, SlantFollowsTheAngleAndNeighboursOverlapByIt)
{
    auto* folder = make<CKtTabWnd>({"Event Order", "Rank", "Rosters"});
    const int h = folder->tabHeight();
    EXPECT_EQ(folder->slant(), h); // tan 45 = 1
    EXPECT_EQ(folder->tabRect(2).left(), folder->tabRect(1).right() + 1 - folder->slant());
    auto* sheet = make<CKtSheetWnd>({"Event Order", "Rank", "Rosters"});
    // The sheet's slant is round(height / sqrt 3). For example, a height of 20 gives 11.55, which
    // rounds to 12.
    EXPECT_EQ(sheet->slant(), static_cast<int>(std::lround(sheet->tabHeight() / std::sqrt(3.0))));
    EXPECT_EQ(sheet->tabRect(1).left(), sheet->tabRect(0).right() + 1 - sheet->slant());
    // The sheet tab is wider than its caption, leaving room for the slants.
    EXPECT_GT(sheet->tabRect(0).width(), sheet->fontMetrics().horizontalAdvance("Event Order"));
}

// A point given by where it lies in a tab's bounding rectangle: `along` pixels from its leading
// or trailing end, `fromOuter` pixels from the outer edge (0) or from the page side (negative).
struct HitCase
{
    const char* name;
    bool sheet;
    int tab;
    bool fromTrailingEnd;
    // Measured in slants and truncated to whole pixels. For example, 0.25 with a slant of 12 gives
    // 3 pixels.
    double alongInSlants;
    // Values from 0 up count from the top edge. Negative values count from just below the bottom,
    // so -2 lands on r.bottom() - 1.
    int fromOuter;
    // Made current first, because which tab lies on top of an overlap depends on the selection.
    int selected;
    // -1 means the point hits no tab.
    int expected;
};
void PrintTo(const HitCase& c, std::ostream* os)
{
    *os << c.name;
}

class SlantedEdgeHit : public TabWndFixture, public ::testing::WithParamInterface<HitCase>
{
};

TEST_P(SlantedEdgeHit, FindsTheTabDrawnThere)
{
    const HitCase& c = GetParam();
    const QStringList names{"Alpha", "Beta", "Gamma", "Delta"};
    CKtTabWndBase* tabs =
        c.sheet ? static_cast<CKtTabWndBase*>(make<CKtSheetWnd>(names)) : make<CKtTabWnd>(names);
    tabs->setCurrentIndex(c.selected);
    const QRect r = tabs->tabRect(c.tab);
    // The truncating cast keeps the point on whole pixels inside the intended slant.
    const int along = static_cast<int>(c.alongInSlants * tabs->slant());
    const int x = c.fromTrailingEnd ? r.right() - along : r.left() + along;
    const int y = c.fromOuter >= 0 ? r.top() + c.fromOuter : r.bottom() + 1 + c.fromOuter;
    const QPoint p(x, y);
    // Guards the case itself: the point must lie inside the bounding rectangle, so a miss is
    // caused by the cut shape, not by stepping outside.
    ASSERT_TRUE(r.contains(p));
    EXPECT_EQ(tabs->hitTest(p), c.expected);
    // A real click agrees (the selection does not move for a miss).
    QTest::mouseClick(tabs, Qt::LeftButton, {}, p);
    // For a miss the expected current tab is the preselected one, since the selection must not
    // move.
    EXPECT_EQ(tabs->currentIndex(), c.expected >= 0 ? c.expected : c.selected);
}

// Selections of 0 or 3 keep the selected tab away from the tested overlap. The "Selected" cases
// put it on one of the overlapping tabs instead.
INSTANTIATE_TEST_SUITE_P(
    Tabs, SlantedEdgeHit,
    ::testing::Values(
        // Sheet: both outer corners cut. Outside the leading slant near the outer edge lies
        // neither this tab nor its neighbour.
        HitCase{"SheetOuterLeadingCornerHitsNothing", true, 1, false, 0.25, 1, 3, -1},
        HitCase{"SheetOuterLeadingCornerOfFirstHitsNothing", true, 0, false, 0.25, 1, 3, -1},
        // Near the page the neighbour before lies on top of the overlap.
        HitCase{"SheetPageSideOverlapHitsTheTabBefore", true, 1, false, 0.25, -2, 3, 0},
        HitCase{"SheetPageSideOverlapHitsASelectedTab", true, 1, false, 0.25, -2, 1, 1},
        HitCase{"SheetMiddleHitsTheTab", true, 1, false, 2.0, 3, 3, 1},
        // Folder: only the trailing side is cut; the next tab starts under it.
        HitCase{"FolderOuterTrailingCornerHitsTheNextTab", false, 1, true, 0.25, 1, 3, 2},
        HitCase{"FolderOuterTrailingCornerOfLastHitsNothing", false, 3, true, 0.25, 1, 0, -1},
        HitCase{"FolderPageSideOverlapHitsThisTab", false, 1, true, 0.25, -2, 3, 1},
        HitCase{"FolderPageSideOverlapHitsASelectedNextTab", false, 1, true, 0.25, -2, 2, 2}),
    [](const auto& info) { return info.param.name; });

// The style bits that place the strip. kVertical moves it to the left or right, and kBottom moves
// it to the far side.
struct SideCase
{
    const char* name;
    int style;
};
void PrintTo(const SideCase& c, std::ostream* os)
{
    *os << c.name;
}

class StripSide : public TabWndFixture, public ::testing::WithParamInterface<SideCase>
{
};

TEST_P(StripSide, TabsLieOnTheirEdgeAndThePageBesideThem)
{
    // The window is 400 pixels tall so that a vertical strip has room for its tabs.
    auto* tabs = make<CKtSheetWnd>({"Event Order", "Rank", "Rosters"}, QSize(500, 400));
    // ORing the bits in keeps the window's existing style bits.
    tabs->setStyle(tabs->style() | GetParam().style);
    const QRect t = tabs->tabRect(1);
    const QRect page = tabs->pageRect();
    const QRect all = tabs->rect();
    const bool vertical = GetParam().style & CKtTabItemContainer::kVertical;
    const bool far = GetParam().style & CKtTabItemContainer::kBottom;
    // In both cases the tab touches its edge of the window and its thickness equals tabHeight. Its
    // long side runs along the strip, and the page lies wholly on the other side of it.
    if (!vertical) {
        EXPECT_EQ(far ? t.bottom() : t.top(), far ? all.bottom() : all.top());
        EXPECT_EQ(t.height(), tabs->tabHeight());
        EXPECT_GT(t.width(), t.height());
        EXPECT_TRUE(far ? page.bottom() < t.top() : page.top() > t.bottom());
    } else {
        EXPECT_EQ(far ? t.right() : t.left(), far ? all.right() : all.left());
        EXPECT_EQ(t.width(), tabs->tabHeight());
        EXPECT_GT(t.height(), t.width());
        EXPECT_TRUE(far ? page.right() < t.left() : page.left() > t.right());
    }
    QTest::mouseClick(tabs, Qt::LeftButton, {}, t.center());
    EXPECT_EQ(tabs->currentIndex(), 1);
    // The page's parent widget occupies exactly pageRect once tab 1 is current.
    EXPECT_EQ(tabs->widget(1)->parentWidget()->geometry(), page);
}

INSTANTIATE_TEST_SUITE_P(Sides, StripSide,
                         ::testing::Values(SideCase{"Top", 0},
                                           SideCase{"Bottom", CKtTabItemContainer::kBottom},
                                           SideCase{"Left", CKtTabItemContainer::kVertical},
                                           SideCase{"Right", CKtTabItemContainer::kVertical |
                                                                 CKtTabItemContainer::kBottom}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TabShapes, EdgesTakeOneOrTwoPixelsOffTheirSides)
{
    auto* tabs = make<CKtSheetWnd>({"A", "B"});
    const int all = CKtTabItemContainer::kEdgeLeft | CKtTabItemContainer::kEdgeTop |
                    CKtTabItemContainer::kEdgeRight | CKtTabItemContainer::kEdgeBottom;
    tabs->setStyle(tabs->style() | all);
    // Each edge bit takes one pixel off its side, so the tabs start at 1 and the page ends at
    // height - 2.
    EXPECT_EQ(tabs->tabRect(0).top(), 1);
    EXPECT_EQ(tabs->leftBar()->geometry().left(), 1);
    EXPECT_EQ(tabs->pageRect().bottom(), tabs->height() - 2);
    tabs->setSunkenEdge(true);
    // A sunken edge makes every set edge 2 pixels, so the page's right edge ends at width - 3.
    EXPECT_EQ(tabs->tabRect(0).top(), 2);
    EXPECT_EQ(tabs->leftBar()->geometry().left(), 2);
    EXPECT_EQ(tabs->pageRect().right(), tabs->width() - 3);
    tabs->setStyle(tabs->style() & ~CKtTabItemContainer::kEdgeTop);
    // Clearing kEdgeTop takes the top edge away entirely, even though the sunken edge stays on.
    EXPECT_EQ(tabs->tabRect(0).top(), 0);
}

TEST_F(TabShapes, AnImageMakesRoomForItself)
{
    auto* tabs = make<CKtSheetWnd>({"A"});
    const int textHeight = tabs->tabHeight();
    // The new tab lands after "A" (tabRect(1) below is "B") and names image 0, which has no effect
    // until an image list is set.
    tabs->insertItem(-1, "B", 0);
    const int withoutImages = tabs->tabRect(1).width();
    QPixmap tall(12, textHeight + 10);
    tall.fill(Qt::red);
    tabs->setImageList({tall});
    // A tall image sets the tab height, adding 2 pixels above and 2 below it.
    EXPECT_EQ(tabs->tabHeight(), textHeight + 10 + 4); // image and twice its margin
    // The width grows by the 12-pixel image plus a 2-pixel gap, plus the growth of the slant with
    // the new height. For example, height 20 going to 34 raises the slant from 12 to 20, adding 8
    // pixels.
    EXPECT_EQ(tabs->tabRect(1).width(),
              withoutImages + 12 + 2 + tabs->slant() -
                  static_cast<int>(std::lround(textHeight / std::sqrt(3.0))));
    QFont bold = tabs->font(); // the selected caption's font
    bold.setBold(true);
    // Tab 0 is current, so its width is measured with the bold caption font: caption, plus 16,
    // plus the slant.
    EXPECT_EQ(tabs->tabRect(0).width(),
              QFontMetrics(bold).horizontalAdvance("A") + 16 + tabs->slant())
        << "a tab without an image";
}

// Clicks a command-bar button by kind.
void clickButton(CKtTabCommandBar* bar, int kind)
{
    // A negative index means the bar has no button of this kind. The ASSERT ends only this helper,
    // not the calling test.
    const int i = bar->buttonIndex(kind);
    ASSERT_GE(i, 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->item(i).rect().center());
}

using Scrolling = TabWndFixture;

TEST_F(Scrolling, ButtonsFollowTheScrollPositionWhenTabsDoNotFit)
{
    // Twelve tabs in 300 pixels cannot all fit, so the strip scrolls; a tab out of view has an
    // empty rectangle.
    auto* tabs = make<CKtSheetWnd>(captions(12), QSize(300, 150));
    tabs->setStyle(tabs->style() | CKtTabItemContainer::kAutoEnableScroll);
    CKtTabCommandBar* bar = tabs->leftBar(); // the sheet's buttons sit on the left
    ASSERT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->isButtonEnabled(CKtTabItem::kFirst));
    EXPECT_FALSE(bar->isButtonEnabled(CKtTabItem::kPrevious));
    EXPECT_TRUE(bar->isButtonEnabled(CKtTabItem::kNext));
    EXPECT_TRUE(bar->isButtonEnabled(CKtTabItem::kLast));
    EXPECT_TRUE(tabs->tabRect(11).isEmpty());

    // Next scrolls by exactly one tab, hiding tab 0 and enabling Previous.
    clickButton(bar, CKtTabItem::kNext);
    EXPECT_EQ(tabs->firstVisible(), 1);
    EXPECT_TRUE(tabs->tabRect(0).isEmpty());
    EXPECT_TRUE(bar->isButtonEnabled(CKtTabItem::kPrevious));

    // Last scrolls only far enough for tab 11's right edge to fit inside the window, then disables
    // Next and Last.
    clickButton(bar, CKtTabItem::kLast);
    EXPECT_FALSE(tabs->tabRect(11).isEmpty());
    EXPECT_LE(tabs->tabRect(11).right(), tabs->width() - 1);
    EXPECT_GT(tabs->firstVisible(), 1);
    EXPECT_LT(tabs->firstVisible(), 11) << "scrolled only as far as the last tab needs";
    EXPECT_FALSE(bar->isButtonEnabled(CKtTabItem::kNext));
    EXPECT_FALSE(bar->isButtonEnabled(CKtTabItem::kLast));
    // A disabled button does nothing.
    const int first = tabs->firstVisible();
    clickButton(bar, CKtTabItem::kNext);
    EXPECT_EQ(tabs->firstVisible(), first);

    clickButton(bar, CKtTabItem::kFirst);
    EXPECT_EQ(tabs->firstVisible(), 0);

    // Scrolled away, then the window grows until every tab fits: they scroll back.
    clickButton(bar, CKtTabItem::kLast);
    // Once the wider window fits every tab, the strip scrolls back to 0 and both scroll directions
    // become disabled.
    top()->resize(2000, 150);
    EXPECT_EQ(tabs->firstVisible(), 0);
    EXPECT_FALSE(bar->isButtonEnabled(CKtTabItem::kNext));
    EXPECT_FALSE(bar->isButtonEnabled(CKtTabItem::kPrevious));
}

// Without kAutoEnableScroll, all four buttons stay enabled whatever the position. Next does not
// move the strip when there is nothing to scroll.
TEST_F(Scrolling, WithoutAutomaticStateTheButtonsStayEnabled)
{
    auto* tabs = make<CKtSheetWnd>(captions(3));
    ASSERT_FALSE(tabs->hasStyle(CKtTabItemContainer::kAutoEnableScroll));
    for (int kind :
         {CKtTabItem::kFirst, CKtTabItem::kPrevious, CKtTabItem::kNext, CKtTabItem::kLast})
        EXPECT_TRUE(tabs->leftBar()->isButtonEnabled(kind)) << kind;
    // Nothing to scroll: "Scroll Next" leaves the tabs where they are.
    clickButton(tabs->leftBar(), CKtTabItem::kNext);
    EXPECT_EQ(tabs->firstVisible(), 0);
}

TEST_F(Scrolling, ButtonsGoToTheBarTheStyleNames)
{
    // Folder tabs put two buttons in the bar named "tabbarleft", and the first tab starts right
    // after that bar.
    auto* tabs = make<CKtTabWnd>(captions(3));
    EXPECT_EQ(tabs->leftBar()->objectName(), "tabbarleft");
    EXPECT_EQ(tabs->rightBar()->objectName(), "tabbarright");
    EXPECT_EQ(tabs->leftBar()->itemCount(), 2); // folder tabs: previous and next
    EXPECT_EQ(tabs->tabRect(0).left(), tabs->leftBar()->width());
    // Clearing kButtonsLeft and adding a close button empties and hides the left bar. The right
    // bar then holds three items and sits flush with the window's right edge.
    tabs->setStyle((tabs->style() & ~CKtTabItemContainer::kButtonsLeft) |
                   CKtTabItemContainer::kCloseButton);
    EXPECT_EQ(tabs->leftBar()->itemCount(), 0);
    EXPECT_FALSE(tabs->leftBar()->isVisible());
    EXPECT_EQ(tabs->rightBar()->itemCount(), 3);
    EXPECT_EQ(tabs->rightBar()->geometry().right(), tabs->width() - 1);
}

TEST_F(Scrolling, CloseIssuesItsCommand)
{
    // A sheet keeps its buttons on the left bar, so the close button is found there.
    auto* tabs = make<CKtSheetWnd>(captions(3));
    tabs->setStyle(tabs->style() | CKtTabItemContainer::kCloseButton);
    QSignalSpy commands(tabs, &CKtTabItemContainer::commandIssued);
    clickButton(tabs->leftBar(), CKtTabItem::kClose);
    // Close emits commandIssued once, with kCloseCommandId. It does not remove a tab itself, so
    // the count stays at 3.
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands.at(0).at(0).toInt(), CKtTabCommandBar::kCloseCommandId);
    EXPECT_EQ(tabs->count(), 3);
}

} // namespace
