// The entry dialog, its type-ahead boxes, the figures dialog and the Event Order page's buttons
// and menu rules, offscreen with real keys and clicks.
#include "EventTestSupport.h"
#include "controls/CKtGridListCtrl.h"
#include "dialogs/CEditJudgeScore.h"
#include "events/CSorvAddDiverDlg.h"
#include "events/CSorvComboBox.h"
#include "events/CSorvDlgEventOrder.h"
#include "events/CSorvFiguresDlg.h"
#include "events/EntryCommandIds.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

namespace {

// Fixture for the entry dialog tests. It builds the choice lists and starting forms the dialogs
// open with, and presses OK through the real button.
struct EntryDialogTest : EventTest
{
    // Returns a three-swimmer roster in which Smith and Smyth share the prefix "Sm" and the third
    // name starts with a non-ASCII letter, so type-ahead must choose between near matches. team is
    // copied into teamEvent, which the mode table ties to whether the team bonus box is enabled.
    static EntryChoices Choices(bool team = false)
    {
        EntryChoices ch;
        // The test that types "smy" expects Orcas as the affiliation. Orcas is listed below with
        // id 3, the same number as the second field of Smyth's row.
        ch.roster = {{1, 2, kDuet, "Smith", "Ann"},
                     {2, 3, kDuet, "Smyth", "Zoë"},
                     {3, 2, kDuet, "Ødegård", "Bo"}};
        ch.affiliations = {{1, "UNATTACHED", "UNATT"}, {2, "Sharks", "SHK"}, {3, "Orcas", "ORC"}};
        ch.ageGroups = {"12 & Under", "13-15"};
        ch.teamEvent = team;
        // Reports the swimmer's row in the event's other routine. Only Smyth of the Orcas has one,
        // with age group 13-15, so picking her fixes the age group and picking Smith leaves it
        // empty.
        ch.otherRoutineRow = [](const EntryForm& f) -> std::optional<tagDRAWREC> {
            if (f.lastName != "Smyth" || f.affiliation != "Orcas")
                return std::nullopt;
            tagDRAWREC r;
            r.ageGroup = "13-15";
            r.teamBonus = 0.5;
            return r;
        };
        return ch;
    }
    // Builds a form holding only the names and affiliation. The UTF-8 conversion keeps letters
    // such as ë and Ø intact.
    static EntryForm Names(const char* last, const char* first, const char* affiliation)
    {
        EntryForm f;
        f.lastName = QString::fromUtf8(last);
        f.firstName = QString::fromUtf8(first);
        f.affiliation = QString::fromUtf8(affiliation);
        return f;
    }
    // Clicks OK in the dialog's button box rather than calling accept(), so any check the dialog
    // runs on OK runs here too.
    static void clickOk(QDialog& d)
    {
        QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    }
};

// After "sm", the first match Smith fills the box with the untyped rest "ith" selected, so the
// next key typed replaces that rest instead of appending to it.
TEST_F(EntryDialogTest, TypeAheadCompletesSelectsAndLeavesDeletionsAlone)
{
    CSorvComboBox box;
    box.addItems({"Smith", "Smyth", "Zoë"});
    box.setEditText("");
    box.show();
    // Three emissions are expected, for s, m and y, since each completes to a match. Backspace and
    // the unmatched q add none.
    QSignalSpy chosen(&box, &CSorvComboBox::entryChosen);
    QTest::keyClicks(box.lineEdit(), "sm");
    EXPECT_EQ(box.currentText(), "Smith");
    EXPECT_EQ(box.lineEdit()->selectedText(), "ith");
    QTest::keyClicks(box.lineEdit(), "y"); // replaces the completed rest
    EXPECT_EQ(box.currentText(), "Smyth");
    EXPECT_EQ(box.currentIndex(), 1);
    // Backspace deletes only the selected "th", leaving "Smy". It does not complete again, which
    // would bring Smyth straight back.
    QTest::keyClick(box.lineEdit(), Qt::Key_Backspace); // removes the selection only
    EXPECT_EQ(box.currentText(), "Smy");
    QTest::keyClicks(box.lineEdit(), "q");
    EXPECT_EQ(box.currentText(), "Smyq") << "no match: the text stays as typed";
    ASSERT_EQ(chosen.count(), 3); // s, m, y
    // The third emission carries 1, Smyth's index in the box's list.
    EXPECT_EQ(chosen.at(2).at(0).toInt(), 1);
}

// Completing the last name from the roster fills first name and affiliation from that row. The
// other-routine lookup then decides the age group.
TEST_F(EntryDialogTest, ChoosingALastNameFillsTheEntryFromTheRoster)
{
    CSorvAddDiverDlg d(EntryMode::Add, Choices(), EntryForm{}, nullptr);
    d.show();
    QTest::keyClicks(d.lastNameBox()->lineEdit(), "smy");
    EXPECT_EQ(d.firstNameBox()->currentText(), "Zoë");
    EXPECT_EQ(d.affiliationBox()->currentText(), "Orcas");
    EXPECT_EQ(d.ageGroupBox()->currentText(), "13-15") << "from the other routine's row";
    // With an other-routine row, the age group comes from that row and the box is locked.
    EXPECT_FALSE(d.ageGroupBox()->isEnabled());
    EXPECT_FALSE(d.teamBonusBox()->isEnabled()) << "not a team event";
    // The two Backspaces remove "y" and then "m" of the typed "smy", each deleting the selected
    // completion "th" first. "i" then completes to Smith with no other-routine row.
    QTest::keyClick(d.lastNameBox()->lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(d.lastNameBox()->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(d.lastNameBox()->lineEdit(), "i");
    EXPECT_EQ(d.lastNameBox()->currentText(), "Smith");
    EXPECT_EQ(d.firstNameBox()->currentText(), "Ann");
    // Smith has no other-routine row, so the group filled for Smyth is cleared and the box is
    // enabled again.
    EXPECT_EQ(d.ageGroupBox()->currentIndex(), -1) << "no other row: cleared";
    EXPECT_TRUE(d.ageGroupBox()->isEnabled());
}

// An other-routine age group missing from the event's list is added to the box instead of dropped.
// OK then saves it unchanged.
TEST_F(EntryDialogTest, AnAgeGroupTheEventNoLongerListsIsKeptAndShown)
{
    EntryChoices ch = Choices();
    ch.otherRoutineRow = [](const EntryForm&) -> std::optional<tagDRAWREC> {
        tagDRAWREC r;
        r.ageGroup = "10 & Under"; // renamed in the event since this row was added
        return r;
    };
    CSorvAddDiverDlg d(EntryMode::Add, ch, EntryForm{}, nullptr);
    d.show();
    QTest::keyClicks(d.lastNameBox()->lineEdit(), "smi");
    EXPECT_EQ(d.ageGroupBox()->currentText(), "10 & Under");
    // Three items: the two groups from Choices plus the kept "10 & Under".
    EXPECT_EQ(d.ageGroupBox()->count(), 3) << "the event's two groups and the kept one";
    EXPECT_FALSE(d.ageGroupBox()->isEnabled());
    clickOk(d);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.form().ageGroup, "10 & Under");
}

// In AgeGroup mode, a stored group the event no longer lists is shown and survives OK.
TEST_F(EntryDialogTest, EditAgeGroupShowsAStoredGroupTheEventNoLongerLists)
{
    EntryForm f;
    f.lastName = "Smith";
    f.ageGroup = "Masters";
    CSorvAddDiverDlg d(EntryMode::AgeGroup, Choices(), f, nullptr);
    d.show();
    EXPECT_EQ(d.ageGroupBox()->currentText(), "Masters");
    // Up reaches 13-15, the event's last listed group, so the kept group sits after the listed
    // ones. The Down that follows moves back, and the form ends holding Masters.
    QTest::keyClick(d.ageGroupBox(), Qt::Key_Up);
    EXPECT_EQ(d.ageGroupBox()->currentText(), "13-15");
    QTest::keyClick(d.ageGroupBox(), Qt::Key_Down);
    clickOk(d);
    EXPECT_EQ(d.form().ageGroup, "Masters") << "OK without a change keeps the stored group";
}

// Names mode with a lowercase stored name. Replacing just the first letter must give "Smith"
// exactly, not a completion back to the roster's "smith".
TEST_F(EntryDialogTest, ALetterFixedInsideTheNameIsNotCompletedAway)
{
    // The roster holds the name as it was first typed, in the wrong case.
    EntryChoices ch = Choices();
    ch.roster = {{1, 2, kDuet, "smith", "Ann"}};
    CSorvAddDiverDlg d(EntryMode::Names, ch, Names("smith", "Ann", "Sharks"), nullptr);
    d.show();
    QLineEdit* last = d.lastNameBox()->lineEdit();
    last->setFocus();
    // Home then Shift+Right selects only the leading "s", so "S" overwrites that one letter
    // mid-name.
    QTest::keyClick(last, Qt::Key_Home);
    QTest::keyClick(last, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClicks(last, "S");
    EXPECT_EQ(d.lastNameBox()->currentText(), "Smith");
}

// Each drop-down's accessible name is its caption, its role is a combo box and its value is its
// current text. An editable box's own line edit carries the same name.
TEST_F(EntryDialogTest, DropDownsAreNamedByTheirCaptions)
{
    CSorvAddDiverDlg d(EntryMode::Add, Choices(true), Names("Smyth", "Zoë", "Orcas"), nullptr);
    d.show();
    const std::pair<QComboBox*, const char*> boxes[] = {{d.lastNameBox(), "Last name"},
                                                        {d.firstNameBox(), "First name"},
                                                        {d.affiliationBox(), "Affiliation"},
                                                        {d.ageGroupBox(), "Age group"},
                                                        {d.teamBonusBox(), "Team bonus"}};
    for (const auto& [box, caption] : boxes) {
        QAccessibleInterface* itf = QAccessible::queryAccessibleInterface(box);
        ASSERT_TRUE(itf) << caption;
        EXPECT_EQ(itf->text(QAccessible::Name), caption);
        EXPECT_EQ(itf->role(), QAccessible::ComboBox) << caption;
        EXPECT_EQ(itf->text(QAccessible::Value), box->currentText()) << caption;
        // Only editable boxes have a line edit, so the others are checked on the box alone.
        if (box->lineEdit()) {
            QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(box->lineEdit());
            ASSERT_TRUE(edit);
            EXPECT_EQ(edit->text(QAccessible::Name), caption) << "the box's own text field";
        }
    }
    // The value follows the preset form, so the last name reads Smyth before any typing.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(d.lastNameBox())->text(QAccessible::Value),
              "Smyth");
}

// The drop-downs named by their captions still give screen readers what a plain drop-down does:
// their list of choices under them, and a choice made with the arrow keys (the list closed)
// marked in that list as its chosen and focused entry, which is what is announced. (Checked
// in-process through Qt's accessibility layer: under the offscreen platform no bridge is active,
// so the events themselves are not seen here.)
TEST_F(EntryDialogTest, DropDownsShowTheirListAndAnnounceAnArrowKeyChoice)
{
    CSorvAddDiverDlg d(EntryMode::Add, Choices(true), Names("Smith", "Ann", "Sharks"), nullptr);
    d.show();
    // Waits until the dialog is active so that focus and the arrow key below reach the box.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // Choices(true) makes this a team event, so the mode table's addTeam row applies and both
    // boxes are enabled.
    for (QComboBox* box : {d.ageGroupBox(), d.teamBonusBox()}) {
        QAccessibleInterface* itf = QAccessible::queryAccessibleInterface(box);
        ASSERT_TRUE(itf);
        ASSERT_GE(itf->childCount(), 1) << box->accessibleName().toStdString();
        // The box's first accessible child must be its item list. Its entries are collected and
        // compared in order with the box's own items.
        QAccessibleInterface* list = itf->child(0);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->role(), QAccessible::List);
        EXPECT_EQ(itf->indexOfChild(list), 0);
        QStringList entries;
        for (int i = 0; i < list->childCount(); ++i)
            entries << list->child(i)->text(QAccessible::Name);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        EXPECT_EQ(entries, items);

        // Starting at index 0 makes Down land on index 1 with the list closed, the case a screen
        // reader announces from the list entry.
        box->setFocus();
        box->setCurrentIndex(0);
        QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentIndex(), 1);
        EXPECT_EQ(itf->text(QAccessible::Value), box->itemText(1));
        EXPECT_EQ(itf->text(QAccessible::Name), box->accessibleName());
        QAccessibleInterface* chosen = list->child(1);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->text(QAccessible::Name), box->itemText(1));
        EXPECT_TRUE(chosen->state().focused) << box->accessibleName().toStdString();
        EXPECT_TRUE(chosen->state().selected) << box->accessibleName().toStdString();
        // Only the new choice is marked selected, so the old entry 0 must not be.
        EXPECT_FALSE(list->child(0)->state().selected);
    }
}

