// The live pages from plain values: names stay text in HTML and JSON, marks show only where a
// routine was accepted with the dropped ones marked, the open event comes first, and nothing
// points outside the station.
#include "web/LivePages.h"

#include "ViewWords.h"
#include "i18n/PageLanguage.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

namespace {

// Holds an HTML tag with an event handler, an ampersand, both quote marks and a closing script
// tag, so one name tests every character the HTML escaping must change.
const std::string kHostile = "<img src=x onerror=alert(1)>&\"'</script>";

// Builds one accepted entry with a single "Execution" panel. The team also carries raw markup, so
// team escaping is checked along with the name.
web::LiveEntry scoredEntry(const std::string& name, bool hasMarks)
{
    web::LiveEntry e;
    e.drawOrder = 1;
    e.drawNumber = 7;
    e.name = name;
    e.team = "Club <b>";
    e.scored = true;
    e.hasMarks = hasMarks;
    web::LivePanel p;
    p.caption = "Execution";
    p.score = 41.5;
    if (hasMarks) {
        // Five judges: the highest mark (9.5) and the lowest (7.0) are the ones flagged in
        // `dropped`, in the same positions that DroppedMarksAreMarked looks for in the HTML.
        p.marks = {8.0, 9.5, 7.0, 8.5, 8.0};
        p.dropped = {false, true, true, false, false};
    }
    // When `hasMarks` is false the panel keeps its score but leaves `marks` and `dropped` empty;
    // these are the entries the pages must show without marks.
    e.panels = {p};
    e.total = 83.25;
    return e;
}

web::LiveEvent oneEvent(const std::string& name, bool hasMarks)
{
    web::LiveEvent ev;
    // Id 3 matches the "/api/view/events/3" paths the tests pass to htmlPage. The last flag is the
    // one OpenEventComesFirst orders by.
    ev.summary = {3, "Duet 12-15", "Duet", "12/13/2026", true};
    ev.weights = {0, 50, 50};
    web::LiveRoutine r;
    r.name = "Technical";
    r.panelCaptions = {"Execution"};
    r.entries = {scoredEntry(name, hasMarks)};
    ev.routines = {r};
    web::LiveAgeGroup g;
    // The same name goes into the standings as well as the start list, so each view of this event
    // shows it at least twice.
    g.rows = {{1, name, "Club <b>", "", 0.0, 41.625, 0.0, 41.625, ""}};
    ev.standings = {g};
    return ev;
}

// Every text value of a view tree, depth first.
void texts(const nlohmann::json& n, std::vector<std::string>& out)
{
    // View trees in JSON carry a node's text under "x" and its children under "k". Only these two
    // keys are walked, so any other field is ignored.
    if (n.contains("x"))
        out.push_back(n["x"].get<std::string>());
    if (n.contains("k"))
        for (const auto& k : n["k"])
            texts(k, out);
}

TEST(LivePages, HostileNameIsEscapedInHtmlAndTextInJson)
{
    const web::LiveEvent ev = oneEvent(kHostile, true);
    const web::Node view = web::eventView(ev, web::PageStyle::Live);
    const std::string html =
        web::htmlPage(kHostile, view, web::PageStyle::Live, "/api/view/events/3", false);
    // No raw tag from the name or the team may survive anywhere in the page. This includes a
    // closing script tag followed by a quote, as a JSON string ending in the name would produce.
    EXPECT_EQ(html.find("<img"), std::string::npos);
    EXPECT_EQ(html.find("</script>\""), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    // The exact escaped form: & becomes &amp;, " becomes &quot; and ' becomes &#39;, with the
    // angle brackets as entities.
    EXPECT_NE(html.find("&lt;img src=x onerror=alert(1)&gt;&amp;&quot;&#39;&lt;/script&gt;"),
              std::string::npos);

    std::vector<std::string> shown;
    texts(nlohmann::json::parse(web::toJson(view)), shown);
    // In the JSON view the name stays raw text, unescaped, because escaping is left to whatever
    // renders it.
    EXPECT_GE(std::count(shown.begin(), shown.end(), kHostile), 2); // start list and standings

    const auto data = nlohmann::json::parse(web::eventJson(ev));
    EXPECT_EQ(data["routines"][0]["entries"][0]["name"], kHostile);
    EXPECT_EQ(data["standings"][0]["rows"][0]["name"], kHostile);
}

TEST(LivePages, BytesThatAreNotUtf8StillMakeValidJson)
{
    // The bytes 0xFF and 0xFE never occur in valid UTF-8, so a naive serializer would either throw
    // or emit invalid JSON here.
    const std::string broken = std::string("Ana\xff\xfe");
    const web::LiveEvent ev = oneEvent(broken, false);
    // With exceptions off, a parse error yields a discarded value rather than a throw. The test
    // only requires that both outputs parse; it does not check what replaces the bad bytes.
    EXPECT_FALSE(nlohmann::json::parse(web::eventJson(ev), nullptr, false).is_discarded());
    EXPECT_FALSE(
        nlohmann::json::parse(web::toJson(web::eventView(ev, web::PageStyle::Live)), nullptr, false)
            .is_discarded());
}

TEST(LivePages, DroppedMarksAreMarkedAndUnacceptedEntriesShowNoMarks)
{
    const std::string withMarks =
        web::toHtml(web::eventView(oneEvent("A", true), web::PageStyle::Live));
    // Dropped marks are shown in parentheses with an extra "drop" class, while kept marks are
    // shown bare with the "mark" class alone.
    EXPECT_NE(withMarks.find("<span class=\"mark drop\">(9.5)</span>"), std::string::npos);
    EXPECT_NE(withMarks.find("<span class=\"mark drop\">(7.0)</span>"), std::string::npos);
    EXPECT_NE(withMarks.find("<span class=\"mark\">8.5</span>"), std::string::npos);
    const auto data = nlohmann::json::parse(web::eventJson(oneEvent("A", true)));
    EXPECT_EQ(data["routines"][0]["entries"][0]["panels"][0]["dropped"],
              nlohmann::json({false, true, true, false, false}));

    const std::string without =
        web::toHtml(web::eventView(oneEvent("A", false), web::PageStyle::Live));
    // Without marks, no element carries any "mark" class at all. The JSON panel also omits the
    // "marks" key rather than sending an empty array.
    EXPECT_EQ(without.find("class=\"mark"), std::string::npos);
    const auto noMarks = nlohmann::json::parse(web::eventJson(oneEvent("A", false)));
    EXPECT_FALSE(noMarks["routines"][0]["entries"][0]["panels"][0].contains("marks"));
}

TEST(LivePages, OpenEventComesFirst)
{
    // Only id 2 has the flag set. The expected order 2, 1, 3 means the open event is moved to the
    // front and the others keep their given order.
    const std::vector<web::LiveEventSummary> events = {{1, "Solo", "Solo", "", false},
                                                       {2, "Trio", "Trio", "", true},
                                                       {3, "Team", "Team", "", false}};
    const auto data = nlohmann::json::parse(web::eventsJson(events));
    ASSERT_EQ(data["events"].size(), 3u);
    EXPECT_EQ(data["events"][0]["id"], 2);
    EXPECT_EQ(data["events"][1]["id"], 1);
    EXPECT_EQ(data["events"][2]["id"], 3);
}

TEST(LivePages, BoardFollowsTheButtonsPage)
{
    web::LiveBoard b;
    b.shown = true;
    b.eventTitle = "Solo";
    b.entry = scoredEntry("Ana", true);
    b.place = 2;
    b.topTen = {{1, "Bea", "", "", 0, 0, 0, 90.0, ""}, {2, "Ana", "", "", 0, 0, 0, 83.25, ""}};
    b.pageCode = 11; // first panel: its marks
    std::string html = web::toHtml(web::boardView(b, web::PageStyle::Live));
    EXPECT_NE(html.find("Execution"), std::string::npos);
    // The panel page shows the entry's marks but not its place.
    EXPECT_EQ(html.find("Place 2"), std::string::npos);
    b.pageCode = 13; // total: place and top ten
    html = web::toHtml(web::boardView(b, web::PageStyle::Live));
    EXPECT_NE(html.find("Place 2"), std::string::npos);
    EXPECT_NE(html.find("Bea"), std::string::npos);
    b.pageCode = 0; // blank: no entry
    html = web::toHtml(web::boardView(b, web::PageStyle::Live));
    // "Ana" is both the entry and a top-ten row, so her absence shows that the blank page hides
    // the top ten as well as the entry.
    EXPECT_EQ(html.find("Ana"), std::string::npos);
}

TEST(LivePages, NothingPointsOutsideTheStation)
{
    const web::LiveEvent ev = oneEvent("A", true);
    for (const web::PageStyle style : {web::PageStyle::Live, web::PageStyle::Folder}) {
        const std::string html =
            web::htmlPage("t", web::eventView(ev, style), style, "/api/view/events/3", false);
        // Captures the value of every href and src attribute in the page.
        const std::regex ref("(href|src)=\"([^\"]*)\"");
        for (auto it = std::sregex_iterator(html.begin(), html.end(), ref);
             it != std::sregex_iterator(); ++it) {
            const std::string target = (*it)[2];
            // A colon would mean a scheme such as http:, data: or javascript:. Forbidding it,
            // together with a leading "//" (a protocol-relative host), leaves only relative and
            // root paths.
            EXPECT_EQ(target.find(':'), std::string::npos) << target;
            EXPECT_NE(target.rfind("//", 0), 0u) << target;
        }
        // Only the live page runs the script; the folder's pages reload themselves.
        EXPECT_EQ(html.find("<script") != std::string::npos, style == web::PageStyle::Live);
    }
    // The stylesheet must neither fetch images nor import other sheets, and the script must not
    // build markup from strings.
    EXPECT_EQ(web::liveCss().find("url("), std::string::npos);
    EXPECT_EQ(web::liveCss().find("@import"), std::string::npos);
    EXPECT_EQ(web::liveJs().find("innerHTML"), std::string::npos);
}

} // namespace

namespace {

// Every text of a view tree equal to one of `names`, with whether a "bdi" holds it.
void nameTexts(const web::Node& n, const std::set<std::string>& names, bool inBdi,
               std::vector<std::pair<std::string, bool>>& out)
{
    // The flag recorded for a match is whether the node holding the text is itself a "bdi" tag.
    const bool here = inBdi || n.tag == "bdi";
    if (names.count(n.text))
        out.emplace_back(n.text, n.tag == "bdi");
    for (const web::Node& k : n.kids)
        nameTexts(k, names, here, out);
}

// A name in a right-to-left script must not reorder what stands beside it ("13-15" read as
// "51-31"): on every page each name, team, event title and age group is its own "bdi".
TEST(LivePages, EveryNameIsIsolatedForDirection)
{
    // A name in a right-to-left script. It is reused below as the team, and placed beside "13-15",
    // which is exactly the text reordering would garble.
    const std::string rtl = "\u05de\u05d5\u05e2\u05d3\u05d5\u05df";
    web::LiveEvent ev = oneEvent(rtl, true);
    ev.routines[0].entries[0].ageGroup = "13-15";
    ev.routines[0].entries[0].team = rtl + " team";
    ev.standings[0].name = "13-15";
    ev.standings[0].rows[0].team = rtl + " team";
    web::LiveBoard board;
    board.shown = true;
    board.pageCode = 13;
    board.eventTitle = ev.summary.title;
    board.routineName = "Technical routine";
    board.entry = ev.routines[0].entries[0];
    board.place = 1;
    board.topTen = ev.standings[0].rows;
    // One name, one team, one age group and one event title: every kind of meet text the
    // requirement covers.
    const std::set<std::string> names = {rtl, rtl + " team", "13-15", ev.summary.title};
    for (const web::PageStyle style : {web::PageStyle::Live, web::PageStyle::Folder})
        for (const web::Node& view : {web::eventView(ev, style), web::boardView(board, style),
                                      web::indexView({ev.summary}, style)}) {
            std::vector<std::pair<std::string, bool>> found;
            nameTexts(view, names, false, found);
            // Each of the three views must show at least one of these texts, so the check inside
            // the loop is never run over nothing.
            EXPECT_FALSE(found.empty());
            for (const auto& [text, isolated] : found)
                EXPECT_TRUE(isolated) << text;
        }
    // The board's top ten have column heads.
    const std::string html = web::toHtml(web::boardView(board, web::PageStyle::Live));
    EXPECT_NE(html.find("<thead><tr><th>Rank</th><th>Name</th><th>Team</th><th>Total</th></tr>"),
              std::string::npos)
        << html;
}

} // namespace

namespace {

// One view to build. `build` takes the words so the same view can be built once in English and
// once with marked words, and `name` becomes the test instance's suffix.
struct ViewCase
{
    const char* name;
    std::function<web::Node(const i18n::Words&)> build;
};

web::LiveBoard totalBoard()
{
    web::LiveBoard b;
    b.shown = true;
    b.pageCode = 13;
    b.eventTitle = "Duet 12-15";
    b.routineName = "Technical routine";
    b.entry = scoredEntry("Ana", true);
    b.entry.penalties = 0.5;
    b.place = 2;
    b.overall = 83.25;
    b.topTen = {{1, "Bea", "Club", "", 0, 0, 0, 90.0, ""}};
    return b;
}

class TranslatedView : public testing::TestWithParam<ViewCase>
{
};

// Every word the station writes on a page goes through the page's language; names, titles and
// numbers stay as the meet has them, and the tree keeps its shape.
TEST_P(TranslatedView, EveryStationWordIsTranslatedAndTheShapeKept)
{
    // Default-constructed words leave the station's English as it is; the page test below shows
    // they give the same bytes as passing no words.
    const web::Node english = GetParam().build(i18n::Words());
    const web::Node marked = GetParam().build(markedWords());
    int translated = 0;
    std::vector<std::string> untranslated;
    // Results come back through `translated` and `untranslated`. A zero count would mean the
    // marked words never reached this view.
    compareViews(english, marked, translated, untranslated);
    EXPECT_GT(translated, 0);
    // What stays is the meet's own: event titles, types' dates, names in "meta" lines.
    for (const std::string& text : untranslated)
        EXPECT_TRUE(text == "Duet 12-15" || text == "12/13/2026" || text == "Club")
            << GetParam().name << ": \"" << text << "\" is not translated";
}

// Seven cases cover the index, event and board views, each with an empty or waiting form so that
// words shown only in those states are checked too.
INSTANTIATE_TEST_SUITE_P(
    Views, TranslatedView,
    testing::Values(ViewCase{"Index",
                             [](const i18n::Words& w) {
                                 web::LiveMeet meet;
                                 // Gives the index a record head, so that its labelled line is
                                 // part of the view.
                                 meet.recordHead = "7:0123456789abcdef";
                                 return web::indexView(
                                     {{1, "", "Solo", "", false}, {2, "B", "Team", "", true}},
                                     web::PageStyle::Live, meet, w);
                             }},
                    ViewCase{"EmptyIndex",
                             [](const i18n::Words& w) {
                                 return web::indexView({}, web::PageStyle::Live, web::LiveMeet(),
                                                       w);
                             }},
                    ViewCase{"Event",
                             [](const i18n::Words& w) {
                                 web::LiveEvent ev = oneEvent("Ana", true);
                                 // Sets the current entry, both statuses, three weights and two
                                 // pages, so that every optional line of the event view appears
                                 // and its words are checked.
                                 ev.routines[0].entries[0].current = true;
                                 ev.status = "Unofficial";
                                 ev.routines[0].weighed = true;
                                 ev.routines[0].official = true;
                                 ev.routines[0].status =
                                     "Official \u2014 confirmed by R. Ref, 10:02";
                                 ev.weights = {20, 40, 40};
                                 ev.pages = 2;
                                 ev.page = 1;
                                 return web::eventView(ev, web::PageStyle::Live, w);
                             }},
                    ViewCase{"EmptyEvent",
                             [](const i18n::Words& w) {
                                 web::LiveEvent ev = oneEvent("Ana", false);
                                 // With no standings rows and a different routine name, the view
                                 // has to show its empty-state texts.
                                 ev.standings[0].rows.clear();
                                 ev.routines[0].name = "Free";
                                 return web::eventView(ev, web::PageStyle::Live, w);
                             }},
                    ViewCase{"BoardTotal",
                             [](const i18n::Words& w) {
                                 return web::boardView(totalBoard(), web::PageStyle::Live, w);
                             }},
                    ViewCase{"BoardPanel",
                             [](const i18n::Words& w) {
                                 web::LiveBoard b = totalBoard();
                                 // A page code other than 13 and an entry without marks give the
                                 // board's panel page with nothing accepted.
                                 b.pageCode = 21;
                                 b.routineName = "Free routine";
                                 b.entry.hasMarks = false;
                                 return web::boardView(b, web::PageStyle::Live, w);
                             }},
                    ViewCase{"BoardWaiting",
                             [](const i18n::Words& w) {
                                 // A default-constructed board, as before anything has been shown.
                                 return web::boardView(web::LiveBoard(), web::PageStyle::Live, w);
                             }}),
    [](const testing::TestParamInfo<ViewCase>& i) { return std::string(i.param.name); });

// The page around a view says its language, translates its own words, and carries the language
// links outside what the script replaces; English keeps its bytes but for the links.
TEST(LivePages, PageSaysItsLanguageAndCarriesTheLinksOutsideTheView)
{
    const web::Node view = web::eventView(oneEvent("Ana", true), web::PageStyle::Live);
    // "fr" is the current language, and links are built for three shipped codes.
    const std::string links = i18n::languageLinks("/events/3", "fr", {"en", "fr", "ja"});
    const std::string french = web::htmlPage(
        "t", view, web::PageStyle::Live, "/api/view/events/3?lang=fr", false, markedWords(), links);
    EXPECT_NE(french.find("<html lang=\"fr\">"), std::string::npos);
    // Marked words enclose each station word in guillemets, so finding the reconnect notice this
    // way proves the page's own script text went through the words.
    EXPECT_NE(french.find("\u00abReconnecting\u2026\u00bb"), std::string::npos);
    EXPECT_NE(french.find("data-view=\"/api/view/events/3?lang=fr\""), std::string::npos);
    const std::size_t main = french.find("</main>");
    const std::size_t nav = french.find(links);
    ASSERT_NE(nav, std::string::npos);
    // The links must come after the closing main element, outside the region the script replaces,
    // so that a view update never removes them.
    EXPECT_GT(nav, main);
    EXPECT_NE(links.find("href=\"/events/3?lang=ja\""), std::string::npos);

    const std::string english =
        web::htmlPage("t", view, web::PageStyle::Live, "/api/view/events/3", false);
    const std::string englishLinked =
        web::htmlPage("t", view, web::PageStyle::Live, "/api/view/events/3", false, i18n::Words(),
                      i18n::languageLinks("/events/3", "en", {"en", "fr"}));
    EXPECT_NE(english.find("<html lang=\"en\">"), std::string::npos);
    const std::string block = i18n::languageLinks("/events/3", "en", {"en", "fr"});
    std::string withoutLinks = englishLinked;
    // Removing the English link block must give back the plain English page byte for byte, so the
    // links add nothing else to it.
    withoutLinks.erase(withoutLinks.find(block), block.size());
    EXPECT_EQ(withoutLinks, english);
}

// The pages' fonts: the systems' own, with the families that hold CJK and Cyrillic glyphs named.
TEST(LivePages, TheFontsCoverCjkAndCyrillicWithoutLoadingAny)
{
    // These families are named so that CJK and Cyrillic glyphs come from fonts already installed
    // on the system.
    for (const char* font : {"\"Noto Sans CJK JP\"", "\"Noto Sans CJK SC\"", "\"DejaVu Sans\""})
        EXPECT_NE(web::liveCss().find(font), std::string::npos) << font;
    // No @font-face rule, so the page never downloads a font.
    EXPECT_EQ(web::liveCss().find("@font-face"), std::string::npos);
}

} // namespace
