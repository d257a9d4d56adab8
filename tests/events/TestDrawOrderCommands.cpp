// Add, insert, delete, move and the field edits of the draw order, over a real database file.
#include "DrawOrderTestSupport.h"
#include "data/AffiliationTable.h"
#include "data/Columns.h"
#include "data/RosterTable.h"
#include "events/DrawOrderCommands.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// Four scored technical entries A..D (draw numbers 10..40, B being scored) and A's free row.
struct DrawOrderTest : testing::Test
{
    // Declared before host and commands because members are built in declaration order: host keeps
    // a reference to db, and commands is built on host.
    TempDatabase db;
    FakeDrawOrderHost host{db};
    DrawOrderCommands commands{host};
    // Filled by addAffiliation in SetUp; every seeded row belongs to this team.
    int teamId = -1;

    void SetUp() override
    {
        Prompts::setTestMode(true);
        host.setup.title = "Duet";
        host.setup.eventType = kDuet;
        host.setup.figuresPct = 20;
        host.setup.ageGroups[0] = "12 & Under";
        host.setup.ageGroups[2] = "13-15";
        // createEvent writes the new event's id into host.eventId, which every later read and
        // command uses.
        ASSERT_TRUE(data::createEvent(db.conn(), host.setup, host.eventId));
        ASSERT_TRUE(data::addAffiliation(db.conn(), "Sharks", "SHK", teamId));
        const char* names[] = {"A", "B", "C", "D"};
        // Technical rows A..D get draw orders 1..4 and draw numbers 10..40.
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(data::insertDrawRec(db.conn(), host.eventId, kTechRoutine,
                                            scored(names[i], i + 1)));
        // A's free row differs from its technical row only in technical (1.0 instead of 41), so a
        // read of the wrong routine shows.
        tagDRAWREC freeA = scored("A", 1);
        freeA.technical = 1.0;
        ASSERT_TRUE(data::insertDrawRec(db.conn(), host.eventId, kFreeRoutine, freeA));
        // Loads host.rows from the database, as the list would show them, with nothing selected.
        host.showDrawList(-1);
    }
    void TearDown() override { Prompts::setTestMode(false); }

    // Every column depends on order, so rows can be told apart. For example, scored("C", 3) gives
    // draw number 30, technical 43, artistic 33, techPenalties 3, figures 63, and judge j of panel
    // 0 = 3 + j/10.
    tagDRAWREC scored(const std::string& name, int order) const
    {
        tagDRAWREC r;
        r.drawOrder = order;
        r.drawNumber = order * 10;
        r.firstName = name + "-first";
        r.lastName = name;
        r.affilId = teamId;
        r.ageGroup = "13-15";
        // Only B has status 1.
        r.status = name == "B" ? 1 : 0;
        r.technical = 40 + order;
        r.artistic = 30 + order;
        r.timePenalties = 0.5;
        r.techPenalties = order;
        r.teamPenalties = 1.5;
        r.figures = 60 + order;
        r.teamBonus = 0.25;
        for (int j = 1; j <= 9; ++j)
            r.judge(0, j) = order + j / 10.0;
        return r;
    }

    // Reads from the database rather than host.rows, so checks see what was stored even when the
    // list was not reloaded.
    std::vector<tagDRAWREC> tech()
    {
        return data::readDrawOrders(db.conn(), host.eventId, kTechRoutine);
    }
};

// Every column but DRAW_ORDER, so a row that lost or swapped a value shows.
void ExpectSameEntry(const tagDRAWREC& got, const tagDRAWREC& want)
{
    EXPECT_EQ(got.lastName, want.lastName);
    EXPECT_EQ(got.firstName, want.firstName);
    EXPECT_EQ(got.affilId, want.affilId);
    EXPECT_EQ(got.ageGroup, want.ageGroup);
    EXPECT_EQ(got.drawNumber, want.drawNumber);
    EXPECT_EQ(got.status, want.status);
    EXPECT_DOUBLE_EQ(got.technical, want.technical);
    EXPECT_DOUBLE_EQ(got.artistic, want.artistic);
    EXPECT_DOUBLE_EQ(got.timePenalties, want.timePenalties);
    EXPECT_DOUBLE_EQ(got.techPenalties, want.techPenalties);
    EXPECT_DOUBLE_EQ(got.teamPenalties, want.teamPenalties);
    EXPECT_DOUBLE_EQ(got.figures, want.figures);
    EXPECT_DOUBLE_EQ(got.teamBonus, want.teamBonus);
    // Compares the whole judges container, so any lost or swapped judge score fails the check.
    EXPECT_EQ(got.judges, want.judges);
}

