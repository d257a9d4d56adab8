// "Confirm Results..." and "Meet Details..." against a real meet file: what the confirmation
// refuses, asks and stores, its dialog worked by clicks, and the meet's details dialog.
#include "EventTestSupport.h"

#include "data/ConfirmationTable.h"
#include "data/DrawOrderTable.h"
#include "data/MeetTable.h"
#include "events/ConfirmResults.h"
#include "events/MeetDetailsCommand.h"
#include "events/MeetDetailsDialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

// Fixture for the confirmation and meet-details commands. It holds a temporary database with two
// events, a main window with a File menu (holding Exit) and an Event menu, and two entries on the
// technical routine of the first event. desk() connects the command under test to the fixture's
// fields, so a test steers it by setting them.
class OfficialResults : public testing::Test
{
protected:
    void SetUp() override
    {
        Prompts::setTestMode(true);
        Prompts::clearTestRecord();
        // Removes the settings kept under "results", so each test starts without values stored by
        // an earlier run.
        QSettings(QStringLiteral("Velmora"), QStringLiteral("Aquavox")).remove("results");
        // The File menu exists and already holds Exit before any command is built;
        // MeetDetailsAreEditedInTheirDialogAndTold expects the meet-details action to come first
        // in it, ahead of Exit.
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
        window.menuBar()->addMenu(QStringLiteral("&Event"));
        eventId = addEvent(db, "Duet 13-15", 50, 50);
        // otherId is the event that the Refusal cases and the dialog test treat as swimming the
        // free routine only.
        otherId = addEvent(db, "Solo Open", 0, 100);
        // Gives eventId two technical entries: Lee at draw 1 and Roe at draw 2. Its free routine
        // gets no rows, which the NoEntries refusal relies on.
        for (int n = 1; n <= 2; ++n) {
            tagDRAWREC r;
            r.drawOrder = r.drawNumber = n;
            r.firstName = "Ann";
            r.lastName = n == 1 ? "Lee" : "Roe";
            r.affilId = 1;
            ASSERT_TRUE(data::insertDrawRec(db.conn(), eventId, kTechRoutine, r));
        }
    }
    void TearDown() override
    {
        // Dialogs left open are closed first. The checks below then fail the test if a queued
        // answer was never used or if a question was recorded as unexpected; the questions are
        // printed joined by " | ".
        closeModals();
        EXPECT_EQ(Prompts::pendingAnswers(), 0);
        EXPECT_TRUE(Prompts::unexpectedQuestions().isEmpty())
            << Prompts::unexpectedQuestions().join(" | ").toStdString();
        Prompts::clearTestRecord();
    }
    // Marks every entry of the routine as scored (judge 1 of panel 1 holds a mark).
    void scoreAll(int routine)
    {
        for (const tagDRAWREC& r : data::readDrawOrders(db.conn(), eventId, routine)) {
            // Every judge slot gets 8.0, so each entry counts as scored.
            std::array<double, kMaxJudges> marks;
            marks.fill(8.0);
            ASSERT_TRUE(data::correctPanel(db.conn(), eventId, routine, r.drawOrder, 0, marks, 40));
        }
    }
    // The desk's four callbacks give the open event (eventId), the open routine (always technical)
    // and whether an event and routine are being scored. That is true only for the pair in
    // scoringEvent and scoringRoutine, which stay -1 until a test sets them. The last callback
    // records in told each event it is given.
    events::ConfirmDesk desk()
    {
        return {[this] { return eventId; }, [] { return kTechRoutine; },
                [this](int e, int r) { return e == scoringEvent && r == scoringRoutine; },
                [this](int e) { told.push_back(e); }};
    }
    // True once a confirmation row exists for the event and routine, whoever the referee is.
    bool confirmed(int event, int routine)
    {
        return data::readConfirmation(db.conn(), event, routine).has_value();
    }

