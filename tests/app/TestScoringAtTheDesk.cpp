// Three entries of a five-judge event scored at the main window with the keyboard alone, the
// link's frames read on a pseudo-terminal playing the console.
#include "ConsoleLinkFixture.h"

#include "app/CSorvDlg.h"
#include "app/CSorvDlgRank.h"
#include "app/ControlIds.h"
#include "app/RankModel.h"
#include "app/ScoreArea.h"
#include "data/DrawOrderTable.h"
#include "dialogs/CEditJudgeScore.h"
#include "dialogs/CSorvEditTime.h"
#include "events/CSorvDlgEventOrder.h"
#include "events/EntryCommandIds.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

using ScoringAtTheDesk = ConsoleLinkFixture;

// Types each mark into whichever widget holds the focus, then presses Tab, so it relies on Tab
// moving from one mark box to the next. A failed ASSERT_TRUE here returns only from this helper,
// not from the calling test.
void typeAndTab(const std::vector<std::string>& marks)
{
    for (const std::string& m : marks) {
        QWidget* box = QApplication::focusWidget();
        ASSERT_TRUE(box);
        QTest::keyClicks(box, QString::fromStdString(m));
        QTest::keyClick(box, Qt::Key_Tab);
    }
}

// Sends one key to the focused widget, so Space presses the button that has the focus.
void pressFocused(Qt::Key key)
{
    QWidget* w = QApplication::focusWidget();
    ASSERT_TRUE(w);
    QTest::keyClick(w, key);
}

TEST_F(ScoringAtTheDesk, ThreeEntriesScoredByKeyboardAreStoredAndSentToTheConsoles)
{
    // Points the console link at the pseudo-terminal's slave side, which lets the fixture read the
    // frames the station sends.
    writePortConfig(pty.slavePath());
    const int eventId = seedEvent("Duet A", kTechRoutine, true);
    {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        for (int i = 1; i <= 3; ++i) {
            tagDRAWREC r;
            r.drawOrder = r.drawNumber = i;
            r.firstName = "Ann" + std::to_string(i);
            r.lastName = "Lee";
            r.affilId = 1;
            ASSERT_TRUE(data::insertDrawRec(c, eventId, kTechRoutine, r));
        }
    }
    // Built after the three rows are stored, so the draw list shows all of them.
    CSorvDlg w(dbPath());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(w.control(ctl::kNext)->isEnabled());
    EXPECT_EQ(w.scoreArea()->clock(ctl::kRoutineClock)->text(), "00:00");

    // Make Current on the first row, through the entry menu.
    auto* list = w.findChild<QTableView*>(QStringLiteral("drawList"));
    ASSERT_TRUE(list);
    // Selects the first row, column 1, by clicking it, since Make Current acts on the selected
    // row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 1)).center());
    // Emitting the signal opens the entry menu as a right click would. It is closed at 483 once
    // the command has run.
    emit list->customContextMenuRequested(QPoint(5, 5));
    QAction* makeCurrent = w.command(cmd::kMakeCurrent);
    ASSERT_TRUE(makeCurrent->isEnabled());
    makeCurrent->trigger();
    w.entryMenu()->close();
    EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();

    w.control(ctl::kNext)->setFocus();
    // Panel 1 gets the same marks for every entry, so each technical score is 40.000. Panel 2's
    // marks differ, so the artistic scores are 30, 35 and 45.
    const std::vector<std::string> seconds[] = {
        {"6", "6", "6", "6", "6"}, {"7", "7", "7", "7", "7"}, {"9", "9", "9", "9", "9"}};
    for (int entry = 0; entry < 3; ++entry) {
        pressFocused(Qt::Key_Space); // Next
        ASSERT_TRUE(w.control(ctl::kAccept)->isVisible());
        // Next puts the focus in panel 1's first mark box. typeAndTab depends on that start.
        ASSERT_EQ(QApplication::focusWidget(), w.control(ctl::kPanel1Marks[0]));
        // "75" is taken as 7.5. 8 7.5 9 8.5 7 loses 9 and 7, which leaves 24 / 3 x 5 = 40.000.
        typeAndTab({"8", "75", "9", "85", "7"});
        typeAndTab(seconds[entry]);
        // Panel scores, total, time and technical penalties, then Accept.
        for (int i = 0; i < 5; ++i)
            pressFocused(Qt::Key_Tab);
        // Five Tabs from the last mark must land on Accept, which pins down the tab order of the
        // fields between them.
        ASSERT_EQ(QApplication::focusWidget(), w.control(ctl::kAccept));
        pressFocused(Qt::Key_Space);
        ASSERT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
        // Accept hands the focus back to Next, so the next pass's Space starts the next entry.
        EXPECT_EQ(QApplication::focusWidget(), w.control(ctl::kNext));
    }
    for (int i = 1; i <= 3; ++i) {
        const std::string where =
            " FROM DRAW_ORDERS WHERE EVENT_TYPE = 0 AND DRAW_ORDER = " + std::to_string(i);
        // Scaling and casting to an integer compares 40.000 without testing floating-point
        // equality. JUDGE2_PANEL1 x 10 = 75 checks that the typed 7.5 was stored.
        EXPECT_EQ(query("SELECT CAST(TECHNICAL * 1000 AS INTEGER)" + where), 40000) << i;
        EXPECT_EQ(query("SELECT CAST(JUDGE2_PANEL1 * 10 AS INTEGER)" + where), 75) << i;
        EXPECT_EQ(query("SELECT CAST(ARTISTIC AS INTEGER)" + where), 5 * (i == 1   ? 6
                                                                          : i == 2 ? 7
                                                                                   : 9));
    }
    // The best entry leads the ranking.
    RankModel* ranks = w.rankPage()->model();
    ASSERT_EQ(ranks->rowCount(), 3);
    // Every entry has the same technical score, so Ann3, with the highest artistic score (45),
    // ranks first.
    EXPECT_EQ(ranks->index(0, RankModel::kFirstNameColumn).data().toString(), "Ann3");
    EXPECT_EQ(ranks->index(0, RankModel::kRankColumn).data().toString(), "1");

    QTest::mouseClick(w.scoreArea()->button(ctl::kShowTotal), Qt::LeftButton);

    std::vector<std::string> flow;
    // Keeps the frames with one of the three ids, in the order they were sent, each tagged with
    // the two characters at offset 5.
    for (const std::string& f : stationFrames(200))
        if (id(f) == "0065" || id(f) == "0066" || id(f) == "0067")
            flow.push_back(id(f) + f.substr(5, 2));
    std::vector<std::string> expected;
    // For each entry: one 0065 frame, ten 0066 frames numbered by judge 1 to 5 in each panel, then
    // one more 0065. The single 0067 comes from the Show Total click at 518.
    for (int entry = 0; entry < 3; ++entry) {
        expected.push_back("006505");
        for (int panel = 0; panel < 2; ++panel)
            for (int j = 1; j <= 5; ++j)
                expected.push_back("00660" + std::to_string(j));
        expected.push_back("006515");
    }
    expected.push_back("006713");
    EXPECT_EQ(flow, expected);

    // Past the last entry the event is over and the scoreboard has no one to show.
    Prompts::clearShown();
    // Next past the third entry reports that the event is over. Show Total then finds no current
    // entry, which gives the second prompt.
    QTest::mouseClick(w.scoreArea()->button(ctl::kNext), Qt::LeftButton);
    QTest::mouseClick(w.scoreArea()->button(ctl::kShowTotal), Qt::LeftButton);
    EXPECT_EQ(Prompts::shown(),
              (QStringList{"Event is over!", "ERROR: Must have current swimmer!"}));
}

} // namespace
