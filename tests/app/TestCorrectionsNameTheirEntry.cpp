// Corrections worked at the main window from the entry menu: each names the entry and routine it
// changes (the header keeps naming the entry being judged), none is stored without a reason,
// and the entry's history names the routine of each record.
#include "MainWindowFixture.h"

#include "app/CSorvDlg.h"
#include "audit/HistoryDialog.h"
#include "data/AffiliationTable.h"
#include "data/AuditTable.h"
#include "data/DrawOrderTable.h"
#include "dialogs/CEditJudgeScore.h"
#include "dialogs/CSorvEditScores.h"
#include "dialogs/ReasonBox.h"
#include "events/CSorvAddDiverDlg.h"
#include "events/EntryCommandIds.h"
#include "support/ModalDialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// The label for draw number 3, Emma Lindahl, of the affiliation that seed() adds; dialog titles
// and the subject line are checked against it.
const QString kEntry = QStringLiteral("3. Emma Lindahl (Velmora Aquatics)");
const QString kNoReason = QString::fromLatin1(ReasonBox::kMsgNoReason);

class CorrectionsNameTheirEntry : public MainWindowFixture
{
protected:
    // Dialogs still open are closed before the base tear-down runs, and the modal generation
    // counter is stepped once.
    void TearDown() override
    {
        closeModals();
        ++modalGeneration();
        MainWindowFixture::TearDown();
    }
    // A team event whose entry (draw number 3) swam both routines.
    int seed()
    {
        // The event is activated on its free routine; the test later asserts that routineState()
        // is kFreeRoutine.
        const int id = seedEvent("Team 15-18", kFreeRoutine, true);
        CVelADOConnection c;
        EXPECT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        tagEventSetup s;
        s.title = "Team 15-18";
        s.eventType = kTeam;
        s.techPct = s.freePct = 50;
        s.tech.judges = s.free.judges = 5;
        // Two panels of five judges in each routine match the 2 x 5 loop that fills in every mark
        // below.
        s.tech.panels = s.free.panels = 2;
        // Two age groups are defined, so one Down key in the age group box moves the entry from
        // 15-18 to Senior.
        s.ageGroups[0] = "15-18";
        s.ageGroups[1] = "Senior";
        EXPECT_TRUE(data::saveEventSetup(c, id, s));
        EXPECT_TRUE(data::activateEvent(c, id, kFreeRoutine));
        int team = -1;
        // addAffiliation writes the new affiliation id into team, which each row then stores as
        // affilId.
        EXPECT_TRUE(data::addAffiliation(c, "Velmora Aquatics", "VELMO", team));
        // The same entry is inserted in both routines, so an age group change has to reach two
        // rows.
        for (int routine : {kTechRoutine, kFreeRoutine}) {
            tagDRAWREC r;
            r.drawOrder = 1;
            r.drawNumber = 3;
            r.firstName = "Emma";
            r.lastName = "Lindahl";
            r.affilId = team;
            r.ageGroup = "15-18";
            for (int panel = 0; panel < 2; ++panel)
                for (int j = 1; j <= 5; ++j)
                    r.judge(panel, j) = 8.0;
            r.technical = r.artistic = 40.0;
            EXPECT_TRUE(data::insertDrawRec(c, id, routine, r));
        }
        return id;
    }
    static void command(CSorvDlg& w, int id)
    {
        auto* list = w.findChild<QTableView*>(QStringLiteral("drawList"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 1)).center());
        emit list->customContextMenuRequested(QPoint(5, 5));
        QAction* action = w.command(id);
        // The command must be enabled for this entry; a disabled action would make the test fail
        // here instead of silently doing nothing.
        ASSERT_TRUE(action->isEnabled()) << id;
        action->trigger();
        // The menu is closed by hand, since the action was triggered without a click on the menu.
        w.entryMenu()->close();
    }
    static void activate(QDialog* d)
    {
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    }
    // OK (or Accept) without a reason is refused; with one typed it goes through.
    static void okOnlyWithAReason(QDialog* d, QAbstractButton* ok, const char* reason)
    {
        Prompts::clearShown();
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(Prompts::shown(), QStringList{kNoReason});
        ReasonBox* box = d->findChild<ReasonBox*>();
        ASSERT_TRUE(box);
        EXPECT_EQ(d->focusWidget(), box) << d->windowTitle().toStdString();
        QTest::keyClicks(box, QString::fromLatin1(reason));
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    }
    // Reads every audit record through a fresh connection to the meet file.
    std::vector<audit::AuditRecord> records()
    {
        CVelADOConnection c;
        EXPECT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        return data::readAllAudit(c);
    }
};

