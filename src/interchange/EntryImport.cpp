/*
 * Plans and performs the import of an entries file into the meet. A Planner loads the meet's
 * events and affiliations keyed by folded name, then walks the parsed lines in order, marking each
 * Add, Already exists or Refused and collecting what it would add into a Work of new teams, roster
 * swimmers and routine entries. Per event and routine it lazily loads the stored entries and draw
 * numbers, and per event type the stored roster, then records each planned addition there so later
 * lines see earlier ones. planImport only previews; importEntries plans inside a transaction,
 * writes teams, roster rows, then entries with their audit changes, and commits only when every
 * write succeeded and no line was refused.
 */
#include "interchange/EntryImport.h"

#include "interchange/Wording.h"

#include "data/AffiliationTable.h"
#include "data/AuditTable.h"
#include "data/Columns.h"
#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "data/RosterTable.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/NameCase.h"
#include "platform/velado/Transaction.h"

#include <map>
#include <optional>
#include <set>

namespace interchange {

namespace {

// A team of the plan: an affiliation of the meet (id) or one the file adds (index in newTeams).
struct TeamRef
{
    // Exactly one of affilId and newTeam is 0 or more. The "new" prefix keeps the two apart:
    // affiliation 3 keys as "3", the file's fourth new team (index 3) as "new3".
    int affilId = -1;
    int newTeam = -1;
    std::string key() const
    {
        return affilId >= 0 ? std::to_string(affilId) : "new" + std::to_string(newTeam);
    }
};

struct NewTeam
{
    std::string name;
    std::string abbreviation;
};

struct NewSwimmer
{
    TeamRef team;
    int eventType = 0;
    std::string lastName;
    std::string firstName;
};

struct NewEntry
{
    int eventId = -1;
    int routine = 0;
    TeamRef team;
    // Filled by the planner; its affilId is set only at import, once new teams have ids.
    tagDRAWREC rec;
    // The scored values the file gives the entry (not those it takes from its other routine):
    // they are recorded as the import's.
    std::vector<data::AuditChange> changes;
};

// Swimmers and entries refer to teams by index into teams, so teams are written first and in this
// order.
struct Work
{
    std::vector<NewTeam> teams;
    std::vector<NewSwimmer> swimmers;
    std::vector<NewEntry> entries;
};

// What the planner knows of one entry (a person in an event) in either routine.
struct KnownEntry
{
    int line = 0; // 0: stored in the meet
    std::string ageGroup;
    double teamBonus = 0.0;
    double figures = 0.0;
};

struct RoutineState
{
    // One past the highest stored DRAW_ORDER, so a planned entry goes after every stored one.
    int nextOrder = 1;
    // The draw number of the last stored row read, then of the last entry planned; an entry
    // without a number starts counting after it.
    int lastDrawNumber = 0;
    std::map<std::string, KnownEntry> entries; // by person key
    // Who holds each draw number: the file line (0 for a stored entry) and the entry's name.
    std::map<int, std::pair<int, std::string>> drawNumbers;
};

std::string fold(const std::string& s)
{
    return velado::foldNameCase(s);
}

std::string personKey(const std::string& last, const std::string& first, const TeamRef& team)
{
    // The 0x1f separator keeps "Ann" + "Lee" apart from "AnnL" + "ee"; with the team last, one
    // name on two teams is two people.
    return fold(last) + '\x1f' + fold(first) + '\x1f' + team.key();
}

// Counts characters by their lead bytes (UTF-8 continuation bytes are 10xxxxxx) and cuts before
// the one past `count`, so a multi-byte character is never split. Example: "Aquatics" with 5 cuts
// at byte 5, giving "Aquat"; a shorter name comes back whole.
std::string firstCharacters(const std::string& utf8, std::size_t count)
{
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && chars++ == count)
            return utf8.substr(0, i);
    }
    return utf8;
}

std::string routineText(const EntryLine& l)
{
    if (l.kind == LineKind::Member)
        return AQ_TRANSLATE_NOOP("interchange", "Roster");
    return l.technical && l.free ? AQ_TRANSLATE_NOOP("interchange", "Technical, Free")
           : l.technical         ? AQ_TRANSLATE_NOOP("interchange", "Technical")
                                 : AQ_TRANSLATE_NOOP("interchange", "Free");
}

