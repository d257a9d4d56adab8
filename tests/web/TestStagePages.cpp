// The overlay and the announcer from plain values: the entry on the desk, the next three, each
// entry's earlier results, the lower third by what the desk is doing, the standings card of the
// entry's age group, and names that stay text; the live pages' meet heading, status, members
// and record head.
#include "ViewWords.h"
#include "data/Records.h"
#include "i18n/PageLanguage.h"
#include "web/LivePages.h"
#include "web/StagePages.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using web::LiveEntry;
using web::LiveEvent;
using web::LowerThird;

// Holds every character HTML treats specially: angle brackets, an ampersand, both quotes and a
// closing script tag. A view that wrote it raw would contain "<img", so the tests check both that
// this is absent and that the escaped form is present.
const std::string kHostileName = "<img src=x onerror=alert(1)>&\"'</script>";

// Builds one entry whose draw order and draw number both equal `order` and whose person equals its
// name. Odd orders go to 13-15 and even ones to 16-18, so order 3 gives "13-15" and order 4 gives
// "16-18". Each of the two panels gets half the total, so 76.0 becomes 38.0 and 38.0.
LiveEntry entry(int order, const std::string& name, bool scored, double total = 0.0)
{
    LiveEntry e;
    e.drawOrder = e.drawNumber = order;
    e.name = name;
    e.team = "Kestrel";
    e.ageGroup = order % 2 ? "13-15" : "16-18";
    e.person = name;
    e.scored = scored;
    e.total = total;
    web::LivePanel p1{"Technical Merit", {}, {}, total / 2};
    web::LivePanel p2{"Artistic Impression", {}, {}, total / 2};
    e.panels = {p1, p2};
    return e;
}

// A free routine of six entries, the third current; the technical routine swum before.
LiveEvent freeRoutineEvent()
{
    LiveEvent ev;
    // Event id 4 matches the first value of the desk states used below, and a desk with 9 there is
    // on another event. The last value is the open flag that later tests clear.
    ev.summary = {4, "Solo 13-18", "Solo", "", true};
    ev.routineState = kFreeRoutine;
    ev.weights = {20, 40, 40};
    ev.status = "Unofficial";
    web::LiveRoutine tech;
    tech.routine = kTechRoutine;
    tech.name = "Technical";
    web::LiveRoutine free;
    free.routine = kFreeRoutine;
    free.name = "Free";
    free.status = "Unofficial";
    const char* names[] = {"Ann", "Bea", "Cai", "Dee", "Eve", "Fay"};
    // Entry i has draw order i + 1. In the technical routine every entry is scored, with totals 70
    // to 75. In the free routine only Ann and Bea are scored (75 and 76), and Cai at index 2 is
    // current. So Cai's figures are 62 and her technical total is 72, the values the first test
    // expects.
    for (int i = 0; i < 6; ++i) {
        LiveEntry t = entry(i + 1, names[i], true, 70.0 + i);
        t.figures = 60.0 + i;
        tech.entries.push_back(t);
        LiveEntry f = entry(i + 1, names[i], i < 2, i < 2 ? 75.0 + i : 0.0);
        f.figures = 60.0 + i;
        f.current = i == 2;
        free.entries.push_back(f);
    }
    // Only the current entry has members: one plain name and the hostile one. This lets the
    // announcer and JSON tests check both, and lets the head test check that other entries carry
    // no members.
    free.entries[2].members = {"Lee Sun", kHostileName};
    ev.routines = {tech, free};
    // Each standing row holds rank, name, team, age group, three zeros, total and person. Cai is
    // second in 13-15 with 58.0, which gives her standing of 2.
    web::LiveAgeGroup young{"13-15",
                            {{1, "Eve", "Kestrel", "13-15", 0, 0, 0, 60.0, "Eve"},
                             {2, "Cai", "Kestrel", "13-15", 0, 0, 0, 58.0, "Cai"},
                             {3, "Ann", "Kestrel", "13-15", 0, 0, 0, 55.0, "Ann"}}};
    web::LiveAgeGroup old{"16-18", {{1, "Dee", "Kestrel", "16-18", 0, 0, 0, 59.0, "Dee"}}};
    // The 16-18 group comes first, so a card that took the first group instead of the current
    // entry's group would show Dee.
    ev.standings = {old, young};
    return ev;
}

