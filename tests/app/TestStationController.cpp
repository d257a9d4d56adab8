// The station's start-up, event opening, routine switch, quit and console status (the
// composition root and its desks), over fake views and a real meet database.
#include "FakeViews.h"
#include "MainWindowFixture.h"

#include <fstream>
#include <memory>
#include <sys/stat.h>

#include "app/StationRoot.h"
#include "link/LinkState.h"

namespace {

// Each test builds a StationRoot over the fixture's database file with its own fake station and
// scoring views, which record what the controller pushes to them; tests seed events before calling
// start(), because start-up reads the database.
class StationControllerTest : public MainWindowFixture
{
protected:
    // A controller over the fixture's database, started up.
    StationRoot& start()
    {
        // The controller is kept in a member so it outlives start() and each test can reach it
        // through the returned reference; the views it is given are members of this fixture and
        // live as long as it does.
        m_controller = std::make_unique<StationRoot>(dbPath(), view, scoring);
        m_controller->startUp();
        return *m_controller;
    }
    // Reads one column of one EVENTS row through the fixture's query, so a test can check what the
    // controller wrote back to the file; the column is pasted into the SQL as given, e.g.
    // eventColumn(3, "EVENT_STATE") runs SELECT EVENT_STATE FROM EVENTS WHERE EVENT_ID = 3.
    int eventColumn(int id, const char* column)
    {
        return query(std::string("SELECT ") + column +
                     " FROM EVENTS WHERE EVENT_ID = " + std::to_string(id));
    }

