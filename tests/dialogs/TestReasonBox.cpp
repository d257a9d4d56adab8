// The "Reason:" box of the correction dialogs, typed into with real keys: named for a screen
// reader, at most 200 characters, handed to the store with the values.
#include "dialogs/CSorvDlgEditPenalties.h"
#include "dialogs/CSorvEditScores.h"
#include "dialogs/ReasonBox.h"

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

TEST(ReasonBox, EditPenaltiesKeepsAnEmptyReasonEmptyAndReadsATypedOne)
{
    for (const QString& typed : {QString(), QStringLiteral("Zoe's boost was late")}) {
        CSorvDlgEditPenalties dlg(0.0, 0.0, 0.0, false);
        dlg.show();
        typeReason(dlg.reasonBox(), typed);
        QTest::mouseClick(dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(dlg.reason(), typed.toStdString());
    }
}

} // namespace
