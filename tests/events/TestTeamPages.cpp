// The team and swimmer rules and the "Affiliations" and "Rosters" pages, over a real database
// file with real clicks.
#include "EventTestSupport.h"
#include "controls/CKtGridListCtrl.h"
#include "data/AffiliationTable.h"
#include "data/DrawOrderTable.h"
#include "data/RosterTable.h"
#include "events/CSorvDlgAffiliations.h"
#include "events/CSorvDlgRosters.h"
#include "events/TeamRules.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Adds the teams Sharks and Orcas to the EventTest setup. The tests count three teams in all,
// UNATTACHED among them.
struct TeamTest : EventTest
{
    int sharks = -1;
    int orcas = -1;
    void SetUp() override
    {
        // The base SetUp runs first, so the teams are added to its database.
        EventTest::SetUp();
        ASSERT_TRUE(data::addAffiliation(db.conn(), "Sharks", "SHK", sharks));
        ASSERT_TRUE(data::addAffiliation(db.conn(), "Orcas", "ORC", orcas));
    }
    int addSwimmer(int affilId, const char* last, const char* first, int type)
    {
        tagROSTERREC r{0, affilId, type, last, first};
        int id = -1;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(data::addRosterRow(db.conn(), r, true, id));
        return id;
    }
    std::string teamName(int id)
    {
        for (const tagAFFILREC& a : data::readAffiliations(db.conn()))
            if (a.affilId == id)
                return a.name;
        return "<none>";
    }
};

struct SaveTeamCase
{
    const char* name;
    const char* typed;
    // Tested through its first character: empty means the save must succeed and rename Sharks.
    const char* message; // empty: saved
};

struct SaveTeamTable : TeamTest, testing::WithParamInterface<SaveTeamCase>
{
};

TEST_P(SaveTeamTable, RefusesAnotherTeamsNameInAnyLetterCase)
{
    const SaveTeamCase& c = GetParam();
    const QString typed = QString::fromUtf8(c.typed);
    // Always saves over Sharks, so a refusal must leave the name "Sharks" and leave Orcas
    // untouched.
    EXPECT_EQ(events::saveTeam(db.conn(), sharks, typed, "AB"), QString::fromLatin1(c.message));
    EXPECT_EQ(teamName(sharks), *c.message ? "Sharks" : typed.toStdString());
    EXPECT_EQ(teamName(orcas), "Orcas");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveTeamTable,
    testing::Values(SaveTeamCase{"Unchanged", "Sharks", ""},
                    SaveTeamCase{"OwnNameOtherCase", "SHARKS", ""},
                    SaveTeamCase{"NewName", "Zoë's 100% \\Club\\", ""},
                    SaveTeamCase{"LongestName", "Ødegård Synchro Club of the Northern Fjords 12345",
                                 ""},
                    SaveTeamCase{"OtherTeam", "Orcas", events::kMsgTeamExists},
                    SaveTeamCase{"OtherTeamOtherCase", "oRCAS", events::kMsgTeamExists},
                    SaveTeamCase{"Unattached", "unattached", events::kMsgTeamExists}),
    [](const testing::TestParamInfo<SaveTeamCase>& i) { return std::string(i.param.name); });

TEST_F(TeamTest, DeletingATeamTakesItsRosterNotItsDrawRows)
{
    addSwimmer(sharks, "Smith", "Ann", kSolo);
    addSwimmer(orcas, "Jones", "Bo", kSolo);
    const int eventId = addEvent(db, "Solo");
    tagDRAWREC r;
    r.drawOrder = 1;
    r.lastName = "Smith";
    r.affilId = sharks;
    // A Sharks draw row in an event, to show that deleting the team leaves it in place.
    ASSERT_TRUE(data::insertDrawRec(db.conn(), eventId, kTechRoutine, r));
    // An empty message means the delete succeeded.
    EXPECT_EQ(events::deleteTeam(db.conn(), sharks), QString());
    EXPECT_EQ(data::findAffiliation(db.conn(), "Sharks"), -1);
    EXPECT_TRUE(data::readAffiliationRoster(db.conn(), sharks).empty());
    EXPECT_EQ(data::readAffiliationRoster(db.conn(), orcas).size(), 1u);
    // The draw row still holds the deleted team's id.
    EXPECT_EQ(data::readDrawOrders(db.conn(), eventId, kTechRoutine).size(), 1u);
}