// Builds a board for a score the desk accepted, for event 4 and named "Free routine" like the
// stage's routine. The place is whatever the caller passes.
web::LiveBoard acceptedBoard(const LiveEntry& e, int place)
{
    web::LiveBoard b;
    b.shown = true;
    b.eventId = 4;
    b.routineName = "Free routine";
    b.entry = e;
    b.place = place;
    return b;
}

TEST(Stage, HoldsTheCurrentEntryTheNextThreeAndWhatEachHasDone)
{
    // No board is accepted and no result is shown, so only the event's entries and standings shape
    // this stage.
    const web::LiveStage s =
        web::stageFrom(freeRoutineEvent(), DeskState{}, std::nullopt, false, 10);
    ASSERT_TRUE(s.eventOpen);
    EXPECT_EQ(s.routineName, "Free routine");
    ASSERT_TRUE(s.current);
    EXPECT_EQ(s.current->entry.name, "Cai");
    // The three entries after Cai are those with draw orders 4 to 6.
    ASSERT_EQ(s.next.size(), 3u);
    EXPECT_EQ(s.next[0].entry.name, "Dee");
    EXPECT_EQ(s.next[2].entry.name, "Fay");
    // Figures (weighed) and the technical routine behind it; its standing in its own group.
    ASSERT_EQ(s.current->earlier.size(), 2u);
    EXPECT_EQ(s.current->earlier[0].phase, "Figures");
    EXPECT_DOUBLE_EQ(s.current->earlier[0].score, 62.0);
    EXPECT_EQ(s.current->earlier[1].phase, "Technical");
    EXPECT_DOUBLE_EQ(s.current->earlier[1].score, 72.0);
    EXPECT_EQ(s.current->standing, 2);
    EXPECT_EQ(s.current->standingGroup, "13-15");
    // The standings card shows the current entry's age group.
    EXPECT_EQ(s.standingsGroup, "13-15");
    // The 13-15 card lists Eve, Cai and Ann by their totals of 60, 58 and 55.
    ASSERT_EQ(s.top.size(), 3u);
    EXPECT_EQ(s.top[0].name, "Eve");
}

TEST(Stage, TheStandingsCardLeavesOutEntriesWithoutAScore)
{
    LiveEvent ev = freeRoutineEvent();
    // Ann is the third row of the 13-15 group, which sits at index 1 because 16-18 comes first.
    // With a zero total she drops off the card, leaving Eve and Cai.
    ev.standings[1].rows[2].total = 0.0; // Ann has nothing yet
    const web::LiveStage s = web::stageFrom(ev, {}, std::nullopt, false, 10);
    ASSERT_EQ(s.top.size(), 2u);
    EXPECT_EQ(s.top[1].name, "Cai");
    // With the event open and every total zero, the top view draws no children at all, so its
    // emptiness comes from the missing scores.
    ev.summary.open = true;
    for (auto& group : ev.standings)
        for (auto& row : group.rows)
            row.total = 0.0;
    EXPECT_TRUE(web::overlayTopView(web::stageFrom(ev, {}, std::nullopt, false, 10)).kids.empty());
}

// One lower-third case holds the desk's state, whether a board was accepted, whether results are
// shown, and the lower third expected.
struct ThirdCase
{
    const char* name;
    DeskState desk;
    bool accepted;
    bool showResult;
    LowerThird third;
};

class LowerThirdOf : public testing::TestWithParam<ThirdCase>
{
};

TEST_P(LowerThirdOf, FollowsTheDesk)
{
    const LiveEvent ev = freeRoutineEvent();
    std::optional<web::LiveBoard> accepted;
    // The accepted board is Bea, the second free entry, placed second.
    if (GetParam().accepted)
        accepted = acceptedBoard(ev.routines[1].entries[1], 2);
    EXPECT_EQ(web::stageFrom(ev, GetParam().desk, accepted, GetParam().showResult, 10).lowerThird,
              GetParam().third);
}

