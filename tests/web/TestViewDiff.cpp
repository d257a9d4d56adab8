// What a page is sent after a change: the steps from the view it shows to the new one make the
// new one exactly, and stay a few hundred bytes when one entry's score moved it anywhere in a long
// event, on every page of it. Then the paging of a long event itself.
#include "web/LivePages.h"
#include "web/ViewDiff.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// An event of `n` entries in one age group, entry i scoring 50 + i / 100, ranked as the pages
// rank (by total, ties sharing a rank).
web::LiveEvent longEvent(int n)
{
    // Uses event id 3, the id the page links below are built from. Totals rise with the draw, from
    // 50.00 for entry 0 to 62.99 for entry 1299, so no two entries tie at first and the highest
    // draw ranks first. Teams cycle through 40 clubs.
    web::LiveEvent ev;
    ev.summary = {3, "Solo 13-15", "Solo", "12/13/2026", true};
    ev.weights = {0, 100, 0};
    ev.meet.recordHead = "10:00000000000000aa";
    web::LiveRoutine r;
    r.name = "Technical";
    r.panelCaptions = {"Execution", "Artistic"};
    for (int i = 0; i < n; ++i) {
        web::LiveEntry e;
        e.drawOrder = e.drawNumber = i + 1;
        e.name = "Swimmer " + std::to_string(i);
        e.team = "Club " + std::to_string(i % 40);
        e.ageGroup = "13-15";
        e.scored = true;
        e.total = 50.0 + i / 100.0;
        e.panels = {{"Execution", {}, {}, e.total / 2}, {"Artistic", {}, {}, e.total / 2}};
        r.entries.push_back(e);
    }
    ev.routines = {r};
    return ev;
}

void rank(web::LiveEvent& ev)
{
    web::LiveAgeGroup g;
    g.name = "13-15";
    // Only scored entries get a row, so an unscored entry leaves the standings while keeping its
    // entry. The rank is set after sorting, and the total fills both the sixth and the eighth
    // fields.
    for (const web::LiveEntry& e : ev.routines[0].entries)
        if (e.scored)
            g.rows.push_back({0, e.name, e.team, e.ageGroup, 0.0, e.total, 0.0, e.total, e.name});
    // The stable sort keeps draw order among equal totals, so the earlier-drawn entry of a tie
    // comes first.
    std::stable_sort(g.rows.begin(), g.rows.end(),
                     [](const auto& a, const auto& b) { return a.total > b.total; });
    // A row whose total equals the previous row's takes that row's rank, and any other row takes
    // its position plus one. For example, totals 60, 58, 58, 55 rank 1, 2, 2, 4.
    for (std::size_t i = 0; i < g.rows.size(); ++i)
        g.rows[i].rank = i > 0 && g.rows[i].total == g.rows[i - 1].total ? g.rows[i - 1].rank
                                                                         : static_cast<int>(i) + 1;
    ev.standings = {g};
}

// Describes one change to a long event: its name, the entry count, the edit made to the copy, and
// the byte budget.
struct Change
{
    const char* name;
    int entries;
    std::function<void(web::LiveEvent&)> apply;
    std::size_t maxBytes; // what any one page may be sent
};

class ViewSteps : public testing::TestWithParam<Change>
{
};

