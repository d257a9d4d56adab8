// While an entry's scoring is open its marks belong to it alone: they never pass to another
// entry, corrections of its row wait, the event stays open, and Accept finds its row through
// corrections of its names but never a row that took its place.
#include "FlowFixture.h"

#include "data/DrawOrderTable.h"
#include "events/EntryCommandIds.h"
#include "events/EventCommands.h"
#include "support/ModalDialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

const std::vector<std::string> kFive = {"8", "75", "9", "85", "7"};
const QString kScoringOpen = QStringLiteral(
    "Unable to change states when scoring is open! Finish scoring or choose Back to Next");

class ScoringOpen : public FlowFixture
{
protected:
    void TearDown() override
    {
        closeModals();
        ++modalGeneration();
        FlowFixture::TearDown();
    }
    // Scoring opened on the entry at `index` (0-based) with both panels typed.
    StationController& openScoring(int entries, int index)
    {
        seedEntries(entries);
        StationController& c = start();
        view.selected = index;
        c.entryCommand(cmd::kMakeCurrent);
        c.next();
        typeMarks(kFive, kFive);
        return c;
    }
    // Runs `command`; a dialog it opens is cancelled at once. True when one opened.
    static bool opensADialog(const std::function<void()>& command)
    {
        bool opened = false;
        const int generation = modalGeneration();
        QTimer::singleShot(0, [&opened, generation] {
            if (generation != modalGeneration())
                return;
            if (QWidget* w = QApplication::activeModalWidget()) {
                opened = true;
                w->close();
            }
        });
        command();
        QCoreApplication::processEvents(); // the timer fires here when nothing was opened
        return opened;
    }
};

// "Make Current" on an entry without stored marks right after one with marks: the score area
// is emptied, and the entry can never be stored with the other's marks.
TEST_F(ScoringOpen, MarksOfAScoredEntryNeverPassToAnUnscoredOne)
{
    seedEntries(2);
    StationController& c = start();
    view.selected = 0;
    c.entryCommand(cmd::kMakeCurrent);
    c.next();
    typeMarks(kFive, kFive);
    ASSERT_TRUE(c.flow().accept());
    c.entryCommand(cmd::kMakeCurrent); // entry 1 again: its stored marks show
    ASSERT_EQ(scoring.markTexts[0][1], "7.5");
    view.selected = 1;
    c.entryCommand(cmd::kMakeCurrent);
    EXPECT_FALSE(c.flow().keepMarks());
    EXPECT_TRUE(scoring.markTexts[0][1].isEmpty());
    EXPECT_TRUE(scoring.panelScores[0].isEmpty());
    c.next();
    EXPECT_EQ(c.station().currentDrawOrder(), 2);
    EXPECT_FALSE(c.flow().accept());
    EXPECT_EQ(Prompts::shown(), QStringList{"All judges scores must be entered!"});
    EXPECT_DOUBLE_EQ(row(2).judge(0, 2), -1.0);
    EXPECT_DOUBLE_EQ(row(2).technical, 0.0);
}

// A routine of one panel is accepted with the marks of its one panel.
TEST_F(ScoringOpen, OnePanelRoutineNeedsNoSecondPanelMarks)
{
    tagEventSetup s;
    s.title = "Solo figures";
    s.eventType = kSolo;
    s.techPct = s.freePct = 50;
    s.tech.judges = 5;
    s.tech.panels = 1;
    s.free.judges = 5;
    s.free.panels = 2;
    seedEntries(1, s);
    StationController& c = start();
    view.selected = 0;
    c.entryCommand(cmd::kMakeCurrent);
    c.next();
    typeMarks(kFive, {});
    EXPECT_TRUE(c.flow().accept()) << Prompts::shown().join("|").toStdString();
    EXPECT_TRUE(Prompts::shown().isEmpty());
    EXPECT_DOUBLE_EQ(row(1).technical, 40.0);
    EXPECT_DOUBLE_EQ(row(1).judge(0, 5), 7.0);
}

} // namespace