// Each case name also serves as the test name through the last argument. Scoring needs the desk on
// event 4 with its fourth value set. A result needs the fifth value, an accepted board and the
// show flag. When the fourth value is set, Scoring wins even with a result ready.
INSTANTIATE_TEST_SUITE_P(
    Desk, LowerThirdOf,
    testing::Values(
        ThirdCase{"Idle", {4, kFreeRoutine, 3, false, false}, false, false, LowerThird::None},
        ThirdCase{
            "ScoringOpen", {4, kFreeRoutine, 3, true, false}, false, false, LowerThird::Scoring},
        ThirdCase{"ScoringOfAnotherEvent",
                  {9, kFreeRoutine, 3, true, false},
                  false,
                  false,
                  LowerThird::None},
        ThirdCase{
            "ResultAfterAccept", {4, kFreeRoutine, 3, false, true}, true, true, LowerThird::Result},
        ThirdCase{"ResultHidden", {4, kFreeRoutine, 3, false, true}, true, false, LowerThird::None},
        ThirdCase{"NextEntryScoredOverTheResult",
                  {4, kFreeRoutine, 3, true, false},
                  true,
                  true,
                  LowerThird::Scoring}),
    [](const testing::TestParamInfo<ThirdCase>& i) { return std::string(i.param.name); });

TEST(Stage, AClosedEventShowsNothing)
{
    LiveEvent ev = freeRoutineEvent();
    ev.summary.open = false;
    // Even with the desk scoring and results shown, a closed event leaves the overlay empty and
    // gives the announcer its no-event line.
    const web::LiveStage s =
        web::stageFrom(ev, {4, kFreeRoutine, 3, true, false}, std::nullopt, true, 10);
    EXPECT_FALSE(s.eventOpen);
    EXPECT_TRUE(web::overlayView(s).kids.empty());
    EXPECT_NE(web::toHtml(web::announcerView(s)).find("No event is open."), std::string::npos);
}

TEST(Stage, AResultOfTheOtherRoutineIsNotTheLastScore)
{
    const LiveEvent ev = freeRoutineEvent();
    // This is Ann's technical score, labelled "Technical routine" while the stage is on the free
    // routine. So it counts neither as the accepted score nor as a result to show, even with the
    // show flag set.
    web::LiveBoard technical = acceptedBoard(ev.routines[0].entries[0], 1);
    technical.routineName = "Technical routine";
    const web::LiveStage s = web::stageFrom(ev, {}, technical, true, 10);
    EXPECT_FALSE(s.accepted);
    EXPECT_EQ(s.lowerThird, LowerThird::None);
}

TEST(Stage, ViewsKeepEveryNameAsTextAndShowTheResult)
{
    LiveEvent ev = freeRoutineEvent();
    // The hostile name goes into the title, Bea's name and the meet heading. Bea is also the
    // accepted board, so the name reaches both views and the JSON.
    ev.summary.title = kHostileName;
    ev.routines[1].entries[1].name = kHostileName;
    ev.meet.heading = {"Meet " + kHostileName};
    const web::LiveStage s = web::stageFrom(ev, {4, kFreeRoutine, 3, false, true},
                                            acceptedBoard(ev.routines[1].entries[1], 2), true, 10);
    const std::string overlay = web::toHtml(web::overlayView(s));
    EXPECT_EQ(overlay.find("<img"), std::string::npos);
    EXPECT_NE(overlay.find("&lt;img src=x onerror=alert(1)&gt;&amp;&quot;&#39;&lt;/script&gt;"),
              std::string::npos);
    // Bea's free total of 76 is written with three decimals, and ">2<" is her place standing alone
    // in an element.
    for (const char* part :
         {"Technical Merit", "Artistic Impression", "Total", "76.000", "Place", ">2<"})
        EXPECT_NE(overlay.find(part), std::string::npos) << part;
    // The announcer shows Cai as current, with her members and her standing of second in 13-15,
    // and shows Bea's accepted score as the last one.
    const std::string announcer = web::announcerPage(s);
    EXPECT_EQ(announcer.find("<img"), std::string::npos);
    EXPECT_NE(announcer.find("Lee Sun"), std::string::npos);
    EXPECT_NE(announcer.find("Standing 2nd"), std::string::npos);
    EXPECT_NE(announcer.find("Last score"), std::string::npos);
    EXPECT_NE(announcer.find("<p class=\"a-meet\"><bdi>Meet &lt;img"), std::string::npos);
    // The data carries the names as they are.
    const auto j = nlohmann::json::parse(web::stageJson(s));
    // Escaping belongs to the HTML only. The JSON keeps the raw characters, and parsing gives them
    // back unchanged.
    EXPECT_EQ(j["lastAccepted"]["name"], kHostileName);
    EXPECT_EQ(j["lowerThird"], "result");
    EXPECT_EQ(j["current"]["members"][1], kHostileName);
    EXPECT_EQ(j["next"].size(), 3u);
}

