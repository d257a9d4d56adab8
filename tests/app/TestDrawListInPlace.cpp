// The draw list is redrawn row by row after Make Current, Next, Accept and Back To Next, and the
// ranks follow the one row an Accept stored: after every step both must be exactly what a full
// reload of the event gives.
#include "MainWindowFixture.h"
#include "support/ModalDialogs.h"

#include "app/CSorvDlg.h"
#include "app/RankList.h"
#include "app/StationRoot.h"
#include "app/SwimmerFlow.h"
#include "data/DrawOrderTable.h"
#include "dialogs/CEditJudgeScore.h"
#include "dialogs/CSorvDlgEditPenalties.h"
#include "dialogs/CSorvEditScores.h"
#include "dialogs/ReasonBox.h"
#include "events/CSorvAddDiverDlg.h"
#include "events/CSorvComboBox.h"
#include "events/CSorvDlgEventOrder.h"
#include "events/EntryCommandIds.h"
#include "events/EventOrderModel.h"

#include <QColor>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Every cell, colour and stored row the list shows.
struct Shown
{
    // One string per cell, row by row: its text, background colour name and UserRole value joined
    // with '|', so a change in any of the three makes the snapshots differ.
    std::vector<QString> cells;
    // One number per entry: draw order times 1000, plus status times 100, plus technical and
    // artistic added and cut to an int; draw order 3, status 1, technical 8 and artistic 8.5 give
    // 3000 + 100 + 16 = 3116.
    std::vector<int> orders;
    int current = -1;
    int unscored = -1; // both counts the page keeps
    // All four fields must match exactly; there is no tolerance on any of them.
    bool operator==(const Shown& o) const
    {
        return cells == o.cells && orders == o.orders && current == o.current &&
               unscored == o.unscored;
    }
};

// Snapshot of what the page shows, read the same way before and after reloadDrawList so the two
// can be compared; the current draw order is passed in because it is read from the station, not
// from the page.
Shown shown(const CSorvDlgEventOrder& page, int currentDrawOrder)
{
    Shown s;
    const events::EventOrderModel& m = page.model();
    // Every row and column is read, so an extra or missing row also changes the length of cells.
    for (int row = 0; row < m.rowCount(); ++row) {
        for (int col = 0; col < m.columnCount(); ++col) {
            const QModelIndex at = m.index(row, col);
            s.cells.push_back(m.data(at).toString() + QLatin1Char('|') +
                              m.data(at, Qt::BackgroundRole).value<QColor>().name() +
                              QLatin1Char('|') + m.data(at, Qt::UserRole).toString());
        }
    }
    for (const tagDRAWREC& r : page.entries())
        s.orders.push_back(r.drawOrder * 1000 + r.status * 100 +
                           static_cast<int>(r.technical + r.artistic));
    s.current = currentDrawOrder;
    // Both counts in one number: unscoredEntries(false) in the thousands and unscoredEntries(true)
    // below, so 4 and 2 give 4002.
    s.unscored = page.unscoredEntries(false) * 1000 + page.unscoredEntries(true);
    return s;
}

// The fixture owns the window so that TearDown decides when it is destroyed.
class DrawListInPlace : public MainWindowFixture
{
protected:
    // Open modal dialogs are closed and the modal generation advanced while the window still
    // exists; the window is then reset, and the base fixture's TearDown runs last.
    void TearDown() override
    {
        closeModals();
        ++modalGeneration();
        window.reset();
        MainWindowFixture::TearDown();
    }

    // Seeds event "Duet A" and writes `entries` rows in each of the two routines, draw order and
    // draw number 1 to N, first names Ann1 to AnnN, all "Lee" of team 1, then opens the window on
    // the file; with 0 no rows are written.
    CSorvDlg& openWindow(int entries)
    {
        const int eventId = seedEvent("Duet A", kTechRoutine, true);
        {
            // This connection goes out of scope before the window opens the same file.
            CVelADOConnection c;
            EXPECT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
            for (int routine : {kTechRoutine, kFreeRoutine})
                for (int i = 1; i <= entries; ++i) {
                    tagDRAWREC r;
                    r.drawOrder = r.drawNumber = i;
                    r.firstName = "Ann" + std::to_string(i);
                    r.lastName = "Lee";
                    r.affilId = 1;
                    EXPECT_TRUE(data::insertDrawRec(c, eventId, routine, r));
                }
        }
        // The returned reference stays valid until TearDown resets the pointer.
        window = std::make_unique<CSorvDlg>(dbPath());
        return *window;
    }