TEST_F(TeamTest, FailingTeamDeleteKeepsTeamAndRoster)
{
    addSwimmer(sharks, "Smith", "Ann", kSolo);
    // The trigger aborts every delete on ROSTERS, so deleting the team's roster fails.
    ASSERT_TRUE(db.conn().Execute("CREATE TRIGGER refuse BEFORE DELETE ON ROSTERS "
                                  "BEGIN SELECT RAISE(ABORT, 'x'); END"));
    // The failure is reported and neither the team nor its swimmer is removed.
    EXPECT_EQ(events::deleteTeam(db.conn(), sharks), QString::fromLatin1(events::kMsgFailed));
    EXPECT_EQ(teamName(sharks), "Sharks");
    EXPECT_EQ(data::readAffiliationRoster(db.conn(), sharks).size(), 1u);
}

TEST_F(TeamTest, OnlyOneUnnamedPlaceholderPerTeamAndPerList)
{
    int first = -1;
    // The first placeholder swimmer of a team is added.
    EXPECT_EQ(events::newSwimmer(db.conn(), sharks, first), QString());
    int second = -1;
    // A second placeholder on the same team is refused; another team may have its own.
    EXPECT_EQ(events::newSwimmer(db.conn(), sharks, second),
              QString::fromLatin1(events::kMsgPlaceholderExists));
    EXPECT_EQ(events::newSwimmer(db.conn(), orcas, second), QString()) << "another team";
    int team = -1;
    // An empty name becomes "New Team". A second empty name clashes with it, and the message names
    // the team.
    EXPECT_EQ(events::addTeam(db.conn(), 0, "", "", team), QString());
    EXPECT_EQ(teamName(team), "New Team");
    EXPECT_EQ(events::addTeam(db.conn(), 0, "", "", team), "ERROR: Team already exists: New Team");
    // Only the exact word counts; the longer name is not taken for it.
    EXPECT_TRUE(events::isUnattached("Unattached"));
    EXPECT_FALSE(events::isUnattached("Unattached2"));
}

struct SaveSwimmerCase
{
    const char* name;
    const char* last;
    const char* first;
    int eventType;
    // Whether the save must be refused with kMsgSwimmerExists and leave Bo's row as it was.
    bool refused;
};

struct SaveSwimmerTable : TeamTest, testing::WithParamInterface<SaveSwimmerCase>
{
};

TEST_P(SaveSwimmerTable, RefusesATeammatesNames)
{
    // Ann Smith swims solo and duet; Bo Jones is being edited.
    addSwimmer(sharks, "Smith", "Ann", kSolo);
    // Ann Smith has two rows, one for solo and one for duet, so each refusal case clashes with a
    // teammate however many rows that teammate has.
    addSwimmer(sharks, "Smith", "Ann", kDuet);
    const int bo = addSwimmer(sharks, "Jones", "Bo", kSolo);
    addSwimmer(orcas, "Moe", "Cy", kSolo);
    const SaveSwimmerCase& c = GetParam();
    // Arguments are the team, Bo's id, his present names, the new names and the new event type.
    const QString msg =
        events::saveSwimmer(db.conn(), sharks, bo, "Jones", "Bo", QString::fromUtf8(c.last),
                            QString::fromUtf8(c.first), c.eventType);
    EXPECT_EQ(msg, c.refused ? QString::fromLatin1(events::kMsgSwimmerExists) : QString());
    std::string stored;
    // Rebuilds Bo's stored row as "last,first,type"; kSolo's stored value prints as 0.
    for (const tagROSTERREC& r : data::readAffiliationRoster(db.conn(), sharks))
        if (r.swimmerId == bo)
            stored = r.lastName + "," + r.firstName + "," + std::to_string(r.eventType);
    EXPECT_EQ(stored,
              c.refused ? "Jones,Bo,0"
                        : std::string(c.last) + "," + c.first + "," + std::to_string(c.eventType));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveSwimmerTable,
    testing::Values(SaveSwimmerCase{"OwnNamesNewType", "Jones", "Bo", kTrio, false},
                    SaveSwimmerCase{"BothChangedToTeammate", "smith", "ANN", kTeam, true},
                    SaveSwimmerCase{"OneChangedSameType", "Jones", "Ann", kSolo, false},
                    SaveSwimmerCase{"NamesOfOtherTeam", "Moe", "Cy", kSolo, false},
                    SaveSwimmerCase{"NonAscii", "Ødegård", "Łukasz", kDuet, false}),
    [](const testing::TestParamInfo<SaveSwimmerCase>& i) { return std::string(i.param.name); });