TEST_F(CorrectionsNameTheirEntry, EachNamesItsEntryAndNeedsAReason)
{
    const int id = seed();
    CSorvDlg w(dbPath());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_EQ(w.station().routineState(), kFreeRoutine);

    // The first panel of the free routine: "Technical Merit".
    whenModal("editScoresDialog", [](QWidget* d) {
        auto* dlg = static_cast<CSorvEditScores*>(d);
        activate(dlg);
        EXPECT_EQ(dlg->windowTitle(),
                  QStringLiteral("Technical Score \u2014 ") + kEntry + ", Free routine");
        EXPECT_EQ(dlg->subjectLabel()->text(), kEntry + ", Free routine: Technical Merit");
        dlg->markBox(2)->setFocus();
        dlg->markBox(2)->selectAll();
        // Judge 2's stored 8.0 is replaced by 9; the stored row is expected to hold 9.0
        // afterwards.
        QTest::keyClicks(dlg->markBox(2), "9");
        QTest::keyClick(dlg->markBox(2), Qt::Key_Tab);
        okOnlyWithAReason(dlg, dlg->findChild<QPushButton*>("acceptButton"), "judge 2 keyed 8");
    });
    command(w, cmd::kEditTechnicalScore);

    whenModal("addDiverDialog", [](QWidget* d) {
        auto* dlg = static_cast<CSorvAddDiverDlg*>(d);
        activate(dlg);
        EXPECT_EQ(dlg->windowTitle(),
                  QStringLiteral("Team Bonus \u2014 ") + kEntry + ", Free routine");
        dlg->teamBonusBox()->setFocus();
        // One Down step in the team bonus box gives the 0.25 asserted below.
        QTest::keyClick(dlg->teamBonusBox(), Qt::Key_Down);
        okOnlyWithAReason(dlg, dlg->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          "bonus earned");
    });
    command(w, cmd::kEditTeamBonus);

    whenModal("addDiverDialog", [](QWidget* d) {
        auto* dlg = static_cast<CSorvAddDiverDlg*>(d);
        activate(dlg);
        // The age group title names no routine, because the change is stored in both routines'
        // rows.
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Age Group \u2014 ") + kEntry);
        dlg->ageGroupBox()->setFocus();
        QTest::keyClick(dlg->ageGroupBox(), Qt::Key_Down);
        okOnlyWithAReason(dlg, dlg->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          "birth year checked");
    });
    command(w, cmd::kEditAgeGroup);

    CVelADOConnection c;
    ASSERT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
    const tagDRAWREC free = data::readDrawOrderRow(c, id, kFreeRoutine, 1).value();
    EXPECT_DOUBLE_EQ(free.judge(0, 2), 9.0);
    EXPECT_DOUBLE_EQ(free.teamBonus, 0.25);
    EXPECT_EQ(free.ageGroup, "Senior");
    // The technical routine's row received the same age group change as the free routine's row.
    EXPECT_EQ(data::readDrawOrderRow(c, id, kTechRoutine, 1).value().ageGroup, "Senior");
    std::vector<std::string> got;
    for (const audit::AuditRecord& r : records())
        got.push_back(std::to_string(r.routine) + " " + r.what + " " + r.newValue + " " + r.reason);
    // The mark and the team bonus each write one free-routine record; the age group writes one
    // record per routine, technical first.
    EXPECT_EQ(got, (std::vector<std::string>{"1 Mark 9.0 judge 2 keyed 8",
                                             "1 Team bonus 0.25 bonus earned",
                                             "0 Age group Senior birth year checked",
                                             "1 Age group Senior birth year checked"}));

    // The history lists the entry's records of both routines, each naming its routine.
    whenModal("historyDialog", [](QWidget* d) {
        auto* dlg = static_cast<audit::HistoryDialog*>(d);
        QAbstractItemModel* m = dlg->table()->model();
        EXPECT_EQ(m->headerData(audit::HistoryModel::Routine, Qt::Horizontal).toString(),
                  "Routine");
        QStringList rows;
        for (int r = 0; r < m->rowCount(); ++r)
            rows << m->index(r, audit::HistoryModel::Routine).data().toString() + " " +
                        m->index(r, audit::HistoryModel::What).data().toString();
        // Every history row names its routine, and a mark's row also names its panel and judge.
        EXPECT_EQ(rows, (QStringList{"Free Age group", "Technical Age group", "Free Team bonus",
                                     "Free Mark, panel 1, judge 2"}));
        dlg->reject();
    });
    command(w, cmd::kShowHistory);
}

} // namespace
