// The judges' marks read at the main window: accepted marks keep full-contrast text, and the
// marks the trimmed mean dropped are struck through while they are shown.
#include "MainWindowFixture.h"

#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "app/ScoreArea.h"
#include "data/DrawOrderTable.h"
#include "dialogs/CEditJudgeScore.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>
#include <set>

namespace {

struct MarkSet
{
    const char* name;
    int judges;
    std::vector<const char*> typed; // one mark a judge, as typed ("75" is 7.5)
    std::set<int> dropped;          // judges whose marks the trimmed mean drops
};

class ReadableMarks : public MainWindowFixture, public ::testing::WithParamInterface<MarkSet>
{
protected:
    void TearDown() override
    {
        window.reset();
        MainWindowFixture::TearDown();
    }

    // An active two-panel event whose technical routine has `judges` judges and two entries.
    void openWindow(int judges)
    {
        const int eventId = seedEvent("Duet A", kTechRoutine, true);
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        tagEventSetup s;
        ASSERT_TRUE(data::loadEventSetup(c, eventId, s));
        s.tech.judges = judges;
        ASSERT_TRUE(data::saveEventSetup(c, eventId, s));
        for (int i = 1; i <= 2; ++i) {
            tagDRAWREC r;
            r.drawOrder = r.drawNumber = i;
            r.firstName = "Ann" + std::to_string(i);
            r.lastName = "Lee";
            r.affilId = 1;
            ASSERT_TRUE(data::insertDrawRec(c, eventId, kTechRoutine, r));
        }
        window = std::make_unique<CSorvDlg>(dbPath());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    ScoreArea* area() { return window->scoreArea(); }

    void click(int id)
    {
        QPushButton* b = area()->button(id);
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << id;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // The first draw row chosen in the list and made current with the score area's button.
    void makeFirstRowCurrent()
    {
        auto* list = window->findChild<QTableView*>(QStringLiteral("drawList"));
        ASSERT_TRUE(list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 1)).center());
        click(ctl::kMakeCurrentButton);
    }

    // Types the marks into the focused box and on by Tab, both panels.
    static void typeBothPanels(const std::vector<const char*>& typed)
    {
        for (int panel = 0; panel < 2; ++panel)
            for (const char* m : typed) {
                QWidget* box = QApplication::focusWidget();
                ASSERT_TRUE(qobject_cast<CEditJudgeScore*>(box));
                QTest::keyClicks(box, QString::fromLatin1(m));
                QTest::keyClick(box, Qt::Key_Tab);
            }
    }

    // Which boxes of both panels are struck through, and that each one says why.
    void expectStruck(const std::set<int>& dropped, const char* when)
    {
        for (int panel = 0; panel < 2; ++panel)
            for (int j = 1; j <= 9; ++j) {
                const bool expected = dropped.count(j) != 0;
                const CEditJudgeScore* box = area()->mark(panel, j);
                EXPECT_EQ(area()->isMarkDropped(panel, j), expected)
                    << when << ": panel " << panel + 1 << " judge " << j;
                EXPECT_EQ(box->accessibleDescription().contains(
                              QStringLiteral("dropped by the trimmed mean"), Qt::CaseInsensitive),
                          expected)
                    << when << ": panel " << panel + 1 << " judge " << j;
                EXPECT_EQ(box->toolTip(), box->accessibleDescription());
            }
    }