TEST_F(TeamTest, OneNameChangedOntoATeammateOfTheSameTypeIsRefused)
{
    addSwimmer(sharks, "Smith", "Ann", kSolo);
    const int annie = addSwimmer(sharks, "Smith", "Annie", kSolo);
    // Changing one name so the result equals a teammate of the same type is refused.
    EXPECT_EQ(
        events::saveSwimmer(db.conn(), sharks, annie, "Smith", "Annie", "Smith", "Ann", kSolo),
        QString::fromLatin1(events::kMsgSwimmerExists));
}

struct AffiliationsPageTest : TeamTest
{
    // The page is built on the fixture's connection before SetUp adds the teams, so reload() in
    // SetUp is what shows them.
    CSorvDlgAffiliations page{db.conn()};
    void SetUp() override
    {
        TeamTest::SetUp();
        // A shown page of fixed size gives the list rows with real screen rectangles, which the
        // clicks need.
        page.resize(600, 400);
        page.show();
        page.reload();
    }
    // Index of the team in the page's list, or -1 when no row has that exact name.
    int rowOf(const char* name)
    {
        for (size_t i = 0; i < page.teams().size(); ++i)
            if (page.teams()[i].name == name)
                return static_cast<int>(i);
        return -1;
    }
    void clickRow(int row)
    {
        // Clicks the centre of the row's first cell in the list viewport, as a user would.
        QTest::mouseClick(page.list()->viewport(), Qt::LeftButton, {},
                          page.list()->visualRect(page.list()->model()->index(row, 0)).center());
    }
};

TEST_F(AffiliationsPageTest, ClickEditSaveAddAndDelete)
{
    EXPECT_EQ(page.teams().size(), 3u) << "UNATTACHED, Orcas, Sharks by name";
    EXPECT_EQ(page.teams()[0].name, "Orcas");
    // Before a row is chosen, Save and the name field are disabled.
    EXPECT_FALSE(page.saveButton()->isEnabled());
    EXPECT_FALSE(page.nameField()->isEnabled());
    QSignalSpy changed(&page, &CSorvDlgAffiliations::teamsChanged);

    clickRow(rowOf("Sharks"));
    EXPECT_EQ(page.nameField()->text(), "Sharks");
    EXPECT_EQ(page.abbreviationField()->text(), "SHK");
    EXPECT_TRUE(page.deleteButton()->isEnabled());
    // Selecting all the text first makes the typed name replace it.
    page.nameField()->selectAll();
    QTest::keyClicks(page.nameField(), "orcas");
    QTest::mouseClick(page.saveButton(), Qt::LeftButton);
    // "orcas" clashes with Orcas in another case; the page shows the rule's message.
    EXPECT_EQ(Prompts::shown(), QStringList{events::kMsgTeamExists});
    page.nameField()->selectAll();
    QTest::keyClicks(page.nameField(), "Sea Lions");
    QTest::mouseClick(page.saveButton(), Qt::LeftButton);
    EXPECT_EQ(teamName(sharks), "Sea Lions");
    // After a save, the fields are cleared and disabled until another row is chosen.
    EXPECT_FALSE(page.nameField()->isEnabled());
    EXPECT_EQ(page.nameField()->text(), "");

    QTest::mouseClick(page.addButton(), Qt::LeftButton);
    // Add does not save the cleared fields over the last team.
    EXPECT_EQ(teamName(sharks), "Sea Lions") << "cleared fields are not saved over the team";
    EXPECT_EQ(page.nameField()->text(), "New Team");
    EXPECT_EQ(page.nameField()->selectedText(), "New Team");
    // The new team gets an id above both fixture teams and is selected, with its name ready to be
    // typed over.
    EXPECT_GT(page.selectedId(), orcas);
    EXPECT_EQ(page.abbreviationField()->maxLength(), 5);
    EXPECT_EQ(page.nameField()->maxLength(), 50);
    // The rename and the add each emit teamsChanged once; the refused save emits nothing.
    EXPECT_EQ(changed.count(), 2);

    clickRow(rowOf("Sea Lions"));
    EXPECT_EQ(page.nameField()->text(), "Sea Lions");
    // The delete asks first, and the queued Yes lets it go ahead.
    Prompts::queueAnswer(Prompts::Yes);
    QTest::mouseClick(page.deleteButton(), Qt::LeftButton);
    EXPECT_EQ(data::findAffiliation(db.conn(), "Sea Lions"), -1);
    EXPECT_EQ(page.teams().size(), 3u);
    // After the delete, the selection moves to whatever row now holds the deleted row's index.
    EXPECT_EQ(page.nameField()->text(), "UNATTACHED") << "the row now at the same index";
}