TEST_P(ViewSteps, MakeTheNewViewOnEveryPageInAFewBytes)
{
    web::LiveEvent before = longEvent(GetParam().entries);
    rank(before);
    // The copy is edited and ranked again, so before and after differ only by the change and its
    // effect on ranks.
    web::LiveEvent after = before;
    GetParam().apply(after);
    rank(after);
    // The record head changes as well, alongside the entry change.
    after.meet.recordHead = "11:00000000000000bb";
    // Pages are paired by number, which needs the same page count before and after.
    ASSERT_EQ(web::eventPageCount(before), web::eventPageCount(after));
    for (int p = 1; p <= web::eventPageCount(after); ++p) {
        const web::Node from = web::eventView(web::eventPage(before, p), web::PageStyle::Live);
        const web::Node to = web::eventView(web::eventPage(after, p), web::PageStyle::Live);
        const std::vector<web::ViewStep> steps = web::diffViews(from, to);
        // Applying the steps to a copy of the old view must succeed and rebuild the new view
        // exactly.
        web::Node made = from;
        ASSERT_TRUE(web::applySteps(made, steps)) << "page " << p;
        EXPECT_TRUE(web::sameNode(made, to)) << "page " << p;
        const std::string json = web::stepsJson(steps);
        // The budget applies to each page. On failure the message shows the first 600 characters
        // of the steps. Events longer than kRowsPerPage must also keep the steps under a twentieth
        // of the new page's JSON.
        EXPECT_LE(json.size(), GetParam().maxBytes) << "page " << p << ": " << json.substr(0, 600);
        EXPECT_TRUE(nlohmann::json::accept(json));
        // On a long event's page the steps are smaller than the page by far.
        if (GetParam().entries > web::kRowsPerPage)
            EXPECT_LT(json.size() * 20, web::toJson(to).size()) << "page " << p;
    }
}

// Returns the entry at an index into the only routine, where index i is draw number i + 1.
web::LiveEntry& entry(web::LiveEvent& ev, int i)
{
    return ev.routines[0].entries[static_cast<std::size_t>(i)];
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ViewSteps,
    testing::Values(
        // The last entry's new total takes it to the top: every page's ranks move by one.
        Change{"BottomToTop", 1300, [](web::LiveEvent& ev) { entry(ev, 0).total = 99.0; }, 1500},
        Change{"TopToBottom", 1300, [](web::LiveEvent& ev) { entry(ev, 1299).total = 1.0; }, 1500},
        Change{"WithinOnePage", 1300, [](web::LiveEvent& ev) { entry(ev, 700).total = 60.5; },
               1500},
        Change{"SameRank", 1300, [](web::LiveEvent& ev) { entry(ev, 700).total += 0.001; }, 1500},
        // A tie: the moved entry shares a rank.
        Change{"IntoATie", 1300,
               [](web::LiveEvent& ev) { entry(ev, 3).total = entry(ev, 900).total; }, 1500},
        Change{"Marks", 1300,
               [](web::LiveEvent& ev) {
                   // Gives five marks per panel, with the last two flagged as dropped. The new
                   // total of 70.25 puts this entry above 62.99, at the top, and the budget here
                   // is 2000 bytes.
                   web::LiveEntry& e = entry(ev, 640);
                   e.hasMarks = true;
                   for (web::LivePanel& p : e.panels) {
                       p.marks = {7.5, 8.0, 8.5, 7.0, 9.0};
                       p.dropped = {false, false, false, true, true};
                   }
                   e.total = 70.25;
               },
               2000},
        Change{"CurrentEntry", 1300,
               [](web::LiveEvent& ev) {
                   // longEvent sets no entry current, so the only change is entry 1100 becoming
                   // current.
                   entry(ev, 10).current = false;
                   entry(ev, 1100).current = true;
               },
               1500},
        Change{"NotScoredYet", 1300, [](web::LiveEvent& ev) { entry(ev, 20).scored = false; },
               1500},
        Change{"ShortEvent", 12, [](web::LiveEvent& ev) { entry(ev, 2).total = 75.0; }, 1500}),
    [](const testing::TestParamInfo<Change>& i) { return std::string(i.param.name); });

// A pair of trees, where the diff must turn the first into the second.
struct Tree
{
    const char* name;
    web::Node from;
    web::Node to;
};

// Builds a row with one cell per string, moving each string in as that cell's text.
web::Node row(std::vector<std::string> cells)
{
    web::Node tr = web::el("tr");
    for (std::string& c : cells)
        tr.add(web::el("td", {}, std::move(c)));
    return tr;
}

// Builds a table whose only child is the tbody, so the rows sit at kids[0].kids.
web::Node table(std::vector<web::Node> rows)
{
    web::Node t = web::el("table");
    web::Node& body = t.add(web::el("tbody"));
    body.kids = std::move(rows);
    return t;
}

class OddTrees : public testing::TestWithParam<Tree>
{
};