    FakeStationView view;
    FakeScoringView scoring;
    std::unique_ptr<StationRoot> m_controller;
};

// Nothing is seeded here, so start-up opens no event: the routine state falls back to tech, and
// every entry, routine and mark control is left off.
TEST_F(StationControllerTest, StartUpWithoutAnActiveEventLeavesEveryEntryControlOff)
{
    StationRoot& c = start();
    EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
    EXPECT_TRUE(c.session().ownsProgram());
    EXPECT_EQ(c.entries().openEventId(), -1);
    EXPECT_EQ(c.entries().routineState(), kTechRoutine);
    EXPECT_TRUE(view.title.isEmpty());
    EXPECT_EQ(view.eventOrderEnabled, false);
    ASSERT_TRUE(scoring.controls.has_value());
    EXPECT_FALSE(scoring.controls->entry);
    EXPECT_FALSE(scoring.controls->tech);
    EXPECT_FALSE(scoring.controls->free);
    EXPECT_EQ(scoring.controls->enabledMarks, 0);
    EXPECT_EQ(scoring.nextEnabled, false);
    EXPECT_EQ(scoring.acceptShown, false);
    EXPECT_EQ(scoring.scoreboardEnabled, false); // no event: no page to show
    EXPECT_TRUE(scoring.clockStopsHidden);
    // Start-up resets the scoring clock exactly once, even with no event open.
    EXPECT_EQ(scoring.clockResets, 1);
    EXPECT_EQ(scoring.light, consolelink::kLightLost);
    EXPECT_EQ(c.scoring().linkLight(), consolelink::kLightLost);
    EXPECT_EQ(scoring.inUse(), 0);
    // Record 17 is placed at x = 9 + 54 * 8 = 441 and y = 230 although no record is in use, so the
    // layout is laid down whether or not any judge is in use.
    EXPECT_EQ(scoring.placed[17].x, 9 + 54 * 8);
    EXPECT_EQ(scoring.placed[17].y, 230);
    EXPECT_FALSE(scoring.drawn.has_value()); // nothing drawn before the consoles report
}

TEST_F(StationControllerTest, StartUpOpensTheActiveEventInItsStoredRoutine)
{
    // The event is stored in the free routine, so start-up must open it in that stored routine
    // rather than the tech default.
    const int id = seedEvent("Duet A", kFreeRoutine, true, /*techPct=*/0, /*freePct=*/100);
    StationRoot& c = start();
    EXPECT_EQ(c.entries().openEventId(), id);
    EXPECT_EQ(c.entries().routineState(), kFreeRoutine);
    EXPECT_EQ(view.title, "Aquavox - Duet A");
    EXPECT_EQ(view.eventOrderEnabled, true);
    EXPECT_GE(view.drawListReloads, 1);
    EXPECT_EQ(scoring.latches, kFreeRoutine);
    EXPECT_EQ(scoring.captions, kFreeRoutine);
    ASSERT_TRUE(scoring.controls.has_value());
    EXPECT_FALSE(scoring.controls->entry); // nothing is being scored yet
    EXPECT_FALSE(scoring.controls->tech);
    EXPECT_TRUE(scoring.controls->free);
    EXPECT_EQ(scoring.controls->shownMarks, 7);
    // 14 in use, 7 per row over two rows: placed[6] is the seventh and last in use, and placed[7]
    // is the first unused.
    EXPECT_EQ(scoring.inUse(), 14); // 7 free-routine judges in each row
    EXPECT_EQ(scoring.placed[6].inUse, 1);
    EXPECT_EQ(scoring.placed[7].inUse, 0);
}

TEST_F(StationControllerTest, UnusableDatabaseIsReportedAndTheDeskStillStarts)
{
    // The folder is made first so the file can be written; its text is not a database, and the
    // single prompt must name the path while the desk still lays out its controls.
    platform::makePrivateFolderFor(dbPath());
    std::ofstream(dbPath()) << "not a database";
    ::chmod(dbPath().c_str(), 0600); // private, as the meet's files are
    StationRoot& c = start();
    ASSERT_EQ(Prompts::shown().size(), 1);
    EXPECT_TRUE(Prompts::shown()[0].contains(QString::fromStdString(dbPath())));
    EXPECT_EQ(c.entries().openEventId(), -1);
    EXPECT_TRUE(scoring.controls.has_value());
    EXPECT_EQ(scoring.light, consolelink::kLightLost);
}

TEST_F(StationControllerTest, SecondInstanceSaysSoAndClosesWithoutTheQuitQuestion)
{
    start();
    FakeStationView secondView;
    FakeScoringView secondScoring;
    // A second controller starts on the same path while the first still runs; its startUp must see
    // that it does not own the program, print the message on stderr, show it once as a prompt and
    // ask its own view to close once.
    StationRoot second(dbPath(), secondView, secondScoring);
    ::testing::internal::CaptureStderr();
    second.startUp();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(second.session().ownsProgram());
    EXPECT_EQ(Prompts::shown(), QStringList{"Sorv is already running!"});
    EXPECT_NE(err.find("Sorv is already running!"), std::string::npos) << err;
    EXPECT_EQ(secondView.closeRequests, 1);
    // Here confirmQuit returns true without asking, so the prompt count stays at one, and the
    // first station's view gets no close request.
    EXPECT_TRUE(second.confirmQuit());
    EXPECT_EQ(Prompts::shown().size(), 1); // no quit question
    EXPECT_EQ(view.closeRequests, 0);
}

TEST_F(StationControllerTest, OpeningAMissingEventChangesNothing)
{
    const int id = seedEvent("Duet A", kTechRoutine, true);
    StationRoot& c = start();
    const int reloads = view.drawListReloads;
    // An id 100 past the seeded one names no event, so the open event, the title, the draw-list
    // reload count and the stored active flag all stay as they were.
    c.entries().openEvent(id + 100);
    EXPECT_EQ(c.entries().openEventId(), id);
    EXPECT_EQ(view.title, "Aquavox - Duet A");
    EXPECT_EQ(view.drawListReloads, reloads);
    EXPECT_EQ(eventColumn(id, "EVENT_ACTIVE"), 1);
}

TEST_F(StationControllerTest, RoutineSwitchStoresTheRoutineAndLaysTheDeskOutAgain)
{
    const int id = seedEvent("Duet A", kTechRoutine, true);
    StationRoot& c = start();
    const int reloads = view.drawListReloads;
    const int resets = scoring.clockResets;
    // The tech routine shows 10 in-use records against 14 in free; the switch must store
    // EVENT_STATE, reset the clock once, reload the draw list once and leave the free routine
    // idle.
    EXPECT_EQ(scoring.inUse(), 10);

    c.scoring().switchRoutine(kFreeRoutine);
    EXPECT_EQ(c.entries().routineState(), kFreeRoutine);
    EXPECT_EQ(eventColumn(id, "EVENT_STATE"), kFreeRoutine);
    EXPECT_EQ(scoring.latches, kFreeRoutine);
    EXPECT_EQ(scoring.captions, kFreeRoutine);
    EXPECT_EQ(scoring.inUse(), 14);
    EXPECT_EQ(scoring.clockResets, resets + 1);
    EXPECT_EQ(view.drawListReloads, reloads + 1);
    EXPECT_FALSE(scoring.controls->entry);
    EXPECT_EQ(scoring.controls->shownMarks, 7);
    EXPECT_TRUE(c.session().station().idle(kFreeRoutine));
    EXPECT_TRUE(Prompts::shown().isEmpty());
}

TEST_F(StationControllerTest, RoutineSwitchIsRefusedWhileScoringIsOpen)
{
    const int id = seedEvent("Duet A", kTechRoutine, true);
    StationRoot& c = start();
    // Marking the tech routine not idle stands for scoring being open, and the latch is set to
    // free as a button press would set it; the refused switch must put the latch back to tech and
    // leave the layout, clock, stored state and idle flag untouched.
    c.session().station().setIdle(kTechRoutine, false);
    scoring.latches = kFreeRoutine; // the latch the operator just pressed
    const int resets = scoring.clockResets;

    c.scoring().switchRoutine(kFreeRoutine);
    EXPECT_EQ(Prompts::shown(),
              QStringList{"Unable to change states when scoring is open! Finish scoring or "
                          "choose Back to Next"});
    EXPECT_EQ(c.entries().routineState(), kTechRoutine);
    EXPECT_EQ(scoring.latches, kTechRoutine); // set back
    EXPECT_EQ(scoring.captions, kTechRoutine);
    EXPECT_EQ(scoring.inUse(), 10);
    EXPECT_EQ(scoring.clockResets, resets);
    EXPECT_EQ(eventColumn(id, "EVENT_STATE"), kTechRoutine);
    EXPECT_FALSE(c.session().station().idle(kTechRoutine));
}

TEST_F(StationControllerTest, RoutineSwitchWithoutAnOpenEventDoesNothing)
{
    StationRoot& c = start();
    // "Tech" pressed from the start (the routine state), and it stays pressed.
    EXPECT_EQ(scoring.latches, kTechRoutine);
    // Without an open event the switch is ignored silently: the state and the latch stay tech, and
    // no prompt is shown.
    c.scoring().switchRoutine(kFreeRoutine);
    EXPECT_EQ(c.entries().routineState(), kTechRoutine);
    EXPECT_EQ(scoring.latches, kTechRoutine);
    EXPECT_TRUE(Prompts::shown().isEmpty());
}

TEST_F(StationControllerTest, QuitNoKeepsEverythingAndYesSavesTheOpenEventsState)
{
    const int id = seedEvent("Duet A", kTechRoutine, true);
    StationRoot& c = start();
    c.scoring().switchRoutine(kFreeRoutine);
    // Something else cleared the stored state behind the station's back.
    {
        // A second connection rewrites EVENTS behind the controller; a No answer must leave that
        // write in place, while Yes writes the controller's open event and routine back (active 1,
        // state free).
        CVelADOConnection other;
        ASSERT_TRUE(other.ConnectMSAccess(dbPath(), 0, ""));
        ASSERT_TRUE(other.Execute("UPDATE EVENTS SET EVENT_ACTIVE = 0, EVENT_STATE = 0"));
    }
    Prompts::queueAnswer(Prompts::No);
    EXPECT_FALSE(c.confirmQuit());
    EXPECT_EQ(Prompts::shown(), QStringList{"Are you sure you want to quit Aquavox?"});
    EXPECT_EQ(eventColumn(id, "EVENT_ACTIVE"), 0);

    Prompts::queueAnswer(Prompts::Yes);
    EXPECT_TRUE(c.confirmQuit());
    EXPECT_EQ(eventColumn(id, "EVENT_ACTIVE"), 1);
    EXPECT_EQ(eventColumn(id, "EVENT_STATE"), kFreeRoutine);
}

TEST_F(StationControllerTest, ConsoleStatusAndLinkLightReachTheScoreArea)
{
    seedEvent("Duet A", kTechRoutine, true);
    StationRoot& c = start();
    // The status string is applied to the records the scoring desk holds, and judgeStatusChanged
    // must then hand them to the view, where records 0 and 4 come out entered and record 1 does
    // not.
    consolelink::applyJudgeStatus(c.scoring().judgeStatusRecords(), "10101", 2);
    c.scoring().judgeStatusChanged();
    ASSERT_TRUE(scoring.drawn.has_value());
    EXPECT_EQ((*scoring.drawn)[0].entered, 1);
    EXPECT_EQ((*scoring.drawn)[1].entered, 0);
    EXPECT_EQ((*scoring.drawn)[4].entered, 1);
    EXPECT_EQ((*scoring.drawn)[4].inUse, 1);

    // A light set through the desk must reach the view and be read back unchanged.
    c.scoring().setLinkLight(consolelink::kLightWaiting);
    EXPECT_EQ(scoring.light, consolelink::kLightWaiting);
    EXPECT_EQ(c.scoring().linkLight(), consolelink::kLightWaiting);

    // A routine switch lays the records out afresh: nothing entered.
    c.scoring().switchRoutine(kFreeRoutine);
    // After the switch, both the view's placement and the desk's own records show nothing entered,
    // so the earlier status does not carry over.
    EXPECT_EQ(scoring.placed[0].entered, 0);
    EXPECT_EQ(c.scoring().judgeStatusRecords()[4].entered, 0);
}

} // namespace