TEST_F(AffiliationsPageTest, ASecondUnnamedNewTeamIsRefusedByName)
{
    QTest::mouseClick(page.addButton(), Qt::LeftButton);
    EXPECT_EQ(page.nameField()->text(), "New Team");
    QTest::mouseClick(page.addButton(), Qt::LeftButton);
    EXPECT_EQ(Prompts::shown(), QStringList{"ERROR: Team already exists: New Team"});
    // The refused add leaves one New Team beside the three teams from SetUp.
    EXPECT_EQ(page.teams().size(), 4u) << "UNATTACHED, Orcas, Sharks and one New Team";
}

TEST_F(AffiliationsPageTest, ATeamNameInAnotherAlphabetsCaseIsRefused)
{
    int orebro = -1;
    ASSERT_TRUE(data::addAffiliation(db.conn(), "Aqua Club Örebro", "ACO", orebro));
    page.reload();
    clickRow(rowOf("Sharks"));
    page.nameField()->selectAll();
    // Uppercase non-ASCII letters fold onto the stored name, so the rename of Sharks is refused
    // and Sharks keeps its name.
    QTest::keyClicks(page.nameField(), "AQUA CLUB ÖREBRO");
    QTest::mouseClick(page.saveButton(), Qt::LeftButton);
    EXPECT_EQ(Prompts::shown(), QStringList{events::kMsgTeamExists});
    EXPECT_EQ(teamName(sharks), "Sharks");
}

TEST_F(AffiliationsPageTest, UnattachedCannotBeDeletedWhateverTheField)
{
    clickRow(rowOf("UNATTACHED"));
    // Changing the field does not lift the protection of UNATTACHED.
    page.nameField()->setText("Renamed");
    Prompts::queueAnswer(Prompts::Yes);
    QTest::mouseClick(page.deleteButton(), Qt::LeftButton);
    clickRow(rowOf("Sharks"));
    // With Sharks selected and "Unattached" typed in the field, the Yes answer is also met by
    // kMsgUnattached.
    page.nameField()->setText("Unattached");
    Prompts::queueAnswer(Prompts::Yes);
    QTest::mouseClick(page.deleteButton(), Qt::LeftButton);
    // Answering No stops after the question, with no further message.
    Prompts::queueAnswer(Prompts::No);
    QTest::mouseClick(page.deleteButton(), Qt::LeftButton);
    EXPECT_EQ(Prompts::shown(), (QStringList{events::kMsgConfirmDelete, events::kMsgUnattached,
                                             events::kMsgConfirmDelete, events::kMsgUnattached,
                                             events::kMsgConfirmDelete}));
    // All three teams remain.
    EXPECT_EQ(data::readAffiliations(db.conn()).size(), 3u);
}

// The name a screen reader announces for a control, and the caption labelling it.
QString accessibleName(QWidget* w)
{
    QAccessibleInterface* itf = QAccessible::queryAccessibleInterface(w);
    return itf ? itf->text(QAccessible::Name) : QStringLiteral("<none>");
}