// Trees the pages do not make today still come out right (by replacing what cannot be stepped).
TEST_P(OddTrees, StepsMakeTheNewTree)
{
    // Whatever steps the diff picks, applying them to a copy of the old tree must succeed and give
    // the new tree. The steps are printed on failure.
    const std::vector<web::ViewStep> steps = web::diffViews(GetParam().from, GetParam().to);
    web::Node made = GetParam().from;
    ASSERT_TRUE(web::applySteps(made, steps));
    EXPECT_TRUE(web::sameNode(made, GetParam().to)) << web::stepsJson(steps);
}

// The cases cover equal trees, roots of different tags, duplicate rows reordered and cut, every
// row removed or added, and a paragraph whose text changes while it gains a child. They also cover
// a row whose class and one cell change, and every number falling by one, as ranks do when an
// entry above them leaves.
INSTANTIATE_TEST_SUITE_P(
    Trees, OddTrees,
    testing::Values(Tree{"Same", table({row({"1", "a"})}), table({row({"1", "a"})})},
                    Tree{"OtherRoot", web::el("div"), web::el("section", "x", "t")},
                    Tree{"RepeatedRows", table({row({"1"}), row({"1"}), row({"2"})}),
                         table({row({"2"}), row({"1"})})},
                    Tree{"AllGone", table({row({"1"}), row({"2"})}), table({})},
                    Tree{"AllNew", table({}), table({row({"1"}), row({"2"})})},
                    Tree{"TextAndKids", web::el("p", {}, "a"),
                         [] {
                             web::Node p = web::el("p", {}, "b");
                             p.add(web::el("span", {}, "c"));
                             return p;
                         }()},
                    Tree{"ClassOnly", table({row({"1", "a"})}),
                         [] {
                             web::Node t = table({row({"1", "b"})});
                             // kids[0] is the tbody, so this marks its first row as current while
                             // that row's second cell changes from "a" to "b".
                             t.kids[0].kids[0].cls = "current";
                             return t;
                         }()},
                    Tree{"NumbersDown", table({row({"3"}), row({"4"}), row({"5"})}),
                         table({row({"2"}), row({"3"}), row({"4"})})}),
    [](const testing::TestParamInfo<Tree>& i) { return std::string(i.param.name); });

TEST(ViewSteps, StepsThatDoNotFitTheTreeAreRefused)
{
    web::ViewStep s;
    // Path {0} is the tbody, which holds a single row, so removing at index 5 does not fit and the
    // whole apply reports failure.
    s.kind = web::ViewStep::Kind::Remove;
    s.path = {0};
    s.index = 5;
    web::Node t = table({row({"1"})});
    EXPECT_FALSE(web::applySteps(t, {s}));
    // A Count step on the same path, over a row whose text is the word "one" rather than a
    // numeral, must be refused as well.
    s.kind = web::ViewStep::Kind::Count;
    s.index = 0;
    s.last = 0;
    s.within = {0};
    s.by = 1;
    s.path = {0};
    web::Node words = table({row({"one"})});
    EXPECT_FALSE(web::applySteps(words, {s}));
}

// ranks pairs with now by index, and shown is the order expected after keepTieOrder.
struct TieCase
{
    const char* name;
    std::vector<int> ranks;
    std::vector<std::string> now;    // the persons in the order the ranking gives
    std::vector<std::string> before; // as an earlier build listed them
    std::vector<std::string> shown;
};

class TieOrder : public testing::TestWithParam<TieCase>
{
};

TEST_P(TieOrder, TiedRowsKeepTheOrderSpectatorsSaw)
{
    web::LiveEvent ev;
    web::LiveAgeGroup g;
    g.name = "13-15";
    // The rows are built with only a rank and a person, which is all the tie ordering is given
    // here.
    for (std::size_t i = 0; i < GetParam().now.size(); ++i) {
        web::LiveStanding s;
        s.rank = GetParam().ranks[i];
        s.person = GetParam().now[i];
        g.rows.push_back(s);
    }
    ev.standings = {g};
    // The earlier order is given per age group name.
    web::keepTieOrder(ev, {{"13-15", GetParam().before}});
    std::vector<std::string> shown;
    for (const web::LiveStanding& s : ev.standings[0].rows)
        shown.push_back(s.person);
    EXPECT_EQ(shown, GetParam().shown);
    // The ranks stay in order whatever moved.
    for (std::size_t i = 1; i < ev.standings[0].rows.size(); ++i)
        EXPECT_LE(ev.standings[0].rows[i - 1].rank, ev.standings[0].rows[i].rank);
}

