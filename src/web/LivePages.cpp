/*
 * Turns the plain live model into page trees and JSON, for the station's live server
 * (PageStyle::Live, absolute paths such as "/events/7") and for pages written as files (relative
 * names such as "event-7.html"). The three views (index, event, board) each build a Node, and
 * htmlPage wraps one into a whole document. The JSON functions carry the same model for the page
 * script that replaces the view. eventPage cuts a long event into pages of kRowsPerPage rows.
 * tieOrderOf records the order of the standings so that keepTieOrder can later put rows of equal
 * rank back in that order.
 */
#include "web/LivePages.h"

#include "data/Records.h"
#include "i18n/Words.h"
#include "scoring/Numbers.h"
#include "web/PageWords.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace web {

namespace {

using Json = nlohmann::ordered_json;

// The pages' texts are looked up in this context of the translations.
constexpr const char* kContext = "web::LivePages";

// Each AQ_TRANSLATE_NOOP mark below names "web::LivePages" as a literal, the same text as
// kContext, so the lookup here finds those texts.
std::string say(const i18n::Words& words, const char* text)
{
    return words.translate(kContext, text);
}

// Callers pass texts with %1 and %2 places and one value for each, in that order.
std::string fill(std::string text, const std::vector<std::string>& values)
{
    return fillText(std::move(text), values);
}

// The words the station itself writes into the model (event types, routines, panels, status),
// each in the page's language; a text of the meet's own stays as it is.
// Event types have a context of their own: "Team" the kind of event is not "Team" the column of
// clubs.
constexpr const char* kTypeContext = "web::LiveEventTypes";
// Kept in the index order of kEventTypeNames, since eventType picks by index. The static_assert
// checks only the count, not the order.
const char* const kEventTypes[] = {AQ_TRANSLATE_NOOP("web::LiveEventTypes", "Solo"),
                                   AQ_TRANSLATE_NOOP("web::LiveEventTypes", "Duet"),
                                   AQ_TRANSLATE_NOOP("web::LiveEventTypes", "Trio"),
                                   AQ_TRANSLATE_NOOP("web::LiveEventTypes", "Team"),
                                   AQ_TRANSLATE_NOOP("web::LiveEventTypes", "Combination")};
static_assert(std::size(kEventTypes) == kEventTypeNames.size());

// A stored type name gives its translation by position in kEventTypeNames. Any other text, such as
// one of the meet's own, comes back unchanged.
std::string eventType(const i18n::Words& words, const std::string& type)
{
    for (std::size_t i = 0; i < kEventTypeNames.size(); ++i)
        if (type == kEventTypeNames[i])
            return words.translate(kTypeContext, kEventTypes[i]);
    return type;
}

std::string routineName(const i18n::Words& words, const std::string& name)
{
    return routineText(words, name);
}

std::string panelCaption(const i18n::Words& words, const std::string& caption)
{
    return panelCaptionText(words, caption);
}

// The callers use precision 1 for judges' marks and penalties and 3 for panel scores, results and
// totals.
std::string fixed(double value, int precision)
{
    return scoring::formatFixedNoNegativeZero(value, 0, precision);
}

// An empty age group name is the open age group, shown as the translated "Open".
std::string groupName(const std::string& name, const i18n::Words& words)
{
    return name.empty() ? say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Open")) : name;
}

// Compact output (indent -1), with non-ASCII names kept as UTF-8 instead of escaped. Invalid UTF-8
// is replaced rather than making dump throw.
std::string dumpJson(const Json& j)
{
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// "All events" is always there. "Board" appears only when toBoard is set: indexView sets it,
// eventView sets it only for the open event, and boardView never does.
Node nav(PageStyle style, bool toBoard, const i18n::Words& words)
{
    Node n = el("nav");
    n.add(link(indexHref(style), say(words, AQ_TRANSLATE_NOOP("web::LivePages", "All events"))));
    if (toBoard)
        n.add(link(boardHref(style), say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Board"))));
    return n;
}

// Only the argument order differs from el: the tag, then the text, then the class.
Node cell(const char* tag, std::string text, std::string cls = {})
{
    return el(tag, std::move(cls), std::move(text));
}

// A name (of a swimmer, a team, an event) in its own direction: a right-to-left name never
// reorders the numbers and words beside it.
Node isolated(std::string text, std::string cls = {})
{
    return el("bdi", std::move(cls), std::move(text));
}

// An element holding one isolated name.
Node named(const char* tag, std::string text, std::string cls = {})
{
    Node n = el(tag, std::move(cls));
    n.add(isolated(std::move(text)));
    return n;
}

// One thead holding a single tr of th cells. standingsTable relies on this shape when it reaches
// the Team head through kids.back().kids.back().
Node headRow(const std::vector<std::string>& captions)
{
    Node head = el("thead");
    Node& tr = head.add(el("tr"));
    for (const std::string& c : captions)
        tr.add(cell("th", c));
    return head;
}

// The marks of one panel: each judge's mark, the dropped ones marked and in parentheses as on the
// "Marks and Corrections" page.
Node marksLine(const LivePanel& p, const std::string& cls, const i18n::Words& words)
{
    Node line = el("span", cls);
    line.add(el("span", "caption", panelCaption(words, p.caption)));
    for (size_t j = 0; j < p.marks.size(); ++j) {
        const bool drop = j < p.dropped.size() && p.dropped[j];
        const std::string mark = fixed(p.marks[j], 1);
        line.add(el("span", drop ? "mark drop" : "mark", drop ? "(" + mark + ")" : mark));
    }
    return line;
}

// The meet's name, then its venue and days; nothing without details.
void addMeetHeading(Node& body, const LiveMeet& meet)
{
    // The first heading line gets the "meetname" class and every later line gets "meetline".
    if (meet.heading.empty())
        return;
    Node& block = body.add(el("div", "meet"));
    for (size_t i = 0; i < meet.heading.size(); ++i)
        block.add(named("p", meet.heading[i], i == 0 ? "meetname" : "meetline"));
}

// The change record's head at the foot of a page, so it leaves the station on every screen.
void addRecordHead(Node& body, const LiveMeet& meet, const i18n::Words& words)
{
    // Nothing is added while the record head is unread (empty).
    if (!meet.recordHead.empty())
        body.add(el("p", "head",
                    fill(say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Record head: %1")),
                         {meet.recordHead})));
}

Node statusLine(const std::string& status, bool official, const i18n::Words& words)
{
    return el("p", official ? "status official" : "status unofficial", statusText(words, status));
}

// A phase column appears only when its weight is above 0. For example, weights {0, 50, 50} give
// Rank, Name, Team, Technical, Free, Total, and each row then has the same six cells.
Node standingsTable(const LiveAgeGroup& group, const std::array<int, 3>& weights,
                    const i18n::Words& words)
{
    std::vector<std::string> captions = {say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Rank")),
                                         say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Name")),
                                         say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Team"))};
    if (weights[0] > 0)
        captions.push_back(say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Figures")));
    if (weights[1] > 0)
        captions.push_back(say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Technical")));
    if (weights[2] > 0)
        captions.push_back(say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Free")));
    captions.push_back(say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Total")));
    Node wrap = el("div", "scroll");
    Node& table = wrap.add(el("table", "standings"));
    table.add(headRow(captions));
    // Rank, Name and Team are always the first three captions, so index 2 is the Team head;
    // table.kids.back() is the thead just added and its last kid is the tr.
    table.kids.back().kids.back().kids[2].cls = "teamcol"; // the Team head, hidden with its column
    Node& body = table.add(el("tbody"));
    for (const LiveStanding& s : group.rows) {
        Node& tr = body.add(el("tr"));
        tr.add(cell("td", std::to_string(s.rank), "num"));
        // On a phone the team goes under the name (its own column is hidden), so the scores
        // and the total keep their room.
        Node& name = tr.add(named("td", s.name, "name"));
        if (!s.team.empty())
            name.add(isolated(s.team, "sub"));
        // The team is written twice: once under the name and once in its own cell with the
        // "teamcol" class.
        tr.add(named("td", s.team, "teamcol"));
        if (weights[0] > 0)
            tr.add(cell("td", fixed(s.figures, 3), "num"));
        if (weights[1] > 0)
            tr.add(cell("td", fixed(s.technical, 3), "num"));
        if (weights[2] > 0)
            tr.add(cell("td", fixed(s.free, 3), "num"));
        tr.add(cell("td", fixed(s.total, 3), "num total"));
    }
    return wrap;
}

// The columns are #, Name, Team and Age group, then one per panel caption of the routine, then
// Pen. and Total. The cells stay empty until the entry has a stored result.
Node startList(const LiveRoutine& r, const i18n::Words& words)
{
    std::vector<std::string> captions = {
        "#", say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Name")),
        say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Team")),
        say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Age group"))};
    for (const std::string& c : r.panelCaptions)
        captions.push_back(panelCaption(words, c));
    captions.push_back(say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Pen.")));
    captions.push_back(say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Total")));
    // Counted so that the marks row under an entry can span the whole table.
    const int columns = static_cast<int>(captions.size());
    Node wrap = el("div", "scroll");
    Node& table = wrap.add(el("table", "startlist"));
    table.add(headRow(captions));
    Node& body = table.add(el("tbody"));
    for (const LiveEntry& e : r.entries) {
        // The current entry's row gets the "current" class, and its draw number cell carries the
        // "Now" badge.
        Node& tr = body.add(el("tr", e.current ? "current" : ""));
        Node& num = tr.add(cell("td", std::to_string(e.drawNumber), "num"));
        if (e.current)
            num.add(el("span", "badge", say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Now"))));
        Node& name = tr.add(named("td", e.name));
        // A team entry's swimmers under its name, each name isolated.
        if (!e.members.empty()) {
            Node& members = name.add(el("div", "members"));
            for (size_t m = 0; m < e.members.size(); ++m) {
                if (m > 0)
                    members.add(el("span", {}, ", "));
                members.add(isolated(e.members[m]));
            }
        }
        tr.add(named("td", e.team));
        tr.add(named("td", e.ageGroup));
        // One cell per caption of the routine, not per panel of the entry. An entry with fewer
        // panels than captions gets empty cells for the rest.
        for (size_t p = 0; p < r.panelCaptions.size(); ++p)
            tr.add(cell(
                "td", e.scored && p < e.panels.size() ? fixed(e.panels[p].score, 3) : std::string(),
                "num"));
        tr.add(cell("td", e.scored ? fixed(e.penalties, 1) : std::string(), "num"));
        tr.add(cell("td", e.scored ? fixed(e.total, 3) : std::string(), "num total"));
        // Marks go on a row of their own right after the entry's row, one line per panel of the
        // entry.
        if (e.hasMarks) {
            Node& marks = body.add(el("tr", "marks"));
            Node& td = marks.add(el("td"));
            td.span = columns;
            for (const LivePanel& p : e.panels)
                td.add(marksLine(p, "panel", words));
        }
    }
    return wrap;
}

// The result fields are written only once the entry is scored. The panels array is always present
// but stays empty until the entry is scored or has marks. Marks and dropped flags come only with
// hasMarks. figures and person are not written.
Json entryJson(const LiveEntry& e)
{
    Json j;
    j["drawOrder"] = e.drawOrder;
    j["drawNumber"] = e.drawNumber;
    j["name"] = e.name;
    j["team"] = e.team;
    j["ageGroup"] = e.ageGroup;
    if (!e.members.empty())
        j["members"] = e.members;
    j["current"] = e.current;
    j["scored"] = e.scored;
    if (e.scored) {
        j["penalties"] = e.penalties;
        j["bonus"] = e.bonus;
        j["total"] = e.total;
    }
    Json panels = Json::array();
    if (e.scored || e.hasMarks)
        for (const LivePanel& p : e.panels) {
            Json pj;
            pj["caption"] = p.caption;
            pj["score"] = p.score;
            if (e.hasMarks) {
                pj["marks"] = p.marks;
                pj["dropped"] = p.dropped;
            }
            panels.push_back(std::move(pj));
        }
    j["panels"] = std::move(panels);
    return j;
}

// Every score column is written whatever the event's weights; the page script gets all three.
Json standingJson(const LiveStanding& s)
{
    Json j;
    j["rank"] = s.rank;
    j["name"] = s.name;
    j["team"] = s.team;
    j["ageGroup"] = s.ageGroup;
    j["figures"] = s.figures;
    j["technical"] = s.technical;
    j["free"] = s.free;
    j["total"] = s.total;
    return j;
}

Json meetJson(const LiveMeet& m)
{
    Json j;
    j["name"] = m.name;
    j["venue"] = m.venue;
    j["firstDay"] = m.firstDay;
    j["lastDay"] = m.lastDay;
    return j;
}

Json summaryJson(const LiveEventSummary& s)
{
    Json j;
    j["id"] = s.id;
    j["title"] = s.title;
    j["type"] = s.type;
    j["date"] = s.date;
    j["open"] = s.open;
    return j;
}

} // namespace

std::string indexHref(PageStyle style)
{
    return style == PageStyle::Live ? "/" : "index.html";
}

std::string eventHref(int eventId, PageStyle style)
{
    return style == PageStyle::Live ? "/events/" + std::to_string(eventId)
                                    : "event-" + std::to_string(eventId) + ".html";
}

// Page 1 or less gives the plain event address, so the first page has one address only. Event 7,
// page 3 gives "/events/7/page/3" live or "event-7-page-3.html" as a file.
std::string eventHref(int eventId, int page, PageStyle style)
{
    if (page <= 1)
        return eventHref(eventId, style);
    const std::string id = std::to_string(eventId);
    const std::string n = std::to_string(page);
    return style == PageStyle::Live ? "/events/" + id + "/page/" + n
                                    : "event-" + id + "-page-" + n + ".html";
}

// The rows of all age groups are added up, and the longest start list of any routine is taken if
// that is larger; the page count is then the ceiling of rows divided by kRowsPerPage. With
// kRowsPerPage at 50, 120 standings rows and a 40-entry start list give (120 + 49) / 50 = 3 pages.
// An empty event gives 0 rows, kept at 1 page.
int eventPageCount(const LiveEvent& event)
{
    std::size_t rows = 0;
    for (const LiveAgeGroup& g : event.standings)
        rows += g.rows.size();
    for (const LiveRoutine& r : event.routines)
        rows = std::max(rows, r.entries.size());
    const std::size_t per = static_cast<std::size_t>(kRowsPerPage);
    return std::max<int>(1, static_cast<int>((rows + per - 1) / per));
}

// Expects the whole event: the count comes from its full rows, and its own page and pages fields
// are not read. A page out of range is clamped, so 0 gives page 1 and a page past the end gives
// the last one.
LiveEvent eventPage(const LiveEvent& event, int page)
{
    LiveEvent out;
    out.summary = event.summary;
    out.routineState = event.routineState;
    out.weights = event.weights;
    out.official = event.official;
    out.status = event.status;
    out.meet = event.meet;
    out.pages = eventPageCount(event);
    out.page = std::clamp(page, 1, out.pages);
    // Page 2 covers row indices from kRowsPerPage up to, but not including, 2 * kRowsPerPage.
    const std::size_t first = static_cast<std::size_t>(out.page - 1) * kRowsPerPage;
    const std::size_t end = first + kRowsPerPage;
    // Standings rows are counted across the age groups in their order.
    std::size_t at = 0;
    for (const LiveAgeGroup& g : event.standings) {
        LiveAgeGroup part;
        part.name = g.name;
        for (const LiveStanding& row : g.rows) {
            if (at >= first && at < end)
                part.rows.push_back(row);
            ++at;
        }
        // Each age group is kept even when none of its rows fall on this page. eventView and
        // eventJson skip the empty ones.
        out.standings.push_back(std::move(part));
    }
    for (const LiveRoutine& r : event.routines) {
        // Every field but the entries, which are copied for this page only.
        LiveRoutine part;
        part.routine = r.routine;
        part.name = r.name;
        part.weighed = r.weighed;
        part.official = r.official;
        part.status = r.status;
        part.panelCaptions = r.panelCaptions;
        // Each routine's start list is cut by its own entry index. A list shorter than first gives
        // no entries, and that routine's section is then left out of the view.
        for (std::size_t i = first; i < std::min(end, r.entries.size()); ++i)
            part.entries.push_back(r.entries[i]);
        out.routines.push_back(std::move(part));
    }
    return out;
}

// Only neighbouring rows of equal rank form a run, so the rows must already be sorted by rank.
// Within a run, rows are put in the order their person had in before. Persons not in before go to
// the end of the run in their present order, because stable_sort keeps them. If a person appears
// twice in before, emplace keeps the first place. Example: before {A, B, C}, now rank 1 C, rank 2
// B, rank 2 A, which becomes C, A, B. Age groups missing from before are left as they are.
void keepTieOrder(LiveEvent& event, const TieOrder& before)
{
    for (LiveAgeGroup& g : event.standings) {
        const auto was = before.find(g.name);
        if (was == before.end())
            continue;
        std::unordered_map<std::string, std::size_t> place;
        for (std::size_t i = 0; i < was->second.size(); ++i)
            place.emplace(was->second[i], i);
        const auto placeOf = [&](const LiveStanding& s) {
            const auto it = place.find(s.person);
            return it == place.end() ? was->second.size() : it->second;
        };
        for (auto first = g.rows.begin(); first != g.rows.end();) {
            auto end = std::find_if(first, g.rows.end(),
                                    [&](const LiveStanding& s) { return s.rank != first->rank; });
            if (end - first > 1)
                std::stable_sort(first, end, [&](const LiveStanding& a, const LiveStanding& b) {
                    return placeOf(a) < placeOf(b);
                });
            first = end;
        }
    }
}

// Records each age group's persons in their row order, including groups with no rows. This is the
// list keepTieOrder takes as before.
TieOrder tieOrderOf(const LiveEvent& event)
{
    TieOrder order;
    for (const LiveAgeGroup& g : event.standings) {
        std::vector<std::string>& persons = order[g.name];
        for (const LiveStanding& s : g.rows)
            persons.push_back(s.person);
    }
    return order;
}

std::string boardHref(PageStyle style)
{
    return style == PageStyle::Live ? "/board" : "board.html";
}

// Open events come first. stable_partition keeps the given order within the open events and within
// the others.
std::vector<LiveEventSummary> inPageOrder(std::vector<LiveEventSummary> events)
{
    std::stable_partition(events.begin(), events.end(),
                          [](const LiveEventSummary& e) { return e.open; });
    return events;
}

Node indexView(const std::vector<LiveEventSummary>& events, PageStyle style, const LiveMeet& meet,
               const i18n::Words& words)
{
    Node body = el("div", "page");
    body.add(nav(style, true, words));
    addMeetHeading(body, meet);
    body.add(el("h1", {}, say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Live results"))));
    // An empty list still ends with the record head, like the full list.
    if (events.empty()) {
        body.add(
            el("p", "empty", say(words, AQ_TRANSLATE_NOOP("web::LivePages", "No events yet."))));
        addRecordHead(body, meet, words);
        return body;
    }
    Node& list = body.add(el("ul", "events"));
    for (const LiveEventSummary& e : inPageOrder(events)) {
        Node& li = list.add(el("li", e.open ? "open" : ""));
        Node& a = li.add(link(eventHref(e.id, style), {}));
        // A title is always a link to its event; an empty title gets a translated "(untitled)" so
        // the link is never empty.
        a.add(isolated(e.title.empty()
                           ? say(words, AQ_TRANSLATE_NOOP("web::LivePages", "(untitled)"))
                           : e.title));
        li.add(el("span", "meta",
                  eventType(words, e.type) + (e.date.empty() ? "" : " \u00b7 " + e.date)));
        if (e.open)
            li.add(el("span", "badge",
                      say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Now scoring"))));
    }
    addRecordHead(body, meet, words);
    return body;
}

Node eventView(const LiveEvent& event, PageStyle style, const i18n::Words& words)
{
    Node body = el("div", "page");
    body.add(nav(style, event.summary.open, words));
    addMeetHeading(body, event.meet);
    body.add(named("h1", event.summary.title));
    body.add(el("p", "meta",
                eventType(words, event.summary.type) +
                    (event.summary.date.empty() ? "" : " \u00b7 " + event.summary.date)));
    // Page links appear only when there is more than one page. The current page is plain text and
    // every other page is a link.
    if (event.pages > 1) {
        Node& pages = body.add(el("nav", "pages"));
        pages.add(el("span", {},
                     fill(say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Page %1 of %2:")),
                          {std::to_string(event.page), std::to_string(event.pages)})));
        for (int p = 1; p <= event.pages; ++p) {
            if (p == event.page)
                pages.add(el("span", "here", std::to_string(p)));
            else
                pages.add(link(eventHref(event.summary.id, p, style), std::to_string(p)));
        }
    }
    Node& standings = body.add(el("section", "standings"));
    standings.add(el("h2", {}, say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Standings"))));
    if (!event.status.empty())
        standings.add(statusLine(event.status, event.official, words));
    bool any = false;
    for (const LiveAgeGroup& g : event.standings) {
        if (g.rows.empty())
            continue;
        any = true;
        standings.add(named("h3", groupName(g.name, words)));
        standings.add(standingsTable(g, event.weights, words));
    }
    // This text differs only for an event shown in pages, where other pages may hold rows.
    if (!any)
        standings.add(
            el("p", "empty",
               event.pages > 1
                   ? say(words, AQ_TRANSLATE_NOOP("web::LivePages", "No standings on this page."))
                   : say(words, AQ_TRANSLATE_NOOP("web::LivePages", "No entries yet."))));
    for (const LiveRoutine& r : event.routines) {
        if (r.entries.empty())
            continue;
        Node& section = body.add(el("section", "routine"));
        // "Free" and "Technical" get translated headings; any other routine name is shown with an
        // untranslated English suffix.
        section.add(el(
            "h2", {},
            r.name == "Free"
                ? say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Free routine: start list"))
            : r.name == "Technical"
                ? say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Technical routine: start list"))
                : r.name + " routine: start list"));
        // The results status is shown only for a routine the event swims (weighed), and only when
        // the status is not empty.
        if (r.weighed && !r.status.empty())
            section.add(statusLine(r.status, r.official, words));
        section.add(startList(r, words));
    }
    addRecordHead(body, event.meet, words);
    return body;
}

Node boardView(const LiveBoard& board, PageStyle style, const i18n::Words& words)
{
    Node body = el("div", "board");
    // Until a scoreboard button has been pressed, the page shows only the waiting text and the
    // navigation, without a Board link.
    if (!board.shown) {
        body.add(el("p", "wait",
                    say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Waiting for the scoreboard"))));
        body.add(nav(style, false, words));
        return body;
    }
    if (board.pageCode == 0) {
        body.add(named("p", board.eventTitle, "event")); // "Blank": the event only
        return body;
    }
    // Every line of names is one line: a long name ends in an ellipsis and never moves the
    // scores and the place below it.
    Node& event = body.add(named("p", board.eventTitle, "event"));
    if (!board.routineName.empty())
        event.add(el("span", {}, " \u00b7 " + routineName(words, board.routineName)));
    const LiveEntry& e = board.entry;
    body.add(named("h1", e.name, "name"));
    Node& team = body.add(named("p", e.team, "team"));
    if (!e.ageGroup.empty()) {
        team.add(el("span", {}, " \u00b7 "));
        team.add(isolated(e.ageGroup, "age"));
    }
    // The last digit picks the view: 11 or 21 give the first panel, 12 or 22 the second, and 13,
    // 23 or any other digit the totals.
    const int page = board.pageCode % 10;
    if (page == 1 || page == 2) {
        const size_t p = static_cast<size_t>(page - 1);
        // If the entry has no panel at that index, the page shows the names only and no panel box.
        if (p < e.panels.size()) {
            const LivePanel& panel = e.panels[p];
            Node& box = body.add(el("div", "panelbox"));
            box.add(el("h2", {}, panelCaption(words, panel.caption)));
            // Unlike the start list, the board shows dropped marks without parentheses and marks
            // them only by the "drop" class. The panel score is shown only once there are marks.
            if (e.hasMarks) {
                Node& marks = box.add(el("div", "marks"));
                for (size_t j = 0; j < panel.marks.size(); ++j) {
                    const bool drop = j < panel.dropped.size() && panel.dropped[j];
                    marks.add(el("span", drop ? "mark drop" : "mark", fixed(panel.marks[j], 1)));
                }
                box.add(el("p", "score", fixed(panel.score, 3)));
            } else {
                box.add(el("p", "score",
                           say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Not yet scored"))));
            }
        }
        return body;
    }
    Node& totals = body.add(el("div", "totals"));
    if (e.scored) {
        totals.add(el("p", "caption", routineName(words, board.routineName)));
        totals.add(el("p", "score", fixed(e.total, 3)));
        // The penalties line is shown only when there are penalties.
        if (e.penalties != 0.0)
            totals.add(el("p", "pen",
                          fill(say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Penalties %1")),
                               {fixed(e.penalties, 1)})));
    } else {
        totals.add(
            el("p", "score", say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Not yet scored"))));
    }
    // The place and the overall total are shown only for a place above 0.
    if (board.place > 0) {
        totals.add(el("p", "place",
                      fill(say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Place %1")),
                           {std::to_string(board.place)})));
        totals.add(el("p", "overall",
                      fill(say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Overall %1")),
                           {fixed(board.overall, 3)})));
    }
    if (!board.topTen.empty()) {
        Node& table = body.add(el("table", "top"));
        table.add(headRow({say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Rank")),
                           say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Name")),
                           say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Team")),
                           say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Total"))}));
        Node& tbody = table.add(el("tbody"));
        for (const LiveStanding& s : board.topTen) {
            Node& tr = tbody.add(el("tr"));
            tr.add(cell("td", std::to_string(s.rank), "num"));
            tr.add(named("td", s.name, "name"));
            tr.add(named("td", s.team, "team"));
            tr.add(cell("td", fixed(s.total, 3), "num"));
        }
    }
    return body;
}

// Live pages use absolute paths, carry the view path in data-view and load live.js. File pages use
// relative paths and refresh themselves every 30 seconds. The "conn" line starts hidden. The body
// goes inside main#live, and languageLinks is appended as given.
std::string htmlPage(const std::string& title, const Node& body, PageStyle style,
                     const std::string& viewPath, bool board, const i18n::Words& words,
                     const std::string& languageLinks)
{
    const bool live = style == PageStyle::Live;
    std::string out = "<!DOCTYPE html>\n<html lang=\"" + htmlEscape(words.tag()) +
                      "\"><head><meta charset=\"utf-8\">"
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">";
    if (!live)
        out += "<meta http-equiv=\"refresh\" content=\"30\">";
    out += "<title>" + htmlEscape(title) + "</title>";
    out += std::string("<link rel=\"icon\" href=\"") + (live ? "/icon.svg" : "icon.svg") + "\">";
    out += std::string("<link rel=\"stylesheet\" href=\"") + (live ? "/live.css" : "live.css") +
           "\"></head>";
    out += std::string("<body") + (board ? " class=\"boardpage\"" : "");
    if (live)
        out += " data-view=\"" + htmlEscape(viewPath) + "\"";
    out += "><p id=\"conn\" class=\"conn\" hidden>" +
           htmlEscape(say(words, AQ_TRANSLATE_NOOP("web::LivePages", "Reconnecting…"))) +
           "</p><main id=\"live\">";
    appendHtml(body, out);
    out += "</main>";
    // Outside the view, which the page script replaces: the links stay as they are.
    out += languageLinks;
    if (live)
        out += "<script src=\"/live.js\"></script>";
    out += "</body></html>\n";
    return out;
}

// Events are listed in the index page's order, open events first.
std::string eventsJson(const std::vector<LiveEventSummary>& events, const LiveMeet& meet)
{
    Json list = Json::array();
    for (const LiveEventSummary& e : inPageOrder(events))
        list.push_back(summaryJson(e));
    Json j;
    j["meet"] = meetJson(meet);
    j["events"] = std::move(list);
    j["recordHead"] = meet.recordHead;
    return dumpJson(j);
}

std::string eventJson(const LiveEvent& event)
{
    Json j;
    Json ev = summaryJson(event.summary);
    // Only routineState 1 is named "Free"; any other value is named "Technical".
    ev["routine"] = event.routineState == 1 ? "Free" : "Technical";
    ev["weights"] = {
        {"figures", event.weights[0]}, {"technical", event.weights[1]}, {"free", event.weights[2]}};
    ev["official"] = event.official;
    ev["status"] = event.status;
    j["meet"] = meetJson(event.meet);
    j["event"] = std::move(ev);
    Json routines = Json::array();
    for (const LiveRoutine& r : event.routines) {
        Json rj;
        rj["routine"] = r.name;
        rj["official"] = r.official;
        // As in eventView, a routine the event does not swim gets an empty status.
        rj["status"] = r.weighed ? r.status : std::string();
        rj["panels"] = r.panelCaptions;
        Json entries = Json::array();
        for (const LiveEntry& e : r.entries)
            entries.push_back(entryJson(e));
        rj["entries"] = std::move(entries);
        routines.push_back(std::move(rj));
    }
    j["routines"] = std::move(routines);
    Json groups = Json::array();
    // Age groups without rows are left out, as in eventView, so a page holds only the groups it
    // shows.
    for (const LiveAgeGroup& g : event.standings) {
        if (g.rows.empty())
            continue;
        Json gj;
        gj["ageGroup"] = g.name;
        Json rows = Json::array();
        for (const LiveStanding& s : g.rows)
            rows.push_back(standingJson(s));
        gj["rows"] = std::move(rows);
        groups.push_back(std::move(gj));
    }
    j["standings"] = std::move(groups);
    j["page"] = event.page;
    j["pages"] = event.pages;
    j["recordHead"] = event.meet.recordHead;
    return dumpJson(j);
}

// Before any button press, only "shown" and the record head are written. A blank board (code 0)
// carries its event but no entry. With no place, place and overall are JSON null rather than 0.
std::string boardJson(const LiveBoard& board)
{
    Json j;
    j["shown"] = board.shown;
    if (board.shown) {
        j["pageCode"] = board.pageCode;
        j["eventId"] = board.eventId;
        j["eventTitle"] = board.eventTitle;
        j["routine"] = board.routineName;
        if (board.pageCode != 0) {
            j["entry"] = entryJson(board.entry);
            j["place"] = board.place > 0 ? Json(board.place) : Json(nullptr);
            j["overall"] = board.place > 0 ? Json(board.overall) : Json(nullptr);
            Json top = Json::array();
            for (const LiveStanding& s : board.topTen)
                top.push_back(standingJson(s));
            j["topTen"] = std::move(top);
        }
    }
    j["recordHead"] = board.meet.recordHead;
    return dumpJson(j);
}

} // namespace web
