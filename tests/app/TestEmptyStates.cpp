// What the window says when there is nothing to score and what the link is doing, at the real
// window offscreen.
#include "MainWindowFixture.h"

#include "app/CSorvDlg.h"
#include "app/ControlIds.h"
#include "app/ScoreArea.h"
#include "app/StatusWidgets.h"
#include "data/DrawOrderTable.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// name gives the test's name; entries go into the technical routine only when event is true.
struct EmptyCase
{
    const char* name;
    bool event;
    int entries;
    const char* hint; // empty: the line is hidden
};

class EmptyStates : public MainWindowFixture, public ::testing::WithParamInterface<EmptyCase>
{
};

TEST_P(EmptyStates, LineSaysHowToGoOnAndScoreboardFollowsTheEvent)
{
    const EmptyCase& k = GetParam();
    // Without an event no rows are written, whatever entries holds.
    if (k.event) {
        const int id = seedEvent("Duet A", kTechRoutine, true);
        CVelADOConnection c;
        ASSERT_TRUE(c.ConnectMSAccess(dbPath(), 0, ""));
        for (int i = 1; i <= k.entries; ++i) {
            tagDRAWREC r;
            r.drawOrder = r.drawNumber = i;
            r.firstName = "Ann";
            r.lastName = "Lee";
            r.affilId = 1;
            ASSERT_TRUE(data::insertDrawRec(c, id, kTechRoutine, r));
        }
    }
    CSorvDlg w(dbPath());
    w.show();
    auto* hint = w.findChild<QLabel*>(QStringLiteral("hintLine"));
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->text().toStdString(), k.hint);
    // Visible exactly when the expected hint is not empty.
    EXPECT_EQ(hint->isVisible(), std::string(k.hint).size() > 0);
    // The four scoreboard show buttons follow whether an event is open, even when it has no
    // entries.
    for (int id : {ctl::kShowTechnical, ctl::kShowArtistic, ctl::kShowTotal, ctl::kShowBlank})
        EXPECT_EQ(w.control(id)->isEnabled(), k.event) << id;
    // No port configuration in the data folder: the status bar and the light say so.
    auto* status = w.findChild<QLabel*>(QStringLiteral("linkStatus"));
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text(), "No port set up: Options > Communications... > Setup");
    // The link light's tooltip repeats the status line word for word.
    EXPECT_EQ(w.scoreArea()->linkLight()->toolTip(), status->text());
}

INSTANTIATE_TEST_SUITE_P(
    States, EmptyStates,
    ::testing::Values(
        EmptyCase{"NoEvent", false, 0,
                  "No event open: Event > New Event... (Ctrl+N) or Open Event... (Ctrl+O)"},
        EmptyCase{"EmptyDrawOrder", true, 0,
                  "No entries in the draw order: Add (Ctrl+A) below the list, or right-click "
                  "the list > Add Swimmer"},
        EmptyCase{"Entries", true, 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