    std::unique_ptr<CSorvDlg> window;
};

// The steps run in order and build on each other: index 2 is made current and accepted with 8s,
// later made current again and corrected with 9s, then index 5 is accepted with 7s and Next is
// pressed past the end.
TEST_F(DrawListInPlace, EachDeskStepLeavesTheListAsAReloadWould)
{
    CSorvDlg& w = openWindow(6);
    StationRoot& c = w.root();
    auto* page = w.findChild<CSorvDlgEventOrder*>();
    ASSERT_NE(page, nullptr);
    // Commits the same mark for judges 1 to 5 on panels 0 and 1, ten marks in all.
    const auto typeMarks = [&c](const char* mark) {
        for (int panel = 0; panel < 2; ++panel)
            for (int j = 1; j <= 5; ++j)
                c.scoring().markCommitted(panel, j, mark);
    };
    // Selects the row in the window and makes it current in the flow, both as the desk does.
    const auto makeCurrent = [&](int index) {
        w.selectDrawEntry(index);
        c.scoring().flow().makeCurrent(index);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"make the third current", [&] { makeCurrent(2); }},
        {"next", [&] { c.scoring().next(); }},
        {"accept",
         [&] {
             typeMarks("8");
             // An ASSERT inside this lambda returns only from the lambda: the failure is recorded,
             // and the loop still compares the list.
             ASSERT_TRUE(c.scoring().flow().accept());
         }},
        {"next after accept", [&] { c.scoring().next(); }},
        {"back to next", [&] { c.entries().entryCommand(cmd::kBackToNext); }},
        {"make a scored entry current", [&] { makeCurrent(2); }},
        {"next on it", [&] { c.scoring().next(); }},
        {"accept a correction",
         [&] {
             typeMarks("9");
             ASSERT_TRUE(c.scoring().flow().accept());
         }},
        {"make the last current", [&] { makeCurrent(5); }},
        {"next on the last", [&] { c.scoring().next(); }},
        {"accept the last",
         [&] {
             typeMarks("7");
             ASSERT_TRUE(c.scoring().flow().accept());
         }},
        {"next past the end", [&] { c.scoring().next(); }},
    };
    // The in-place snapshot is taken first; reloadDrawList then rebuilds the list from the file
    // and the same page is read again.
    for (const auto& [what, step] : steps) {
        step();
        const Shown inPlace = shown(*page, c.session().station().currentDrawOrder());
        w.reloadDrawList();
        const Shown reloaded = shown(*page, c.session().station().currentDrawOrder());
        // The test stops at the first step that differs, since every later step builds on the
        // earlier ones; the message names that step.
        ASSERT_TRUE(inPlace == reloaded) << "after: " << what;
    }
}

// The ranks in words: names, totals and shared rank numbers in their order.
std::vector<std::string> rankLines(const RankList& ranks)
{
    // Needs ranks() to hold at least as many items as records(), since both are read by the same
    // index.
    std::vector<std::string> lines;
    for (size_t i = 0; i < ranks.records().size(); ++i) {
        const tagRankRec& r = ranks.records()[i];
        lines.push_back(std::to_string(ranks.ranks()[i]) + " " + r.firstName + " " + r.lastName +
                        " " + std::to_string(r.technical) + " " + std::to_string(r.free) + " " +
                        std::to_string(r.total));
    }
    return lines;
}

