// The swimmer flow over fake views and a real meet database: entries made current, opened,
// accepted into their rows, refused, given up, and a row that changes under an open scoring.
#include "FlowFixture.h"

#include "app/SwimmerFlow.h"
#include "events/EntryCommandIds.h"

namespace {

// Typed mark texts for one panel. A two-digit text is read with a point after the first digit, so
// "75" becomes 7.5 and "85" becomes 8.5. The panel's shown score from these five is 40.000.
const std::vector<std::string> kFive = {"8", "75", "9", "85", "7"};

class SwimmerFlowTest : public FlowFixture
{
};

TEST_F(SwimmerFlowTest, OpeningTheEventLeavesItIdleWithNextEnabledAndClocksAtZero)
{
    seedEntries(3);
    // start() builds the station over the seeded event. Before anything is made current, the flow
    // already counts all three entries as remaining.
    StationRoot& c = start();
    EXPECT_TRUE(c.session().station().idle(kTechRoutine));
    EXPECT_EQ(scoring.nextEnabled, true);
    EXPECT_EQ(scoring.acceptShown, false);
    EXPECT_EQ(scoring.clockTexts[0], "00:00");
    EXPECT_EQ(c.scoring().flow().remaining(), 3);
}

TEST_F(SwimmerFlowTest, ScoresEveryEntryInTurnThenTheEventIsOver)
{
    seedEntries(3);
    StationRoot& c = start();
    // Selects the first row of the draw list, so that kMakeCurrent makes draw order 1 the current
    // entry.
    view.selected = 0;
    c.entries().entryCommand(cmd::kMakeCurrent);
    EXPECT_EQ(c.session().station().currentDrawOrder(), 1);
    for (int entry = 1; entry <= 3; ++entry) {
        // Each next() opens scoring on the current entry. After an Accept, it moves on to the
        // following draw order, which is why the current draw order equals the loop's entry
        // number.
        c.scoring().next();
        ASSERT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
        EXPECT_EQ(c.session().station().currentDrawOrder(), entry);
        EXPECT_EQ(scoring.acceptShown, true);
        EXPECT_EQ(scoring.focus, "mark");
        EXPECT_TRUE(scoring.markTexts[0][0].isEmpty()); // the previous entry's marks are gone
        EXPECT_EQ(scoring.entryPanel.name, QString("First%1 Last%1").arg(entry));
        // Only the second panel's fifth mark changes per entry, so the stored judge(1, 5) tells
        // the rows apart. Entry 1 types "6" and stores 6; entry 3 types "8" and stores 8.
        typeMarks(kFive, {"6", "6", "6", "6", std::to_string(entry + 5)});
        EXPECT_EQ(scoring.panelScores[0], "40.000"); // 8 7.5 9 8.5 7, trimmed
        scoring.setPenaltyText(Penalty::Tech, "1.0");
        // Tells the flow the penalty text changed, as the view's field would, after setPenaltyText
        // has put "1.0" in place.
        c.scoring().penaltiesChanged();
        ASSERT_TRUE(c.scoring().flow().accept());
        EXPECT_EQ(scoring.acceptShown, false);
        EXPECT_EQ(scoring.focus, "next");
        const tagDRAWREC r = row(entry);
        // judge() takes a 0-based panel and a 1-based judge: judge(0, 2) is the first panel's
        // second typed mark, 7.5. Unwritten slots read -1.0.
        EXPECT_DOUBLE_EQ(r.judge(0, 2), 7.5);
        EXPECT_DOUBLE_EQ(r.judge(1, 5), entry + 5);
        EXPECT_DOUBLE_EQ(r.judge(0, 6), -1.0); // judges beyond N are not written
        EXPECT_DOUBLE_EQ(r.technical, 40.0);
        EXPECT_DOUBLE_EQ(r.techPenalties, 1.0);
        // Status 1 marks the current row. An accepted entry keeps it until the next next() moves
        // on.
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(c.scoring().flow().remaining(), 3 - entry);
        EXPECT_EQ(scoring.entryPanel.name, QString("First%1 Last%1").arg(entry));
    }
    // A fourth next() finds no entry left. It says the event is over, clears the current draw
    // order to -1 and puts the last row's status back to 0.
    c.scoring().next();
    EXPECT_EQ(Prompts::shown(), QStringList{"Event is over!"});
    EXPECT_EQ(c.session().station().currentDrawOrder(), -1);
    EXPECT_EQ(row(3).status, 0);
    // The free routine's rows were never touched.
    EXPECT_DOUBLE_EQ(row(1, kFreeRoutine).technical, 0.0);
}

TEST_F(SwimmerFlowTest, ScoredEntryMadeCurrentKeepsItsStoredMarksThroughNext)
{
    seedEntries(2);
    StationRoot& c = start();
    view.selected = 0;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    typeMarks(kFive, kFive);
    scoring.setPenaltyText(Penalty::Time, "2.0");
    ASSERT_TRUE(c.scoring().flow().accept());
    c.scoring().next(); // entry 2
    // Closes scoring without storing anything, so entry 1 can be made current again.
    c.entries().entryCommand(cmd::kBackToNext);
    view.selected = 0;
    // Making the already-scored entry 1 current reloads its stored marks and penalty into the
    // view. The total 78.000 is 40 + 40 minus the 2.0 time penalty.
    c.entries().entryCommand(cmd::kMakeCurrent);
    EXPECT_EQ(scoring.markTexts[1][1], "7.5");
    EXPECT_EQ(scoring.penalties[int(Penalty::Time)], "2.0");
    EXPECT_EQ(scoring.total, "78.000");
    // This next() re-opens draw order 1 instead of moving on, because entry 1 is the current
    // entry.
    c.scoring().next();
    EXPECT_EQ(c.session().station().currentDrawOrder(), 1);
    // The fifth mark was typed "7". It shows again as the stored value, written with one decimal.
    EXPECT_EQ(scoring.markTexts[0][4], "7.0");
    // Accepting the reloaded values stores them again unchanged: artistic 40 and the time penalty
    // 2.0 remain.
    ASSERT_TRUE(c.scoring().flow().accept());
    EXPECT_DOUBLE_EQ(row(1).artistic, 40.0);
    EXPECT_DOUBLE_EQ(row(1).timePenalties, 2.0);
}

TEST_F(SwimmerFlowTest, BackToNextStoresNothingAndTheNextNextMovesOn)
{
    seedEntries(2);
    StationRoot& c = start();
    view.selected = 0;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    typeMarks(kFive, kFive);
    // Back to Next with marks already typed: the station goes idle and the row keeps technical 0.
    c.entries().entryCommand(cmd::kBackToNext);
    EXPECT_TRUE(c.session().station().idle(kTechRoutine));
    EXPECT_DOUBLE_EQ(row(1).technical, 0.0);
    // After Back to Next, next() does not re-open entry 1. It makes draw order 2 current, and that
    // row takes status 1.
    c.scoring().next();
    EXPECT_EQ(c.session().station().currentDrawOrder(), 2);
    EXPECT_EQ(row(2).status, 1);
}

TEST_F(SwimmerFlowTest, RoutineSwitchIsRefusedWhileScoringIsOpen)
{
    seedEntries(1);
    StationRoot& c = start();
    view.selected = 0;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    // Asking for the free routine while the tech routine's scoring is open is refused with a
    // prompt.
    c.scoring().switchRoutine(kFreeRoutine);
    EXPECT_EQ(Prompts::shown(),
              QStringList{"Unable to change states when scoring is open! Finish scoring or "
                          "choose Back to Next"});
    // Both the entries page and the scoring view's latches stay on the technical routine.
    EXPECT_EQ(c.entries().routineState(), kTechRoutine);
    EXPECT_EQ(scoring.latches, kTechRoutine);
}

TEST_F(SwimmerFlowTest, NextWithoutACurrentEntrySaysSo)
{
    seedEntries(1);
    StationRoot& c = start();
    // No entry was made current, so next() only prompts and scoring stays closed.
    c.scoring().next();
    EXPECT_EQ(Prompts::shown(), QStringList{"Must have a current swimmer!"});
    EXPECT_TRUE(c.session().station().idle(kTechRoutine));
}

// Accept's refusals: each leaves scoring open and the row as it was.
struct Refusal
{
    // A refusal case: the two panels' typed marks, whether to blank each panel's shown score
    // afterwards, and the single prompt expected.
    const char* name;
    std::vector<std::string> panel1, panel2;
    bool clearPanel1Score, clearPanel2Score;
    const char* message;
};

// Combines the flow fixture with a parameter, since the fixture is a class of its own.
class AcceptRefusal : public FlowFixture, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(AcceptRefusal, KeepsScoringOpenAndWritesNothing)
{
    const Refusal& p = GetParam();
    seedEntries(1);
    StationRoot& c = start();
    view.selected = 0;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    // A list of four marks leaves the fifth judge's field empty, which Accept treats like a
    // missing mark.
    typeMarks(p.panel1, p.panel2);
    // An empty text with -1.0 wipes the score the view computed, so Accept finds no valid panel
    // total.
    if (p.clearPanel1Score)
        scoring.showPanelScore(0, QString(), -1.0);
    if (p.clearPanel2Score)
        scoring.showPanelScore(1, QString(), -1.0);
    EXPECT_FALSE(c.scoring().flow().accept());
    // Exactly one prompt, the case's message, is shown.
    EXPECT_EQ(Prompts::shown(), QStringList{QString::fromLatin1(p.message)});
    EXPECT_FALSE(c.session().station().idle(kTechRoutine));
    EXPECT_EQ(scoring.acceptShown, true);
    EXPECT_DOUBLE_EQ(row(1).technical, 0.0);
    EXPECT_DOUBLE_EQ(row(1).judge(0, 1), -1.0);
}

// A mark of "0" is refused with the same words as a missing mark. Blanking the first panel's score
// names the Technical total, and blanking the second names the Artistic one.
INSTANTIATE_TEST_SUITE_P(Flow, AcceptRefusal,
                         ::testing::Values(Refusal{"MarkOfZero",
                                                   {"8", "8", "0", "8", "8"},
                                                   kFive,
                                                   false,
                                                   false,
                                                   "All judges scores must be entered!"},
                                           Refusal{"MissingMark",
                                                   {"8", "8", "8", "8"},
                                                   kFive,
                                                   false,
                                                   false,
                                                   "All judges scores must be entered!"},
                                           Refusal{"MissingSecondPanelMark",
                                                   kFive,
                                                   {"8", "8", "8", "8"},
                                                   false,
                                                   false,
                                                   "All judges scores must be entered!"},
                                           Refusal{"EmptyFirstScore", kFive, kFive, true, false,
                                                   "Invalid Technical Total!"},
                                           Refusal{"EmptySecondScore", kFive, kFive, false, true,
                                                   "Invalid Artistic Total!"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwimmerFlowTest, AcceptWithoutACurrentEntrySaysSo)
{
    seedEntries(1);
    StationRoot& c = start();
    // Accept with nothing opened gives its own message, trailing space included, and returns
    // false.
    EXPECT_FALSE(c.scoring().flow().accept());
    EXPECT_EQ(Prompts::shown(), QStringList{"ERROR: Must have an active swimmer! "});
}

TEST_F(SwimmerFlowTest, RowMovedElsewhereWhileScoringNeverReceivesTheMarks)
{
    seedEntries(2);
    StationRoot& c = start();
    view.selected = 0;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    typeMarks(kFive, kFive);
    // Another station removes entry 1 and makes entry 2, now at draw order 1, current there.
    exec("DELETE FROM DRAW_ORDERS WHERE DRAW_ORDER = 1 AND EVENT_TYPE = 0");
    exec("UPDATE DRAW_ORDERS SET DRAW_ORDER = 1, STATUS = 1 WHERE DRAW_ORDER = 2 AND "
         "EVENT_TYPE = 0");
    // Reloads the list so the view shows the moved row before Accept.
    view.reloadDrawList(); // the list shows the moved row by now
    // The current draw order is still 1, but it now holds a different entry from the one opened.
    // Accept refuses instead of writing the marks into First2's row.
    ASSERT_EQ(c.session().station().currentDrawOrder(), 1);
    EXPECT_FALSE(c.scoring().flow().accept());
    ASSERT_EQ(Prompts::shown().size(), 1);
    EXPECT_TRUE(Prompts::shown()[0].contains("nothing was stored"));
    EXPECT_FALSE(c.session().station().idle(kTechRoutine));
    // Draw order 1 now holds First2, and its scores and marks are untouched.
    EXPECT_EQ(row(1).firstName, "First2");
    EXPECT_DOUBLE_EQ(row(1).technical, 0.0);
    EXPECT_DOUBLE_EQ(row(1).judge(0, 1), -1.0);
}

TEST_F(SwimmerFlowTest, FailedWriteSaysSoKeepsTheMarksAndScoringOpen)
{
    seedEntries(1);
    StationRoot& c = start();
    view.selected = 0;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    typeMarks(kFive, kFive);
    // The disk refuses every change of the table from now on.
    exec("CREATE TRIGGER refuse BEFORE UPDATE ON DRAW_ORDERS BEGIN SELECT RAISE(ABORT, 'disk "
         "full'); END");
    EXPECT_FALSE(c.scoring().flow().accept());
    ASSERT_EQ(Prompts::shown().size(), 1);
    EXPECT_TRUE(Prompts::shown()[0].startsWith("The score could not be stored"));
    EXPECT_FALSE(c.session().station().idle(kTechRoutine));
    // After the failed write, both the mark texts and their parsed values stay in the view, so the
    // desk loses nothing.
    EXPECT_EQ(scoring.markTexts[0][1], "7.5");
    EXPECT_DOUBLE_EQ(scoring.marks[0][1], 7.5);
    EXPECT_DOUBLE_EQ(row(1).technical, 0.0);
    // With the trigger gone and the prompt list cleared, the same open scoring accepts and stores
    // technical 40.
    exec("DROP TRIGGER refuse");
    Prompts::clearShown();
    EXPECT_TRUE(c.scoring().flow().accept());
    EXPECT_DOUBLE_EQ(row(1).technical, 40.0);
}

} // namespace

namespace {

// Equal totals share their rank; the scoreboard's place of a competitor is that rank.
TEST_F(SwimmerFlowTest, EqualTotalsShareARankAndTheNextTakesItsPosition)
{
    seedEntries(3);
    StationRoot& c = start();
    view.selected = 0;
    c.entries().entryCommand(cmd::kMakeCurrent);
    // The first panel is the same for all three entries, so the second panel decides the totals.
    // Entries 1 and 2 (all 8s) tie; entry 3 (all 7s) is lower.
    const std::vector<std::string> second[] = {
        {"8", "8", "8", "8", "8"}, {"8", "8", "8", "8", "8"}, {"7", "7", "7", "7", "7"}};
    for (int entry = 0; entry < 3; ++entry) {
        c.scoring().next();
        typeMarks(kFive, second[entry]);
        ASSERT_TRUE(c.scoring().flow().accept());
    }
    const RankList& ranks = c.scoring().ranks();
    // With totals tied for first, ranks are 1, 1, 3: the third entry takes its position, 3, not 2.
    ASSERT_EQ(ranks.ranks(), (std::vector<int>{1, 1, 3}));
    // rankOf matches first name, last name and affiliation id together; if any of them differs, it
    // gives -1.
    EXPECT_EQ(ranks.rankOf("First2", "Last2", 1), 1);
    EXPECT_EQ(ranks.rankOf("First3", "Last3", 1), 3);
    EXPECT_EQ(ranks.rankOf("First3", "Last3", 99), -1); // another affiliation
    EXPECT_EQ(ranks.rankOf("Nobody", "Last3", 1), -1);
}

} // namespace

namespace {

TEST_F(SwimmerFlowTest, RefusedMovesOfTheCurrentMarkChangeNothing)
{
    seedEntries(2);
    StationRoot& c = start();
    // With the trigger in place before anything is current, making row 2 current fails and the
    // current draw order stays -1.
    exec("CREATE TRIGGER refuse BEFORE UPDATE ON DRAW_ORDERS BEGIN SELECT RAISE(ABORT, 'disk "
         "full'); END");
    view.selected = 1;
    c.entries().entryCommand(cmd::kMakeCurrent);
    ASSERT_EQ(Prompts::shown().size(), 1);
    EXPECT_TRUE(Prompts::shown()[0].startsWith("The current entry could not be changed"));
    EXPECT_EQ(c.session().station().currentDrawOrder(), -1);
    exec("DROP TRIGGER refuse");
    // view.selected is still 1, so with the trigger dropped, draw order 2 becomes current. Scoring
    // is then opened and closed again.
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    c.entries().entryCommand(cmd::kBackToNext);
    exec("CREATE TRIGGER refuse BEFORE UPDATE ON DRAW_ORDERS BEGIN SELECT RAISE(ABORT, 'disk "
         "full'); END");
    // Clears the earlier prompt so only the failed next() is counted.
    Prompts::clearShown();
    view.selected = 0;
    c.scoring().next();
    ASSERT_EQ(Prompts::shown().size(), 1);
    EXPECT_TRUE(Prompts::shown()[0].startsWith("The next entry could not be made current"));
    // The refused next() leaves draw order 2 current with status 1 and scoring closed.
    EXPECT_EQ(c.session().station().currentDrawOrder(), 2);
    EXPECT_EQ(row(2).status, 1);
    EXPECT_TRUE(c.session().station().idle(kTechRoutine));
}

} // namespace