TEST(Stage, PagesLoadNothingFromOutsideTheStation)
{
    const web::LiveStage s = web::stageFrom(freeRoutineEvent(), {}, std::nullopt, false, 10);
    // Both pages name their script and stylesheet by paths on the station itself, and the absence
    // of "http" anywhere means no absolute address.
    for (const std::string& page : {web::overlayPage(), web::announcerPage(s)}) {
        EXPECT_EQ(page.find("http"), std::string::npos);
        EXPECT_NE(page.find("src=\"/stage.js\""), std::string::npos);
        EXPECT_NE(page.find("href=\"/stage.css\""), std::string::npos);
    }
    // The stylesheet pulls in nothing else, either through url( or through @import.
    EXPECT_EQ(web::stageCss().find("url("), std::string::npos);
    EXPECT_EQ(web::stageCss().find("@import"), std::string::npos);
    // The overlay's page is transparent; only its panels have a background.
    EXPECT_NE(web::stageCss().find("body.overlaypage{background:transparent"), std::string::npos);
}

TEST(LivePagesHead, MeetStatusMembersAndRecordHead)
{
    LiveEvent ev = freeRoutineEvent();
    // The angle brackets in the heading must come out escaped. The second heading line is not
    // checked.
    ev.meet.heading = {"Spring <Meet>", "Pool \u00b7 13 June 2026"};
    ev.meet.recordHead = "42:0123456789abcdef";
    ev.official = true;
    ev.status = "Official \u2014 confirmed by Jane Roe, 2026-06-13 17:42";
    // The event is official while the free routine's status stays "Unofficial", so the view must
    // carry both status classes.
    const std::string html = web::toHtml(web::eventView(ev, web::PageStyle::Live));
    EXPECT_NE(html.find("Spring &lt;Meet&gt;"), std::string::npos);
    EXPECT_NE(html.find("Record head: 42:0123456789abcdef"), std::string::npos);
    EXPECT_NE(html.find("class=\"status official\""), std::string::npos);
    EXPECT_NE(html.find("class=\"status unofficial\">Unofficial"), std::string::npos);
    EXPECT_NE(html.find("<bdi>Lee Sun</bdi>"), std::string::npos);
    const auto j = nlohmann::json::parse(web::eventJson(ev));
    EXPECT_EQ(j["recordHead"], "42:0123456789abcdef");
    EXPECT_EQ(j["event"]["official"], true);
    // Cai is the third free entry and the only one with members. Ann, the first, has none and so
    // has no such field.
    EXPECT_EQ(j["routines"][1]["entries"][2]["members"][0], "Lee Sun");
    // Entries without members carry no members field.
    EXPECT_FALSE(j["routines"][1]["entries"][0].contains("members"));
    // The event index JSON carries the meet's record head, just as the single event's JSON does.
    const auto index = nlohmann::json::parse(web::eventsJson({ev.summary}, ev.meet));
    EXPECT_EQ(index["recordHead"], "42:0123456789abcdef");
}