// The callback passed to the dialog runs on every OK. A non-empty string refuses the entry, is
// shown as a prompt and keeps the dialog open.
TEST_F(EntryDialogTest, OkRunsTheCheckAndStaysOpenOnRefusal)
{
    int checks = 0;
    EntryForm start;
    start.drawNumber = "12";
    CSorvAddDiverDlg d(EntryMode::Add, Choices(true), start, [&](EntryForm&) {
        ++checks;
        // Refuses only the first call, so the second OK is accepted with the same form.
        return checks == 1 ? QStringLiteral("refused") : QString();
    });
    d.show();
    // The apostrophe, percent sign and Ł check the name is stored exactly as typed.
    d.lastNameBox()->setEditText(QStringLiteral("Łukasz's 100%"));
    // The test expects index 3 of the team bonus list to be read back as 0.75.
    d.teamBonusBox()->setCurrentIndex(3);
    clickOk(d);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Prompts::shown(), QStringList{"refused"});
    clickOk(d);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.form().lastName, "Łukasz's 100%");
    // No draw number is typed, so the value from the starting form must come through unchanged.
    EXPECT_EQ(d.form().drawNumber, "12");
    EXPECT_DOUBLE_EQ(d.form().teamBonus, 0.75);
}

// One row of the mode table. It gives the fields a mode enables, in the order of the comment
// below, and whether the event is a team event.
struct ModeCase
{
    const char* name;
    EntryMode mode;
    bool team;
    // enabled: last, first, affiliation, age group, draw number, team bonus
    std::array<bool, 6> enabled;
};