    TempDatabase db;
    QMainWindow window;
    int eventId = -1;
    int otherId = -1;
    // -1 in both scoring fields means no entry is being scored.
    int scoringEvent = -1;
    int scoringRoutine = -1;
    // Event ids passed to the desk's last callback, in call order.
    std::vector<int> told;
};

struct Refusal
{
    const char* name;
    int routine;
    const char* referee;
    bool scoring; // an entry of the routine is being scored
    bool other;   // the event that swims the free routine only
    // The only prompt the refusal may show.
    const char* message;
};

// gtest prints a failing parameter through this, so a case is shown by its name.
void PrintTo(const Refusal& r, std::ostream* os)
{
    *os << r.name;
}

class ConfirmRefusal : public OfficialResults, public testing::WithParamInterface<Refusal>
{
};

TEST_P(ConfirmRefusal, SaysWhyAndStoresNothing)
{
    const Refusal& r = GetParam();
    // Every technical entry is scored first, so unscored entries add no question and the case's
    // own reason is the only cause of refusal.
    scoreAll(kTechRoutine);
    if (r.scoring) {
        scoringEvent = eventId;
        scoringRoutine = r.routine;
    }
    events::ConfirmResults command(db.conn(), &window, desk());
    const int event = r.other ? otherId : eventId;
    // The command shows one message and returns false, with no confirmation row stored anywhere
    // and nothing passed to the desk.
    EXPECT_FALSE(command.confirm(event, r.routine, QString::fromUtf8(r.referee), nullptr));
    EXPECT_EQ(Prompts::shown(), QStringList{QString::fromUtf8(r.message)});
    EXPECT_FALSE(confirmed(event, r.routine));
    EXPECT_TRUE(data::readAllConfirmations(db.conn()).empty());
    EXPECT_TRUE(told.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ConfirmRefusal,
    testing::Values(
        Refusal{"NoReferee", kTechRoutine, "   ", false, false, events::kMsgNoReferee},
        Refusal{"RoutineNotSwum", kTechRoutine, "Jane Roe", false, true,
                "The technical routine of \"Solo Open\" is not swum in this event: it has no "
                "results to confirm."},
        Refusal{"EntryBeingScored", kTechRoutine, "Jane Roe", true, false,
                "An entry of the technical routine of \"Duet 13-15\" is being scored. Accept it, "
                "or choose Back To Next, before its results are confirmed."},
        Refusal{"NoEntries", kFreeRoutine, "Jane Roe", false, false,
                "The free routine of \"Duet 13-15\" has no entries: there are no results to "
                "confirm."}),
    [](const testing::TestParamInfo<Refusal>& i) { return std::string(i.param.name); });

TEST_F(OfficialResults, UnscoredEntriesAreAskedAboutAndNoKeepsThemUnofficial)
{
    std::array<double, kMaxJudges> marks;
    marks.fill(8.0);
    // Only entry 1 of the two is scored, so the question counts 1 unscored entry.
    ASSERT_TRUE(data::correctPanel(db.conn(), eventId, kTechRoutine, 1, 0, marks, 40));
    events::ConfirmResults command(db.conn(), &window, desk());
    // Answering No refuses the confirmation and stores nothing; the same call answered Yes then
    // confirms.
    Prompts::queueAnswer(Prompts::No);
    EXPECT_FALSE(command.confirm(eventId, kTechRoutine, "Jane Roe", nullptr));
    EXPECT_EQ(Prompts::shown(),
              QStringList{"1 entry of the technical routine of \"Duet 13-15\" has no score yet. "
                          "Confirm the results as they are?"});
    EXPECT_FALSE(confirmed(eventId, kTechRoutine));
    Prompts::clearShown();
    Prompts::queueAnswer(Prompts::Yes);
    EXPECT_TRUE(command.confirm(eventId, kTechRoutine, "Jane Roe", nullptr));
    EXPECT_TRUE(confirmed(eventId, kTechRoutine));
}

TEST_F(OfficialResults, AConfirmationIsStoredToldAndRememberedAndAskedBeforeItIsReplaced)
{
    scoreAll(kTechRoutine);
    events::ConfirmResults command(db.conn(), &window, desk());
    // The referee's outer spaces are dropped and the inner run of spaces becomes one, giving "Jane
    // Roe". eventId is passed to the desk once.
    EXPECT_TRUE(command.confirm(eventId, kTechRoutine, " Jane  Roe ", nullptr));
    const auto k = data::readConfirmation(db.conn(), eventId, kTechRoutine);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->referee, "Jane Roe");
    EXPECT_EQ(told, std::vector<int>{eventId});
    ASSERT_EQ(Prompts::shown().size(), 1);
    // Only the start of the message is fixed; the text after the referee's name is not checked.
    EXPECT_TRUE(Prompts::shown()[0].startsWith(
        "The technical results of \"Duet 13-15\" are official: confirmed by Jane Roe, "));
    // Confirmed again only when asked.
    Prompts::clearShown();
    Prompts::queueAnswer(Prompts::No);
    // A second confirmation asks first and names the earlier referee. Answering No keeps Jane Roe
    // as the stored referee.
    EXPECT_FALSE(command.confirm(eventId, kTechRoutine, "Ola Nordmann", nullptr));
    ASSERT_EQ(Prompts::shown().size(), 1);
    EXPECT_TRUE(Prompts::shown()[0].contains("were confirmed by Jane Roe"));
    EXPECT_EQ(data::readConfirmation(db.conn(), eventId, kTechRoutine)->referee, "Jane Roe");
    // The dialog offers the referee of the last confirmation.
    whenModal("confirmResultsDialog", [](QWidget* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>("refereeEdit")->text(), "Jane Roe");
        static_cast<QDialog*>(d)->reject();
    });
    // showDialog blocks while the dialog is open, so the handler for "confirmResultsDialog" has to
    // be registered before the call.
    command.showDialog();
}

