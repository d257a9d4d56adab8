// "Back To Next" at the main window tells the consoles in both states of the entry: the frame
// "0065" with page 25 (technical routine) or 26 (free), read on a pseudo-terminal.
#include "ConsoleLinkFixture.h"

#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "app/ScoreArea.h"
#include "data/DrawOrderTable.h"
#include "events/EntryCommandIds.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Each case seeds an event with one draw entry, opens the main window and makes that entry
// current. In the "Open" case it also clicks Next so the entry is scoring when Back To Next is
// sent. It then checks that the entry menu enables Back To Next and presses Ctrl+B. The next
// "0065" frame from the pseudo-terminal must carry the case's page, and the station must be idle
// again on draw order 1 with Next shown and no prompt. BackCase gives the case name, the routine,
// whether scoring opens first and the expected two-character page.
struct BackCase
{
    const char* name;
    int routine;
    bool scoringOpen;
    const char* page;
};

class BackToNextFrame : public ConsoleLinkFixture, public ::testing::WithParamInterface<BackCase>
{
protected:
    // The next frame the station writes with this id; empty when none comes.
    std::string nextFrame(const std::string& wanted)
    {
        // Reads one frame at a time and skips frames with other ids, such as heartbeats; a wanted
        // frame behind 20 others counts as not sent.
        for (int i = 0; i < 20; ++i) {
            const std::vector<std::string> f = stationFrames(1);
            if (f.empty())
                return {};
            if (id(f[0]) == wanted)
                return f[0];
        }
        return {};
    }
};

TEST_P(BackToNextFrame, CtrlBSendsItsPage)
{
    const BackCase& p = GetParam();
    writePortConfig(pty.slavePath());
    const int eventId = seedEvent("Duet A", p.routine, true);
    {
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        tagDRAWREC r;
        r.drawOrder = r.drawNumber = 1;
        r.firstName = "Ann";
        r.lastName = "Lee";
        r.affilId = 1;
        ASSERT_TRUE(data::insertDrawRec(c, eventId, p.routine, r));
    }
    CSorvDlg w(dbPath());
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(w.station().routineState(), p.routine);
    w.selectDrawEntry(0);
    w.root().entries().entryCommand(cmd::kMakeCurrent);
    if (p.scoringOpen) {
        QTest::mouseClick(w.scoreArea()->button(ctl::kNext), Qt::LeftButton);
        ASSERT_FALSE(w.station().idle(p.routine));
        // Next sends its own "0065" with page 05, and it is read off here so the read after Ctrl+B
        // finds the Back To Next frame.
        ASSERT_EQ(nextFrame("0065").substr(5, 2), "05"); // Next's own page
    }
    // The entry menu offers it in either state.
    auto* list = w.findChild<QTableView*>(QStringLiteral("drawList"));
    ASSERT_TRUE(list);
    emit list->customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(w.command(cmd::kBackToNext)->isEnabled());
    // The menu is closed before Ctrl+B so the key goes to the window's focus widget, not to the
    // open menu.
    w.entryMenu()->close();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
    const std::string frame = nextFrame("0065");
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame.substr(5, 2), p.page);
    EXPECT_TRUE(w.station().idle(p.routine));
    EXPECT_EQ(w.station().currentDrawOrder(), 1);
    EXPECT_TRUE(w.control(ctl::kNext)->isVisible());
    EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
}

// The page follows the routine, not the state: TechnicalOpen expects the same "25" as
// TechnicalIdle.
INSTANTIATE_TEST_SUITE_P(Flow, BackToNextFrame,
                         ::testing::Values(BackCase{"TechnicalIdle", kTechRoutine, false, "25"},
                                           BackCase{"FreeIdle", kFreeRoutine, false, "26"},
                                           BackCase{"TechnicalOpen", kTechRoutine, true, "25"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