// One row of the order table below. newDrawNumber is checked only for 'a' and 'i'.
struct OrderCase
{
    const char* name;
    char command;      // 'a' add, 'i' insert, 'd' delete, 'u' up, 'n' down
    int selected;      // list index, -1 none
    const char* want;  // last names in DRAW_ORDER order; N is the new entry
    int newDrawNumber; // the default offered (add/insert)
};

struct OrderTable : DrawOrderTest, testing::WithParamInterface<OrderCase>
{
};

// Snapshots the technical rows and runs one command. It then checks that DRAW_ORDER runs 1..n,
// that names follow want, that untouched columns are unchanged, that the free routine keeps its
// single row, and that only a delete asked a question.
TEST_P(OrderTable, LeavesTheOrderGaplessAndEveryOtherColumnAsItWas)
{
    const OrderCase& c = GetParam();
    // Keyed by last name, because DRAW_ORDER is exactly what the commands change.
    std::map<std::string, tagDRAWREC> before;
    for (const tagDRAWREC& r : tech())
        before[r.lastName] = r;
    host.selected = c.selected;
    // Queued for every case so that add and insert find a form. The figures question is cancelled.
    host.forms.push_back(Entry("N", "New", "Sharks"));
    host.figuresAnswers.push_back(std::nullopt);
    // The delete confirmation is answered Yes in advance. For the other commands, the final
    // prompts check requires that nothing was asked.
    if (c.command == 'd')
        Prompts::queueAnswer(Prompts::Yes);
    switch (c.command) {
    case 'a':
        commands.addEntry(false);
        break;
    case 'i':
        commands.addEntry(true);
        break;
    case 'd':
        commands.deleteEntry();
        break;
    case 'u':
        commands.moveEntry(-1);
        break;
    case 'n':
        commands.moveEntry(+1);
        break;
    }
    if (c.command == 'a' || c.command == 'i') {
        EXPECT_EQ(host.offered.drawNumber, QString::number(c.newDrawNumber));
    }

    const std::vector<tagDRAWREC> rows = tech();
    std::string order;
    for (size_t i = 0; i < rows.size(); ++i) {
        order += rows[i].lastName;
        // The stream message names the row that broke the 1..n run.
        EXPECT_EQ(rows[i].drawOrder, static_cast<int>(i) + 1) << rows[i].lastName;
        // N has no snapshot; its stored columns are checked by NewEntryColumnsAndItsRosterRow.
        if (rows[i].lastName != "N")
            ExpectSameEntry(rows[i], before[rows[i].lastName]);
    }
    EXPECT_EQ(order, c.want);
    EXPECT_EQ(data::readDrawOrders(db.conn(), host.eventId, kFreeRoutine).size(), 1u)
        << "the other routine is never touched";
    EXPECT_EQ(Prompts::shown(),
              c.command == 'd' ? QStringList{DrawOrderCommands::kMsgConfirmDelete} : QStringList());
}

// AddAppends has index 2 selected and still appends. Insert with no selection appends as well.
// Delete and move cases pass 0 for newDrawNumber, which is not checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderTable,
    testing::Values(
        OrderCase{"AddAppends", 'a', 2, "ABCDN", 41}, OrderCase{"InsertAtTop", 'i', 0, "NABCD", 1},
        OrderCase{"InsertSecond", 'i', 1, "ANBCD", 2},
        OrderCase{"InsertThird", 'i', 2, "ABNCD", 12},
        OrderCase{"InsertWithoutSelectionAppends", 'i', -1, "ABCDN", 41},
        OrderCase{"DeleteFirst", 'd', 0, "BCD", 0}, OrderCase{"DeleteMiddle", 'd', 2, "ABD", 0},
        OrderCase{"DeleteLast", 'd', 3, "ABC", 0}, OrderCase{"MoveUp", 'u', 2, "ACBD", 0},
        OrderCase{"MoveDown", 'n', 0, "BACD", 0}, OrderCase{"MoveLastUp", 'u', 3, "ABDC", 0}),
    [](const testing::TestParamInfo<OrderCase>& i) { return std::string(i.param.name); });