struct DialogModes : EntryDialogTest, testing::WithParamInterface<ModeCase>
{
};

// Whatever the mode enables, every field still shows the form's value, and the window title is the
// same for every mode.
TEST_P(DialogModes, EnableOnlyTheirOwnFieldsAndPresetEveryField)
{
    EntryForm f;
    f.lastName = "Smyth";
    f.firstName = "Zoë";
    f.affiliation = "Orcas";
    f.ageGroup = "13-15";
    f.drawNumber = "42";
    f.teamBonus = 0.25;
    CSorvAddDiverDlg d(GetParam().mode, Choices(GetParam().team), f, nullptr);
    d.show();
    const std::array<bool, 6> got = {
        d.lastNameBox()->isEnabled(),    d.firstNameBox()->isEnabled(),
        d.affiliationBox()->isEnabled(), d.ageGroupBox()->isEnabled(),
        d.drawNumberBox()->isEnabled(),  d.teamBonusBox()->isEnabled()};
    EXPECT_EQ(got, GetParam().enabled);
    EXPECT_EQ(d.windowTitle(), "Add/Insert Swimmer");
    EXPECT_EQ(d.lastNameBox()->currentText(), "Smyth");
    EXPECT_EQ(d.ageGroupBox()->currentText(), "13-15");
    EXPECT_EQ(d.drawNumberBox()->text(), "42");
    // The team bonus item text is padded with leading spaces, and the comparison includes them.
    EXPECT_EQ(d.teamBonusBox()->currentText(), "   0.25");
    // Only DrawNumber mode preselects the number, so typing replaces it.
    if (GetParam().mode == EntryMode::DrawNumber) {
        EXPECT_EQ(d.drawNumberBox()->selectedText(), "42");
    }
    EXPECT_EQ(d.drawNumberBox()->accessibleName(), "Draw number");
}