TEST_F(OfficialResults, TheDialogConfirmsTheChosenEventAndRoutineByClicks)
{
    scoreAll(kTechRoutine);
    events::ConfirmResults command(db.conn(), &window, desk());
    // The command adds this action to the window when it is built and names it "confirmResults".
    QAction* action = window.findChild<QAction*>("confirmResults");
    ASSERT_TRUE(action);
    EXPECT_EQ(action->text(), "Confirm &Results...");
    whenModal("confirmResultsDialog", [](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Confirm Results");
        auto* event = d->findChild<QComboBox*>("eventCombo");
        auto* routine = d->findChild<QComboBox*>("routineCombo");
        // The dialog first selects the desk's open event and routine.
        EXPECT_EQ(event->currentText(), "Duet 13-15"); // the open event first
        EXPECT_EQ(routine->currentText(), "Technical");
        // The event that swims only the free routine offers only it.
        event->setCurrentIndex(1);
        // Picking the free-only event leaves one routine in the list, and it is selected.
        EXPECT_EQ(routine->count(), 1);
        EXPECT_EQ(routine->currentText(), "Free");
        event->setCurrentIndex(0);
        // Back on the first event, the technical routine has no confirmation yet.
        EXPECT_EQ(d->findChild<QLabel*>("statusLine")->text(), "Unofficial");
        QTest::keyClicks(d->findChild<QLineEdit*>("refereeEdit"), "Jane Roe");
        // Clicking Confirm with a typed referee stores the confirmation; the queued answers stay
        // empty because every entry is scored.
        QTest::mouseClick(d->findChild<QPushButton*>("confirmButton"), Qt::LeftButton);
    });
    action->trigger();
    EXPECT_TRUE(confirmed(eventId, kTechRoutine));
    // The next time it says what the routine's results are.
    whenModal("confirmResultsDialog", [](QWidget* d) {
        // On the next opening, the status line gives the stored referee. The rest of the line
        // after the comma is not checked.
        EXPECT_TRUE(d->findChild<QLabel*>("statusLine")
                        ->text()
                        .startsWith("Official \u2014 confirmed by Jane Roe, "));
        static_cast<QDialog*>(d)->reject();
    });
    action->trigger();
}

