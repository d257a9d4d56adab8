// The keyboard and the mouse: Ctrl+Tab anywhere in the window, arrows on the strip, hot tracking
// and selection on press or release.
#include "TabWndFixture.h"
#include "controls/CKtSheetWnd.h"
#include "controls/CKtTabWnd.h"

namespace {

using TabKeys = TabWndFixture;

// Ctrl+Tab is sent to the line edit inside the first page rather than to the strip, so the
// shortcut must work from anywhere in the window. With three tabs the index goes 0 to 1, then two
// more presses go 1 to 2 and wrap from 2 to 0.
TEST_F(TabKeys, CtrlTabFromInsideAPageCyclesThroughTheTabs)
{
    auto* tabs = make<CKtSheetWnd>({"A", "B", "C"});
    auto* edit = tabs->widget(0)->findChild<QLineEdit*>("edit0");
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 1);
    // The first page is now hidden, so its edit is no longer visible even though it held the focus
    // a moment ago.
    EXPECT_FALSE(edit->isVisible());
    // The focus has left the hidden edit, so each later key goes to whichever widget holds the
    // focus now instead of to the edit.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 0) << "wraps from the last tab to the first";
    // Ctrl+Shift+Backtab steps backwards, so from index 0 it wraps to the last index, 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs->currentIndex(), 2) << "and back from the first to the last";
}

// Right and Down typed into the edit must stay with the edit and leave the index at 0. Once the
// strip has the focus: Right goes 0 to 1, End goes to 2, Right stays at 2, Up goes back to 1 and
// Home goes to 0.
TEST_F(TabKeys, ArrowsMoveTheSelectionOnlyWhenTheStripHasTheFocus)
{
    auto* tabs = make<CKtSheetWnd>({"A", "B", "C"});
    auto* edit = tabs->widget(0)->findChild<QLineEdit*>("edit0");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(tabs->currentIndex(), 0);

    tabs->setFocus();
    QTest::keyClick(tabs, Qt::Key_Right);
    EXPECT_EQ(tabs->currentIndex(), 1);
    QTest::keyClick(tabs, Qt::Key_End);
    EXPECT_EQ(tabs->currentIndex(), 2);
    QTest::keyClick(tabs, Qt::Key_Right);
    EXPECT_EQ(tabs->currentIndex(), 2) << "arrows stop at the ends";
    // Up steps backwards like Left, so the vertical arrows move the selection as well as the
    // horizontal ones.
    QTest::keyClick(tabs, Qt::Key_Up);
    EXPECT_EQ(tabs->currentIndex(), 1);
    QTest::keyClick(tabs, Qt::Key_Home);
    EXPECT_EQ(tabs->currentIndex(), 0);
}

// The handler refuses every change through the bool pointer. Both the arrow key and Ctrl+Tab must
// ask it first, so the index stays 0 and the first page stays shown.
TEST_F(TabKeys, KeysAskTheParentToo)
{
    auto* tabs = make<CKtSheetWnd>({"A", "B"});
    QObject::connect(tabs, &CKtTabWndBase::currentChanging, tabs,
                     [](int, int, bool* refuse) { *refuse = true; });
    tabs->setFocus();
    QTest::keyClick(tabs, Qt::Key_Right);
    QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(tabs->widget(0)->isVisible());
}

// Ctrl+Tab from a focused edit on the page being hidden leaves the focus on the strip itself. The
// "x" typed afterwards must not land in the hidden edit.
TEST_F(TabKeys, SelectingAwayFromAFocusedPageLeavesTheFocusOnTheStrip)
{
    auto* tabs = make<CKtSheetWnd>({"A", "B"});
    auto* edit = tabs->widget(0)->findChild<QLineEdit*>("edit0");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(tabs->hasFocus());
    QTest::keyClicks(tabs, "x");
    EXPECT_TRUE(edit->text().isEmpty()) << "typing never reaches a hidden page";
}

using TabMouse = TabWndFixture;

// Folder tabs lack kSelectOnPress, so a press over tab 1 changes nothing and only the release over
// that same tab selects it.
TEST_F(TabMouse, FolderTabsSelectOnReleaseOverThePressedTab)
{
    auto* tabs = make<CKtTabWnd>({"A", "B", "C"});
    ASSERT_FALSE(tabs->hasStyle(CKtTabItemContainer::kSelectOnPress));
    QTest::mousePress(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(tabs->currentIndex(), 0);
    QTest::mouseRelease(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(tabs->currentIndex(), 1);
    // Released over another tab: nothing.
    QTest::mousePress(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    // The release is over tab 0 after a press on tab 2, so neither of them is selected and the
    // index stays 1.
    QTest::mouseRelease(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_EQ(tabs->currentIndex(), 1);
}

// Sheet tabs select as soon as the button goes down. The release over the same tab leaves index 2
// as it is.
TEST_F(TabMouse, SheetTabsSelectOnPress)
{
    auto* tabs = make<CKtSheetWnd>({"A", "B", "C"});
    QTest::mousePress(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    EXPECT_EQ(tabs->currentIndex(), 2);
    QTest::mouseRelease(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    EXPECT_EQ(tabs->currentIndex(), 2);
}

// A hot index of -1 means that no tab is hot. OR-ing kHotTrack into the current style turns on hot
// tracking and keeps the other style bits.
TEST_F(TabMouse, HotTrackingMarksTheTabUnderTheMouse)
{
    auto* tabs = make<CKtSheetWnd>({"A", "B", "C"});
    QTest::mouseMove(tabs, tabs->tabRect(1).center());
    EXPECT_EQ(tabs->hotIndex(), -1) << "off without the style";
    tabs->setStyle(tabs->style() | CKtTabItemContainer::kHotTrack);
    QTest::mouseMove(tabs, tabs->tabRect(2).center());
    EXPECT_EQ(tabs->hotIndex(), 2);
    // The hot tab carries the kHot flag. Moving to tab 1 must clear that flag on tab 2, so only
    // one item is ever marked.
    EXPECT_TRUE(tabs->item(2).has(CKtTabItem::kHot));
    QTest::mouseMove(tabs, tabs->tabRect(1).center());
    EXPECT_EQ(tabs->hotIndex(), 1);
    EXPECT_FALSE(tabs->item(2).has(CKtTabItem::kHot));
    // With kNoHotTrack set on item 0, a point 2 pixels above that tab's centre must leave no tab
    // hot rather than mark item 0.
    tabs->item(0).set(CKtTabItem::kNoHotTrack, true);
    QTest::mouseMove(tabs, tabs->tabRect(0).center() - QPoint(0, 2));
    EXPECT_EQ(tabs->hotIndex(), -1);
    QTest::mouseMove(tabs, tabs->tabRect(1).center());
    // A Leave event is sent straight to the window in place of moving the mouse out of it. It must
    // clear both the hot index and the kHot flag on tab 1.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tabs, &leave);
    EXPECT_EQ(tabs->hotIndex(), -1);
    EXPECT_FALSE(tabs->item(1).has(CKtTabItem::kHot));
}

} // namespace