// Team bonus is enabled only when the event is a team event and the mode includes it. AddSolo and
// TeamBonusNotTeam leave it off. The last lambda names each case after its name field.
INSTANTIATE_TEST_SUITE_P(
    Modes, DialogModes,
    testing::Values(
        ModeCase{"AddSolo", EntryMode::Add, false, {true, true, true, true, true, false}},
        ModeCase{"addTeam", EntryMode::Add, true, {true, true, true, true, true, true}},
        ModeCase{"AgeGroup", EntryMode::AgeGroup, true, {false, false, false, true, false, false}},
        ModeCase{
            "DrawNumber", EntryMode::DrawNumber, true, {false, false, false, false, true, false}},
        ModeCase{"Names", EntryMode::Names, true, {true, true, true, false, false, false}},
        ModeCase{
            "TeamBonus", EntryMode::TeamBonus, true, {false, false, false, false, false, true}},
        ModeCase{"TeamBonusNotTeam",
                 EntryMode::TeamBonus,
                 false,
                 {false, false, false, false, false, false}}),
    [](const testing::TestParamInfo<ModeCase>& i) { return std::string(i.param.name); });

// The dialog shows the starting score with three decimals, all selected. A score above 100 is
// refused with a prompt and the dialog stays open.
TEST_F(EntryDialogTest, FiguresDialogTakesAtMostOneHundred)
{
    CSorvFiguresDlg d(0.0);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(d.windowTitle(), "Enter Figures Score:");
    EXPECT_EQ(d.scoreBox()->text(), "0.000");
    EXPECT_EQ(d.scoreBox()->selectedText(), "0.000");
    // The selected "0.000" is replaced, so the box holds exactly "100.001".
    QTest::keyClicks(d.scoreBox(), "100.001");
    clickOk(d);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Prompts::shown(), QStringList{"Invalid score, please re-enter"});
    d.scoreBox()->setFocus();
    // Selecting all makes the typed 85 replace the refused text instead of appending to it.
    d.scoreBox()->selectAll();
    QTest::keyClicks(d.scoreBox(), "85");
    // Tab formats the accepted 85 as "85.000" before OK is pressed.
    QTest::keyClick(d.scoreBox(), Qt::Key_Tab); // leaving the box applies the figures rule
    EXPECT_EQ(d.scoreBox()->text(), "85.000");
    clickOk(d);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(d.score(), 85.0);
}