TEST_F(DrawOrderTest, NewEntryColumnsAndItsRosterRow)
{
    // The draw number is typed with spaces around it.
    host.forms.push_back(Entry("N", "New", "Sharks", " 55 ", "12 & Under"));
    host.figuresAnswers.push_back(72.5);
    commands.addEntry(false);
    const tagDRAWREC n = tech().back();
    // Four seeded rows plus this one give DRAW_ORDER 5. " 55 " is stored as 55, and the figures
    // answer 72.5 is stored as typed.
    EXPECT_EQ(n.drawOrder, 5);
    EXPECT_EQ(n.drawNumber, 55);
    EXPECT_EQ(n.affilId, teamId);
    EXPECT_EQ(n.ageGroup, "12 & Under");
    EXPECT_EQ(n.status, 0);
    EXPECT_DOUBLE_EQ(n.figures, 72.5);
    EXPECT_DOUBLE_EQ(n.teamBonus, 0.0);
    // Judge scores the new entry has not received read back as -1.
    for (double j : n.judges)
        EXPECT_EQ(j, -1.0);
    EXPECT_TRUE(data::rosterHas(db.conn(), kDuet, "N", "New", teamId));
    EXPECT_EQ(host.rankRefreshes, 1);
    EXPECT_EQ(host.rosterReloads, 1);
    // Only setup slots 0 and 2 are filled, and the empty slot 1 does not appear among the offered
    // age groups.
    EXPECT_EQ(host.lastChoices.ageGroups, (QStringList{"12 & Under", "13-15"}));
    EXPECT_FALSE(host.lastChoices.teamEvent);
}

TEST_F(DrawOrderTest, AddChecksKeepTheDialogOpenInOrder)
{
    // Each bad form is refused with its own message, in queue order: an empty last name, draw
    // number "7a", and B/B-first with "sharks" in lower case, which still matches B as a
    // duplicate. The fourth form, Z, is accepted.
    host.forms = {Entry("", "X", "Sharks"), Entry("Z", "X", "Sharks", "7a"),
                  Entry("B", "B-first", "sharks"), Entry("Z", "X", "Sharks")};
    host.figuresAnswers.push_back(std::nullopt);
    commands.addEntry(false);
    EXPECT_EQ(Prompts::shown(),
              (QStringList{DrawOrderCommands::kMsgNoLastName, DrawOrderCommands::kMsgBadDrawNumber,
                           DrawOrderCommands::kMsgDuplicate}));
    EXPECT_EQ(tech().back().lastName, "Z");
    EXPECT_DOUBLE_EQ(tech().back().figures, 0.0) << "Cancel on the figures question stores none";
}

TEST_F(DrawOrderTest, EmptyAffiliationIsUnattachedAndFoundAgain)
{
    // An empty affiliation is stored as kUnattachedId. The identical second form is refused as a
    // duplicate, so the unattached id is matched again and the count stays at five.
    host.forms = {Entry("Solo", "One", ""), Entry("Solo", "One", "")};
    host.figuresAnswers = {std::nullopt};
    commands.addEntry(false);
    EXPECT_EQ(tech().back().affilId, data::kUnattachedId);
    commands.addEntry(false);
    EXPECT_EQ(Prompts::shown(), QStringList{DrawOrderCommands::kMsgDuplicate});
    EXPECT_EQ(tech().size(), 5u);
}

TEST_F(DrawOrderTest, NewTeamIsAddedWithItsFirstFiveCharacters)
{
    // Non-ASCII names, and an affiliation holding a quote, a percent sign and backslashes, must
    // come back unchanged.
    host.forms = {Entry("Łukasz", "Ødegård", "Zoë's 100% \\Club\\")};
    host.figuresAnswers = {50.0};
    commands.addEntry(false);
    const int id = data::findAffiliation(db.conn(), "Zoë's 100% \\Club\\");
    ASSERT_GT(id, 0);
    EXPECT_EQ(tech().back().affilId, id);
    EXPECT_EQ(tech().back().lastName, "Łukasz");
    EXPECT_EQ(tech().back().firstName, "Ødegård");
    for (const tagAFFILREC& a : data::readAffiliations(db.conn())) {
        if (a.affilId == id) {
            // The abbreviation is the first five characters, with ë counted as one.
            EXPECT_EQ(a.abbreviation, "Zoë's");
        }
    }
    // Found again by the duplicate check, text exactly as typed.
    host.forms = {Entry("Łukasz", "Ødegård", "Zoë's 100% \\Club\\")};
    // Only one form is queued. After its refusal the fake has no forms left and cancels the
    // dialog.
    commands.addEntry(false);
    EXPECT_EQ(Prompts::shown(), QStringList{DrawOrderCommands::kMsgDuplicate});
}

