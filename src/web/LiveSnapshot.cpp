/*
 * Builds the read-only snapshots the live and stage pages show, straight from the meet's tables.
 * readMeet and readEvents give the heading and the event list. readEvent assembles one event's two
 * start lists, with panels, marks and confirmations, and its standings split by age group.
 * readBoard rebuilds what a scoreboard button showed. Entries and standing rows carry a person key
 * made the same way, so the stage pages can tie an entry to its standing and its other routine.
 * Each call rereads the tables it needs and keeps no state.
 */
#include "web/LiveSnapshot.h"

#include "data/AffiliationTable.h"
#include "data/AuditTable.h"
#include "data/ConfirmationTable.h"
#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "data/MeetTable.h"
#include "data/RankingRows.h"
#include "data/RosterTable.h"
#include "reports/MeetHeading.h"
#include "reports/ResultStatus.h"
#include "scoring/AgeGroups.h"
#include "scoring/PanelCaptions.h"
#include "scoring/PanelScore.h"
#include "scoring/RankTab.h"
#include "scoring/RoutineScore.h"

#include <map>
#include <optional>

namespace web {

namespace {

using Teams = std::map<int, std::string>;

// Maps each affiliation id to its name; for a repeated id, emplace keeps the first name read.
Teams readTeams(CVelADOConnection& c)
{
    Teams teams;
    for (const tagAFFILREC& a : data::readAffiliations(c))
        teams.emplace(a.affilId, a.name);
    return teams;
}

std::string teamOf(const Teams& teams, int affilId)
{
    const auto it = teams.find(affilId);
    // An unknown affiliation gives an empty team name rather than an error.
    return it == teams.end() ? std::string() : it->second;
}

// Joins the names with one space, dropping the space when either is empty, so "Ann" and "" give
// "Ann".
std::string entryName(const std::string& first, const std::string& last)
{
    if (first.empty())
        return last;
    if (last.empty())
        return first;
    return first + ' ' + last;
}

std::string typeName(int eventType)
{
    // An event type outside the names table gives an empty type instead of reading past the table.
    return eventType >= 0 && eventType < kEventTypeCount
               ? kEventTypeNames[static_cast<size_t>(eventType)]
               : "";
}

const char* routineName(int routine)
{
    // Any routine number other than the free routine is named Technical.
    return routine == kFreeRoutine ? "Free" : "Technical";
}

int panelCount(const tagEventSetup& setup, int routine)
{
    // A routine set up with one panel shows one panel; any other panel count shows kMaxPanels of
    // them.
    return setup.routine(routine).panels == 1 ? 1 : kMaxPanels;
}

// Who an entry is within an event: names and team, compared exactly, as the ranking pairs an
// entry's two routines.
std::string personKey(const std::string& first, const std::string& last, int affilId)
{
    // The separator keeps first "An" with last "nLee" apart from first "Ann" with last "Lee",
    // which plain joining would merge.
    return first + '\x1f' + last + '\x1f' + std::to_string(affilId);
}

// Copies one draw row into a LiveEntry: identity, draw place, team, one LivePanel per shown panel,
// then penalties, bonus and the routine total from the scoring rules. Each panel gets its score
// and, for accepted routines, each judge's mark and whether the panel rules drop it.
LiveEntry makeEntry(const tagDRAWREC& row, const tagEventSetup& setup, int routine,
                    const Teams& teams)
{
    LiveEntry e;
    e.person = personKey(row.firstName, row.lastName, row.affilId);
    e.figures = row.figures;
    e.drawOrder = row.drawOrder;
    e.drawNumber = row.drawNumber;
    e.name = entryName(row.firstName, row.lastName);
    e.team = teamOf(teams, row.affilId);
    e.ageGroup = row.ageGroup;
    e.scored = scoring::isRoutineScored(row.technical, row.artistic);
    // Marks are stored by Accept (or a correction) only; the "Marks and Corrections" page reads
    // them by the same sign.
    e.hasMarks = row.judge(0, 1) >= 0.0;
    const int judges = setup.routine(routine).judges;
    for (int p = 0; p < panelCount(setup, routine); ++p) {
        LivePanel panel;
        panel.caption = scoring::panelCaption(routine, p);
        // Panel 0 carries the technical score and any later panel the artistic one.
        panel.score = p == 0 ? row.technical : row.artistic;
        // A judge count outside 1 to kMaxJudges leaves the panel without marks, which keeps the
        // loop below inside the kMaxJudges-long arrays.
        if (e.hasMarks && judges >= 1 && judges <= kMaxJudges) {
            const scoring::PanelMarks marks = scoring::marksOfPanel(row, p);
            const std::array<bool, kMaxJudges> dropped = scoring::DroppedMarks(marks, judges);
            for (int j = 0; j < judges; ++j) {
                panel.marks.push_back(marks[static_cast<size_t>(j)]);
                panel.dropped.push_back(dropped[static_cast<size_t>(j)]);
            }
        }
        e.panels.push_back(std::move(panel));
    }
    e.penalties = scoring::rowPenalties(row);
    e.bonus = row.teamBonus;
    e.total = scoring::ComputeRoutineResult(row);
    return e;
}

// The "Rank" page's list: records in its order and its shared rank numbers.
struct Ranking
{
    std::vector<tagRankRec> records;
    // Filled in step with records: ranks[k] is the shared rank of records[k].
    std::vector<int> ranks;
};

Ranking readRanking(CVelADOConnection& c, int eventId, const tagEventSetup& setup)
{
    Ranking r;
    std::vector<data::RoutineDrawRec> stored;
    // When the ranked rows cannot be read the ranking is empty, so standings and the board's top
    // ten come out empty while the rest still reads.
    if (!data::readRankedRows(c, eventId, stored))
        return r;
    std::vector<scoring::RoutineRow> rows;
    rows.reserve(stored.size());
    for (data::RoutineDrawRec& s : stored)
        rows.push_back({std::move(s.draw), s.routine});
    r.records = scoring::buildRankRecords(rows, setup);
    r.ranks = scoring::sharedRanks(r.records);
    return r;
}

LiveStanding standingOf(const tagRankRec& rec, int rank, const Teams& teams)
{
    LiveStanding s;
    s.rank = rank;
    s.name = entryName(rec.firstName, rec.lastName);
    s.team = teamOf(teams, rec.affilId);
    s.ageGroup = rec.ageGroup;
    s.figures = rec.figures;
    s.technical = rec.technical;
    s.free = rec.free;
    s.total = scoring::rankTotal(rec);
    // Built exactly as makeEntry builds it, so the stage pages can match a standing row with a
    // start-list entry.
    s.person = personKey(rec.firstName, rec.lastName, rec.affilId);
    return s;
}

reports::RoutineConfirmation confirmationOf(CVelADOConnection& c, int eventId, int routine)
{
    reports::RoutineConfirmation r;
    r.routine = routineName(routine);
    // With no stored confirmation the routine stays unconfirmed, with no referee or time.
    if (const auto k = data::readConfirmation(c, eventId, routine)) {
        r.confirmed = true;
        r.referee = k->referee;
        r.timeLocal = k->timeLocal;
    }
    return r;
}

void addMembers(LiveEntry& e, const TeamMembers& members, int affilId)
{
    const auto it = members.find(affilId);
    if (it != members.end())
        e.members = it->second;
}

bool loadEvent(CVelADOConnection& c, int eventId, tagEventSetup& setup, bool& open)
{
    if (!data::loadEventSetup(c, eventId, setup))
        return false;
    int active = -1;
    int state = kTechRoutine;
    // The event counts as open only when the active-event lookup succeeds and names this event;
    // the routine state it returns is not used here.
    open = data::findActiveEvent(c, active, state) && active == eventId;
    return true;
}

} // namespace

LiveMeet readMeet(CVelADOConnection& c)
{
    LiveMeet m;
    const MeetDetails d = data::readMeetDetails(c);
    m.name = d.name;
    m.venue = d.venue;
    m.firstDay = d.firstDay;
    m.lastDay = d.lastDay;
    m.heading = reports::meetHeadingLines(d);
    m.recordHead = data::recordHeadText(c);
    return m;
}

std::vector<LiveEventSummary> readEvents(CVelADOConnection& c)
{
    std::vector<LiveEventSummary> out;
    for (const data::EventRow& row : data::listEvents(c)) {
        LiveEventSummary s;
        s.id = row.eventId;
        s.title = row.setup.title;
        s.type = typeName(row.setup.eventType);
        s.date = row.setup.date;
        s.open = row.active;
        out.push_back(std::move(s));
    }
    return out;
}

bool readEvent(CVelADOConnection& c, int eventId, LiveEvent& out)
{
    // Reset first, so a false return leaves a default event and not the previous contents.
    out = LiveEvent();
    tagEventSetup setup;
    bool open = false;
    if (!loadEvent(c, eventId, setup, open))
        return false;
    out.summary.id = eventId;
    out.summary.title = setup.title;
    out.summary.type = typeName(setup.eventType);
    out.summary.date = setup.date;
    out.summary.open = open;
    out.routineState = setup.routineState;
    out.weights = {setup.figuresPct, setup.techPct, setup.freePct};
    const Teams teams = readTeams(c);
    const TeamMembers members = data::readTeamMembers(c, setup.eventType);
    std::vector<reports::RoutineConfirmation> weighed;
    for (const int routine : {kTechRoutine, kFreeRoutine}) {
        LiveRoutine r;
        r.routine = routine;
        r.name = routineName(routine);
        // A routine with no weight in the total is not weighed, and its confirmation does not
        // count toward the event being official.
        r.weighed = (routine == kFreeRoutine ? setup.freePct : setup.techPct) > 0;
        const reports::RoutineConfirmation confirmation = confirmationOf(c, eventId, routine);
        r.official = confirmation.confirmed;
        r.status = reports::resultStatusText({confirmation});
        if (r.weighed)
            weighed.push_back(confirmation);
        for (int p = 0; p < panelCount(setup, routine); ++p)
            r.panelCaptions.emplace_back(scoring::panelCaption(routine, p));
        for (const tagDRAWREC& row : data::readDrawOrders(c, eventId, routine)) {
            LiveEntry e = makeEntry(row, setup, routine, teams);
            addMembers(e, members, row.affilId);
            // Current only while the event is the active one, in the routine it runs, and for rows
            // whose status is 1.
            e.current = open && routine == setup.routineState && row.status == 1;
            r.entries.push_back(std::move(e));
        }
        out.routines.push_back(std::move(r));
    }
    out.official = reports::isOfficial(weighed);
    out.status = reports::resultStatusText(weighed);
    const Ranking ranking = readRanking(c, eventId, setup);
    const std::vector<scoring::AgeGroup> groups = scoring::groupByAgeGroup(
        setup.ageGroups, ranking.records, [](const tagRankRec& r) { return r.ageGroup; });
    for (const scoring::AgeGroup& g : groups) {
        LiveAgeGroup group;
        group.name = g.name;
        // Within a group: the rank list's order, and ranks shared by equal totals as it shares
        // them.
        std::vector<tagRankRec> members;
        // g.rows holds indexes into ranking.records.
        for (const size_t k : g.rows)
            members.push_back(ranking.records[k]);
        // Ranks are worked out again over the group's own rows rather than taken from
        // ranking.ranks, so places count within the group.
        const std::vector<int> ranks = scoring::sharedRanks(members);
        for (size_t k = 0; k < members.size(); ++k)
            group.rows.push_back(standingOf(members[k], ranks[k], teams));
        out.standings.push_back(std::move(group));
    }
    return true;
}

LiveBoard readBoard(CVelADOConnection& c, const ScoreboardShown& page)
{
    LiveBoard board;
    // Marked shown even when the event cannot be loaded, in which case only the page code and
    // event id are filled in.
    board.shown = true;
    board.pageCode = page.pageCode;
    board.eventId = page.eventId;
    tagEventSetup setup;
    bool open = false;
    if (!loadEvent(c, page.eventId, setup, open))
        return board;
    board.eventTitle = setup.title;
    board.routineName = std::string(routineName(page.routine)) + " routine";
    const Teams teams = readTeams(c);
    std::optional<tagDRAWREC> found;
    // The first row with the button's draw order is the entry; without one the entry, place and
    // overall stay unset.
    for (const tagDRAWREC& row : data::readDrawOrders(c, page.eventId, page.routine)) {
        if (row.drawOrder != page.drawOrder)
            continue;
        board.entry = makeEntry(row, setup, page.routine, teams);
        addMembers(board.entry, data::readTeamMembers(c, setup.eventType), row.affilId);
        board.entry.current = true;
        found = row;
        break;
    }
    const Ranking ranking = readRanking(c, page.eventId, setup);
    for (size_t k = 0; k < ranking.records.size(); ++k) {
        const tagRankRec& r = ranking.records[k];
        // The first ten records are taken whatever their shared ranks, so a tie across tenth place
        // is cut at the tenth line.
        if (k < 10)
            board.topTen.push_back(standingOf(r, ranking.ranks[k], teams));
        // The place as the scoreboard frame finds it: the first line with the same names and
        // team name.
        if (found && board.place <= 0 && r.firstName == found->firstName &&
            r.lastName == found->lastName &&
            teamOf(teams, r.affilId) == teamOf(teams, found->affilId)) {
            // The place <= 0 test keeps the first matching line once a positive rank is set.
            board.place = ranking.ranks[k];
            board.overall = scoring::rankTotal(r);
        }
    }
    return board;
}

} // namespace web