// A score shown with three decimals and left as it is stays the score it stands for.
TEST_F(EntryDialogTest, FiguresDialogKeepsAStoredScoreItDidNotChange)
{
    // 72.12345 is shown rounded to 72.123. Leaving the box unedited and pressing OK must still
    // return 72.12345, not the shown 72.123.
    CSorvFiguresDlg d(72.12345);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(d.scoreBox()->text(), "72.123");
    QTest::keyClick(d.scoreBox(), Qt::Key_Tab);
    clickOk(d);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(d.score(), 72.12345);
}

// The figures box reads a score as the full grid does: the number typed, 0 to 100, three
// decimals; anything else is refused with the grid's message and the dialog stays open.
struct FiguresBoxCase
{
    const char* name;
    const char* typed;
    const char* shown; // after Tab; the typed text when refused
    double score;      // -1: refused
};

struct FiguresBox : EntryDialogTest, testing::WithParamInterface<FiguresBoxCase>
{
};

// Typed text replaces the starting text, which the dialog selects on show. Tab then formats
// accepted text to three decimals and leaves refused text as typed.
TEST_P(FiguresBox, TypedScoreIsTheNumberTyped)
{
    CSorvFiguresDlg d(50.0);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QTest::keyClicks(d.scoreBox(), QString::fromLatin1(GetParam().typed));
    QTest::keyClick(d.scoreBox(), Qt::Key_Tab);
    EXPECT_EQ(d.scoreBox()->text(), QString::fromLatin1(GetParam().shown));
    clickOk(d);
    // A negative score in the table marks a refused case, which returns before the accepted
    // checks.
    if (GetParam().score < 0) {
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Prompts::shown(), QStringList{"Invalid score, please re-enter"});
        return;
    }
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(Prompts::shown().isEmpty());
    EXPECT_DOUBLE_EQ(d.score(), GetParam().score);
}