TEST_F(OfficialResults, ACorrectionOfOfficialResultsNamesWhatItChanges)
{
    scoreAll(kTechRoutine);
    // An empty note means the given routines have no confirmed results.
    EXPECT_EQ(events::officialResultsNote(db.conn(), eventId, {kTechRoutine, kFreeRoutine}), "");
    ASSERT_TRUE(data::confirmResults(db.conn(), eventId, kTechRoutine, "Jane Roe"));
    EXPECT_EQ(events::officialResultsNote(db.conn(), eventId, {kTechRoutine, kFreeRoutine}),
              "the technical results of \"Duet 13-15\" are official (confirmed by Jane Roe)");
    // The note names only the routines it is given, so leaving out the technical routine leaves it
    // empty.
    EXPECT_EQ(events::officialResultsNote(db.conn(), eventId, {kFreeRoutine}), "");
}

TEST_F(OfficialResults, MeetDetailsAreEditedInTheirDialogAndTold)
{
    int changed = 0;
    // changed counts each call to the command's change callback.
    events::MeetDetailsCommand command(db.conn(), &window, [&] { ++changed; });
    QAction* action = window.findChild<QAction*>("meetDetails");
    ASSERT_TRUE(action);
    // The meet-details action is inserted first in the File menu, ahead of Exit.
    EXPECT_EQ(window.menuBar()->actions()[0]->menu()->actions().first(), action);
    whenModal("meetDetailsDialog", [](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Meet Details");
        QTest::keyClicks(d->findChild<QLineEdit*>("meetNameEdit"), "Nordic Championships");
        QTest::keyClicks(d->findChild<QLineEdit*>("venueEdit"), "Velmora Aquatic Centre");
        d->findChild<QDateEdit*>("firstDayEdit")->setDate(QDate(2026, 6, 14));
        // A last day one day before the first day is refused when OK is clicked. The dialog stays
        // open with its fields kept, so only the last day needs changing.
        d->findChild<QDateEdit*>("lastDayEdit")->setDate(QDate(2026, 6, 13));
        QTest::mouseClick(d->findChild<QPushButton*>("okButton"), Qt::LeftButton);
        // Refused: the last day comes first; the dialog stays.
        EXPECT_TRUE(d->isVisible());
        d->findChild<QDateEdit*>("lastDayEdit")->setDate(QDate(2026, 6, 15));
        QTest::mouseClick(d->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    action->trigger();
    // The refusal showed exactly one message, and the second OK showed none.
    EXPECT_EQ(Prompts::shown(), QStringList{"The last day comes before the first day."});
    const MeetDetails d = data::readMeetDetails(db.conn());
    EXPECT_EQ(d.name, "Nordic Championships");
    EXPECT_EQ(d.venue, "Velmora Aquatic Centre");
    // Days are stored as year-month-day text.
    EXPECT_EQ(d.firstDay, "2026-06-14");
    EXPECT_EQ(d.lastDay, "2026-06-15");
    // Only the accepted OK calls the callback; the refused one does not.
    EXPECT_EQ(changed, 1);
    // A meet of one day: the last day left at "None"; the dialog shows what is stored.
    whenModal("meetDetailsDialog", [](QWidget* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>("venueEdit")->text(), "Velmora Aquatic Centre");
        auto* last = d->findChild<QDateEdit*>("lastDayEdit");
        // Setting the last day to its minimum date shows "None", and the test expects that to be
        // stored as an empty last day.
        last->setDate(last->minimumDate());
        EXPECT_EQ(last->text(), "None");
        QTest::mouseClick(d->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    action->trigger();
    EXPECT_EQ(data::readMeetDetails(db.conn()).lastDay, "");
    // Each accepted save calls the callback once more.
    EXPECT_EQ(changed, 2);
}

} // namespace
