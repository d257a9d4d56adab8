// The score area shows what the scoring desk hands it: the scoring controls, the flow buttons,
// the judges' console status records and the link light.
#include "app/ControlIds.h"
#include "app/ScoreArea.h"
#include "app/ScoringControls.h"
#include "app/StatusWidgets.h"
#include "dialogs/CEditJudgeScore.h"
#include "dialogs/CSorvEditTime.h"
#include "link/LinkState.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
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

namespace {

// The room a line edit gives its text, as the line edit lays it out: the style's contents
// rectangle less the text margins and the edit's own two pixels each side.
int textRoom(const QLineEdit* e)
{
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->contentsRect();
    opt.lineWidth =
        e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    r = r.marginsRemoved(e->textMargins());
    return r.width() - 2 * 2;
}

// The width a text takes in a line edit: its advance and a pixel for the cursor after it. A text
// wider than the room scrolls to keep the cursor in view and loses its first characters.
int textNeed(const QLineEdit* e, const QString& text)
{
    return e->fontMetrics().horizontalAdvance(text) + 1;
}

// Run at 100%, and again at 150% and 200% (QT_SCALE_FACTOR, see CMakeLists.txt).
TEST(ScoreAreaText, EveryBoxShowsItsWidestTextWhole)
{
    ScoreArea area;
    area.show();
    struct Box
    {
        QLineEdit* edit;
        QString widest;
    };
    std::vector<Box> boxes;
    for (int panel = 0; panel < 2; ++panel)
        for (int j = 1; j <= 9; ++j)
            boxes.push_back({area.mark(panel, j), "10.0"});
    for (int id : {ctl::kPanel1Score, ctl::kPanel2Score})
        boxes.push_back({static_cast<QLineEdit*>(area.control(id)), "50.000"});
    boxes.push_back({static_cast<QLineEdit*>(area.control(ctl::kRoutineTotal)), "100.000"});
    boxes.push_back({static_cast<QLineEdit*>(area.control(ctl::kRoutineTotal)), "-30.000"});
    for (int id : {ctl::kTeamPenalty, ctl::kTimePenalty, ctl::kTechPenalty})
        boxes.push_back({static_cast<QComboBox*>(area.control(id))->lineEdit(), "10.0"});
    for (int id : {ctl::kRoutineClock, ctl::kDeckClock, ctl::kTeamClock})
        boxes.push_back({area.clock(id), "59:59"});
    for (const Box& b : boxes) {
        EXPECT_LE(textNeed(b.edit, b.widest), textRoom(b.edit))
            << b.edit->objectName().toStdString() << " " << b.widest.toStdString() << " at "
            << qgetenv("QT_SCALE_FACTOR").toStdString() << " font " << b.edit->font().pixelSize();
    }
}

} // namespace