// Empty age-group slots are skipped; a list with none named reads "none".
std::string joinAgeGroups(const std::array<std::string, kAgeGroupCount>& names,
                          const i18n::Words& words)
{
    std::string out;
    for (const std::string& n : names) {
        if (!n.empty())
            out += (out.empty() ? "" : ", ") + n;
    }
    return out.empty() ? worded(words, AQ_TRANSLATE_NOOP("interchange", "none")) : out;
}

class Planner
{
public:
    // Keyed by folded title and name; when two fold alike, emplace keeps the first listed.
    Planner(CVelADOConnection& c, const i18n::Words& words) : m_c(c), m_words(words)
    {
        for (data::EventRow& e : data::listEvents(c))
            m_events.emplace(fold(e.setup.title), std::move(e));
        for (const tagAFFILREC& a : data::readAffiliations(c))
            m_teams.emplace(fold(a.name), TeamRef{a.affilId, -1});
    }

    // With a file error the plan holds no lines. Lines the reader refused are added first, then
    // the planned ones, and the stable sort by line number puts them back in file order.
    ImportPlan run(const EntryLines& lines, Work& work)
    {
        ImportPlan plan;
        plan.fileError = lines.fileError;
        if (!plan.fileError.empty())
            return plan;
        for (const RefusedLine& r : lines.refused) {
            PlanLine p;
            p.line = r.line;
            p.outcome = Outcome::Refused;
            p.detail = r.reason;
            plan.lines.push_back(p);
        }
        for (const EntryLine& l : lines.lines)
            plan.lines.push_back(planLine(l, work));
        std::stable_sort(plan.lines.begin(), plan.lines.end(),
                         [](const PlanLine& a, const PlanLine& b) { return a.line < b.line; });
        plan.newEntries = static_cast<int>(work.entries.size());
        plan.newSwimmers = static_cast<int>(work.swimmers.size());
        plan.newTeams = static_cast<int>(work.teams.size());
        return plan;
    }

private:
    // Each line is planned against the state earlier lines left, so the order lines are given in
    // decides which of two clashing lines is refused.
    PlanLine planLine(const EntryLine& l, Work& work)
    {
        PlanLine p;
        p.line = l.line;
        p.event = l.event;
        p.routine = routineText(l);
        p.entry = l.firstName.empty() ? l.lastName : l.firstName + " " + l.lastName;
        p.team = l.team.empty() ? "Unattached" : l.team;
        const auto refuse = [&p](std::string reason) {
            p.outcome = Outcome::Refused;
            p.detail = std::move(reason);
            return p;
        };
        const auto ev = m_events.find(fold(l.event));
        if (ev == m_events.end())
            return refuse(worded(
                m_words, AQ_TRANSLATE_NOOP("interchange", "the event \"%1\" is not in the meet"),
                {l.event}));
        const data::EventRow& event = ev->second;
        // From here the plan shows the event's own spelling, not the file's.
        p.event = event.setup.title;

        // The age group: one of the event's names, as the event spells it.
        std::string ageGroup;
        // Every slot is checked, so if several names match, the last one is taken.
        if (!l.ageGroup.empty()) {
            for (const std::string& n : event.setup.ageGroups) {
                if (!n.empty() && velado::sameName(n, l.ageGroup))
                    ageGroup = n;
            }
            if (ageGroup.empty())
                return refuse(worded(m_words,
                                     AQ_TRANSLATE_NOOP("interchange",
                                                       "the age group \"%1\" is not one of the "
                                                       "event's (%2)"),
                                     {l.ageGroup, joinAgeGroups(event.setup.ageGroups, m_words)}));
        } else if (l.birthYear) {
            // The age group from a birth year needs the year of the event date, so an undated
            // event refuses it.
            const std::optional<int> year = yearOfEventDate(event.setup.date);
            if (!year)
                return refuse(worded(m_words, AQ_TRANSLATE_NOOP("interchange",
                                                                "the event has no date, so the "
                                                                "birth year gives no age group")));
            const std::optional<std::string> found =
                ageGroupForBirthYear(event.setup.ageGroups, *year, *l.birthYear);
            if (!found)
                return refuse(worded(
                    m_words,
                    AQ_TRANSLATE_NOOP("interchange", "no age group of the event (%1) fits the "
                                                     "birth year %2"),
                    {joinAgeGroups(event.setup.ageGroups, m_words), std::to_string(*l.birthYear)}));
            ageGroup = *found;
        }
        // An event of one age group gives it to an entry the file gives none (unless the entry
        // already has one in its other routine, below).
        std::string onlyGroup;
        // Counts the named groups; onlyGroup is used below only when exactly one is named.
        int groups = 0;
        for (const std::string& n : event.setup.ageGroups)
            if (!n.empty()) {
                onlyGroup = n;
                ++groups;
            }
        if (l.teamBonus != 0.0 && event.setup.eventType != kTeam)
            return refuse(worded(m_words, AQ_TRANSLATE_NOOP("interchange",
                                                            "a team bonus is given, but the event "
                                                            "is not a Team event")));

        const std::string teamName = l.team.empty() ? std::string("Unattached") : l.team;
        std::string detail;
        // Resolves or plans the team before the routine checks; a team first seen here sets
        // `detail` to the new-team note.
        TeamRef team = teamFor(teamName, l.teamAbbreviation, work, detail);
        // A member line only puts the swimmer on the roster of the event's type; it makes no
        // routine entry.
        if (l.kind == LineKind::Member)
            return planMember(p, l, event, team, work, detail);

        // Both routines are checked before either is planned: a line is taken whole.
        std::vector<int> routines;
        if (l.technical)
            routines.push_back(kTechRoutine);
        if (l.free)
            routines.push_back(kFreeRoutine);
        const std::string key = personKey(l.lastName, l.firstName, team);
        std::vector<int> toAdd;
        std::string exists;
        // A routine the person already has, in the meet or an earlier line, is noted as existing,
        // not refused; only the others are added.
        for (const int routine : routines) {
            RoutineState& rs = routineState(event.eventId, routine);
            const auto known = rs.entries.find(key);
            if (known == rs.entries.end()) {
                toAdd.push_back(routine);
                continue;
            }
            const std::string line = std::to_string(known->second.line);
            const std::string where =
                routine == kTechRoutine
                    ? (known->second.line > 0
                           ? worded(
                                 m_words,
                                 AQ_TRANSLATE_NOOP("interchange", "technical already in line %1"),
                                 {line})
                           : worded(m_words, AQ_TRANSLATE_NOOP("interchange",
                                                               "technical already in the meet")))
                    : (known->second.line > 0
                           ? worded(m_words,
                                    AQ_TRANSLATE_NOOP("interchange", "free already in line %1"),
                                    {line})
                           : worded(m_words,
                                    AQ_TRANSLATE_NOOP("interchange", "free already in the meet")));
            exists += (exists.empty() ? "" : "; ") + where;
        }
        // An entry has one age group in both routines, and one figures score.
        std::optional<KnownEntry> other;
        // The technical routine is looked at first, so its values win when both routines are
        // known.
        for (const int routine : {kTechRoutine, kFreeRoutine}) {
            RoutineState& rs = routineState(event.eventId, routine);
            if (const auto it = rs.entries.find(key); it != rs.entries.end() && !other)
                other = it->second;
        }
        if (other && !ageGroup.empty() && !velado::sameName(ageGroup, other->ageGroup))
            return refuse(worded(m_words,
                                 AQ_TRANSLATE_NOOP("interchange",
                                                   "the age group \"%1\" differs from the entry's "
                                                   "\"%2\" in its other routine"),
                                 {ageGroup, other->ageGroup}));
        // Example: a line with no age group for an event whose only named group is "12-U" gets
        // "12-U", unless the entry already has a group in its other routine; with several groups
        // and nothing to go by it stays empty.
        if (ageGroup.empty())
            ageGroup = other ? other->ageGroup : groups == 1 ? onlyGroup : std::string();
        p.ageGroup = ageGroup;
        // With every requested routine already there, nothing is planned, not even a roster row.
        if (toAdd.empty()) {
            p.outcome = Outcome::Exists;
            p.detail = exists;
            return p;
        }
        // A draw number names one entry of a routine: one the meet or an earlier line holds is
        // refused, before anything of the line is planned.
        if (l.drawNumber) {
            // All routines are checked before any is added, so a refusal leaves no half-planned
            // line in the state.
            for (const int routine : toAdd) {
                RoutineState& rs = routineState(event.eventId, routine);
                if (const auto held = rs.drawNumbers.find(*l.drawNumber);
                    held != rs.drawNumbers.end())
                    return refuse(drawNumberHeld(*l.drawNumber, held->second.second,
                                                 held->second.first, routine));
            }
        }
        for (const int routine : toAdd) {
            RoutineState& rs = routineState(event.eventId, routine);
            NewEntry e;
            e.eventId = event.eventId;
            e.routine = routine;
            e.team = team;
            // New entries go after the stored ones and earlier lines, in line order.
            e.rec.drawOrder = rs.nextOrder++;
            e.rec.lastName = l.lastName;
            e.rec.firstName = l.firstName;
            e.rec.ageGroup = ageGroup;
            // Without a number the entry takes the one after the last, past any number taken.
            int number = l.drawNumber ? *l.drawNumber : rs.lastDrawNumber + 1;
            while (!l.drawNumber && rs.drawNumbers.count(number))
                ++number;
            e.rec.drawNumber = number;
            rs.lastDrawNumber = e.rec.drawNumber;
            // Registered at once so a later line asking for the same number is refused.
            rs.drawNumbers.emplace(number, std::make_pair(l.line, p.entry));
            // A bonus of 0 in the file counts as none given, so the other routine's bonus is
            // carried over.
            e.rec.teamBonus = l.teamBonus == 0.0 && other ? other->teamBonus : l.teamBonus;
            // Figures are set only when the event weights them; a known other routine's score wins
            // over the file's, and without either it is 0.
            if (event.setup.figuresPct > 0)
                e.rec.figures = other ? other->figures : l.figures.value_or(0.0);
            // Every value the entry starts with is recorded, a figures score or a bonus carried
            // over from its other routine too.
            e.changes = data::newRowValues(e.rec, data::kImportSource);
            // Lets later lines find this entry as existing or as their other routine.
            rs.entries.emplace(key,
                               KnownEntry{l.line, e.rec.ageGroup, e.rec.teamBonus, e.rec.figures});
            work.entries.push_back(e);
        }
        // An entry also puts its swimmer on the roster; a swimmer already there adds nothing.
        addToRoster(team, event.setup.eventType, l.lastName, l.firstName, l.line, work);
        p.outcome = Outcome::Add;
        // A line adding one routine while the other exists keeps both notes, the new-team note
        // first.
        if (!exists.empty())
            detail += (detail.empty() ? "" : "; ") + exists;
        p.detail = detail;
        return p;
    }

