/*
 * Turns a LiveEvent, the scoring desk's state and the last accepted scoreboard into a LiveStage
 * with stageFrom. It then renders that stage for the overlay's lower third, the overlay's
 * standings card and the announcer, each as a Node tree, and also as JSON and as the two HTML
 * pages. The pages carry their view paths in data attributes, and /stage.js fetches the view and
 * replaces the contents of main. So the overlay page ships empty and the announcer page ships with
 * its first view drawn. The station's own words go through the page's Words, and names and teams
 * sit in bdi elements.
 */
#include "web/StagePages.h"

#include "i18n/PageLanguage.h"
#include "scoring/Numbers.h"
#include "web/PageWords.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace web {

namespace {

using StageJson = nlohmann::ordered_json;

// The pages' own texts; those the live pages say as well are looked up where the live pages
// look them up, so both say them alike.
constexpr const char* kStageContext = "web::StagePages";
constexpr const char* kStageLiveContext = "web::LivePages";

std::string stageWord(const i18n::Words& words, const char* text)
{
    return words.translate(kStageContext, text);
}

std::string stageLiveWord(const i18n::Words& words, const char* text)
{
    return words.translate(kStageLiveContext, text);
}

// An earlier result's phase: "Figures" or a routine's name, as the model names them.
std::string phaseText(const i18n::Words& words, const std::string& phase)
{
    // In the source language the phase is shown as stored; a phase other than the three known ones
    // is also kept as it is.
    if (words.isSource())
        return phase;
    if (phase == "Figures")
        return stageLiveWord(words, AQ_TRANSLATE_NOOP("web::LivePages", "Figures"));
    if (phase == "Technical")
        return stageLiveWord(words, AQ_TRANSLATE_NOOP("web::LivePages", "Technical"));
    if (phase == "Free")
        return stageLiveWord(words, AQ_TRANSLATE_NOOP("web::LivePages", "Free"));
    return phase;
}

std::string stageNumber(double value, int precision)
{
    // Uses the scoring code's number rules with as many digits after the point as the caller asks
    // for; every caller here asks for 3.
    return scoring::formatFixedNoNegativeZero(value, 0, precision);
}

// A name in its own direction, as on every live page.
Node stageName(std::string text, std::string cls = {})
{
    return el("bdi", std::move(cls), std::move(text));
}

// Builds an element of the given tag and class that holds the text in a bdi, so the class sits on
// the outer element.
Node stageNamed(const char* tag, std::string text, std::string cls = {})
{
    Node n = el(tag, std::move(cls));
    n.add(stageName(std::move(text)));
    return n;
}

// Null when the event has no routine with that number; stageFrom then stops after the titles.
const LiveRoutine* routineOf(const LiveEvent& event, int routine)
{
    for (const LiveRoutine& r : event.routines)
        if (r.routine == routine)
            return &r;
    return nullptr;
}

// "3rd" ... for the announcer, who reads places out.
std::string ordinal(int n)
{
    // The last two digits pick th for the teens: 11th, 12th and 113th, but 21st, 102nd and 23rd.
    const int tens = n % 100;
    const char* suffix = "th";
    if (tens < 11 || tens > 13) {
        if (n % 10 == 1)
            suffix = "st";
        else if (n % 10 == 2)
            suffix = "nd";
        else if (n % 10 == 3)
            suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

StageEntry stageEntry(const LiveEvent& event, int routine, const LiveEntry& entry)
{
    StageEntry s;
    s.entry = entry;
    // Figures count only when they carry weight in the event and the entry has a figures score; a
    // negative figures value is left out.
    if (event.weights[0] > 0 && entry.figures >= 0.0)
        s.earlier.push_back({"Figures", entry.figures});
    // The entry's other routine, when it has swum it already.
    for (const LiveRoutine& other : event.routines) {
        // Only the other routine, and only if it weighs in the total; the first scored row with
        // the same person key is taken.
        if (other.routine == routine || !other.weighed)
            continue;
        for (const LiveEntry& e : other.entries)
            if (e.person == entry.person && e.scored) {
                s.earlier.push_back({other.name, e.total});
                break;
            }
    }
    // An entry with nothing scored yet gets no standing, even if a standings row carries its
    // person key, so no place is read out before any result.
    const bool anyScore = !s.earlier.empty() || entry.scored;
    for (const LiveAgeGroup& group : event.standings)
        for (const LiveStanding& st : group.rows)
            if (anyScore && st.person == entry.person) {
                s.standing = st.rank;
                s.standingGroup = group.name;
            }
    return s;
}

// Returns the preferred age group when asked for and it has rows, otherwise the first group with
// rows, and null when no group has any.
const LiveAgeGroup* standingsGroup(const LiveEvent& event, const std::string& preferred,
                                   bool havePreferred)
{
    const LiveAgeGroup* first = nullptr;
    for (const LiveAgeGroup& g : event.standings) {
        if (g.rows.empty())
            continue;
        if (havePreferred && g.name == preferred)
            return &g;
        if (!first)
            first = &g;
    }
    return first;
}

// "Standing 3rd in 13-15": English reads the place as an ordinal, another language as a number
// in its own phrase ("%1" the place); the age group's name follows its " in ".
void addStanding(Node& line, const StageEntry& s, const i18n::Words& words)
{
    line.add(el("span", "standing",
                words.isSource() ? "Standing " + ordinal(s.standing)
                                 : fillText(stageWord(words, AQ_TRANSLATE_NOOP("web::StagePages",
                                                                               "Standing %1")),
                                            {std::to_string(s.standing)})));
    // The group name is added only when one was found, so a standing without a group reads just
    // its place.
    if (!s.standingGroup.empty()) {
        line.add(el("span", {}, stageWord(words, AQ_TRANSLATE_NOOP("web::StagePages", " in "))));
        line.add(stageName(s.standingGroup));
    }
}

Node earlierLine(const StageEntry& s, const i18n::Words& words)
{
    Node line = el("p", "earlier");
    // Items are joined by a middle dot: one per earlier result as phase and score, then the
    // standing last when there is one.
    for (size_t i = 0; i < s.earlier.size(); ++i) {
        if (i > 0)
            line.add(el("span", "sep", " \u00b7 "));
        line.add(
            el("span", {},
               phaseText(words, s.earlier[i].phase) + " " + stageNumber(s.earlier[i].score, 3)));
    }
    if (s.standing > 0) {
        if (!s.earlier.empty())
            line.add(el("span", "sep", " \u00b7 "));
        addStanding(line, s, words);
    }
    return line;
}

// Joins member names with commas, each in its own bdi so a right-to-left name does not reorder its
// neighbours.
Node membersLine(const std::vector<std::string>& members, const char* cls)
{
    Node line = el("p", cls);
    for (size_t m = 0; m < members.size(); ++m) {
        if (m > 0)
            line.add(el("span", {}, ", "));
        line.add(stageName(members[m]));
    }
    return line;
}

// One entry as the announcer reads it: draw number, name, team, members, what it has done.
Node announcedEntry(const StageEntry& s, const char* cls, const i18n::Words& words)
{
    Node block = el("div", cls);
    Node& head = block.add(el("p", "who"));
    head.add(el("span", "draw", std::to_string(s.entry.drawNumber)));
    head.add(stageName(s.entry.name, "name"));
    if (!s.entry.team.empty())
        block.add(stageNamed("p", s.entry.team, "team"));
    if (!s.entry.members.empty())
        block.add(membersLine(s.entry.members, "members"));
    // The line of earlier results is left out for an entry with neither an earlier result nor a
    // standing.
    if (!s.earlier.empty() || s.standing > 0)
        block.add(earlierLine(s, words));
    return block;
}

// Writes the JSON keys for one stage entry; a standing of 0 or less becomes null, and its age
// group name is then empty.
StageJson stageEntryJson(const StageEntry& s)
{
    StageJson j;
    j["drawOrder"] = s.entry.drawOrder;
    j["drawNumber"] = s.entry.drawNumber;
    j["name"] = s.entry.name;
    j["team"] = s.entry.team;
    j["ageGroup"] = s.entry.ageGroup;
    j["members"] = s.entry.members;
    StageJson earlier = StageJson::array();
    for (const LiveEarlier& e : s.earlier)
        earlier.push_back(StageJson{{"phase", e.phase}, {"score", e.score}});
    j["earlier"] = std::move(earlier);
    j["standing"] = s.standing > 0 ? StageJson(s.standing) : StageJson(nullptr);
    j["standingAgeGroup"] = s.standingGroup;
    return j;
}

StageJson standingRowJson(const LiveStanding& s)
{
    return StageJson{{"rank", s.rank}, {"name", s.name}, {"team", s.team}, {"total", s.total}};
}

// An enum value outside the three cases falls through the switch to "none".
const char* lowerThirdName(LowerThird l)
{
    switch (l) {
    case LowerThird::Scoring:
        return "scoring";
    case LowerThird::Result:
        return "result";
    case LowerThird::None:
        break;
    }
    return "none";
}

// Wraps a view in the HTML page both stage pages use. Title, language tag and view paths are
// escaped, but content and languageLinks are inserted as they are, so callers pass ready markup.
// The #conn banner starts hidden.
std::string stageShell(const std::string& title, const char* bodyClass, const std::string& view,
                       const std::string& topView, const std::string& content,
                       const i18n::Words& words, const std::string& languageLinks)
{
    std::string out = "<!DOCTYPE html>\n<html lang=\"" + htmlEscape(words.tag()) +
                      "\"><head><meta charset=\"utf-8\">"
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">";
    out += "<title>" + htmlEscape(title) + "</title>";
    out += "<link rel=\"icon\" href=\"/icon.svg\"><link rel=\"stylesheet\" href=\"/stage.css\">"
           "</head>";
    out += std::string("<body class=\"") + bodyClass + "\" data-view=\"" + htmlEscape(view) + "\"";
    // data-top-view is written only when given, and the script needs it before it honours
    // ?show=top8.
    if (!topView.empty())
        out += " data-top-view=\"" + htmlEscape(topView) + "\"";
    out += "><p id=\"conn\" class=\"conn\" hidden>" +
           htmlEscape(stageLiveWord(words, AQ_TRANSLATE_NOOP("web::LivePages", "Reconnecting…"))) +
           "</p><main id=\"live\">";
    out += content;
    // Outside the view, which the page script replaces: the links stay as they are.
    out += "</main>" + languageLinks + "<script src=\"/stage.js\"></script></body></html>\n";
    return out;
}

} // namespace

// Reduces a live event to what the stage pages show: the entry in the water, the next three, the
// last accepted board, which lower third to draw, and up to eight standings rows of one age group.
// When the event is not open only the meet and hold time are filled, so every view shows its
// waiting state.
LiveStage stageFrom(const LiveEvent& event, const DeskState& desk,
                    const std::optional<LiveBoard>& accepted, bool showResult, int holdSeconds)
{
    LiveStage stage;
    stage.meet = event.meet;
    stage.holdSeconds = holdSeconds;
    if (!event.summary.open)
        return stage;
    stage.eventOpen = true;
    stage.eventId = event.summary.id;
    stage.eventTitle = event.summary.title;
    const int routine = event.routineState;
    const LiveRoutine* r = routineOf(event, routine);
    // Named like readBoard's board, "Technical routine" or "Free routine", so the accepted board
    // below can be matched by name and routineText can translate it.
    stage.routineName = (r ? r->name : std::string("Technical")) + " routine";
    stage.status = r ? r->status : std::string();
    stage.standingsStatus = event.status;
    if (!r)
        return stage;
    const auto current = std::find_if(r->entries.begin(), r->entries.end(),
                                      [](const LiveEntry& e) { return e.current; });
    if (current != r->entries.end()) {
        stage.current = stageEntry(event, routine, *current);
        // Scoring is open on the stage only when the desk is scoring this very entry: same event,
        // routine and draw order.
        stage.scoringOpen = desk.scoringOpen && desk.eventId == stage.eventId &&
                            desk.routine == routine && desk.drawOrder == current->drawOrder;
        // The next three follow the current entry in draw order, whether or not they have been
        // scored.
        for (auto it = current + 1; it != r->entries.end() && stage.next.size() < 3; ++it)
            stage.next.push_back(stageEntry(event, routine, *it));
    } else {
        // No entry is current yet: the first three still to swim.
        for (const LiveEntry& e : r->entries)
            if (!e.scored && stage.next.size() < 3)
                stage.next.push_back(stageEntry(event, routine, e));
    }
    // A board accepted in another event or routine is not shown.
    if (accepted && accepted->eventId == stage.eventId &&
        accepted->routineName == stage.routineName)
        stage.accepted = accepted;
    // Scoring wins over the result, so while the current entry is scored its name shows rather
    // than the previous result; the result shows only when showResult is set.
    if (stage.scoringOpen)
        stage.lowerThird = LowerThird::Scoring;
    else if (showResult && stage.accepted)
        stage.lowerThird = LowerThird::Result;
    // The standings follow the current entry's age group, else the accepted entry's; with neither,
    // the first group with rows is used.
    const std::string& preferred =
        stage.current ? stage.current->entry.ageGroup
                      : (stage.accepted ? stage.accepted->entry.ageGroup : std::string());
    if (const LiveAgeGroup* g =
            standingsGroup(event, preferred, stage.current.has_value() || stage.accepted)) {
        stage.standingsGroup = g->name;
        // Only entries with a score so far: an empty line ranks nobody.
        for (const LiveStanding& row : g->rows)
            if (row.total > 0.0 && stage.top.size() < 8)
                stage.top.push_back(row);
    }
    return stage;
}

// Draws the lower third, or nothing when it is None. The scoring view shows event, routine, name,
// team and members, and the result view adds each panel's score, the total and, when known, the
// place. stageFrom sets Scoring only with a current entry and Result only with an accepted board,
// which the dereferences below rely on.
Node overlayView(const LiveStage& stage, const i18n::Words& words)
{
    Node body = el("div", "overlay");
    if (stage.lowerThird == LowerThird::None)
        return body;
    const bool result = stage.lowerThird == LowerThird::Result;
    const LiveEntry& e = result ? stage.accepted->entry : stage.current->entry;
    Node& lower = body.add(el("div", result ? "lower result" : "lower scoring"));
    Node& top = lower.add(el("p", "l-event"));
    top.add(stageName(stage.eventTitle));
    top.add(el("span", {}, " \u00b7 " + routineText(words, stage.routineName)));
    lower.add(stageNamed("p", e.name, "l-name"));
    Node& team = lower.add(el("p", "l-team"));
    team.add(stageName(e.team));
    if (!e.members.empty()) {
        team.add(el("span", "sep", " \u00b7 "));
        for (size_t m = 0; m < e.members.size(); ++m) {
            if (m > 0)
                team.add(el("span", {}, ", "));
            team.add(stageName(e.members[m], "member"));
        }
    }
    if (!result)
        return body;
    Node& scores = lower.add(el("div", "l-scores"));
    // Panels come from the accepted board, one per panel it was scored with.
    for (const LivePanel& p : e.panels) {
        Node& panel = scores.add(el("span", "l-panel"));
        panel.add(el("span", "l-caption", panelCaptionText(words, p.caption)));
        panel.add(el("span", "l-value", stageNumber(p.score, 3)));
    }
    Node& total = scores.add(el("span", "l-total"));
    total.add(el("span", "l-caption",
                 stageLiveWord(words, AQ_TRANSLATE_NOOP("web::LivePages", "Total"))));
    total.add(el("span", "l-value", stageNumber(e.total, 3)));
    if (stage.accepted->place > 0) {
        Node& place = scores.add(el("span", "l-place"));
        place.add(el("span", "l-caption",
                     stageWord(words, AQ_TRANSLATE_NOOP("web::StagePages", "Place"))));
        place.add(el("span", "l-value", std::to_string(stage.accepted->place)));
    }
    return body;
}

// Draws the standings card, empty unless an event is open and some row has a score. Each row shows
// rank, name with team beneath, and total, followed by the standings status in the page's
// language.
Node overlayTopView(const LiveStage& stage, const i18n::Words& words)
{
    Node body = el("div", "overlay");
    if (!stage.eventOpen || stage.top.empty())
        return body;
    Node& card = body.add(el("div", "card"));
    Node& title = card.add(el("p", "c-event"));
    title.add(stageName(stage.eventTitle));
    Node& heading = card.add(
        el("h2", {}, stageLiveWord(words, AQ_TRANSLATE_NOOP("web::LivePages", "Standings"))));
    if (!stage.standingsGroup.empty()) {
        heading.add(el("span", {}, " \u00b7 "));
        heading.add(stageName(stage.standingsGroup));
    }
    Node& table = card.add(el("table", "c-top"));
    Node& rows = table.add(el("tbody"));
    for (const LiveStanding& s : stage.top) {
        Node& tr = rows.add(el("tr"));
        tr.add(el("td", "c-rank", std::to_string(s.rank)));
        Node& who = tr.add(stageNamed("td", s.name, "c-name"));
        if (!s.team.empty())
            who.add(stageName(s.team, "c-team"));
        tr.add(el("td", "c-total", stageNumber(s.total, 3)));
    }
    if (!stage.standingsStatus.empty())
        card.add(el("p", "c-status", statusText(words, stage.standingsStatus)));
    return body;
}

// Draws the announcer's page: the meet heading, then either a waiting line or the event with the
// current entry, the last accepted score, the next entries and the record head.
Node announcerView(const LiveStage& stage, const i18n::Words& words)
{
    Node body = el("div", "announcer");
    // The meet's name heads the page as it heads every other one.
    if (!stage.meet.heading.empty())
        body.add(stageNamed("p", stage.meet.heading.front(), "a-meet"));
    if (!stage.eventOpen) {
        body.add(el("p", "wait",
                    stageWord(words, AQ_TRANSLATE_NOOP("web::StagePages", "No event is open."))));
        return body;
    }
    Node& head = body.add(el("p", "a-event"));
    head.add(stageName(stage.eventTitle));
    head.add(el("span", {}, " \u00b7 " + routineText(words, stage.routineName)));
    Node& now = body.add(el("section", "now"));
    // The heading says the entry is being scored only while the desk has scoring open for it.
    now.add(el("h2", {},
               stage.scoringOpen
                   ? stageLiveWord(words, AQ_TRANSLATE_NOOP("web::LivePages", "Now scoring"))
                   : stageWord(words, AQ_TRANSLATE_NOOP("web::StagePages", "Current"))));
    if (stage.current)
        now.add(announcedEntry(*stage.current, "entry big", words));
    else
        now.add(el("p", "wait",
                   stageWord(words, AQ_TRANSLATE_NOOP("web::StagePages", "No entry is current."))));
    if (stage.accepted) {
        const LiveBoard& a = *stage.accepted;
        Node& last = body.add(el("section", "last"));
        last.add(
            el("h2", {}, stageWord(words, AQ_TRANSLATE_NOOP("web::StagePages", "Last score"))));
        Node& line = last.add(el("p", "score-line"));
        line.add(stageName(a.entry.name, "name"));
        line.add(el("span", "total", stageNumber(a.entry.total, 3)));
        if (a.place > 0)
            line.add(
                el("span", "place",
                   fillText(stageLiveWord(words, AQ_TRANSLATE_NOOP("web::LivePages", "Place %1")),
                            {std::to_string(a.place)})));
    }
    Node& next = body.add(el("section", "next"));
    next.add(el("h2", {}, stageWord(words, AQ_TRANSLATE_NOOP("web::StagePages", "Next"))));
    if (stage.next.empty())
        next.add(
            el("p", "wait",
               stageWord(words, AQ_TRANSLATE_NOOP("web::StagePages", "No entry after this one."))));
    for (const StageEntry& s : stage.next)
        next.add(announcedEntry(s, "entry", words));
    if (!stage.meet.recordHead.empty())
        body.add(el(
            "p", "head",
            fillText(stageLiveWord(words, AQ_TRANSLATE_NOOP("web::LivePages", "Record head: %1")),
                     {stage.meet.recordHead})));
    return body;
}

// Gives the stage as JSON with keys in insertion order. Event, routine and status appear only for
// an open event, and a missing entry or place is null.
std::string stageJson(const LiveStage& stage)
{
    StageJson j;
    j["meet"] = StageJson{{"name", stage.meet.name},
                          {"venue", stage.meet.venue},
                          {"firstDay", stage.meet.firstDay},
                          {"lastDay", stage.meet.lastDay}};
    j["eventOpen"] = stage.eventOpen;
    if (stage.eventOpen) {
        j["event"] = StageJson{{"id", stage.eventId}, {"title", stage.eventTitle}};
        j["routine"] = stage.routineName;
        j["status"] = stage.status;
    }
    j["scoringOpen"] = stage.scoringOpen;
    j["lowerThird"] = lowerThirdName(stage.lowerThird);
    j["holdSeconds"] = stage.holdSeconds;
    j["current"] = stage.current ? stageEntryJson(*stage.current) : StageJson(nullptr);
    StageJson next = StageJson::array();
    for (const StageEntry& s : stage.next)
        next.push_back(stageEntryJson(s));
    j["next"] = std::move(next);
    if (stage.accepted) {
        const LiveBoard& a = *stage.accepted;
        StageJson panels = StageJson::array();
        for (const LivePanel& p : a.entry.panels)
            panels.push_back(StageJson{{"caption", p.caption}, {"score", p.score}});
        j["lastAccepted"] =
            StageJson{{"drawOrder", a.entry.drawOrder},
                      {"name", a.entry.name},
                      {"team", a.entry.team},
                      {"panels", std::move(panels)},
                      {"penalties", a.entry.penalties},
                      {"total", a.entry.total},
                      {"place", a.place > 0 ? StageJson(a.place) : StageJson(nullptr)}};
    } else {
        j["lastAccepted"] = nullptr;
    }
    StageJson rows = StageJson::array();
    for (const LiveStanding& s : stage.top)
        rows.push_back(standingRowJson(s));
    j["standings"] = StageJson{
        {"ageGroup", stage.standingsGroup}, {"status", stage.standingsStatus}, {"rows", rows}};
    j["recordHead"] = stage.meet.recordHead;
    // Compact output without ASCII escaping; invalid UTF-8 in a name is replaced rather than
    // making dump throw.
    return j.dump(-1, ' ', false, StageJson::error_handler_t::replace);
}

// The overlay page ships with an empty main; the script fetches its view, or the top view with
// ?show=top8, and fills it.
std::string overlayPage(const i18n::Words& words)
{
    // No language links: the page is drawn over a video picture, where links would show on the
    // stream and nobody can click them; its language is chosen by its address ("?lang=").
    return stageShell(stageWord(words, AQ_TRANSLATE_NOOP("web::StagePages", "Overlay")),
                      "overlaypage", i18n::variantPath(kOverlayView, words.code()),
                      i18n::variantPath(kOverlayTopView, words.code()), std::string(), words,
                      std::string());
}

// The announcer page ships with the stage's view already drawn, so it shows content before the
// script's first fetch replaces it.
std::string announcerPage(const LiveStage& stage, const i18n::Words& words,
                          const std::string& languageLinks)
{
    return stageShell(stageWord(words, AQ_TRANSLATE_NOOP("web::StagePages", "Announcer")),
                      "announcerpage", i18n::variantPath(kAnnouncerView, words.code()),
                      std::string(), toHtml(announcerView(stage, words)), words, languageLinks);
}

} // namespace web
