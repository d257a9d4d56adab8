// While an entry's scoring is open its marks belong to it alone: they never pass to another
// entry, corrections of its row wait, the event stays open, and Accept finds its row through
// corrections of its names and changes of its place, but never a row that took its place.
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
    StationRoot& openScoring(int entries, int index)
    {
        seedEntries(entries);
        StationRoot& c = start();
        view.selected = index;
        c.entries().entryCommand(cmd::kMakeCurrent);
        c.scoring().next();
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
    StationRoot& c = start();
    view.selected = 0;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    typeMarks(kFive, kFive);
    ASSERT_TRUE(c.scoring().flow().accept());
    c.entries().entryCommand(cmd::kMakeCurrent); // entry 1 again: its stored marks show
    ASSERT_EQ(scoring.markTexts[0][1], "7.5");
    view.selected = 1;
    c.entries().entryCommand(cmd::kMakeCurrent);
    EXPECT_FALSE(c.scoring().flow().keepMarks());
    EXPECT_TRUE(scoring.markTexts[0][1].isEmpty());
    EXPECT_TRUE(scoring.panelScores[0].isEmpty());
    c.scoring().next();
    EXPECT_EQ(c.session().station().currentDrawOrder(), 2);
    EXPECT_FALSE(c.scoring().flow().accept());
    EXPECT_EQ(Prompts::shown(), QStringList{"All judges scores must be entered!"});
    EXPECT_DOUBLE_EQ(row(2).judge(0, 2), -1.0);
    EXPECT_DOUBLE_EQ(row(2).technical, 0.0);
}

// A change of the draw order while entry 3 is scored, and where Accept stores its marks: at
// the entry's place after the change (0: nowhere, the entry is gone).
struct RowChange
{
    const char* name;
    std::function<void(StationRoot&, FakeStationView&)> change;
    int storedAt;
};

class RowChangeWhileOpen : public ScoringOpen, public ::testing::WithParamInterface<RowChange>
{
};

TEST_P(RowChangeWhileOpen, AcceptStoresIntoTheEntryWhereverItWent)
{
    const RowChange& p = GetParam();
    seedEntries(3);
    // Only the technical routine: the row being scored is the table's last, so a row added
    // after it is gone could take its row id.
    exec("DELETE FROM DRAW_ORDERS WHERE EVENT_TYPE = 1");
    StationRoot& c = start();
    view.selected = 2;
    c.entries().entryCommand(cmd::kMakeCurrent);
    c.scoring().next();
    typeMarks(kFive, kFive);
    p.change(c, view);
    view.reloadDrawList();
    Prompts::clearShown();
    EXPECT_EQ(c.scoring().flow().accept(), p.storedAt > 0);
    int scored = 0;
    const int rows = static_cast<int>(view.entries.size());
    for (int order = 1; order <= rows; ++order)
        scored += row(order).technical > 0.0 ? 1 : 0;
    if (p.storedAt > 0) {
        EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
        EXPECT_DOUBLE_EQ(row(p.storedAt).technical, 40.0);
        EXPECT_DOUBLE_EQ(row(p.storedAt).judge(1, 2), 7.5);
        EXPECT_EQ(row(p.storedAt).drawNumber, 3); // the entry's own row, wherever it went
        EXPECT_EQ(scored, 1);
        // The entry stays the current one at its new place: Next moves on from there.
        EXPECT_EQ(c.session().station().currentDrawOrder(), p.storedAt);
    } else {
        ASSERT_EQ(Prompts::shown().size(), 1);
        EXPECT_TRUE(Prompts::shown()[0].contains("nothing was stored"));
        EXPECT_FALSE(c.session().station().idle(kTechRoutine));
        EXPECT_EQ(scored, 0);
    }
}

data::Person third()
{
    return {"First3", "Last3", 1};
}