// Return inside the box presses OK without the Tab that formats the text. It must accept or refuse
// exactly as the Tab path does.
TEST_P(FiguresBox, EnterWithoutLeavingTheBoxReadsTheSame)
{
    CSorvFiguresDlg d(50.0);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QTest::keyClicks(d.scoreBox(), QString::fromLatin1(GetParam().typed));
    QTest::keyClick(d.scoreBox(), Qt::Key_Return);
    // Accepted exactly when the table's score is non-negative.
    EXPECT_EQ(d.result() == QDialog::Accepted, GetParam().score >= 0);
    if (GetParam().score >= 0)
        EXPECT_DOUBLE_EQ(d.score(), GetParam().score);
}

// FourDecimals shows 72.123 but keeps 72.1234. DecimalComma reads "72,5" as 72.5. 100 is accepted.
// 100.5, -5 and letters are refused and stay as typed.
INSTANTIATE_TEST_SUITE_P(
    Table, FiguresBox,
    testing::Values(FiguresBoxCase{"Whole", "85", "85.000", 85.0},
                    FiguresBoxCase{"OneDecimal", "72.5", "72.500", 72.5},
                    FiguresBoxCase{"TwoDecimals", "9.25", "9.250", 9.25},
                    FiguresBoxCase{"FourDecimals", "72.1234", "72.123", 72.1234},
                    FiguresBoxCase{"DecimalComma", "72,5", "72.500", 72.5},
                    FiguresBoxCase{"Hundred", "100", "100.000", 100.0},
                    FiguresBoxCase{"AboveHundred", "100.5", "100.5", -1},
                    FiguresBoxCase{"Negative", "-5", "-5", -1},
                    FiguresBoxCase{"Letters", "abc", "abc", -1}),
    [](const testing::TestParamInfo<FiguresBoxCase>& i) { return std::string(i.param.name); });

// Fixture for the Event Order page: a Duet event with three draw rows, shown at 900 by 300 and
// active before each test body runs.
struct PageTest : EventTest
{
    CSorvDlgEventOrder page;
    int eventId = addEvent(db, "Duet");
    void SetUp() override
    {
        EventTest::SetUp();
        // Gives the event three draw rows, so selectIndex(1) has a row to select.
        addDrawRows(db, eventId, 3);
        page.resize(900, 300);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    }
    // Refreshes the command states first and then records each listed command's enabled flag by
    // id. A reading therefore always follows the latest selection or rule change.
    std::map<int, bool> menuStates()
    {
        page.updateCommandStates();
        std::map<int, bool> states;
        for (int id :
             {cmd::kAddSwimmer, cmd::kInsertSwimmer, cmd::kRemoveSwimmer, cmd::kMoveUp,
              cmd::kMoveDown, cmd::kBackToNext, cmd::kMakeCurrent, cmd::kEditTechnicalScore,
              cmd::kEditArtisticScore, cmd::kEditPenalties, cmd::kEditFiguresScore,
              cmd::kEditTeamBonus, cmd::kEditAgeGroup, cmd::kEditDrawOrder, cmd::kEditNames})
            states[id] = page.command(id)->isEnabled();
        return states;
    }
};

