// The main window fits the screens a meet brings (a 1366x768 laptop at 100%, a 1080p laptop at
// 150%) with a desktop panel and a title bar, and gives a wider window's room to the score area
// and a taller one's to the lists. The scale comes from QT_SCALE_FACTOR (a second CTest entry
// runs this at 1.5).
#include "MainWindowFixture.h"

#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "app/ScoreArea.h"
#include "controls/CSorvTabWnd.h"
#include "data/DrawOrderTable.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

struct Screen
{
    double scale;
    int widthPx, heightPx;
};

// The screen each scale stands for. Both lose a desktop panel (40) and the window's title bar
// (30), in the desktop's own (scaled) pixels.
const Screen kScreens[] = {{1.0, 1366, 768}, {1.5, 1920, 1080}};
constexpr int kPanel = 40;
constexpr int kTitleBar = 30;

double currentScale()
{
    const QByteArray s = qgetenv("QT_SCALE_FACTOR");
    return s.isEmpty() ? 1.0 : s.toDouble();
}

class MainWindowLayout : public MainWindowFixture
{
protected:
    // An open event with a few entries (the hint line hidden) or none at all (shown).
    void seed(bool withEvent)
    {
        if (!withEvent)
            return;
        const int id = seedEvent("Duet A", kTechRoutine, true);
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        for (int i = 1; i <= 3; ++i) {
            tagDRAWREC r;
            r.drawOrder = r.drawNumber = i;
            r.firstName = "Ann";
            r.lastName = "Lee";
            r.affilId = 1;
            ASSERT_TRUE(data::insertDrawRec(c, id, kTechRoutine, r));
        }
    }
};

TEST_F(MainWindowLayout, SmallestWindowFitsTheScreen)
{
    const double scale = currentScale();
    const Screen* screen = nullptr;
    for (const Screen& s : kScreens)
        if (s.scale == scale)
            screen = &s;
    ASSERT_NE(screen, nullptr) << "no screen for QT_SCALE_FACTOR " << scale;
    const int width = static_cast<int>(screen->widthPx / scale);
    const int height = static_cast<int>(screen->heightPx / scale) - kPanel - kTitleBar;
    // Both with and without the line that says how to start.
    for (bool withEvent : {false, true}) {
        seed(withEvent);
        CSorvDlg w(dbPath());
        w.show();
        ASSERT_DOUBLE_EQ(w.devicePixelRatio(), scale); // the scale is in force
        const QSize min = w.minimumSizeHint().expandedTo(w.minimumSize());
        EXPECT_LE(min.width(), width) << "event open: " << withEvent;
        EXPECT_LE(min.height(), height) << "event open: " << withEvent;
        // At its smallest the score area keeps its whole layout.
        w.resize(min.width(), min.height());
        QCoreApplication::processEvents();
        EXPECT_GE(w.scoreArea()->width(), ScoreArea::kWidth);
        EXPECT_EQ(w.scoreArea()->height(), ScoreArea::kHeight);
        EXPECT_GT(w.tabWindow()->height(), 0);
        // Every page gets the room its fields need (nothing cut off at the bottom).
        for (int i = 0; i < w.tabWindow()->count(); ++i) {
            w.tabWindow()->setCurrentIndex(i);
            QCoreApplication::processEvents();
            QWidget* page = w.tabWindow()->currentWidget();
            ASSERT_NE(page, nullptr) << i;
            EXPECT_GE(page->height(), page->minimumSizeHint().height())
                << page->objectName().toStdString();
        }
    }
}

TEST_F(MainWindowLayout, WiderWindowWidensTheScoreAreaTallerOneTheLists)
{
    seed(true);
    CSorvDlg w(dbPath());
    w.resize(900, w.minimumSizeHint().height());
    w.show();
    QCoreApplication::processEvents();
    ScoreArea* area = w.scoreArea();
    auto at = [&](int id) { return area->control(id)->geometry(); };
    const int narrowArea = area->width();
    const QRect total = at(ctl::kRoutineTotal), title = at(ctl::kEventTitle),
                mark = at(ctl::kPanel1Marks[0]), blank = at(ctl::kShowBlank);
    const int lists = w.tabWindow()->height();

    w.resize(1400, w.height() + 250);
    QCoreApplication::processEvents();
    const int extra = area->width() - narrowArea;
    EXPECT_EQ(extra, 500);                                         // all the extra width
    EXPECT_EQ(at(ctl::kRoutineTotal), total.translated(extra, 0)); // scores keep to the right
    EXPECT_EQ(at(ctl::kShowBlank), blank.translated(extra, 0));
    EXPECT_EQ(at(ctl::kEventTitle).width(), title.width() + extra); // the title takes it
    EXPECT_EQ(at(ctl::kPanel1Marks[0]), mark);                      // the judges keep their places
    EXPECT_EQ(area->height(), ScoreArea::kHeight);
    EXPECT_EQ(w.tabWindow()->height(), lists + 250); // the lists take the extra height
    // Nothing on the right runs past the area's edge.
    for (int id : {ctl::kRoutineTotal, ctl::kShowBlank, ctl::kTechPenalty, ctl::kEntriesRemaining})
        EXPECT_LE(at(id).right(), area->width()) << id;
}

} // namespace