TEST_F(DrawOrderTest, FiguresOfANewEntry)
{
    // The free routine reuses A's stored score without asking.
    host.routine = kFreeRoutine;
    // 62 is B's figures in its technical row (60 + order 2). It is found by name and team while
    // the free routine is open, and the figures dialog is not shown.
    EXPECT_DOUBLE_EQ(commands.newEntryFigures({"B-first", "B", teamId}), 62.0);
    EXPECT_TRUE(host.figuresAsked.empty());
    // A person new to the event is asked, from 0.
    host.figuresAnswers = {33.0};
    // The dialog is shown starting from 0 and is answered 33.
    EXPECT_DOUBLE_EQ(commands.newEntryFigures({"X", "Y", teamId}), 33.0);
    EXPECT_EQ(host.figuresAsked, std::vector<double>{0.0});
    // No figures phase: never asked.
    host.setup.figuresPct = 0;
    // With figuresPct 0 the result is -1, and the figures dialog count stays at one.
    EXPECT_DOUBLE_EQ(commands.newEntryFigures({"X", "Y", teamId}), -1.0);
    EXPECT_EQ(host.figuresAsked.size(), 1u);
}

TEST_F(DrawOrderTest, RefusalsChangeNothing)
{
    // Each refusal shows its message in the order listed below. The final No to the delete
    // confirmation keeps B.
    const auto before = tech();
    host.selected = -1;
    commands.deleteEntry();
    commands.moveEntry(-1);
    host.selected = 0;
    commands.moveEntry(-1);
    host.selected = 3;
    commands.moveEntry(+1);
    host.selected = 1;
    Prompts::queueAnswer(Prompts::No);
    commands.deleteEntry();
    EXPECT_EQ(
        Prompts::shown(),
        (QStringList{DrawOrderCommands::kMsgNoDeleteSelection,
                     DrawOrderCommands::kMsgNoMoveSelection, DrawOrderCommands::kMsgTopUp,
                     DrawOrderCommands::kMsgBottomDown, DrawOrderCommands::kMsgConfirmDelete}));
    const auto after = tech();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].drawOrder, before[i].drawOrder);
        ExpectSameEntry(after[i], before[i]);
    }
}

// Moving index 1 down leaves the selection on index 2, where B now is.
TEST_F(DrawOrderTest, MoveSelectsTheMovedEntry)
{
    host.selected = 1;
    commands.moveEntry(+1);
    EXPECT_EQ(host.selected, 2);
    EXPECT_EQ(host.rows[2].lastName, "B");
}