    // "the draw number 4 is Ann Lee's in line 3, in the free routine".
    std::string drawNumberHeld(int number, const std::string& holder, int line, int routine) const
    {
        const std::string n = std::to_string(number);
        const std::string at = std::to_string(line);
        if (routine == kTechRoutine)
            return line > 0 ? worded(m_words,
                                     AQ_TRANSLATE_NOOP("interchange",
                                                       "the draw number %1 is %2's in line %3, in "
                                                       "the technical routine"),
                                     {n, holder, at})
                            : worded(m_words,
                                     AQ_TRANSLATE_NOOP("interchange",
                                                       "the draw number %1 is %2's in the meet, in "
                                                       "the technical routine"),
                                     {n, holder});
        return line > 0 ? worded(m_words,
                                 AQ_TRANSLATE_NOOP("interchange",
                                                   "the draw number %1 is %2's in line %3, in the "
                                                   "free routine"),
                                 {n, holder, at})
                        : worded(m_words,
                                 AQ_TRANSLATE_NOOP("interchange",
                                                   "the draw number %1 is %2's in the meet, in the "
                                                   "free routine"),
                                 {n, holder});
    }

    PlanLine planMember(PlanLine p, const EntryLine& l, const data::EventRow& event,
                        const TeamRef& team, Work& work, const std::string& detail)
    {
        // addToRoster returns this line's number only when this line added the swimmer, which is
        // how Add is told from Exists.
        const int at =
            addToRoster(team, event.setup.eventType, l.lastName, l.firstName, l.line, work);
        if (at == l.line) {
            p.outcome = Outcome::Add;
            p.detail = detail;
        } else {
            p.outcome = Outcome::Exists;
            p.detail =
                at > 0 ? worded(m_words, AQ_TRANSLATE_NOOP("interchange", "already in line %1"),
                                {std::to_string(at)})
                       : worded(m_words,
                                AQ_TRANSLATE_NOOP("interchange", "already on the team's roster"));
        }
        return p;
    }