// The stage the views below are drawn from: the free routine's third entry current, the second
// accepted, the meet's heading and record head.
web::LiveStage fullStage(const DeskState& desk, bool showResult)
{
    // Every stage drawn here has Bea, the second free entry, accepted at place 2. Only the desk
    // and the show flag vary between cases.
    LiveEvent ev = freeRoutineEvent();
    ev.meet.heading = {"Spring Meet"};
    ev.meet.recordHead = "42:0123456789abcdef";
    return web::stageFrom(ev, desk, acceptedBoard(ev.routines[1].entries[1], 2), showResult, 10);
}

struct StageViewCase
{
    const char* name;
    // Builds the view from the words given, so the same case can be drawn once in English and once
    // with marked words.
    std::function<web::Node(const i18n::Words&)> build;
};

class TranslatedStageView : public testing::TestWithParam<StageViewCase>
{
};

// Every word the station writes on the overlay and the announcer goes through the page's
// language; names, titles and numbers stay as the meet has them, and the tree keeps its shape.
TEST_P(TranslatedStageView, EveryStationWordIsTranslatedAndTheShapeKept)
{
    // Builds the same view twice and hands both trees to compareViews, which fills the count and
    // the list. The test needs at least one translated text and reports each untranslated station
    // text as a failure named after the case.
    const web::Node english = GetParam().build(i18n::Words());
    const web::Node marked = GetParam().build(markedWords());
    int translated = 0;
    std::vector<std::string> untranslated;
    compareViews(english, marked, translated, untranslated);
    EXPECT_GT(translated, 0);
    for (const std::string& text : untranslated)
        ADD_FAILURE() << GetParam().name << ": \"" << text << "\" is not translated";
}

INSTANTIATE_TEST_SUITE_P(
    Views, TranslatedStageView,
    testing::Values(
        StageViewCase{
            "OverlayScoring",
            [](const i18n::Words& w) {
                return web::overlayView(fullStage({4, kFreeRoutine, 3, true, false}, false), w);
            }},
        StageViewCase{
            "OverlayResult",
            [](const i18n::Words& w) {
                return web::overlayView(fullStage({4, kFreeRoutine, 3, false, true}, true), w);
            }},
        StageViewCase{
            "OverlayTop8",
            [](const i18n::Words& w) { return web::overlayTopView(fullStage({}, false), w); }},
        StageViewCase{
            "AnnouncerScoring",
            [](const i18n::Words& w) {
                return web::announcerView(fullStage({4, kFreeRoutine, 3, true, false}, false), w);
            }},
        StageViewCase{"AnnouncerAfterTheLastEntry",
                      [](const i18n::Words& w) {
                          LiveEvent ev = freeRoutineEvent();
                          // Cutting the free routine to Ann, Bea and Cai, clearing Cai's current
                          // flag and scoring all three leaves no entry current or waiting.
                          ev.routines[1].entries.resize(3);
                          ev.routines[1].entries[2].current = false;
                          for (auto& e : ev.routines[1].entries)
                              e.scored = true;
                          return web::announcerView(web::stageFrom(ev, {}, std::nullopt, false, 10),
                                                    w);
                      }},
        StageViewCase{"AnnouncerNoEventOpen",
                      [](const i18n::Words& w) {
                          LiveEvent ev = freeRoutineEvent();
                          // Closing the event brings up the announcer's no-event line, which must
                          // be translated too.
                          ev.summary.open = false;
                          return web::announcerView(web::stageFrom(ev, {}, std::nullopt, false, 10),
                                                    w);
                      }}),
    [](const testing::TestParamInfo<StageViewCase>& i) { return std::string(i.param.name); });

