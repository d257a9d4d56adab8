// The shared edit controls with real keys: the clock box and the penalty list.
#include "dialogs/CSorvEditTime.h"
#include "dialogs/CSorvPenComboBox.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Two boxes in an active window, so that Tab really moves the focus.
struct Pair
{
    // The window owns both boxes once `first` is reparented into it, so the widget under test is
    // deleted when the Pair goes out of scope; that is why each test creates it with new and never
    // deletes it.
    QWidget window;
    QLineEdit* other = new QLineEdit(&window);
    // Build the Pair before sending any key: it lays both boxes out, shows the window and waits
    // until it is active, and only then does Tab move focus from `first` to `other`.
    Pair(QWidget* first)
    {
        auto* layout = new QVBoxLayout(&window);
        first->setParent(&window);
        layout->addWidget(first);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        // A failed wait is only reported here and does not stop the test, so later focus-dependent
        // checks may fail as a consequence.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST(EditTime, TypedTimeIsShownByTheClockRuleUnlessSuppressedOnce)
{
    auto* clock = new CSorvEditTime;
    Pair p(clock);
    EXPECT_EQ(clock->text().toStdString(), "00:00");
    clock->setFocus();
    clock->selectAll();
    // Selecting everything first makes the typed digits replace the initial "00:00" instead of
    // being added to it.
    QTest::keyClicks(clock, "235");
    // Formatting happens when focus leaves the box, so Tab is what turns "235" into "2:35": the
    // last two digits become the seconds and the rest the minutes.
    QTest::keyClick(clock, Qt::Key_Tab);
    EXPECT_EQ(clock->text().toStdString(), "2:35");
    // With the format suppressed, the typed "59" stays exactly as typed on the next Tab instead of
    // being rewritten as a clock value.
    clock->suppressNextFormat();
    clock->setFocus();
    clock->selectAll();
    QTest::keyClicks(clock, "59");
    QTest::keyClick(clock, Qt::Key_Tab);
    EXPECT_EQ(clock->text().toStdString(), "59");
    clock->setTimeCode(1030);
    EXPECT_EQ(clock->text().toStdString(), "10:30");
    clock->setTimeCode(5959);
    // Advancing from 59:59 leaves the text at 59:59.
    clock->advance();
    EXPECT_EQ(clock->text().toStdString(), "59:59");
}

TEST(PenComboBox, TypedPenaltyFollowsTheMarkRuleAndAnnouncesItself)
{
    auto* list = new CSorvPenComboBox;
    Pair p(list);
    QSignalSpy changed(list, &CSorvPenComboBox::penaltyChanged);
    // Digits are read as tenths and shown with one decimal: "75" becomes 7.5 and "100" becomes
    // 10.0.
    for (const auto& [typed, shown] : {std::pair{"75", "7.5"}, std::pair{"100", "10.0"}}) {
        list->setFocus();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), typed);
        QTest::keyClick(list->lineEdit(), Qt::Key_Tab);
        EXPECT_EQ(list->currentText().toStdString(), shown);
    }
    // At least one emission per accepted entry is expected; extra emissions are allowed.
    EXPECT_GE(changed.count(), 2);
    // The first argument of the last signal is true because the change came from typing.
    EXPECT_TRUE(changed.last().at(0).toBool()); // typed
    // An empty text clears the selection to index -1, and the penalty then counts as 0.0.
    list->showPenalty(QString());
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_DOUBLE_EQ(list->penalty(), 0.0);
}

// Texts the mark rule refuses leave no penalty in the list (it counts 0) and the list says what
// it refused; a comma counts as a point.
struct PenaltyCase
{
    const char* name;
    const char* typed;
    const char* shown;
    // Refused cases expect an empty shown text and a description that quotes what was typed.
    bool refused;
};

class PenaltyListText : public testing::TestWithParam<PenaltyCase>
{
};

TEST_P(PenaltyListText, IsShownOrRefusedByTheMarkRule)
{
    auto* list = new CSorvPenComboBox;
    Pair p(list);
    list->setFocus();
    QTest::keyClicks(list->lineEdit(), QString::fromUtf8(GetParam().typed));
    QTest::keyClick(list->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(list->currentText().toStdString(), GetParam().shown);
    EXPECT_EQ(list->isRefused(), GetParam().refused);
    EXPECT_EQ(list->accessibleDescription().contains(QString::fromUtf8(GetParam().typed)),
              GetParam().refused);
    list->showPenalty(QStringLiteral("1.0"));
    EXPECT_FALSE(list->isRefused()) << "a penalty shown again clears the refusal";
}

// "15" is tenths (1.5), "9,5" reads the comma as a point; NaN, inf, a negative value and anything
// above ten such as 10.5 are refused.
INSTANTIATE_TEST_SUITE_P(Table, PenaltyListText,
                         testing::Values(PenaltyCase{"tenths", "15", "1.5", false},
                                         PenaltyCase{"comma_is_a_point", "9,5", "9.5", false},
                                         PenaltyCase{"nan_refused", "NaN", "", true},
                                         PenaltyCase{"inf_refused", "inf", "", true},
                                         PenaltyCase{"negative_refused", "-5", "", true},
                                         PenaltyCase{"above_ten_refused", "10.5", "", true}),
                         [](const testing::TestParamInfo<PenaltyCase>& i) {
                             // The case name becomes the test name suffix, so it may hold only
                             // letters, digits and underscores.
                             return std::string(i.param.name);
                         });

} // namespace