    // Registers the swimmer for the event type unless the roster (or an earlier line) has
    // them: the line that holds them, 0 for the meet's roster.
    int addToRoster(const TeamRef& team, int eventType, const std::string& last,
                    const std::string& first, int line, Work& work)
    {
        auto& roster = rosterOf(eventType);
        const std::string key = personKey(last, first, team);
        // The roster is per event type, so the same swimmer is registered separately for a
        // different type.
        if (const auto it = roster.find(key); it != roster.end())
            return it->second;
        roster.emplace(key, line);
        work.swimmers.push_back(NewSwimmer{team, eventType, last, first});
        return line;
    }

    TeamRef teamFor(const std::string& name, const std::string& abbreviation, Work& work,
                    std::string& detail)
    {
        const std::string key = fold(name);
        // A team the file added on an earlier line is noted as new on every line that names it;
        // its abbreviation stays the one the first line gave.
        if (const auto it = m_teams.find(key); it != m_teams.end()) {
            if (it->second.newTeam >= 0)
                detail = worded(m_words, AQ_TRANSLATE_NOOP("interchange", "new team \"%1\""),
                                {work.teams[static_cast<size_t>(it->second.newTeam)].name});
            return it->second;
        }
        const TeamRef ref{-1, static_cast<int>(work.teams.size())};
        // Without an abbreviation the first five characters of the name are used.
        work.teams.push_back(
            NewTeam{name, abbreviation.empty() ? firstCharacters(name, 5) : abbreviation});
        m_teams.emplace(key, ref);
        detail = worded(m_words, AQ_TRANSLATE_NOOP("interchange", "new team \"%1\""), {name});
        return ref;
    }