// The pages around the views say their language, name their views in it, and translate their
// own words; the announcer carries the language links after its view, the overlay (drawn over a
// video picture) none. English keeps its bytes but for the links.
TEST(StagePagesLanguage, PagesSayTheirLanguageAndOnlyTheAnnouncerLinksToTheOthers)
{
    const web::LiveStage s = fullStage({4, kFreeRoutine, 3, true, false}, false);
    const std::vector<std::string> codes = {"en", "fr", "ja"};
    // Each page is built three ways: in English without links, in English with English links, and
    // with marked words and French links. `links` stays empty for a page that must carry none.
    struct Page
    {
        const char* name;
        std::string english;
        std::string englishLinked;
        std::string marked;
        std::string links;
        std::vector<std::string> attributes; // the marked page's view addresses
    };
    // Builds the links for the announcer's path, with French or English as the current language
    // among the three codes.
    const std::string frenchLinks = i18n::languageLinks(web::kAnnouncerPath, "fr", codes);
    const std::string englishLinks = i18n::languageLinks(web::kAnnouncerPath, "en", codes);
    const Page pages[] = {{"overlay",
                           web::overlayPage(),
                           web::overlayPage(),
                           web::overlayPage(markedWords()),
                           std::string(),
                           {"data-view=\"/api/view/overlay?lang=fr\"",
                            "data-top-view=\"/api/view/overlay/top8?lang=fr\""}},
                          {"announcer",
                           web::announcerPage(s),
                           web::announcerPage(s, i18n::Words(), englishLinks),
                           web::announcerPage(s, markedWords(), frenchLinks),
                           frenchLinks,
                           {"data-view=\"/api/view/announcer?lang=fr\""}}};
    for (const Page& p : pages) {
        EXPECT_NE(p.english.find("<html lang=\"en\">"), std::string::npos) << p.name;
        EXPECT_NE(p.marked.find("<html lang=\"fr\">"), std::string::npos) << p.name;
        // Marked words wrap each station text in guillemets, so both the title and the reconnect
        // notice show them.
        EXPECT_NE(p.marked.find("<title>\u00ab"), std::string::npos) << p.name;
        EXPECT_NE(p.marked.find("\u00abReconnecting\u2026\u00bb"), std::string::npos) << p.name;
        for (const std::string& a : p.attributes)
            EXPECT_NE(p.marked.find(a), std::string::npos) << p.name << ": " << a;
        // The overlay carries no language links, and building it with none changes nothing, so its
        // linked and plain English pages must be equal.
        if (p.links.empty()) {
            EXPECT_EQ(p.marked.find("class=\"languages\""), std::string::npos) << p.name;
            EXPECT_EQ(p.englishLinked, p.english) << p.name;
            continue;
        }
        const std::size_t nav = p.marked.find(p.links);
        ASSERT_NE(nav, std::string::npos) << p.name;
        // The links must come after the main view, not inside or before it.
        EXPECT_GT(nav, p.marked.find("</main>")) << p.name;
        std::string unlinked = p.englishLinked;
        const std::size_t at = unlinked.find(englishLinks);
        ASSERT_NE(at, std::string::npos) << p.name;
        // Cutting the English links out of the linked page must give back the unlinked page byte
        // for byte.
        unlinked.erase(at, englishLinks.size());
        EXPECT_EQ(unlinked, p.english) << p.name;
    }
}

// English reads the standing as an ordinal; another language as a number in its own phrase,
// the age group's name kept as it is.
TEST(StagePagesLanguage, TheStandingIsANumberInAnotherLanguage)
{
    const web::LiveStage s = fullStage({4, kFreeRoutine, 3, true, false}, false);
    const std::string english = web::toHtml(web::announcerView(s));
    // English writes the ordinal "2nd" and keeps the age group inside a bdi element.
    EXPECT_NE(english.find("<span class=\"standing\">Standing 2nd</span><span> in </span>"
                           "<bdi>13-15</bdi>"),
              std::string::npos)
        << english;
    const std::string marked = web::toHtml(web::announcerView(s, markedWords()));
    // Marked words give the plain number 2 inside the translated phrase, and the group name stays
    // outside the marks.
    EXPECT_NE(marked.find("<span class=\"standing\">\u00abStanding 2\u00bb</span>"
                          "<span>\u00ab in \u00bb</span><bdi>13-15</bdi>"),
              std::string::npos)
        << marked;
}

} // namespace