// Each button asks for its command through entryCommand. Enter on a focused button asks the same
// way, and Ctrl+A in the draw list asks for Add Swimmer.
TEST_F(PageTest, ButtonsEnterAndCtrlAAskForTheirCommands)
{
    page.reload(db.conn(), eventId, kTechRoutine);
    QSignalSpy asked(&page, &CSorvDlgEventOrder::entryCommand);
    for (int id :
         {cmd::kAddSwimmer, cmd::kInsertSwimmer, cmd::kRemoveSwimmer, cmd::kMoveUp, cmd::kMoveDown})
        QTest::mouseClick(page.button(id), Qt::LeftButton);
    page.button(cmd::kMoveUp)->setFocus();
    QTest::keyClick(page.button(cmd::kMoveUp), Qt::Key_Return);
    page.drawList()->setFocus();
    QTest::keyClick(page.drawList(), Qt::Key_A, Qt::ControlModifier);
    QList<int> ids;
    for (const auto& call : asked)
        ids << call.at(0).toInt();
    // The order matches the clicks, then Enter on Move Up, then Ctrl+A.
    EXPECT_EQ(ids, (QList<int>{cmd::kAddSwimmer, cmd::kInsertSwimmer, cmd::kRemoveSwimmer,
                               cmd::kMoveUp, cmd::kMoveDown, cmd::kMoveUp, cmd::kAddSwimmer}));
    EXPECT_EQ(page.button(cmd::kMoveDown)->text(), "Dn");
}

TEST_F(PageTest, MenuRulesFollowSelectionFiguresAndTeam)
{
    page.reload(db.conn(), eventId, kTechRoutine);
    // With 0 as the first argument and kDuet, Edit Figures and Edit Team Bonus stay off. The 20
    // with kTeam below turns both on.
    page.setEventRules(0, kDuet);
    // With no selection, Add Swimmer is the only one on among the commands checked here.
    page.selectIndex(-1);
    std::map<int, bool> s = menuStates();
    EXPECT_TRUE(s[cmd::kAddSwimmer]);
    for (int id : {cmd::kInsertSwimmer, cmd::kRemoveSwimmer, cmd::kMoveUp, cmd::kMoveDown,
                   cmd::kEditFiguresScore, cmd::kEditTeamBonus, cmd::kEditNames, cmd::kMakeCurrent,
                   cmd::kEditTechnicalScore, cmd::kEditArtisticScore, cmd::kEditPenalties})
        EXPECT_FALSE(s[id]) << id;

    page.selectIndex(1);
    s = menuStates();
    for (int id : {cmd::kInsertSwimmer, cmd::kRemoveSwimmer, cmd::kMoveUp, cmd::kMoveDown,
                   cmd::kEditAgeGroup, cmd::kEditDrawOrder, cmd::kEditNames})
        EXPECT_TRUE(s[id]) << id;
    EXPECT_FALSE(s[cmd::kEditFiguresScore]) << "no figures phase";
    EXPECT_FALSE(s[cmd::kEditTeamBonus]) << "not a team event";
    for (int id : {cmd::kMakeCurrent, cmd::kEditTechnicalScore, cmd::kEditArtisticScore,
                   cmd::kEditPenalties})
        EXPECT_TRUE(s[id]) << id;
    // Back To Next stays on whether scoring is closed or open.
    EXPECT_TRUE(s[cmd::kBackToNext]) << "told to the consoles while idle too";
    // Opening scoring turns Make Current off. The state is set back before the team rules are
    // checked.
    page.setScoringOpen(true);
    s = menuStates();
    EXPECT_FALSE(s[cmd::kMakeCurrent]) << "not while scoring is open";
    EXPECT_TRUE(s[cmd::kBackToNext]);
    page.setScoringOpen(false);

    page.setEventRules(20, kTeam);
    s = menuStates();
    EXPECT_TRUE(s[cmd::kEditFiguresScore]);
    EXPECT_TRUE(s[cmd::kEditTeamBonus]);
}

} // namespace
