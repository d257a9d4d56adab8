// The score area shows what the controller hands it: the scoring controls, the flow buttons,
// the judges' console status records and the link light.
#include "app/ControlIds.h"
#include "app/ScoreArea.h"
#include "app/ScoringControls.h"
#include "app/StatusWidgets.h"
#include "dialogs/CEditJudgeScore.h"
#include "link/LinkState.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(ScoreArea, ScoringControlsEnableAndShowWhatTheRuleSays)
{
    ScoreArea area;
    static_cast<QLabel*>(area.control(ctl::kEntryName))->setText("Ann Lee");
    ScoringControls on;
    on.entry = true;
    on.tech = true;
    on.shownMarks = 5;
    on.enabledMarks = 5;
    area.applyScoringControls(on);
    EXPECT_TRUE(area.mark(1, 5)->isEnabled());
    EXPECT_FALSE(area.mark(1, 5)->isHidden());
    EXPECT_TRUE(area.mark(0, 6)->isHidden());
    EXPECT_TRUE(area.control(ctl::kRoutineClock)->isEnabled());
    EXPECT_FALSE(area.control(ctl::kTeamClock)->isEnabled());
    EXPECT_TRUE(area.control(ctl::kTech)->isEnabled());
    EXPECT_FALSE(area.control(ctl::kFree)->isEnabled());
    EXPECT_EQ(static_cast<QLabel*>(area.control(ctl::kEntryName))->text(), "Ann Lee");

    ScoringControls off;
    off.clearEntryPanel = true;
    area.applyScoringControls(off);
    EXPECT_FALSE(area.mark(0, 1)->isEnabled());
    EXPECT_FALSE(area.control(ctl::kPanel1Score)->isEnabled());
    EXPECT_TRUE(static_cast<QLabel*>(area.control(ctl::kEntryName))->text().isEmpty());
}

TEST(ScoreArea, FlowButtonsTakeTurns)
{
    ScoreArea area;
    area.setFlowButtons(true, true);
    EXPECT_FALSE(area.control(ctl::kAccept)->isHidden());
    EXPECT_TRUE(area.control(ctl::kAccept)->isEnabled());
    EXPECT_TRUE(area.control(ctl::kNext)->isHidden());
    EXPECT_FALSE(area.control(ctl::kNext)->isEnabled());
    area.setFlowButtons(false, false);
    EXPECT_TRUE(area.control(ctl::kAccept)->isHidden());
    EXPECT_FALSE(area.control(ctl::kAccept)->isEnabled());
    EXPECT_FALSE(area.control(ctl::kNext)->isHidden());
    EXPECT_FALSE(area.control(ctl::kNext)->isEnabled());
}

TEST(ScoreArea, StatusBarsFollowTheRecordsAndShowOnlyOnceReported)
{
    ScoreArea area;
    area.show();
    consolelink::JudgeStatusRecords records{};
    consolelink::layoutJudgeStatus(records, 5);
    area.placeJudgeStatus(records);
    EXPECT_EQ(area.statusBar(13)->pos(), QPoint(records[13].x, records[13].y));
    EXPECT_TRUE(area.statusBar(13)->inUse());
    EXPECT_FALSE(area.statusBar(14)->inUse());
    EXPECT_FALSE(area.statusBar(0)->isVisible()); // not drawn before the consoles report

    consolelink::applyJudgeStatus(records, "10000", 1);
    area.drawJudgeStatus(records);
    EXPECT_TRUE(area.statusBar(0)->isVisible());
    EXPECT_TRUE(area.statusBar(0)->entered());
    EXPECT_TRUE(area.statusBar(9)->entered()); // one panel: the second row follows the first
    EXPECT_TRUE(area.statusBar(1)->isVisible());
    EXPECT_FALSE(area.statusBar(1)->entered());
    EXPECT_FALSE(area.statusBar(5)->isVisible()); // judge 6 takes no part
    EXPECT_EQ(area.statusBar(0)->accessibleName(), "Judge 1, panel 1: mark entered");
    EXPECT_EQ(area.statusBar(10)->accessibleName(), "Judge 2, panel 2: no mark yet");
    EXPECT_EQ(area.statusBar(5)->accessibleName(), "Judge 6, panel 1: not in use");
}

TEST(ScoreArea, LinkLightTakesTheLinkStatesAndShowsAnUnknownOneAsLost)
{
    ScoreArea area;
    area.showLinkLight(consolelink::kLightWaiting);
    EXPECT_EQ(area.linkLight()->state(), consolelink::kLightWaiting);
    EXPECT_EQ(area.linkLight()->accessibleName(), "Link: waiting");
    area.showLinkLight(consolelink::kLightDataArrived);
    EXPECT_EQ(area.linkLight()->accessibleName(), "Link: data received");
    area.showLinkLight(7);
    EXPECT_EQ(area.linkLight()->state(), consolelink::kLightLost);
    EXPECT_EQ(area.linkLight()->accessibleName(), "Link: lost");
}

} // namespace