INSTANTIATE_TEST_SUITE_P(
    Flow, RowChangeWhileOpen,
    ::testing::Values(
        RowChange{"Renamed",
                  [](StationRoot& c, FakeStationView&) {
                      ASSERT_TRUE(data::setPersonNames(c.entries().connection(),
                                                       c.entries().openEventId(), third(),
                                                       {"Renamed", "Person", 1}));
                  },
                  3},
        RowChange{"TeamCorrected",
                  [](StationRoot& c, FakeStationView&) {
                      ASSERT_TRUE(data::setPersonNames(c.entries().connection(),
                                                       c.entries().openEventId(), third(),
                                                       {"First3", "Last3", 7}));
                  },
                  3},
        RowChange{"AgeGroupCorrected",
                  [](StationRoot& c, FakeStationView&) {
                      ASSERT_TRUE(data::setPersonAgeGroup(
                          c.entries().connection(), c.entries().openEventId(), third(), "13-15"));
                  },
                  3},
        RowChange{"OtherEntriesMoved",
                  [](StationRoot& c, FakeStationView& v) {
                      // A row of the other routine first: rows written anew
                      // would get new ids.
                      tagDRAWREC r;
                      r.drawOrder = 1;
                      r.firstName = "Free";
                      ASSERT_TRUE(data::insertDrawRec(c.entries().connection(),
                                                      c.entries().openEventId(), kFreeRoutine, r));
                      v.selected = 0;
                      c.entries().entryCommand(cmd::kMoveDown);
                  },
                  3},
        RowChange{"MovedUp",
                  [](StationRoot& c, FakeStationView& v) {
                      v.selected = 2;
                      c.entries().entryCommand(cmd::kMoveUp);
                  },
                  2},
        RowChange{"RowAboveRemoved",
                  [](StationRoot& c, FakeStationView& v) {
                      v.selected = 0;
                      Prompts::queueAnswer(Prompts::Yes);
                      c.entries().entryCommand(cmd::kRemoveSwimmer);
                  },
                  2},
        RowChange{"RemovedAndAnotherAddedInItsPlace",
                  [](StationRoot& c, FakeStationView& v) {
                      v.selected = 2;
                      Prompts::queueAnswer(Prompts::Yes);
                      c.entries().entryCommand(cmd::kRemoveSwimmer);
                      tagDRAWREC r;
                      r.drawOrder = 3;
                      r.firstName = "Newcomer";
                      r.affilId = 1;
                      r.status = 1;
                      ASSERT_TRUE(data::insertDrawRec(c.entries().connection(),
                                                      c.entries().openEventId(), kTechRoutine, r));
                  },
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

// The corrections of the entry being scored are refused while its scoring is open, and offered
// again once it is given up.
class CorrectionWhileOpen : public ScoringOpen, public ::testing::WithParamInterface<int>
{
};

TEST_P(CorrectionWhileOpen, IsRefusedUntilBackToNext)
{
    StationRoot& c = openScoring(2, 0);
    view.selected = 0;
    EXPECT_FALSE(opensADialog([&] { c.entries().entryCommand(GetParam()); }));
    EXPECT_EQ(Prompts::shown(), QStringList{kScoringOpen});
    EXPECT_FALSE(c.session().station().idle(kTechRoutine));
    EXPECT_EQ(scoring.markTexts[0][1], "7.5");
    EXPECT_EQ(scoring.panelScores[0], "40.000");

    Prompts::clearShown();
    c.entries().entryCommand(cmd::kBackToNext);
    EXPECT_TRUE(opensADialog([&] { c.entries().entryCommand(GetParam()); }));
    EXPECT_TRUE(Prompts::shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Flow, CorrectionWhileOpen,
                         ::testing::Values(cmd::kEditTechnicalScore, cmd::kEditArtisticScore,
                                           cmd::kEditPenalties, cmd::kEditFiguresScore),
                         [](const auto& info) {
                             switch (info.param) {
                             case cmd::kEditTechnicalScore:
                                 return std::string("TechnicalScore");
                             case cmd::kEditArtisticScore:
                                 return std::string("ArtisticScore");
                             case cmd::kEditPenalties:
                                 return std::string("Penalties");
                             default:
                                 return std::string("Figures");
                             }
                         });

TEST_F(ScoringOpen, CorrectionOfAnotherEntryIsAllowed)
{
    StationRoot& c = openScoring(2, 0);
    view.selected = 1;
    EXPECT_TRUE(opensADialog([&] { c.entries().entryCommand(cmd::kEditTechnicalScore); }));
    EXPECT_TRUE(Prompts::shown().isEmpty());
}

// The Event menu's ways of reopening or replacing the open event, while its scoring is open.
struct EventChange
{
    const char* name;
    // Queues the work of the picker, if the command shows one, then runs the command.
    std::function<void(EventCommands&)> run;
};

class EventChangeWhileOpen : public ScoringOpen, public ::testing::WithParamInterface<EventChange>
{
};

// Chooses `title` in the event picker: a click and its action button, or a double click.
void pickInPicker(const QString& title, bool doubleClick)
{
    whenModal(QStringLiteral("openEventDialog"), [title, doubleClick](QWidget* picker) {
        auto* list = picker->findChild<QTableView*>(QStringLiteral("eventList"));
        QAbstractItemModel* m = list->model();
        const QModelIndex item =
            m->match(m->index(0, 0), Qt::DisplayRole, title, 1, Qt::MatchExactly).value(0);
        ASSERT_TRUE(item.isValid()) << title.toStdString();
        const QPoint at = list->visualRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        if (doubleClick)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("actionButton")),
                              Qt::LeftButton);
    });
}

TEST_P(EventChangeWhileOpen, IsRefusedAndChangesNothing)
{
    StationRoot& c = openScoring(2, 0);
    seedEvent("Duet B", kTechRoutine, false);
    const int open = c.entries().openEventId();
    GetParam().run(c.entries().eventCommands());
    closeModals();
    EXPECT_EQ(Prompts::shown(), QStringList{kScoringOpen});
    EXPECT_EQ(c.entries().openEventId(), open);
    EXPECT_EQ(c.session().station().setup().title, "Duet A");
    EXPECT_FALSE(c.session().station().idle(kTechRoutine));
    EXPECT_EQ(c.session().station().currentDrawOrder(), 1);
    EXPECT_EQ(scoring.acceptShown, true);
    EXPECT_EQ(scoring.markTexts[0][1], "7.5");
    EXPECT_EQ(scoring.panelScores[1], "40.000");
    // Accept still stores the marks into the entry.
    Prompts::clearShown();
    EXPECT_TRUE(c.scoring().flow().accept());
    EXPECT_DOUBLE_EQ(row(1).technical, 40.0);
}

INSTANTIATE_TEST_SUITE_P(
    Flow, EventChangeWhileOpen,
    ::testing::Values(EventChange{"OpenEvent",
                                  [](EventCommands& e) {
                                      // Had the picker come up, it is closed unused.
                                      whenModal(QStringLiteral("openEventDialog"),
                                                [](QWidget* picker) { picker->close(); });
                                      e.openEvent();
                                  }},
                      EventChange{"EditOfTheOpenEvent",
                                  [](EventCommands& e) {
                                      pickInPicker(QStringLiteral("Duet A"), false);
                                      e.editEvent();
                                  }},
                      EventChange{"OpenFromTheDeletePicker",
                                  [](EventCommands& e) {
                                      pickInPicker(QStringLiteral("Duet B"), true);
                                      e.deleteEvent();
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// A routine of one panel is judged in both panels all the same: Accept refuses it until the
// second panel's marks are in, and the entries remaining go down once both are stored.
class OnePanel : public ScoringOpen, public ::testing::WithParamInterface<int>
{
};

TEST_P(OnePanel, AcceptNeedsTheSecondPanelAndRemainingFollowsIt)
{
    const int routine = GetParam();
    tagEventSetup s;
    s.title = "Solo one panel";
    s.eventType = kSolo;
    s.techPct = s.freePct = 50;
    s.tech.judges = s.free.judges = 5;
    s.tech.panels = s.free.panels = 1;
    seedEntries(2, s);
    StationRoot& c = start();
    c.scoring().switchRoutine(routine);
    view.selected = 0;
    c.entries().entryCommand(cmd::kMakeCurrent);
    EXPECT_EQ(c.scoring().flow().remaining(), 2);
    c.scoring().next();
    typeMarks(kFive, {});
    EXPECT_FALSE(c.scoring().flow().accept());
    EXPECT_EQ(Prompts::shown(), QStringList{"All judges scores must be entered!"});
    EXPECT_DOUBLE_EQ(row(1, routine).technical, 0.0);
    Prompts::clearShown();
    typeMarks({}, kFive);
    ASSERT_TRUE(c.scoring().flow().accept()) << Prompts::shown().join("|").toStdString();
    EXPECT_DOUBLE_EQ(row(1, routine).technical, 40.0);
    EXPECT_DOUBLE_EQ(row(1, routine).artistic, 40.0);
    EXPECT_DOUBLE_EQ(row(1, routine).judge(1, 5), 7.0);
    EXPECT_EQ(c.scoring().flow().remaining(), 1);
}

INSTANTIATE_TEST_SUITE_P(Routines, OnePanel, ::testing::Values(kTechRoutine, kFreeRoutine),
                         [](const auto& info) {
                             return std::string(info.param == kTechRoutine ? "Technical" : "Free");
                         });

} // namespace