TEST_F(TeamTest, RostersPageDropDownsAreNamedByTheirCaptions)
{
    CSorvDlgRosters page(db.conn());
    page.show();
    page.reloadAffiliations();
    page.chooseAffiliation(page.affiliationBox()->findText("Sharks"));
    // The box's index is set to kTeam; its accessible value must read "Team".
    page.eventTypeBox()->setCurrentIndex(kTeam);
    EXPECT_EQ(accessibleName(page.eventTypeBox()), "Event Type");
    EXPECT_EQ(accessibleName(page.affiliationBox()), "Affiliation");
    QAccessibleInterface* itf = QAccessible::queryAccessibleInterface(page.eventTypeBox());
    ASSERT_TRUE(itf);
    // The event-type box is announced as a combo box.
    EXPECT_EQ(itf->role(), QAccessible::ComboBox);
    EXPECT_EQ(itf->text(QAccessible::Value), "Team");
}

TEST_F(TeamTest, RostersPageChoosesATeamAndKeepsItsSwimmers)
{
    addSwimmer(sharks, "Smith", "Ann", kDuet);
    CSorvDlgRosters page(db.conn());
    page.resize(600, 400);
    page.show();
    page.reloadAffiliations();
    // New is disabled until a team is chosen.
    EXPECT_FALSE(page.newButton()->isEnabled());
    page.chooseAffiliation(page.affiliationBox()->findText("Sharks"));
    EXPECT_TRUE(page.newButton()->isEnabled());
    EXPECT_FALSE(page.saveButton()->isEnabled());
    ASSERT_EQ(page.list()->model()->rowCount(), 1);
    // Column 2 shows the team's abbreviation and column 3 the event type.
    EXPECT_EQ(page.list()->model()->index(0, 2).data().toString(), "SHK");
    EXPECT_EQ(page.list()->model()->index(0, 3).data().toString(), "Duet");

    QTest::mouseClick(page.newButton(), Qt::LeftButton);
    // New adds a placeholder named "swimmer" and selects that name, ready to be typed over.
    EXPECT_EQ(page.lastNameField()->text(), "swimmer");
    EXPECT_EQ(page.lastNameField()->selectedText(), "swimmer");
    // A second placeholder on the same team is refused while the first still exists.
    QTest::mouseClick(page.newButton(), Qt::LeftButton);
    EXPECT_EQ(Prompts::shown(), QStringList{events::kMsgPlaceholderExists});
    page.lastNameField()->setFocus();
    page.lastNameField()->selectAll();
    QTest::keyClicks(page.lastNameField(), "Jones");
    QTest::keyClicks(page.firstNameField(), "Bo");
    page.eventTypeBox()->setCurrentIndex(kTeam);
    QTest::mouseClick(page.saveButton(), Qt::LeftButton);
    // After a save, the fields are disabled again and the swimmer is stored under the chosen type.
    EXPECT_FALSE(page.lastNameField()->isEnabled());
    EXPECT_TRUE(data::rosterHas(db.conn(), kTeam, "Jones", "Bo", sharks));

    page.list()->selectCell(0);
    // Row 0 is chosen both through the list and by a click on its first cell, and the fields then
    // show Jones.
    QTest::mouseClick(page.list()->viewport(), Qt::LeftButton, {},
                      page.list()->visualRect(page.list()->model()->index(0, 0)).center());
    EXPECT_EQ(page.lastNameField()->text(), "Jones");
    QTest::mouseClick(page.deleteButton(), Qt::LeftButton);
    // After the delete, the fields show the swimmer now at the deleted row's index.
    EXPECT_EQ(page.lastNameField()->text(), "Smith") << "the row now at the same index";
    EXPECT_EQ(data::readAffiliationRoster(db.conn(), sharks).size(), 1u);

    // The team deleted on the other page empties this one.
    ASSERT_EQ(events::deleteTeam(db.conn(), sharks), QString());
    // Reloading after the team is deleted leaves the list empty and New disabled, since no team is
    // chosen.
    page.reloadAffiliations();
    EXPECT_EQ(page.list()->model()->rowCount(), 0);
    EXPECT_FALSE(page.newButton()->isEnabled());
}

} // namespace
