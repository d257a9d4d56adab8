// The "Reason:" box of the correction dialogs, typed into with real keys: named for a screen
// reader, at most 200 characters, handed to the store with the values.
#include "dialogs/CEditJudgeScore.h"
#include "dialogs/CSorvDlgEditPenalties.h"
#include "dialogs/CSorvEditScores.h"
#include "dialogs/ReasonBox.h"
#include "platform/prompts/Prompts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void typeReason(ReasonBox* box, const QString& text)
{
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QTest::keyClicks(box, text);
}

TEST(ReasonBox, EditScoreHandsTheReasonToTheStoreCutAt200Characters)
{
    CSorvEditScores::Values given;
    CSorvEditScores dlg(0, 3, CSorvEditScores::Values{{8.0, 8.0, 8.0}, 40.0},
                        [&](const CSorvEditScores::Values& v) {
                            given = v;
                            return true;
                        });
    dlg.show();
    ReasonBox* box = dlg.findChild<ReasonBox*>("reasonBox");
    ASSERT_EQ(box, dlg.reasonBox());
    EXPECT_EQ(box->accessibleName(), "Reason");
    typeReason(box, QStringLiteral("  judge 2 keyed 8.5 ") + QString(300, QLatin1Char('x')));
    QTest::mouseClick(dlg.findChild<QPushButton*>("acceptButton"), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    const std::string expected = "judge 2 keyed 8.5 " + std::string(200 - 20, 'x');
    EXPECT_EQ(given.reason, expected);
}

// A correction needs a reason: OK without one (or with blanks only) says so and keeps the
// dialog open with the focus in the box; the reason typed then is the one read.
TEST(ReasonBox, ACorrectionWithoutAReasonIsRefused)
{
    CSorvDlgEditPenalties dlg(0.0, 0.0, 0.0, false);
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QPushButton* ok = dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    for (const QString& typed : {QString(), QStringLiteral("   ")}) {
        Prompts::clearShown();
        typeReason(dlg.reasonBox(), typed);
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(Prompts::shown(), QStringList{QString::fromLatin1(ReasonBox::kMsgNoReason)});
        EXPECT_TRUE(dlg.reasonBox()->hasFocus());
    }
    dlg.reasonBox()->clear();
    typeReason(dlg.reasonBox(), QStringLiteral("Zoe's boost was late"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.reason(), "Zoe's boost was late");
}

// The judges' score correction refuses it too, and stores nothing.
TEST(ReasonBox, EditScoreWithoutAReasonStoresNothing)
{
    bool stored = false;
    CSorvEditScores dlg(0, 3, CSorvEditScores::Values{{8.0, 8.0, 8.0}, 40.0},
                        [&](const CSorvEditScores::Values&) { return stored = true; });
    dlg.show();
    Prompts::clearShown();
    QTest::mouseClick(dlg.findChild<QPushButton*>("acceptButton"), Qt::LeftButton);
    EXPECT_FALSE(stored);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Prompts::shown(), QStringList{QString::fromLatin1(ReasonBox::kMsgNoReason)});
}

// The dialogs name the entry whose score they change and its routine, and the panel by the
// routine's own name, since the main window's header keeps showing the entry being judged.
TEST(ReasonBox, CorrectionsNameTheirEntryRoutineAndPanel)
{
    const QString entry = QStringLiteral("3. Emma Lindahl (Velmora Aquatics)");
    CSorvEditScores free(0, 5, std::nullopt, [](const CSorvEditScores::Values&) { return true; });
    free.setSubject(entry, kFreeRoutine);
    EXPECT_EQ(free.windowTitle(),
              QStringLiteral("Technical Score \u2014 ") + entry + QStringLiteral(", Free routine"));
    EXPECT_EQ(free.subjectLabel()->text(),
              entry + QStringLiteral(", Free routine: Technical Merit"));
    EXPECT_EQ(free.scoreBox()->accessibleName(), "Technical Merit score");
    CSorvEditScores tech(1, 5, std::nullopt, [](const CSorvEditScores::Values&) { return true; });
    tech.setSubject(entry, kTechRoutine);
    EXPECT_EQ(tech.windowTitle(), QStringLiteral("Artistic Score \u2014 ") + entry +
                                      QStringLiteral(", Technical routine"));
    EXPECT_EQ(tech.scoreBox()->accessibleName(), "Overall Impression score");
    CSorvDlgEditPenalties penalties(0.0, 0.0, 0.0, false);
    penalties.setSubject(entry, kFreeRoutine);
    EXPECT_EQ(penalties.windowTitle(),
              QStringLiteral("Penalties \u2014 ") + entry + QStringLiteral(", Free routine"));
}

} // namespace