    std::unique_ptr<CSorvDlg> window;
};

TEST_P(ReadableMarks, DroppedMarksAreStruckAndAcceptedMarksStayReadable)
{
    const MarkSet& set = GetParam();
    openWindow(set.judges);
    makeFirstRowCurrent();
    click(ctl::kNext);
    typeBothPanels(set.typed);
    click(ctl::kAccept);
    ASSERT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
    ASSERT_TRUE(area()->button(ctl::kNext)->isVisible());
    expectStruck(set.dropped, "accepted");
    QStringList accepted;
    for (int j = 1; j <= set.judges; ++j)
        accepted << area()->markText(0, j);

    // Closed boxes show their marks in the enabled text colour, on a face that says closed.
    for (int panel = 0; panel < 2; ++panel)
        for (int j = 1; j <= set.judges; ++j) {
            CEditJudgeScore* box = area()->mark(panel, j);
            ASSERT_FALSE(box->isEnabled());
            EXPECT_FALSE(box->text().isEmpty());
            const QPalette& p = box->palette();
            EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Text),
                      p.color(QPalette::Active, QPalette::Text));
            EXPECT_NE(p.color(QPalette::Disabled, QPalette::Base),
                      p.color(QPalette::Active, QPalette::Base));
            // And drawn so: some of the text's pixels are in that colour.
            const QImage face = box->grab().toImage();
            bool inTextColour = false;
            for (int y = 0; y < face.height() && !inTextColour; ++y)
                for (int x = 0; x < face.width() && !inTextColour; ++x)
                    inTextColour =
                        face.pixelColor(x, y) == p.color(QPalette::Active, QPalette::Text);
            EXPECT_TRUE(inTextColour) << "panel " << panel + 1 << " judge " << j;
        }

    // The next entry starts from an empty area: nothing struck.
    click(ctl::kNext);
    expectStruck({}, "next entry");

    // Its scoring given up, the first entry's stored marks shown again are struck again.
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : window.get(), Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(area()->button(ctl::kNext)->isVisible());
    makeFirstRowCurrent();
    QStringList shown;
    for (int j = 1; j <= set.judges; ++j)
        shown << area()->markText(0, j);
    EXPECT_EQ(shown, accepted);
    expectStruck(set.dropped, "made current");
}

// Ties go to the first equal mark in judge order, at the high end and at the low end.
INSTANTIATE_TEST_SUITE_P(
    MarkSets, ReadableMarks,
    ::testing::Values(
        MarkSet{"FiveJudges", 5, {"8", "75", "9", "85", "7"}, {3, 5}},
        MarkSet{"FiveJudgesTiedHighAndLow", 5, {"9", "8", "9", "7", "7"}, {1, 4}},
        MarkSet{"SevenJudgesTiedLow", 7, {"6", "8", "6", "7", "9", "85", "6"}, {1, 5}},
        MarkSet{"EightJudgesAllEqual", 8, {"6", "6", "6", "6", "6", "6", "6", "6"}, {1, 2, 3, 4}},
        MarkSet{"NineJudgesTiedAtBothEnds",
                9,
                {"5", "9", "5", "9", "7", "8", "9", "5", "6"},
                {1, 2, 3, 4}},
        MarkSet{"ThreeJudgesKeepAll", 3, {"7", "8", "9"}, {}}),
    [](const ::testing::TestParamInfo<MarkSet>& info) { return std::string(info.param.name); });

// Editing a struck panel's box takes the strikes away; the finished edit marks them again.
TEST_F(ReadableMarks, EditingAMarkUnstrikesItsPanelUntilTheMarkIsTaken)
{
    openWindow(5);
    makeFirstRowCurrent();
    click(ctl::kNext);
    typeBothPanels({"8", "75", "9", "85", "7"});
    expectStruck({3, 5}, "typed");

    CEditJudgeScore* third = area()->mark(0, 3);
    third->setFocus();
    third->selectAll();
    QTest::keyClick(third, Qt::Key_6);
    for (int j = 1; j <= 5; ++j) {
        EXPECT_FALSE(area()->isMarkDropped(0, j)) << j;
        EXPECT_EQ(area()->isMarkDropped(1, j), j == 3 || j == 5) << j;
    }
    // Panel 1 now reads 8, 7.5, 6, 8.5, 7: the 8.5 and the 6 go.
    QTest::keyClick(third, Qt::Key_Tab);
    for (int j = 1; j <= 5; ++j)
        EXPECT_EQ(area()->isMarkDropped(0, j), j == 3 || j == 4) << j;
}

} // namespace
