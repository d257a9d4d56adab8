// A routine of one panel at the main window, by keys and a console on a pseudo-terminal: the
// second panel's marks come from the consoles (panel code 6) all the same, Accept waits for
// them, and the row stores both panels.
#include "ConsoleLinkFixture.h"
#include "support/WaitFor.h"

#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "app/ScoreArea.h"
#include "app/StatusWidgets.h"
#include "console/ConsoleSimulator.h"
#include "data/DrawOrderTable.h"
#include "events/EntryCommandIds.h"
#include "link/Frame.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

struct PanelCase
{
    int routine;
    int panels;
};

class OnePanelAtTheDesk : public ConsoleLinkFixture, public ::testing::WithParamInterface<PanelCase>
{
protected:
    int seed(const PanelCase& p)
    {
        const int id = seedEvent("Solo B", kTechRoutine, true);
        CVelADOConnection c;
        EXPECT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        tagEventSetup s;
        s.title = "Solo B";
        s.eventType = kSolo;
        s.techPct = s.freePct = 50;
        s.tech.judges = s.free.judges = 5;
        s.tech.panels = s.free.panels = p.panels;
        EXPECT_TRUE(data::saveEventSetup(c, id, s));
        for (int routine : {kTechRoutine, kFreeRoutine})
            for (int i = 1; i <= 2; ++i) {
                tagDRAWREC r;
                r.drawOrder = r.drawNumber = i;
                r.firstName = "Ann" + std::to_string(i);
                r.lastName = "Lee";
                r.affilId = 1;
                EXPECT_TRUE(data::insertDrawRec(c, id, routine, r));
            }
        return id;
    }
    tagDRAWREC stored(int eventId, int routine, int order)
    {
        CVelADOConnection c;
        EXPECT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        return data::readDrawOrderRow(c, eventId, routine, order).value_or(tagDRAWREC{});
    }
    // A console's acknowledgement shortly after, while the station waits for one.
    void ackSoon()
    {
        QTimer::singleShot(50, [this] { send(consolelink::buildFrame("0001", "00", "")); });
    }
};

TEST_P(OnePanelAtTheDesk, SecondPanelMarksComeFromTheConsolesAndAreStored)
{
    const PanelCase p = GetParam();
    writePortConfig(pty.slavePath());
    const int eventId = seed(p);
    CSorvDlg w(dbPath());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    if (p.routine == kFreeRoutine)
        QTest::mouseClick(w.control(ctl::kFree), Qt::LeftButton);

    auto* list = w.findChild<QTableView*>(QStringLiteral("drawList"));
    ASSERT_TRUE(list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 1)).center());
    QTest::mouseClick(w.control(ctl::kMakeCurrentButton), Qt::LeftButton);
    auto* remaining = qobject_cast<QLabel*>(w.control(ctl::kEntriesRemaining));
    ASSERT_TRUE(remaining);
    EXPECT_EQ(remaining->text(), "2");
    w.control(ctl::kNext)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Next
    ASSERT_TRUE(w.control(ctl::kAccept)->isVisible());
    for (const char* mark : {"8", "75", "9", "85", "7"}) {
        QWidget* box = QApplication::focusWidget();
        ASSERT_TRUE(box);
        QTest::keyClicks(box, QString::fromLatin1(mark));
        QTest::keyClick(box, Qt::Key_Tab);
    }
    // The first panel alone is not a routine.
    QTest::mouseClick(w.control(ctl::kAccept), Qt::LeftButton);
    EXPECT_EQ(Prompts::shown(), QStringList{"All judges scores must be entered!"});
    Prompts::clearShown();
    EXPECT_TRUE(w.control(ctl::kAccept)->isVisible());

    // The consoles send the second panel's marks; one status report lights both rows of a
    // one-panel routine.
    for (int judge = 1; judge <= 5; ++judge)
        send(consolesim::markFrame(judge, 2, 6.0 + judge * 0.5));
    send(consolelink::buildFrame("0026", "00", "11000"));
    auto* lastBox = qobject_cast<QLineEdit*>(w.control(ctl::kPanel2Marks[4]));
    ASSERT_TRUE(lastBox);
    ASSERT_TRUE(waitFor([&] { return lastBox->text() == "8.5"; }, 5000));
    ASSERT_TRUE(waitFor([&] { return w.scoreArea()->statusBar(1)->entered(); }, 5000));
    // Slot i of the first panel stands for slot i + 9 as well when the routine has one panel.
    EXPECT_EQ(w.scoreArea()->statusBar(9)->entered(), p.panels == 1);
    EXPECT_FALSE(w.scoreArea()->statusBar(2)->entered());

    ackSoon();
    QTest::mouseClick(w.control(ctl::kAccept), Qt::LeftButton);
    ASSERT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
    const tagDRAWREC r = stored(eventId, p.routine, 1);
    EXPECT_DOUBLE_EQ(r.technical, 40.0);
    // 6.5 7.0 7.5 8.0 8.5 without 8.5 and 6.5: 22.5 / 3 x 5.
    EXPECT_DOUBLE_EQ(r.artistic, 37.5);
    EXPECT_DOUBLE_EQ(r.judge(1, 1), 6.5);
    EXPECT_DOUBLE_EQ(r.judge(1, 5), 8.5);
    EXPECT_EQ(remaining->text(), "1");
}

INSTANTIATE_TEST_SUITE_P(RoutinesAndPanels, OnePanelAtTheDesk,
                         ::testing::Values(PanelCase{kTechRoutine, 1}, PanelCase{kTechRoutine, 2},
                                           PanelCase{kFreeRoutine, 1}, PanelCase{kFreeRoutine, 2}),
                         [](const auto& info) {
                             return std::string(info.param.routine == kTechRoutine ? "Technical"
                                                                                   : "Free") +
                                    std::to_string(info.param.panels) + "Panels";
                         });

} // namespace