// Seven accepts over six entries with repeated marks, so totals tie; entries 3 and 0 are accepted
// twice, the second time as a correction.
TEST_F(DrawListInPlace, RanksAfterEachAcceptAreThoseOfAFullRefresh)
{
    CSorvDlg& w = openWindow(6);
    StationRoot& c = w.root();
    // Equal marks for several entries make ties, whose order the full refresh fixes.
    const std::vector<std::pair<int, const char*>> accepts = {
        {3, "8"}, {0, "7"}, {5, "8"}, {2, "9"}, {3, "7"}, {1, "8"}, {0, "9"}};
    for (const auto& [index, mark] : accepts) {
        w.selectDrawEntry(index);
        c.scoring().flow().makeCurrent(index);
        c.scoring().next();
        for (int panel = 0; panel < 2; ++panel)
            for (int j = 1; j <= 5; ++j)
                c.scoring().markCommitted(panel, j, mark);
        ASSERT_TRUE(c.scoring().flow().accept());
        // Built from the stored rows for the open event and setup, independent of the ranks the
        // scoring keeps in place.
        RankList full;
        full.refresh(c.entries().connection(), c.session().station().openEventId(),
                     c.session().station().setup());
        ASSERT_EQ(rankLines(c.scoring().ranks()), rankLines(full))
            << "after accepting entry " << index;
        // All six entries are in the ranks after every accept, including those not yet scored.
        ASSERT_EQ(c.scoring().ranks().records().size(), 6u);
    }
}