    // Loaded from the database once per event and routine; later lines change the cached copy, not
    // the database.
    RoutineState& routineState(int eventId, int routine)
    {
        const auto k = std::make_pair(eventId, routine);
        auto it = m_routines.find(k);
        if (it != m_routines.end())
            return it->second;
        RoutineState rs;
        for (const tagDRAWREC& r : data::readDrawOrders(m_c, eventId, routine)) {
            // nextOrder ends one past the highest stored order whatever the read order.
            rs.nextOrder = std::max(rs.nextOrder, r.drawOrder + 1);
            rs.lastDrawNumber = r.drawNumber;
            rs.entries.emplace(personKey(r.lastName, r.firstName, TeamRef{r.affilId, -1}),
                               KnownEntry{0, r.ageGroup, r.teamBonus, r.figures});
            rs.drawNumbers.emplace(r.drawNumber,
                                   std::make_pair(0, r.firstName.empty()
                                                         ? r.lastName
                                                         : r.firstName + " " + r.lastName));
        }
        return m_routines.emplace(k, std::move(rs)).first->second;
    }

    std::map<std::string, int>& rosterOf(int eventType)
    {
        auto it = m_rosters.find(eventType);
        if (it != m_rosters.end())
            return it->second;
        std::map<std::string, int> keys;
        for (const tagROSTERREC& r : data::readEventTypeRoster(m_c, eventType))
            keys.emplace(personKey(r.lastName, r.firstName, TeamRef{r.affilId, -1}), 0);
        return m_rosters.emplace(eventType, std::move(keys)).first->second;
    }

    CVelADOConnection& m_c;
    const i18n::Words& m_words;
    std::map<std::string, data::EventRow> m_events;
    std::map<std::string, TeamRef> m_teams;
    std::map<std::pair<int, int>, RoutineState> m_routines;
    std::map<int, std::map<std::string, int>> m_rosters;
};

int resolve(const TeamRef& ref, const std::vector<int>& newIds)
{
    // newIds is filled in the order of Work::teams, so a new team's index is its id's index.
    return ref.affilId >= 0 ? ref.affilId : newIds[static_cast<size_t>(ref.newTeam)];
}

} // namespace

int ImportPlan::refusedLines() const
{
    // Counts both reader refusals and planner refusals, since both are Refused plan lines.
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const PlanLine& l) {
        return l.outcome == Outcome::Refused;
    }));
}

ImportPlan planImport(CVelADOConnection& c, const EntryLines& lines, const i18n::Words& words)
{
    Work work;
    // Reads only; the Work it fills is dropped, so nothing is written.
    return Planner(c, words).run(lines, work);
}