// A write that fails half-way (the engine refuses the new row) leaves the old rows.
TEST_F(DrawOrderTest, FailingInsertLeavesTheOldRows)
{
    // Every insert into DRAW_ORDERS aborts.
    ASSERT_TRUE(db.conn().Execute("CREATE TRIGGER refuse BEFORE INSERT ON DRAW_ORDERS "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    host.selected = 0;
    host.forms = {Entry("N", "New", "Brand New Team")};
    host.figuresAnswers = {10.0};
    commands.addEntry(true);
    EXPECT_EQ(Prompts::shown(), QStringList{DrawOrderCommands::kMsgChangeFailed});
    std::string order;
    for (const tagDRAWREC& r : tech())
        order += r.lastName + std::to_string(r.drawOrder);
    EXPECT_EQ(order, "A1B2C3D4");
    // The new team and the roster row are absent too, so those writes are undone together with the
    // failed insert.
    EXPECT_EQ(data::findAffiliation(db.conn(), "Brand New Team"), -1);
    EXPECT_FALSE(data::rosterHas(db.conn(), kDuet, "N", "New", -1));
}

TEST_F(DrawOrderTest, FailingMoveSecondWriteLeavesTheOldRows)
{
    // The neighbour's write is refused after the selected row has already taken its place.
    ASSERT_TRUE(db.conn().Execute("CREATE TRIGGER refuse BEFORE UPDATE ON DRAW_ORDERS "
                                  "WHEN NEW.DRAW_ORDER = 1 BEGIN SELECT RAISE(ABORT, 'x'); END"));
    host.selected = 0;
    commands.moveEntry(+1);
    EXPECT_EQ(Prompts::shown(), QStringList{DrawOrderCommands::kMsgChangeFailed});
    std::string order;
    for (const tagDRAWREC& r : tech())
        order += r.lastName + std::to_string(r.drawOrder);
    // A's first write, to order 2, is undone as well.
    EXPECT_EQ(order, "A1B2C3D4");
}

TEST_F(DrawOrderTest, MoveWhoseFirstWriteFailsSaysSoAndChangesNothing)
{
    // The selected row cannot leave its place.
    ASSERT_TRUE(db.conn().Execute("CREATE TRIGGER refuse BEFORE UPDATE ON DRAW_ORDERS "
                                  "BEGIN SELECT RAISE(ABORT, 'x'); END"));
    host.selected = 2;
    commands.moveEntry(-1);
    EXPECT_EQ(Prompts::shown(), QStringList{DrawOrderCommands::kMsgMoveDeleteFailed});
    std::string order;
    for (const tagDRAWREC& r : tech())
        order += r.lastName + std::to_string(r.drawOrder);
    EXPECT_EQ(order, "A1B2C3D4");
}

TEST_F(DrawOrderTest, FailingDeleteRenumberLeavesTheOldRows)
{
    // Every update aborts, so the renumbering after the delete fails and the deleted row is kept:
    // four rows remain.
    ASSERT_TRUE(db.conn().Execute("CREATE TRIGGER refuse BEFORE UPDATE ON DRAW_ORDERS "
                                  "BEGIN SELECT RAISE(ABORT, 'x'); END"));
    host.selected = 0;
    Prompts::queueAnswer(Prompts::Yes);
    commands.deleteEntry();
    EXPECT_EQ(tech().size(), 4u);
    EXPECT_EQ(Prompts::shown(), (QStringList{DrawOrderCommands::kMsgConfirmDelete,
                                             DrawOrderCommands::kMsgChangeFailed}));
}

TEST_F(DrawOrderTest, PersonEditsReachBothRoutines)
{
    host.selected = 0; // A, who swims both routines
    host.forms = {Entry("A", "A-first", "Sharks", "10", "12 & Under")};
    // The three edits target A: age group 12 & Under, figures starting from the stored 61 (60 +
    // 1), and new names with the team Other Club. The loop then checks that each edit reached both
    // of A's rows.
    commands.editEntry(EntryMode::AgeGroup);
    host.figuresAnswers = {88.25};
    commands.editFigures();
    EXPECT_EQ(host.figuresAsked, std::vector<double>{61.0}) << "starts from the stored score";
    host.forms = {Entry("Aa", "Zoë", "Other Club", "10")};
    commands.editEntry(EntryMode::Names);
    const int other = data::findAffiliation(db.conn(), "Other Club");
    for (int routine : {kTechRoutine, kFreeRoutine}) {
        const tagDRAWREC r = data::readDrawOrders(db.conn(), host.eventId, routine).front();
        EXPECT_EQ(r.ageGroup, "12 & Under");
        EXPECT_DOUBLE_EQ(r.figures, 88.25);
        EXPECT_EQ(r.lastName, "Aa");
        EXPECT_EQ(r.firstName, "Zoë");
        EXPECT_EQ(r.affilId, other);
    }
    EXPECT_EQ(host.modes, (std::vector<EntryMode>{EntryMode::AgeGroup, EntryMode::Names}));
}

TEST_F(DrawOrderTest, RowEditsReachOnlyThisRow)
{
    host.selected = 0;
    // Within one dialog run, "x9" is refused and "99" is accepted.
    host.forms = {Entry("A", "A-first", "Sharks", "x9"), Entry("A", "A-first", "Sharks", "99")};
    commands.editEntry(EntryMode::DrawNumber);
    EXPECT_EQ(Prompts::shown(), QStringList{DrawOrderCommands::kMsgBadDrawNumber});
    EntryForm bonus = Entry("A", "A-first", "Sharks");
    bonus.teamBonus = 0.75;
    host.forms = {bonus};
    commands.editEntry(EntryMode::TeamBonus);
    // The draw number and team bonus change only the technical row. A's free row keeps 10 and
    // 0.25.
    EXPECT_EQ(tech()[0].drawNumber, 99);
    EXPECT_DOUBLE_EQ(tech()[0].teamBonus, 0.75);
    const tagDRAWREC freeA = data::readDrawOrders(db.conn(), host.eventId, kFreeRoutine).front();
    EXPECT_EQ(freeA.drawNumber, 10);
    EXPECT_DOUBLE_EQ(freeA.teamBonus, 0.25);
}

TEST_F(DrawOrderTest, RenamingOntoAnotherEntryIsRefused)
{
    host.selected = 0;
    host.forms = {Entry("B", "B-first", "Sharks")};
    // Renaming A to B/B-first on the same team matches B, so the edit is refused and A keeps its
    // name.
    commands.editEntry(EntryMode::Names);
    EXPECT_EQ(Prompts::shown(), QStringList{DrawOrderCommands::kMsgDuplicate});
    EXPECT_EQ(tech()[0].lastName, "A");
}

TEST_F(DrawOrderTest, ChoosingALastNameFindsTheOtherRoutineRow)
{
    // With no form queued, the fake cancels the dialog but has already recorded the choices it was
    // passed.
    commands.addEntry(false); // cancelled: only the choices are looked at
    ASSERT_TRUE(host.lastChoices.otherRoutineRow);
    // With the technical routine open, the lookup returns A's free row. C has no free row, so its
    // lookup is empty.
    const auto a = host.lastChoices.otherRoutineRow(Entry("A", "A-first", "Sharks"));
    ASSERT_TRUE(a);
    EXPECT_DOUBLE_EQ(a->technical, 1.0) << "the free row, not the technical one";
    EXPECT_FALSE(host.lastChoices.otherRoutineRow(Entry("C", "C-first", "Sharks")));
    EXPECT_EQ(tech().size(), 4u);
}

// An entry added by hand to an event with age groups is ranked in one of them.
struct AgeGroupCase
{
    const char* name;
    std::vector<std::string> groups; // the event's age groups
    const char* chosen;              // the dialog's age group at the first OK
    const char* stored;
    bool refusedFirst; // the first OK is refused, the second chooses "13-15"
};

struct NewEntryAgeGroup : DrawOrderTest, testing::WithParamInterface<AgeGroupCase>
{
};

TEST_P(NewEntryAgeGroup, IsChosenOrTheOnlyOne)
{
    const AgeGroupCase& p = GetParam();
    // Cleared first so that the fixture's two groups do not carry over into cases with fewer
    // groups.
    host.setup.ageGroups = {};
    for (std::size_t i = 0; i < p.groups.size(); ++i)
        host.setup.ageGroups[i] = p.groups[i];
    // The second form keeps Entry's default age group, "13-15".
    host.forms = {Entry("N", "New", "Sharks", "55", p.chosen), Entry("N", "New", "Sharks", "55")};
    host.figuresAnswers.push_back(std::nullopt);
    commands.addEntry(false);
    EXPECT_EQ(Prompts::shown(),
              p.refusedFirst ? QStringList{DrawOrderCommands::kMsgNoAgeGroup} : QStringList());
    ASSERT_EQ(tech().back().lastName, "N");
    EXPECT_EQ(tech().back().ageGroup, p.stored);
}

// With no groups, a blank choice is stored as blank. With a single group, here in slot 1, a blank
// choice becomes that group. With several groups, a blank choice is refused and the second form's
// "13-15" is stored.
INSTANTIATE_TEST_SUITE_P(
    Add, NewEntryAgeGroup,
    testing::Values(
        AgeGroupCase{"EventWithoutGroups", {}, "", "", false},
        AgeGroupCase{"OnlyGroupIsGiven", {"", "13-15"}, "", "13-15", false},
        AgeGroupCase{"OneOfSeveralMustBeChosen", {"12 & Under", "13-15"}, "", "13-15", true},
        AgeGroupCase{
            "ChosenGroupIsKept", {"12 & Under", "13-15"}, "12 & Under", "12 & Under", false}),
    [](const testing::TestParamInfo<AgeGroupCase>& i) { return std::string(i.param.name); });

} // namespace