// Swapped: b and c share rank 2 and go back to the earlier b, c. NewInTieGoesLast: x was not
// listed before, so it follows a and b within the tie. NoTieFollowsTheRanking: distinct ranks
// override the earlier order. NothingBefore: an empty earlier list leaves the ranking's order.
// TieMovedDown: z stays first by rank although it was last before, and only the tie at rank 3
// takes the earlier b, c.
INSTANTIATE_TEST_SUITE_P(
    Ties, TieOrder,
    testing::Values(
        TieCase{"Swapped",
                {1, 2, 2, 4},
                {"a", "c", "b", "d"},
                {"a", "b", "c", "d"},
                {"a", "b", "c", "d"}},
        TieCase{"NewInTieGoesLast", {1, 1, 1}, {"x", "b", "a"}, {"a", "b"}, {"a", "b", "x"}},
        TieCase{
            "NoTieFollowsTheRanking", {1, 2, 3}, {"c", "b", "a"}, {"a", "b", "c"}, {"c", "b", "a"}},
        TieCase{"NothingBefore", {1, 1}, {"b", "a"}, {}, {"b", "a"}},
        TieCase{"TieMovedDown",
                {1, 2, 3, 3},
                {"z", "a", "c", "b"},
                {"a", "b", "c", "z"},
                {"z", "a", "b", "c"}}),
    [](const testing::TestParamInfo<TieCase>& i) { return std::string(i.param.name); });

TEST(EventPages, LongEventIsPagedWithEveryRowOnExactlyOnePage)
{
    // The sizes fall on both sides of a page boundary, and n = 1 gives one page whatever
    // kRowsPerPage is.
    for (const int n : {1, 500, 501, 1300}) {
        web::LiveEvent ev = longEvent(n);
        rank(ev);
        const int pages = web::eventPageCount(ev);
        // The expected count is the ceiling of n over kRowsPerPage.
        EXPECT_EQ(pages, (n + web::kRowsPerPage - 1) / web::kRowsPerPage) << n;
        std::size_t standings = 0;
        std::size_t entries = 0;
        for (int p = 1; p <= pages; ++p) {
            const web::LiveEvent part = web::eventPage(ev, p);
            EXPECT_EQ(part.page, p);
            EXPECT_EQ(part.pages, pages);
            // No page holds more than kRowsPerPage entries, and each page's JSON carries its own
            // number and the page count.
            EXPECT_LE(part.routines[0].entries.size(), std::size_t(web::kRowsPerPage));
            entries += part.routines[0].entries.size();
            standings += part.standings[0].rows.size();
            const nlohmann::json j = nlohmann::json::parse(web::eventJson(part));
            EXPECT_EQ(j["page"], p);
            EXPECT_EQ(j["pages"], pages);
            // Each page must link to every other page and not to itself. A one-page event skips
            // this link check.
            const std::string html = web::toHtml(web::eventView(part, web::PageStyle::Live));
            // Every other page is one link away.
            for (int q = 1; q <= pages && pages > 1; ++q)
                EXPECT_EQ(html.find("href=\"" + web::eventHref(3, q, web::PageStyle::Live) +
                                    "\"") != std::string::npos,
                          q != p)
                    << n << " page " << p << " link " << q;
        }
        // Summed over all pages, entries and standing rows each come to n, so together the pages
        // hold as many rows as the event.
        EXPECT_EQ(entries, std::size_t(n));
        EXPECT_EQ(standings, std::size_t(n));
    }
    // Page 1 uses the bare event address, and the folder style gives file names instead of paths.
    EXPECT_EQ(web::eventHref(3, 2, web::PageStyle::Live), "/events/3/page/2");
    EXPECT_EQ(web::eventHref(3, 1, web::PageStyle::Live), "/events/3");
    EXPECT_EQ(web::eventHref(3, 2, web::PageStyle::Folder), "event-3-page-2.html");
}

} // namespace