ImportPlan importEntries(CVelADOConnection& c, const EntryLines& lines, std::string& error,
                         const i18n::Words& words)
{
    error.clear();
    // Begun before planning, so the plan's reads and the writes below see the same data.
    velado::Transaction t(c);
    if (!t.active()) {
        error = worded(words, AQ_TRANSLATE_NOOP("interchange", "The import could not begin: %1"),
                       {c.GetLastError()});
        return {};
    }
    Work work;
    ImportPlan plan = Planner(c, words).run(lines, work);
    if (plan.refused()) {
        // A file error is shown as it is; otherwise the message counts the refused lines.
        error = plan.fileError.empty()
                    ? worded(words,
                             AQ_TRANSLATE_NOOP("interchange",
                                               "%1 line(s) of the file are refused; nothing was "
                                               "imported"),
                             {std::to_string(plan.refusedLines())})
                    : plan.fileError;
        return plan;
    }
    if (plan.changes() == 0)
        return plan;
    std::vector<int> newIds;
    bool ok = true;
    // Once a write fails, ok stays false and no more are tried, but each team still pushes an id
    // so indices stay aligned.
    for (const NewTeam& team : work.teams) {
        int id = -1;
        ok = ok && data::addAffiliation(c, team.name, team.abbreviation, id);
        newIds.push_back(id);
    }
    for (const NewSwimmer& s : work.swimmers) {
        if (!ok)
            break;
        tagROSTERREC r;
        r.affilId = resolve(s.team, newIds);
        r.eventType = s.eventType;
        r.lastName = s.lastName;
        r.firstName = s.firstName;
        int id = 0;
        ok = data::addRosterRow(c, r, true, id);
    }
    for (NewEntry& e : work.entries) {
        if (!ok)
            break;
        e.rec.affilId = resolve(e.team, newIds);
        // The audit row follows its entry; both must succeed for the import to go on.
        ok = data::insertDrawRec(c, e.eventId, e.routine, e.rec) &&
             data::appendAudit(c, e.eventId, e.routine, e.rec, e.changes, 1, std::string());
    }
    // The plan is returned in every case; callers tell success by an empty `error`.
    if (!ok || !t.commit()) {
        error = worded(
            words,
            AQ_TRANSLATE_NOOP("interchange", "The import failed and nothing was imported: %1"),
            {c.GetLastError()});
        return plan;
    }
    return plan;
}

std::string outcomeText(Outcome outcome, const i18n::Words& words)
{
    switch (outcome) {
    case Outcome::Add:
        return worded(words, AQ_TRANSLATE_NOOP("interchange", "Add"));
    case Outcome::Exists:
        return worded(words, AQ_TRANSLATE_NOOP("interchange", "Already exists"));
    case Outcome::Refused:
        return worded(words, AQ_TRANSLATE_NOOP("interchange", "Refused"));
    }
    return {};
}

// A file error replaces the whole summary, since no line was planned.
std::string planSummary(const ImportPlan& plan, const i18n::Words& words)
{
    if (!plan.fileError.empty())
        return worded(words, AQ_TRANSLATE_NOOP("interchange", "%1; nothing can be imported."),
                      {plan.fileError});
    int exists = 0;
    // A true comparison adds 1, so this counts the lines already in the meet.
    for (const PlanLine& l : plan.lines)
        exists += l.outcome == Outcome::Exists;
    std::string s = worded(words,
                           AQ_TRANSLATE_NOOP("interchange", "%1 entries, %2 swimmers and %3 teams "
                                                            "to add; %4 lines already in the "
                                                            "meet; %5 lines refused."),
                           {std::to_string(plan.newEntries), std::to_string(plan.newSwimmers),
                            std::to_string(plan.newTeams), std::to_string(exists),
                            std::to_string(plan.refusedLines())});
    if (plan.refusedLines() > 0)
        s += " " + worded(words, AQ_TRANSLATE_NOOP("interchange",
                                                   "Nothing is imported while a line is refused."));
    return s;
}

std::vector<std::string> describePlan(const ImportPlan& plan)
{
    std::vector<std::string> out;
    for (const PlanLine& l : plan.lines) {
        // Lines and summary use the default words; lines the reader refused carry no event, so
        // they show only the outcome and the reason.
        std::string s = "Line " + std::to_string(l.line) + ": " + outcomeText(l.outcome);
        if (!l.event.empty())
            s += ": " + l.event + " (" + l.routine + ") " + l.entry + ", " + l.team +
                 (l.ageGroup.empty() ? std::string() : ", " + l.ageGroup);
        if (!l.detail.empty())
            s += " - " + l.detail;
        out.push_back(s);
    }
    out.push_back(planSummary(plan));
    return out;
}

} // namespace interchange