// The draw-order commands and the corrections follow the list in place (rows inserted, removed,
// exchanged or redrawn); after each the list, the entry being scored and the ranks must be what a
// full reload gives.
TEST_F(DrawListInPlace, EachDrawOrderCommandLeavesTheListAsAReloadWould)
{
    CSorvDlg& w = openWindow(6);
    w.show();
    StationRoot& c = w.root();
    auto* page = w.findChild<CSorvDlgEventOrder*>();
    ASSERT_NE(page, nullptr);
    // The desk's scoring steps in order: select, make current, Next, ten marks, Accept.
    const auto score = [&](int index, const char* mark) {
        w.selectDrawEntry(index);
        c.scoring().flow().makeCurrent(index);
        c.scoring().next();
        for (int panel = 0; panel < 2; ++panel)
            for (int j = 1; j <= 5; ++j)
                c.scoring().markCommitted(panel, j, mark);
        ASSERT_TRUE(c.scoring().flow().accept());
    };
    // After these, entries 1, 4 and 3 are scored.
    score(1, "8");
    score(4, "7");
    score(3, "9"); // the fourth stays the entry being scored
    // The answer to the entry dialog is queued with whenModal before the command opens it: last
    // name, first name "New" and team, then OK; a negative index uses Add Swimmer instead of
    // Insert Swimmer.
    const auto insertAt = [&](int index, const char* last, const char* team) {
        w.selectDrawEntry(index);
        whenModal("addDiverDialog", [=](QWidget* d) {
            auto* dlg = static_cast<CSorvAddDiverDlg*>(d);
            dlg->lastNameBox()->setEditText(last);
            dlg->firstNameBox()->setEditText("New");
            dlg->affiliationBox()->setEditText(team);
            QTest::mouseClick(dlg->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        c.entries().entryCommand(index < 0 ? cmd::kAddSwimmer : cmd::kInsertSwimmer);
    };
    const auto command = [&](int index, int id) {
        w.selectDrawEntry(index);
        c.entries().entryCommand(id);
    };
    // The indexes refer to the list as the earlier steps left it: three additions bring it to nine
    // rows, so index 8 is the last, and the two deletes bring it to seven.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"insert above the entry being scored, with a new team",
         [&] { insertAt(0, "Above", "Brand New Team"); }},
        {"insert below it", [&] { insertAt(5, "Below", "UNATTACHED"); }},
        {"add at the end", [&] { insertAt(-1, "Last", "UNATTACHED"); }},
        {"move a scored entry down past the entry being scored",
         [&] { command(3, cmd::kMoveDown); }},
        {"move the entry being scored up", [&] { command(4, cmd::kMoveUp); }},
        {"move the last up", [&] { command(8, cmd::kMoveUp); }},
        {"delete above the entry being scored",
         [&] {
             // Queues the Yes for the "Are you sure?" question before the command asks it.
             Prompts::queueAnswer(Prompts::Yes);
             command(0, cmd::kRemoveSwimmer);
         }},
        {"delete the last",
         [&] {
             Prompts::queueAnswer(Prompts::Yes);
             command(7, cmd::kRemoveSwimmer);
         }},
        {"correct a scored entry's penalties",
         [&] {
             // Writes 1.5 in the first penalty box and a reason, then accepts the dialog directly.
             whenModal("editPenaltiesDialog", [](QWidget* d) {
                 static_cast<CSorvDlgEditPenalties*>(d)->box(0)->setText("1.5");
                 static_cast<CSorvDlgEditPenalties*>(d)->reasonBox()->setText("late start");
                 static_cast<QDialog*>(d)->accept();
             });
             command(1, cmd::kEditPenalties);
         }},
        {"correct a scored entry's first panel",
         [&] {
             // The dialog is activated and waited for so that focus and typed keys reach the third
             // mark box; Tab moves focus out of it before the reason is set and the accept button
             // clicked.
             whenModal("editScoresDialog", [](QWidget* d) {
                 auto* dlg = static_cast<CSorvEditScores*>(d);
                 dlg->activateWindow();
                 ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
                 dlg->markBox(2)->setFocus();
                 dlg->markBox(2)->selectAll();
                 QTest::keyClicks(dlg->markBox(2), "6.5");
                 QTest::keyClick(dlg->markBox(2), Qt::Key_Tab);
                 dlg->reasonBox()->setText("sheet re-read");
                 QTest::mouseClick(dlg->findChild<QPushButton*>("acceptButton"), Qt::LeftButton);
             });
             command(3, cmd::kEditTechnicalScore);
         }},
    };
    for (const auto& [what, step] : steps) {
        step();
        // Only a delete's question, and nothing after it.
        const QStringList said = Prompts::shown();
        ASSERT_TRUE(said.isEmpty() || said == QStringList{QStringLiteral("Are you sure?")})
            << what << ": " << said.join(' ').toStdString();
        // Cleared so each step's prompts are checked on their own.
        Prompts::clearShown();
        const Shown inPlace = shown(*page, c.session().station().currentDrawOrder());
        // Read before the reload, so these are the ranks as the in-place update left them.
        const std::vector<std::string> ranks = rankLines(c.scoring().ranks());
        w.reloadDrawList();
        const Shown reloaded = shown(*page, c.session().station().currentDrawOrder());
        ASSERT_TRUE(inPlace == reloaded) << "after: " << what;
        RankList full;
        full.refresh(c.entries().connection(), c.session().station().openEventId(),
                     c.session().station().setup());
        ASSERT_EQ(ranks, rankLines(full)) << "after: " << what;
    }
    // Six seeded, three added and two removed: 6 + 3 - 2 = 7.
    EXPECT_EQ(page->entries().size(), 7u);
}

// The page's hint line follows an in-place change too: the first entry added and the last one
// removed change what an empty page says.
TEST_F(DrawListInPlace, FirstEntryAddedAndLastRemovedLeaveTheHintAsAReloadWould)
{
    // Opens with no entries so the page starts empty; show() is needed for isVisible to report the
    // hint's state.
    CSorvDlg& w = openWindow(0);
    w.show();
    StationRoot& c = w.root();
    auto* hint = w.findChild<QLabel*>(QStringLiteral("hintLine"));
    ASSERT_NE(hint, nullptr);
    // Returns the hint as text and visibility ("1" or "0") joined with '|', first as left in place
    // and then after a reload.
    const auto hintAfterReload = [&] {
        const QString inPlace =
            hint->text() + QLatin1Char('|') + QString::number(hint->isVisible());
        w.reloadDrawList();
        return std::make_pair(inPlace,
                              hint->text() + QLatin1Char('|') + QString::number(hint->isVisible()));
    };
    // The first name is left as the dialog proposes it; only last name and team are filled.
    whenModal("addDiverDialog", [](QWidget* d) {
        auto* dlg = static_cast<CSorvAddDiverDlg*>(d);
        dlg->lastNameBox()->setEditText("First");
        dlg->affiliationBox()->setEditText("UNATTACHED");
        QTest::mouseClick(dlg->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    c.entries().entryCommand(cmd::kAddSwimmer);
    ASSERT_EQ(w.drawEntries().size(), 1u);
    const auto added = hintAfterReload();
    EXPECT_EQ(added.first, added.second) << "after the first entry";
    w.selectDrawEntry(0);
    // Queues the Yes for the delete's question.
    Prompts::queueAnswer(Prompts::Yes);
    c.entries().entryCommand(cmd::kRemoveSwimmer);
    ASSERT_TRUE(w.drawEntries().empty());
    const auto removed = hintAfterReload();
    EXPECT_EQ(removed.first, removed.second) << "after the last entry";
}

} // namespace
