// The current entry panel at the main window, worked by clicks and keys: a phase without a
// score shows empty (a missing figures score weighs nothing), a figures correction shows at
// once, and a team entry's name reads without a leading blank.
#include "MainWindowFixture.h"

#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "data/DrawOrderTable.h"
#include "dialogs/CEditJudgeScore.h"
#include "dialogs/ReasonBox.h"
#include "events/CSorvFiguresDlg.h"
#include "events/EntryCommandIds.h"
#include "support/ModalDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

class EntryPanelNumbers : public MainWindowFixture
{
protected:
    void TearDown() override
    {
        closeModals();
        ++modalGeneration();
        MainWindowFixture::TearDown();
    }
    // An event weighing figures 20 %, technical 40 % and free 40 %, five judges, with `rows`
    // in both routines.
    void seed(const std::vector<tagDRAWREC>& rows)
    {
        const int id = seedEvent("Team 12-14", kTechRoutine, true);
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        tagEventSetup s;
        s.title = "Team 12-14";
        s.eventType = kTeam;
        s.figuresPct = 20;
        s.techPct = s.freePct = 40;
        s.tech.judges = s.free.judges = 5;
        s.tech.panels = s.free.panels = 2;
        ASSERT_TRUE(data::saveEventSetup(c, id, s));
        for (int routine : {kTechRoutine, kFreeRoutine})
            for (const tagDRAWREC& r : rows)
                ASSERT_TRUE(data::insertDrawRec(c, id, routine, r));
    }
    static tagDRAWREC entry(int order, const std::string& first, const std::string& last,
                            double figures)
    {
        tagDRAWREC r;
        r.drawOrder = r.drawNumber = order;
        r.firstName = first;
        r.lastName = last;
        r.affilId = 1;
        r.figures = figures;
        return r;
    }
    static QString shown(CSorvDlg& w, int id)
    {
        return qobject_cast<QLabel*>(w.control(id))->text();
    }
    static QStringList standings(CSorvDlg& w)
    {
        return {shown(w, ctl::kStandingFigures), shown(w, ctl::kStandingTechnical),
                shown(w, ctl::kStandingFree), shown(w, ctl::kStandingTotal)};
    }
    static void clickRow(CSorvDlg& w, int row)
    {
        auto* list = w.findChild<QTableView*>(QStringLiteral("drawList"));
        ASSERT_TRUE(list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 1)).center());
    }
    // Next, the five marks of each panel by keys, Accept.
    static void scoreByKeys(CSorvDlg& w, const char* mark)
    {
        QTest::mouseClick(w.control(ctl::kNext), Qt::LeftButton);
        for (int i = 0; i < 10; ++i) {
            QWidget* box = QApplication::focusWidget();
            ASSERT_TRUE(box);
            QTest::keyClicks(box, QString::fromLatin1(mark));
            QTest::keyClick(box, Qt::Key_Tab);
        }
        QTest::mouseClick(w.control(ctl::kAccept), Qt::LeftButton);
        ASSERT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
    }
};

TEST_F(EntryPanelNumbers, APhaseWithoutAScoreShowsEmptyAndWeighsNothing)
{
    seed({entry(1, "", "Kestrel Aquatics A", -1.0)});
    CSorvDlg w(dbPath());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The rows were written outside the station: the start-up check of the change record says
    // so, which is not what this test is about.
    Prompts::clearShown();
    clickRow(w, 0);
    QTest::mouseClick(w.control(ctl::kMakeCurrentButton), Qt::LeftButton);
    // No figures score, no routine swum: nothing to show, not -1.000 nor 0.000.
    EXPECT_EQ(standings(w), (QStringList{"", "", "", ""}));
    EXPECT_EQ(shown(w, ctl::kEntryName), "Kestrel Aquatics A");
    scoreByKeys(w, "8");
    // 80.000 x 40 %; the missing figures and the free routine not yet swum weigh nothing.
    EXPECT_EQ(standings(w), (QStringList{"", "32.000", "", "32.000"}));
}

// Edit Score > Figures of the current entry: the panel shows the new score at once.
TEST_F(EntryPanelNumbers, FiguresCorrectionShowsAtOnce)
{
    seed({entry(1, "Ann", "Lee", 50.0)});
    CSorvDlg w(dbPath());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    clickRow(w, 0);
    QTest::mouseClick(w.control(ctl::kMakeCurrentButton), Qt::LeftButton);
    EXPECT_EQ(shown(w, ctl::kStandingFigures), "10.000");
    whenModal("figuresDialog", [](QWidget* d) {
        auto* dlg = static_cast<CSorvFiguresDlg*>(d);
        dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
        // The figures score is the entry's, in both routines: the title names the entry alone.
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Figures \u2014 1. Ann Lee (UNATTACHED)"));
        QTest::keyClicks(dlg->scoreBox(), "80");
        QTest::keyClick(dlg->scoreBox(), Qt::Key_Tab);
        QTest::keyClicks(dlg->findChild<ReasonBox*>(), "sheet re-read");
        QTest::mouseClick(dlg->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    clickRow(w, 0);
    auto* list = w.findChild<QTableView*>(QStringLiteral("drawList"));
    emit list->customContextMenuRequested(QPoint(5, 5));
    QAction* figures = w.command(cmd::kEditFiguresScore);
    ASSERT_TRUE(figures->isEnabled());
    figures->trigger();
    w.entryMenu()->close();
    EXPECT_EQ(shown(w, ctl::kStandingFigures), "16.000");
    EXPECT_EQ(shown(w, ctl::kStandingTotal), "16.000");
}

} // namespace
