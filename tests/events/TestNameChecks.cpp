// Every name check of the station (entries, teams, swimmers, events) compares names with one
// rule, letter case folded in every alphabet, over a real database file: the SQL look-ups and
// the in-memory checks agree on each pair.
#include "DrawOrderTestSupport.h"
#include "data/AffiliationTable.h"
#include "data/RosterTable.h"
#include "events/DrawOrderCommands.h"
#include "events/TeamRules.h"
#include "platform/velado/NameCase.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

struct NamePair
{
    const char* name;
    const char* stored;
    const char* typed;
    bool same; // one name in another letter case
};

struct NameChecks : testing::TestWithParam<NamePair>
{
    TempDatabase db;
    FakeDrawOrderHost host{db};
    int team = -1;
    int otherTeam = -1;
    int editedSwimmer = -1;

    void SetUp() override
    {
        Prompts::setTestMode(true);
        const std::string stored = GetParam().stored;
        host.setup.title = stored;
        host.setup.eventType = kDuet;
        ASSERT_TRUE(data::createEvent(db.conn(), host.setup, host.eventId));
        ASSERT_TRUE(data::addAffiliation(db.conn(), stored, "T", team));
        ASSERT_TRUE(data::addAffiliation(db.conn(), "Other Club", "OC", otherTeam));
        int id = -1;
        ASSERT_TRUE(data::addRosterRow(db.conn(), {0, team, kDuet, stored, "Ann"}, true, id));
        ASSERT_TRUE(
            data::addRosterRow(db.conn(), {0, team, kDuet, "Jones", "Bo"}, true, editedSwimmer));
        tagDRAWREC r;
        r.drawOrder = 1;
        r.lastName = stored;
        r.firstName = "Ann";
        r.affilId = team;
        ASSERT_TRUE(data::insertDrawRec(db.conn(), host.eventId, kTechRoutine, r));
        host.showDrawList(-1);
    }
    void TearDown() override { Prompts::setTestMode(false); }
};

TEST_P(NameChecks, LookUpsAndPageChecksFoldLetterCaseAlike)
{
    const NamePair& p = GetParam();
    const std::string typed = p.typed;
    const QString typedText = QString::fromUtf8(p.typed);
    CVelADOConnection& c = db.conn();

    EXPECT_EQ(velado::sameName(p.stored, typed), p.same);
    EXPECT_EQ(velado::compareNames(p.stored, std::strlen(p.stored), p.typed, typed.size()) == 0,
              p.same);

    // Event: the wizard's title check.
    EXPECT_EQ(data::eventTitleTaken(c, typed), p.same) << "event";

    // Team: the entry dialog's look-up (a miss adds a second team) and the Affiliations page.
    EXPECT_EQ(data::findAffiliation(c, typed), p.same ? team : -1) << "team look-up";
    EXPECT_EQ(events::saveTeam(c, otherTeam, typedText, "OC"),
              p.same ? QString::fromLatin1(events::kMsgTeamExists) : QString())
        << "team save";

    // Swimmer: the roster look-up of a new entry and the Rosters page.
    EXPECT_EQ(data::rosterHas(c, kDuet, typed, "ANN", team), p.same) << "roster look-up";
    EXPECT_EQ(events::saveSwimmer(c, team, editedSwimmer, "Jones", "Bo", typedText, "ann", kDuet),
              p.same ? QString::fromLatin1(events::kMsgSwimmerExists) : QString())
        << "swimmer save";
}

TEST_P(NameChecks, TheEntryDialogFindsTheTeamAndTheEntry)
{
    // The names and the team typed in another case: no second team, no second entry.
    const NamePair& p = GetParam();
    DrawOrderCommands commands(host);
    host.forms = {Entry(p.typed, "ann", p.typed)};
    commands.addEntry(false);
    EXPECT_EQ(Prompts::shown(),
              p.same ? QStringList{DrawOrderCommands::kMsgDuplicate} : QStringList())
        << "entry";
    EXPECT_EQ(db.scalar("SELECT count(*) FROM DRAW_ORDERS"), p.same ? 1 : 2);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM AFFILIATIONS"), p.same ? 3 : 4);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, NameChecks,
    testing::Values(NamePair{"AsciiCase", "Smith", "sMITH", true},
                    NamePair{"SlashedO", "Ødegaard, Zoë", "ØDEGAARD, ZOË", true},
                    NamePair{"Diaeresis", "Aqua Club Örebro", "aqua club örebro", true},
                    NamePair{"Cyrillic", "Иванова", "ИВАНОВА", true},
                    NamePair{"Greek", "Σοφία", "ΣΟΦΊΑ", true},
                    NamePair{"CapitalSharpS", "Weiß", "WEIẞ", true},
                    NamePair{"TitleCaseDigraph", "ǅoković", "ǄOKOVIĆ", true},
                    NamePair{"AccentIsALetter", "Ödegaard", "Odegaard", false},
                    NamePair{"SharpSIsNotSs", "Weiß", "Weiss", false},
                    NamePair{"DotlessI", "Işık", "Isik", false},
                    NamePair{"AsciiOtherName", "Smith", "Smyth", false},
                    NamePair{"TrailingSpace", "Smith", "Smith ", false}),
    [](const testing::TestParamInfo<NamePair>& i) { return std::string(i.param.name); });

} // namespace
