#pragma once
// The live pages and their JSON, from the plain values of LiveModel.h. Pure: no Qt, no database.

#include "i18n/Words.h"
#include "web/LiveModel.h"
#include "web/ViewNode.h"

#include <map>
#include <string>
#include <vector>

namespace web {

// Served by the station (absolute links, the page script keeps it current) or written into a
// folder (relative file names, no script: the page reloads itself now and then).
enum class PageStyle
{
    Live,
    Folder
};

// Where a page lives in either style.
std::string indexHref(PageStyle style);
std::string eventHref(int eventId, PageStyle style);
// Page `page` of an event (1 is the event's own address): "/events/3/page/2",
// "event-3-page-2.html".
std::string eventHref(int eventId, int page, PageStyle style);

// An event with more entries than this is shown in pages: page N holds the standings rows and
// each routine's start-list entries numbered 500 × (N − 1) + 1 to 500 × N.
inline constexpr int kRowsPerPage = 500;
int eventPageCount(const LiveEvent& event);
// The event with only page `page`'s rows (1-based; `page` and `pages` set).
LiveEvent eventPage(const LiveEvent& event, int page);
std::string boardHref(PageStyle style);

// The bodies: the meet's events (the open one first), one event, the board. The index and the
// event pages are headed by the meet's details and end with the change record's head; an event
// says whether its results are official. The station's words are in `words`' language; the
// meet's own (names, titles, age groups) stay as they are.
Node indexView(const std::vector<LiveEventSummary>& events, PageStyle style,
               const LiveMeet& meet = LiveMeet(), const i18n::Words& words = i18n::Words());
Node eventView(const LiveEvent& event, PageStyle style, const i18n::Words& words = i18n::Words());
Node boardView(const LiveBoard& board, PageStyle style, const i18n::Words& words = i18n::Words());

// A whole HTML page around a body; `viewPath` is the JSON the live page's script refetches.
// `languageLinks` (i18n::languageLinks) follows the body, outside what the script replaces.
std::string htmlPage(const std::string& title, const Node& body, PageStyle style,
                     const std::string& viewPath, bool board,
                     const i18n::Words& words = i18n::Words(),
                     const std::string& languageLinks = {});

// The data, as documented in docs/live-api.md.
std::string eventsJson(const std::vector<LiveEventSummary>& events,
                       const LiveMeet& meet = LiveMeet());
std::string eventJson(const LiveEvent& event);
std::string boardJson(const LiveBoard& board);

// The style sheet, the page script and the pages' icon, served as /live.css, /live.js and
// /icon.svg.
const std::string& liveCss();
const std::string& liveJs();
const std::string& liveIcon();

// Rows that share a rank keep the order they had in `before` (each age group's persons, as an
// earlier build listed them), new ones after them: a tie has no order of its own, and spectators'
// pages then never see tied rows swap places when another entry's score changed.
using TieOrder = std::map<std::string, std::vector<std::string>>; // age group -> persons
void keepTieOrder(LiveEvent& event, const TieOrder& before);
TieOrder tieOrderOf(const LiveEvent& event);

// The events in page order: the open one first, the others as the meet lists them.
std::vector<LiveEventSummary> inPageOrder(std::vector<LiveEventSummary> events);

} // namespace web
