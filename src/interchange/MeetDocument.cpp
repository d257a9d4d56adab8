/*
 * Turns a whole meet into one JSON meet document, and reads such a document back into an empty
 * meet. Export reads each table through the data layer and writes its fields in a fixed order. It
 * wraps any text that is not UTF-8 as bytes before dumping. The name tables at the top pair JSON
 * keys with struct members by position, so export and import share one order. Import parses the
 * document and checks its format and version, then checks and writes section by section inside one
 * transaction, so any refused field or failed write leaves nothing behind. writeFileWhole writes
 * through a ".partial" file that is synced and then renamed into place.
 */
#include "interchange/MeetDocument.h"

#include "interchange/Wording.h"

#include "data/AffiliationTable.h"
#include "data/AuditTable.h"
#include "data/Columns.h"
#include "data/ConfirmationTable.h"
#include "data/DrawOrderTable.h"
#include "data/DrawRecordTable.h"
#include "data/EventTable.h"
#include "data/MeetTable.h"
#include "data/RosterTable.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "data/TimerTable.h"
#include "interchange/DrawShuffle.h"
#include "interchange/JsonFields.h"
#include "interchange/ResultsCsv.h"
#include "interchange/StartDraw.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"
#include "platform/velado/NameCase.h"
#include "platform/velado/Transaction.h"
#include "scoring/RankTab.h"
#include "scoring/RoutineScore.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace interchange {

namespace {

// Indexed by the routine value itself. The export loop uses kTechRoutine and kFreeRoutine as
// indexes, and the import stores the index that choiceAt returns as the routine. The order here
// must therefore match those two values.
const char* const kRoutineNames[2] = {"technical", "free"};
// Paired with kTimerFields by position: name i is written and read as member i. Reordering one
// table without the other would swap settings in both export and import, and the import's list of
// allowed members is built from these same entries by index.
const char* const kTimerNames[12] = {"num_lines", "brightness",   "tod_mode",     "multi_display",
                                     "show_lead", "logging",      "meet_port",    "score_port",
                                     "rtd_port",  "name_display", "team_display", "score_display"};

// Pointers to members, applied as t.*kTimerFields[i], so a single loop can read or set all twelve
// settings without naming each one.
int TimerSettings::*const kTimerFields[12] = {
    &TimerSettings::numLines,     &TimerSettings::brightness,  &TimerSettings::todMode,
    &TimerSettings::multiDisplay, &TimerSettings::showLead,    &TimerSettings::logging,
    &TimerSettings::meetPort,     &TimerSettings::scorePort,   &TimerSettings::rtdPort,
    &TimerSettings::nameDisplay,  &TimerSettings::teamDisplay, &TimerSettings::scoreDisplay};

// Position matters here: the import gives index 7 (judges) and index 8 (panels) their own limits
// by testing f == 7 and f == 8. Both this table and kRoutineFieldNames must keep those two at the
// end.
int tagRoutineSetup::*const kRoutineFields[9] = {
    &tagRoutineSetup::deckTime,       &tagRoutineSetup::deckPenalty, &tagRoutineSetup::routineTime,
    &tagRoutineSetup::routinePenalty, &tagRoutineSetup::allowance,   &tagRoutineSetup::teamTime,
    &tagRoutineSetup::teamPenalty,    &tagRoutineSetup::judges,      &tagRoutineSetup::panels};
const char* const kRoutineFieldNames[9] = {"deck_time",       "deck_penalty", "routine_time",
                                           "routine_penalty", "allowance",    "team_time",
                                           "team_penalty",    "judges",       "panels"};

// One draw-order row as an entry object, in the field order that entryFrom accepts back. Export
// and import must agree on the member names, and entryFrom refuses any member not among them.
Json entryJson(const tagDRAWREC& r)
{
    Json e;
    e["draw_order"] = r.drawOrder;
    e["draw_number"] = r.drawNumber;
    e["first_name"] = r.firstName;
    e["last_name"] = r.lastName;
    e["team"] = r.affilId;
    e["age_group"] = r.ageGroup;
    // Only status 1 exports as current, and the import turns true back into 1 and false into 0.
    // Any other stored status therefore reads back as 0.
    e["current"] = r.status == 1;
    e["team_bonus"] = r.teamBonus;
    e["figures"] = r.figures;
    Json panels = Json::array();
    // Panel 0 carries the technical score and every later panel carries the artistic one. The
    // import assigns them back the same way, so the two sides must change together.
    for (int p = 0; p < kMaxPanels; ++p) {
        Json marks = Json::array();
        // Judges are numbered from 1, so judge j lands at array index j - 1. The import requires
        // exactly kMaxJudges marks per panel.
        for (int j = 1; j <= kMaxJudges; ++j)
            marks.push_back(r.judge(p, j));
        panels.push_back(Json{{"score", p == 0 ? r.technical : r.artistic}, {"marks", marks}});
    }
    e["panels"] = panels;
    e["penalties"] =
        Json{{"technical", r.techPenalties}, {"time", r.timePenalties}, {"team", r.teamPenalties}};
    // The computed result is written for the reader's benefit only. entryFrom checks that it is a
    // number and then drops it, so a changed result in a document has no effect.
    e["result"] = scoring::ComputeRoutineResult(r);
    return e;
}

// The event's overall standings by the rank page's rules.
Json standingsJson(CVelADOConnection& c, int eventId, const tagEventSetup& setup)
{
    std::vector<tagRankRec> records;
    std::vector<int> ranks;
    // The loop below reads ranks[i] next to records[i], so the two vectors are taken as parallel,
    // with one rank per standings record.
    eventStandings(c, eventId, setup, records, ranks);
    Json out = Json::array();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const tagRankRec& r = records[i];
        out.push_back(Json{{"rank", ranks[i]},
                           {"first_name", r.firstName},
                           {"last_name", r.lastName},
                           {"team", r.affilId},
                           {"age_group", r.ageGroup},
                           {"draw_number", r.drawNumber},
                           {"figures", r.figures},
                           {"technical", r.technical},
                           {"free", r.free},
                           {"total", scoring::rankTotal(r)}});
    }
    return out;
}

// A query that fails leaves the count at -1, which is not 0. A table that cannot be read therefore
// makes the meet count as not empty, and the import refuses rather than risk writing over data.
bool meetIsEmpty(CVelADOConnection& c)
{
    const auto count = [&c](const std::string& sql) {
        int n = -1;
        return c.QueryInt(sql, n) ? n : -1;
    };
    return count("SELECT COUNT(*) FROM EVENTS") == 0 &&
           count("SELECT COUNT(*) FROM DRAW_ORDERS") == 0 &&
           count("SELECT COUNT(*) FROM ROSTERS") == 0 &&
           count("SELECT COUNT(*) FROM DRAW_RECORDS") == 0 &&
           count("SELECT COUNT(*) FROM AUDIT_LOG") == 0 &&
           count("SELECT COUNT(*) FROM AFFILIATIONS WHERE AFFIL_ID <> 1") == 0;
}

// One change record with every column of its row, in the table's order, as stored.
Json changeJson(const audit::AuditRecord& r)
{
    return Json{
        {"id", r.recordId},          {"time_utc", r.timeUtc},   {"time_local", r.timeLocal},
        {"event", r.eventId},        {"routine", r.routine},    {"draw_order", r.drawOrder},
        {"first_name", r.firstName}, {"last_name", r.lastName}, {"what", r.what},
        {"panel", r.panel},          {"judge", r.judge},        {"old_value", r.oldValue},
        {"new_value", r.newValue},   {"source", r.source},      {"correction", r.correction},
        {"reason", r.reason},        {"prev_hash", r.prevHash}, {"hash", r.hash}};
}

// Adds a row with its key given (the recordset is opened on a key no row has).
template <typename Fill>
bool addKeyedRow(CVelADOConnection& c, const char* table, const char* key, int id, Fill fill)
{
    CVelADORecordset rs;
    // The recordset is opened on key -1, which matches no row. The && chain stops at the first
    // false, so a failing SetData or fill leaves Update uncalled. Callers turn the false into an
    // exception through failed().
    return rs.Open(formatSql(sql::kSelectWhereInt, {table, key, -1}), c.GetConnection()) &&
           rs.AddNew() && rs.SetData(key, id) && fill(rs) && rs.Update();
}

} // namespace

// Builds the document and may throw from any library call. The overload below catches those
// exceptions for callers that want an error text instead.
std::string exportMeetJson(CVelADOConnection& c)
{
    Json doc;
    doc["format"] = kMeetFormat;
    doc["version"] = kMeetFormatVersion;
    // meet_id and record_exact_from are read back only from documents of version 3 or later.
    // Earlier versions keep the identity of the meet they are read into.
    const data::MeetIdentity identity = data::readMeetIdentity(c);
    doc["meet_id"] = identity.meetId;
    doc["record_exact_from"] = identity.exactFromRecord;
    const MeetDetails details = data::readMeetDetails(c);
    doc["meet"] = Json{{"name", details.name},
                       {"venue", details.venue},
                       {"first_day", details.firstDay},
                       {"last_day", details.lastDay}};
    Json teams = Json::array();
    for (const tagAFFILREC& a : data::readAffiliations(c))
        teams.push_back(
            Json{{"id", a.affilId}, {"name", a.name}, {"abbreviation", a.abbreviation}});
    doc["teams"] = teams;
    std::vector<tagROSTERREC> roster;
    for (int type = 0; type < kEventTypeCount; ++type) {
        const auto part = data::readEventTypeRoster(c, type);
        roster.insert(roster.end(), part.begin(), part.end());
    }
    // The roster is gathered one event type at a time and then sorted by swimmer id, so the list
    // does not depend on type grouping. For example, swimmer 7 of type 1 and swimmer 3 of type 0
    // come out as 3 then 7.
    std::sort(roster.begin(), roster.end(), [](const tagROSTERREC& a, const tagROSTERREC& b) {
        return a.swimmerId < b.swimmerId;
    });
    Json swimmers = Json::array();
    for (const tagROSTERREC& r : roster)
        swimmers.push_back(Json{{"id", r.swimmerId},
                                {"team", r.affilId},
                                {"event_type", kEventTypeNames[static_cast<size_t>(r.eventType)]},
                                {"last_name", r.lastName},
                                {"first_name", r.firstName}});
    doc["swimmers"] = swimmers;
    Json events = Json::array();
    // Draw records are collected from every event and both routines while the events are walked.
    // They are sorted by record id afterwards, so the list follows record ids rather than event
    // order.
    std::vector<data::DrawRecordRow> draws;
    for (const data::EventRow& ev : data::listEvents(c)) {
        const tagEventSetup& s = ev.setup;
        Json e;
        e["id"] = ev.eventId;
        e["title"] = s.title;
        e["date"] = s.date;
        e["time"] = s.time;
        e["type"] = kEventTypeNames[static_cast<size_t>(s.eventType)];
        e["age_groups"] = s.ageGroups;
        e["figures_percent"] = s.figuresPct;
        e["technical_percent"] = s.techPct;
        e["free_percent"] = s.freePct;
        // Any routine state other than kFreeRoutine is written as "technical". Import only accepts
        // one of the two names.
        e["routine_state"] = kRoutineNames[s.routineState == kFreeRoutine ? 1 : 0];
        e["active"] = ev.active;
        Json routines = Json::array();
        for (const int routine : {kTechRoutine, kFreeRoutine}) {
            Json r;
            r["routine"] = kRoutineNames[routine];
            // The nine routine settings are copied through the member-pointer table, keyed by the
            // matching entry of kRoutineFieldNames.
            for (int f = 0; f < 9; ++f)
                r[kRoutineFieldNames[f]] = s.routine(routine).*kRoutineFields[f];
            Json entries = Json::array();
            for (const tagDRAWREC& row : data::readDrawOrders(c, ev.eventId, routine))
                entries.push_back(entryJson(row));
            r["entries"] = entries;
            routines.push_back(r);
            const auto records = data::readDrawRecords(c, ev.eventId, routine);
            draws.insert(draws.end(), records.begin(), records.end());
        }
        e["routines"] = routines;
        // Standings come from the rank rules at export time. The import only checks that this is
        // an array and does not store it.
        e["standings"] = standingsJson(c, ev.eventId, s);
        events.push_back(e);
    }
    doc["events"] = events;
    std::sort(draws.begin(), draws.end(),
              [](const auto& a, const auto& b) { return a.recordId < b.recordId; });
    Json records = Json::array();
    for (const data::DrawRecordRow& d : draws) {
        Json order = Json::array();
        for (const DrawnEntry& de : drawnEntries(d))
            order.push_back(Json{{"draw_number", de.drawNumber},
                                 {"last_name", de.lastName},
                                 {"first_name", de.firstName},
                                 {"team", de.team}});
        records.push_back(Json{{"id", d.recordId},
                               {"event", d.eventId},
                               {"routine", kRoutineNames[d.routine == kFreeRoutine ? 1 : 0]},
                               {"seed", d.seed},
                               {"method", d.method},
                               {"drawn_at", d.drawnAt},
                               {"order", order}});
    }
    doc["draw_records"] = records;
    // Built here but inserted after "timer". Json is ordered_json, so keys dump in insertion order
    // and "timer" comes before "change_record" in the file.
    Json changeRecord = Json::array();
    for (const audit::AuditRecord& r : data::readAllAudit(c))
        changeRecord.push_back(changeJson(r));
    TimerSettings t;
    data::LoadTimerSettings(c, t);
    Json timer;
    for (int i = 0; i < 12; ++i)
        timer[kTimerNames[i]] = t.*kTimerFields[i];
    doc["timer"] = timer;
    doc["change_record"] = changeRecord;
    Json confirmations = Json::array();
    for (const data::Confirmation& k : data::readAllConfirmations(c))
        confirmations.push_back(Json{{"event", k.eventId},
                                     {"routine", kRoutineNames[k.routine == kFreeRoutine ? 1 : 0]},
                                     {"referee", k.referee},
                                     {"time_local", k.timeLocal},
                                     {"time_utc", k.timeUtc},
                                     {"record", k.recordId}});
    doc["confirmations"] = confirmations;
    // A stored text that is not UTF-8 (written by another program) travels as its bytes.
    wrapNonUtf8Texts(doc);
    // dump with its default error handling throws on a string that is not UTF-8. The wrapping just
    // above keeps such texts from reaching it. The trailing newline ends the file with a full
    // line.
    return doc.dump(2) + "\n";
}

// An empty return means success. On any std::exception the text is cleared, so a caller that
// ignores the error still has nothing partial to write, and the message is worded through `words`.
std::string exportMeetJson(CVelADOConnection& c, std::string& text, const i18n::Words& words)
{
    try {
        text = exportMeetJson(c);
    } catch (const std::exception& e) {
        text.clear();
        return worded(words, AQ_TRANSLATE_NOOP("interchange", "The meet could not be written: %1"),
                      {e.what()});
    }
    return {};
}

namespace {

// The scored values an entry brings with it (each against no value), as an import records them.
std::vector<data::AuditChange> importedValues(const tagDRAWREC& rec)
{
    return data::newRowValues(rec, data::kImportSource);
}

} // namespace

namespace {

// Upper bound for ids and other integers, kept inside int32. integerAt checks the range on a
// 64-bit value, so the later cast to int cannot overflow.
constexpr std::int64_t kMaxId = std::numeric_limits<std::int32_t>::max();

// One of `names` by its text; refused by pointer otherwise.
int choiceAt(const Json& value, const std::string& pointer, const char* const* names, int count)
{
    const std::string text = textAt(value, pointer);
    for (int i = 0; i < count; ++i)
        if (text == names[i])
            return i;
    std::string allowed;
    for (int i = 0; i < count; ++i)
        allowed += std::string(i ? ", " : "") + "\"" + names[i] + "\"";
    throw FieldError(pointer, "must be one of " + allowed + ", not \"" + text + "\"");
}

int intField(const Json& object, const std::string& pointer, const char* key, std::int64_t min,
             std::int64_t max)
{
    // The range is checked on the 64-bit value before the cast. As long as min and max stay within
    // int32, the int that comes out equals the number in the document.
    return static_cast<int>(
        integerAt(member(object, pointer, key), pointerTo(pointer, key), min, max));
}

std::string textField(const Json& object, const std::string& pointer, const char* key)
{
    return textAt(member(object, pointer, key), pointerTo(pointer, key));
}

// A mark as the mark rule leaves it: none (-1) or 0 to 10.
double markAt(const Json& value, const std::string& pointer)
{
    // numberAt admits anything from -1 to 10. The test below then refuses values between -1 and 0:
    // -0.5 is refused, while -1 (no mark) and 0 pass.
    const double mark = numberAt(value, pointer, -1.0, 10.0);
    if (mark < 0.0 && mark != -1.0)
        throw FieldError(pointer, "must be -1 (no mark) or a mark from 0 to 10");
    return mark;
}

// Checks one entry and fills a draw-order row from it. draw_order must be at least 1, while
// draw_number may take any int32, negatives included.
tagDRAWREC entryFrom(const Json& e, const std::string& at, const std::set<int>& teams)
{
    onlyMembers(e, at,
                {"draw_order", "draw_number", "first_name", "last_name", "team", "age_group",
                 "current", "team_bonus", "figures", "panels", "penalties", "result"});
    tagDRAWREC r;
    r.drawOrder = intField(e, at, "draw_order", 1, kMaxId);
    r.drawNumber = intField(e, at, "draw_number", std::numeric_limits<std::int32_t>::min(), kMaxId);
    r.firstName = textField(e, at, "first_name");
    r.lastName = textField(e, at, "last_name");
    // A team id the document does not list is kept: the station leaves an entry naming its team
    // when the team is deleted (a swimmer goes with the team), and such a meet must read back.
    r.affilId = intField(e, at, "team", -1, kMaxId);
    (void)teams;
    r.ageGroup = textField(e, at, "age_group");
    r.status = booleanAt(member(e, at, "current"), pointerTo(at, "current")) ? 1 : 0;
    r.teamBonus = numberAt(member(e, at, "team_bonus"), pointerTo(at, "team_bonus"), 0.0, 1.0);
    // Only quarters pass. For 0.75, times 4 gives 3.0, which equals its int, so it is kept. For
    // 0.3, times 4 gives 1.2 against 1, so it is refused. With the 0 to 1 range, that leaves 0,
    // 0.25, 0.5, 0.75 and 1.
    if (r.teamBonus * 4 != static_cast<int>(r.teamBonus * 4))
        throw FieldError(pointerTo(at, "team_bonus"), "must be 0, 0.25, 0.5, 0.75 or 1");
    r.figures = numberAt(member(e, at, "figures"), pointerTo(at, "figures"), 0.0, 100.0);
    const std::string panelsAt = pointerTo(at, "panels");
    const Json& panels = arrayAt(member(e, at, "panels"), panelsAt);
    // The count must equal kMaxPanels exactly, because entryJson always writes that many panels
    // and the loop below reads each one by index.
    if (panels.size() != kMaxPanels)
        throw FieldError(panelsAt, "must hold the two panels");
    for (int p = 0; p < kMaxPanels; ++p) {
        const std::string panelAt = pointerTo(panelsAt, static_cast<size_t>(p));
        const Json& panel = panels.at(static_cast<size_t>(p));
        onlyMembers(panel, panelAt, {"score", "marks"});
        // Marks make at most 50; a score typed into the correction dialog may stand above it.
        const double score =
            numberAt(member(panel, panelAt, "score"), pointerTo(panelAt, "score"), 0.0, 1e9);
        (p == 0 ? r.technical : r.artistic) = score;
        const std::string marksAt = pointerTo(panelAt, "marks");
        const Json& marks = arrayAt(member(panel, panelAt, "marks"), marksAt);
        if (marks.size() != kMaxJudges)
            throw FieldError(marksAt, "must hold nine marks");
        // The unsigned arithmetic in j - 1u selects the index overload of pointerTo. Judge 1's
        // mark is therefore reported at .../marks/0.
        for (int j = 1; j <= kMaxJudges; ++j)
            r.judge(p, j) =
                markAt(marks.at(static_cast<size_t>(j - 1)), pointerTo(marksAt, j - 1u));
    }
    const std::string penAt = pointerTo(at, "penalties");
    const Json& pen = member(e, at, "penalties");
    onlyMembers(pen, penAt, {"technical", "time", "team"});
    r.techPenalties =
        numberAt(member(pen, penAt, "technical"), pointerTo(penAt, "technical"), 0.0, 10.0);
    r.timePenalties = numberAt(member(pen, penAt, "time"), pointerTo(penAt, "time"), 0.0, 10.0);
    r.teamPenalties = numberAt(member(pen, penAt, "team"), pointerTo(penAt, "team"), 0.0, 10.0);
    // The result is checked only for its type and a wide range, then dropped. The station computes
    // results itself from the fields read above.
    numberAt(member(e, at, "result"), pointerTo(at, "result"), -1e9, 1e9); // recomputed
    return r;
}

// Reads one change record column for column, as changeJson wrote it. Only the id is bounded below
// (from 1). The other integers take any int32, and the hashes are kept as text, so the record is
// stored unchanged.
audit::AuditRecord changeFrom(const Json& j, const std::string& at)
{
    onlyMembers(j, at,
                {"id", "time_utc", "time_local", "event", "routine", "draw_order", "first_name",
                 "last_name", "what", "panel", "judge", "old_value", "new_value", "source",
                 "correction", "reason", "prev_hash", "hash"});
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    audit::AuditRecord r;
    r.recordId = intField(j, at, "id", 1, kMaxId);
    r.timeUtc = textField(j, at, "time_utc");
    r.timeLocal = textField(j, at, "time_local");
    r.eventId = intField(j, at, "event", kMin, kMaxId);
    r.routine = intField(j, at, "routine", kMin, kMaxId);
    r.drawOrder = intField(j, at, "draw_order", kMin, kMaxId);
    r.firstName = textField(j, at, "first_name");
    r.lastName = textField(j, at, "last_name");
    r.what = textField(j, at, "what");
    r.panel = intField(j, at, "panel", kMin, kMaxId);
    r.judge = intField(j, at, "judge", kMin, kMaxId);
    r.oldValue = textField(j, at, "old_value");
    r.newValue = textField(j, at, "new_value");
    r.source = textField(j, at, "source");
    r.correction = intField(j, at, "correction", kMin, kMaxId);
    r.reason = textField(j, at, "reason");
    r.prevHash = textField(j, at, "prev_hash");
    r.hash = textField(j, at, "hash");
    return r;
}

// A day as the meet's details hold it: "YYYY-MM-DD" of a real date, or empty.
bool isMeetDay(const std::string& day)
{
    if (day.empty())
        return true;
    if (day.size() != 10 || day[4] != '-' || day[7] != '-')
        return false;
    for (const std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (day[i] < '0' || day[i] > '9')
            return false;
    const int year = std::stoi(day.substr(0, 4));
    const int month = std::stoi(day.substr(5, 2));
    const int date = std::stoi(day.substr(8, 2));
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return year >= 1900 && month >= 1 && month <= 12 && date >= 1 &&
           date <= (month == 2 && !leap ? 28 : days[month - 1]);
}

MeetDetails meetDetailsFrom(const Json& doc)
{
    const Json& m = objectAt(member(doc, "", "meet"), "/meet");
    onlyMembers(m, "/meet", {"name", "venue", "first_day", "last_day"});
    MeetDetails d;
    d.name = textField(m, "/meet", "name");
    d.venue = textField(m, "/meet", "venue");
    d.firstDay = textField(m, "/meet", "first_day");
    d.lastDay = textField(m, "/meet", "last_day");
    for (const auto& [key, day] : {std::pair{"first_day", &d.firstDay}, {"last_day", &d.lastDay}})
        if (!isMeetDay(*day))
            throw FieldError(pointerTo("/meet", key), "must be a day written YYYY-MM-DD, or empty");
    // YYYY-MM-DD text sorts the same way as the calendar, so a string comparison orders the two
    // days. An empty first day never triggers this refusal, because no non-empty text is less than
    // "".
    if (!d.lastDay.empty() && d.lastDay < d.firstDay)
        throw FieldError("/meet/last_day", "comes before the first day");
    return d;
}

// Each confirmation must be of an event of the document, once per routine, and held by a
// confirmation record of that event and routine.
std::vector<data::Confirmation> confirmationsFrom(const Json& doc, const std::set<int>& events,
                                                  const std::vector<audit::AuditRecord>& changes)
{
    std::vector<data::Confirmation> out;
    std::set<std::pair<int, int>> seen;
    const Json& list = arrayAt(member(doc, "", "confirmations"), "/confirmations");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = pointerTo("/confirmations", i);
        const Json& j = list[i];
        onlyMembers(j, at, {"event", "routine", "referee", "time_local", "time_utc", "record"});
        data::Confirmation k;
        k.eventId = intField(j, at, "event", 1, kMaxId);
        if (events.count(k.eventId) == 0)
            throw FieldError(pointerTo(at, "event"), "is event " + std::to_string(k.eventId) +
                                                         ", which the document does not have");
        k.routine = choiceAt(member(j, at, "routine"), pointerTo(at, "routine"), kRoutineNames, 2);
        k.referee = textField(j, at, "referee");
        if (k.referee.empty())
            throw FieldError(pointerTo(at, "referee"), "must name the referee");
        k.timeLocal = textField(j, at, "time_local");
        k.timeUtc = textField(j, at, "time_utc");
        k.recordId = intField(j, at, "record", 1, kMaxId);
        // The record must be a results-confirmed change of the same event and routine. `changes`
        // comes from the document's change record, which readInto reads before calling here.
        const bool held = std::any_of(changes.begin(), changes.end(), [&](const auto& r) {
            return r.recordId == k.recordId && r.what == audit::kResultsConfirmed &&
                   r.eventId == k.eventId && r.routine == k.routine;
        });
        if (!held)
            throw FieldError(pointerTo(at, "record"),
                             "must be the change record of this confirmation");
        // Each event and routine pair may be confirmed once. The check runs after all the fields
        // are read, so a bad field is reported before a repeat.
        if (!seen.insert({k.eventId, k.routine}).second)
            throw FieldError(at, "confirms a routine confirmed before in the list");
        out.push_back(std::move(k));
    }
    return out;
}

// The document's version after its "format" and "version" fields are checked.
int documentVersion(const Json& doc)
{
    // Runs before any transaction is opened, so a file that is not a meet document is refused
    // without touching the database.
    objectAt(doc, "");
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || *format != kMeetFormat)
        throw FieldError("/format", "must be \"aquavox-meet\": the file is not an Aquavox meet "
                                    "document");
    // A version outside 1 to kMeetFormatVersion throws a FieldError whose text starts with
    // "/version". importMeetJson looks for that prefix to word the refusal.
    const std::int64_t version =
        integerAt(member(doc, "", "version"), "/version", 1, kMeetFormatVersion);
    // The allowed top-level members grow with the version: versions 1 and 2 have no identity,
    // version 3 adds meet_id and record_exact_from, and version 4 adds meet and confirmations.
    // Presence is enforced later by member(), section by section.
    if (version >= 4)
        onlyMembers(doc, "",
                    {"format", "version", "meet_id", "record_exact_from", "meet", "teams",
                     "swimmers", "events", "draw_records", "timer", "change_record",
                     "confirmations"});
    else if (version == 3)
        onlyMembers(doc, "",
                    {"format", "version", "meet_id", "record_exact_from", "teams", "swimmers",
                     "events", "draw_records", "timer", "change_record"});
    else
        onlyMembers(doc, "",
                    {"format", "version", "teams", "swimmers", "events", "draw_records", "timer",
                     "change_record"});
    return static_cast<int>(version);
}

// Writes the document section by section, in an order each step depends on. Teams come before the
// swimmers and entries that name them. Events come before the draw records and confirmations that
// name them. The change record comes before the identity and confirmations that read it. Every
// refusal or failed write throws, and the caller's transaction takes everything back.
void readInto(CVelADOConnection& c, const Json& doc, int version)
{
    // Throws rather than returns, so one failed write ends the whole read. The connection's last
    // error is added to the message to say why.
    const auto failed = [&c](const std::string& what) {
        throw std::runtime_error(what + ": " + c.GetLastError());
    };
    std::set<int> teams;
    const Json& teamList = arrayAt(member(doc, "", "teams"), "/teams");
    for (size_t i = 0; i < teamList.size(); ++i) {
        const std::string at = pointerTo("/teams", i);
        const Json& team = teamList[i];
        onlyMembers(team, at, {"id", "name", "abbreviation"});
        const int id = intField(team, at, "id", 1, kMaxId);
        const std::string name = textField(team, at, "name");
        const std::string abbr = textField(team, at, "abbreviation");
        if (!teams.insert(id).second)
            throw FieldError(pointerTo(at, "id"), "team " + std::to_string(id) + " comes twice");
        // The unattached team's row is updated in place. Every other team is added with the id the
        // document gives, so entries and swimmers keep their team ids.
        const bool ok = id == data::kUnattachedId
                            ? data::updateAffiliation(c, id, name, abbr)
                            : addKeyedRow(c, data::kAffiliations, data::kAffilId, id,
                                          [&](CVelADORecordset& rs) {
                                              return rs.SetData(data::kAffilLoc, name) &&
                                                     rs.SetData(data::kAffilAbbr, abbr);
                                          });
        if (!ok)
            failed("team " + std::to_string(id));
    }
    // The unattached team counts as known even when the document does not list it, so swimmers may
    // name it.
    teams.insert(data::kUnattachedId);
    std::set<int> swimmerIds;
    const Json& swimmers = arrayAt(member(doc, "", "swimmers"), "/swimmers");
    for (size_t i = 0; i < swimmers.size(); ++i) {
        const std::string at = pointerTo("/swimmers", i);
        const Json& s = swimmers[i];
        onlyMembers(s, at, {"id", "team", "event_type", "last_name", "first_name"});
        const int id = intField(s, at, "id", 1, kMaxId);
        const int team = intField(s, at, "team", 1, kMaxId);
        // Unlike entries, which keep a team id the document does not list, a swimmer must name a
        // listed team or the unattached one.
        if (teams.count(team) == 0)
            throw FieldError(pointerTo(at, "team"),
                             "is team " + std::to_string(team) + ", which the meet does not have");
        const int type = choiceAt(member(s, at, "event_type"), pointerTo(at, "event_type"),
                                  kEventTypeNames.data(), kEventTypeCount);
        const std::string last = textField(s, at, "last_name");
        const std::string first = textField(s, at, "first_name");
        if (!swimmerIds.insert(id).second)
            throw FieldError(pointerTo(at, "id"), "swimmer " + std::to_string(id) + " comes twice");
        if (!addKeyedRow(c, data::kRosters, data::kSwimmerId, id, [&](CVelADORecordset& rs) {
                return rs.SetData(data::kAffilId, team) && rs.SetData(data::kEventType, type) &&
                       rs.SetData(data::kLName2, last) && rs.SetData(data::kFName2, first);
            }))
            failed("swimmer " + std::to_string(id));
    }
    // No event is open while activeId stays -1. Event ids start at 1, so activeId > 0 means one
    // has been seen.
    int activeId = -1, activeState = 0;
    std::set<int> eventIds;
    std::vector<std::string> titles;
    const Json& events = arrayAt(member(doc, "", "events"), "/events");
    for (size_t i = 0; i < events.size(); ++i) {
        const std::string at = pointerTo("/events", i);
        const Json& e = events[i];
        onlyMembers(e, at,
                    {"id", "title", "date", "time", "type", "age_groups", "figures_percent",
                     "technical_percent", "free_percent", "routine_state", "active", "routines",
                     "standings"});
        const int id = intField(e, at, "id", 1, kMaxId);
        if (!eventIds.insert(id).second)
            throw FieldError(pointerTo(at, "id"), "event " + std::to_string(id) + " comes twice");
        tagEventSetup s;
        s.title = textField(e, at, "title");
        if (s.title.empty())
            throw FieldError(pointerTo(at, "title"), "must name the event");
        // Each title is compared with every earlier one by velado::sameName rather than byte
        // equality. The first event to use a name keeps it, and any later event with the same name
        // is refused.
        for (const std::string& t : titles)
            if (velado::sameName(t, s.title))
                throw FieldError(pointerTo(at, "title"),
                                 "\"" + s.title + "\" names another event already");
        titles.push_back(s.title);
        s.date = textField(e, at, "date");
        s.time = textField(e, at, "time");
        s.eventType = choiceAt(member(e, at, "type"), pointerTo(at, "type"), kEventTypeNames.data(),
                               kEventTypeCount);
        const std::string agesAt = pointerTo(at, "age_groups");
        const Json& ages = arrayAt(member(e, at, "age_groups"), agesAt);
        if (ages.size() != kAgeGroupCount)
            throw FieldError(agesAt, "must hold nine age groups");
        for (int k = 0; k < kAgeGroupCount; ++k)
            s.ageGroups[static_cast<size_t>(k)] =
                textAt(ages.at(static_cast<size_t>(k)), pointerTo(agesAt, k + 0u));
        int* const percents[3] = {&s.figuresPct, &s.techPct, &s.freePct};
        const char* const percentKeys[3] = {"figures_percent", "technical_percent", "free_percent"};
        // Each percentage must be a multiple of 5 between 0 and 100, and the three must total 100.
        // So 20/40/40 and 0/50/50 pass, 33 is refused, and 100/0/0 is refused below.
        for (int k = 0; k < 3; ++k) {
            *percents[k] = intField(e, at, percentKeys[k], 0, 100);
            if (*percents[k] % 5 != 0)
                throw FieldError(pointerTo(at, percentKeys[k]), "must be a multiple of 5");
        }
        if (s.figuresPct + s.techPct + s.freePct != 100)
            throw FieldError(at, "its three percentages must add up to 100");
        if (s.figuresPct == 100)
            throw FieldError(pointerTo(at, "figures_percent"),
                             "cannot be 100: an event is not figures only");
        s.routineState = choiceAt(member(e, at, "routine_state"), pointerTo(at, "routine_state"),
                                  kRoutineNames, 2);
        const bool active = booleanAt(member(e, at, "active"), pointerTo(at, "active"));
        arrayAt(member(e, at, "standings"), pointerTo(at, "standings")); // recomputed
        const std::string routinesAt = pointerTo(at, "routines");
        const Json& routines = arrayAt(member(e, at, "routines"), routinesAt);
        // The two routines may come in either order but not as the same routine twice. routineOf
        // remembers which routine each array slot holds, so its entries are stored under the right
        // one later.
        if (routines.size() != 2)
            throw FieldError(routinesAt, "must hold the technical and the free routine");
        int routineOf[2] = {-1, -1};
        for (size_t k = 0; k < 2; ++k) {
            const std::string rAt = pointerTo(routinesAt, k);
            const Json& r = routines[k];
            onlyMembers(r, rAt,
                        {"routine", "deck_time", "deck_penalty", "routine_time", "routine_penalty",
                         "allowance", "team_time", "team_penalty", "judges", "panels", "entries"});
            const int routine =
                choiceAt(member(r, rAt, "routine"), pointerTo(rAt, "routine"), kRoutineNames, 2);
            if (k == 1 && routine == routineOf[0])
                throw FieldError(pointerTo(rAt, "routine"), "names the other routine's twice");
            routineOf[k] = routine;
            for (int f = 0; f < 9; ++f) {
                const char* key = kRoutineFieldNames[f];
                const bool judges = f == 7;
                const bool panels = f == 8;
                // Judges must be from 3 to kMaxJudges, panels from 1 to kMaxPanels, and the timing
                // fields from 0 to kMaxId.
                s.routine(routine).*kRoutineFields[f] = intField(r, rAt, key,
                                                                 judges   ? 3
                                                                 : panels ? 1
                                                                          : 0,
                                                                 judges   ? kMaxJudges
                                                                 : panels ? kMaxPanels
                                                                          : kMaxId);
            }
            // Only checked to be an array here. The entries are read in the second pass below,
            // once the event row exists.
            arrayAt(member(r, rAt, "entries"), pointerTo(rAt, "entries"));
        }
        // The event row is added with only its key, and then its setup and routine state are
        // saved. The entries are inserted only after all of this succeeds.
        if (!addKeyedRow(c, data::kEvents, data::kEventId, id,
                         [](CVelADORecordset&) { return true; }) ||
            !data::saveEventSetup(c, id, s) || !data::writeRoutineState(c, id, s.routineState))
            failed("event " + std::to_string(id));
        if (active) {
            // A second open event is refused. The one open event is activated after the loop, with
            // the routine state remembered here.
            if (activeId > 0)
                throw FieldError(pointerTo(at, "active"), "only one event can be open");
            activeId = id;
            activeState = s.routineState;
        }
        for (size_t k = 0; k < 2; ++k) {
            const int routine = routineOf[k];
            const std::string entriesAt = pointerTo(pointerTo(routinesAt, k), "entries");
            const Json& entries = routines[k].at("entries");
            bool current = false;
            for (size_t n = 0; n < entries.size(); ++n) {
                const std::string entryAt = pointerTo(entriesAt, n);
                const tagDRAWREC rec = entryFrom(entries[n], entryAt, teams);
                // Draw orders must run 1 to n in array order. For example, entries numbered 1, 2,
                // 3 pass, while 1, 3 is refused at the second entry with "must be 2".
                if (rec.drawOrder != static_cast<int>(n) + 1)
                    throw FieldError(pointerTo(entryAt, "draw_order"),
                                     "must be " + std::to_string(n + 1) +
                                         ": the draw orders of a routine are 1 to n");
                // std::exchange sets the flag and returns what it held before. The first current
                // entry sees false and passes; any later current entry in the same routine sees
                // true and is refused.
                if (rec.status == 1 && std::exchange(current, true))
                    throw FieldError(pointerTo(entryAt, "current"),
                                     "only one entry of a routine can be current");
                // A version 1 document has no change record, so each entry's scored values are
                // appended as an import change right after the entry is stored.
                if (!data::insertDrawRec(c, id, routine, rec) ||
                    (version == 1 && !data::appendAudit(c, id, routine, rec, importedValues(rec), 0,
                                                        std::string())))
                    failed("an entry of event " + std::to_string(id));
            }
        }
    }
    if (activeId > 0 && !data::activateEvent(c, activeId, activeState))
        failed("the open event");
    const Json& draws = arrayAt(member(doc, "", "draw_records"), "/draw_records");
    for (size_t i = 0; i < draws.size(); ++i) {
        const std::string at = pointerTo("/draw_records", i);
        const Json& d = draws[i];
        onlyMembers(d, at, {"id", "event", "routine", "seed", "method", "drawn_at", "order"});
        data::DrawRecordRow row;
        row.recordId = intField(d, at, "id", 1, kMaxId);
        row.eventId = intField(d, at, "event", 1, kMaxId);
        // The event must be one read above. Draw records of events missing from the document are
        // refused, not stored.
        if (eventIds.count(row.eventId) == 0)
            throw FieldError(pointerTo(at, "event"), "is event " + std::to_string(row.eventId) +
                                                         ", which the meet does not have");
        row.routine =
            choiceAt(member(d, at, "routine"), pointerTo(at, "routine"), kRoutineNames, 2);
        row.seed = textField(d, at, "seed");
        if (!parseSeed(row.seed))
            throw FieldError(pointerTo(at, "seed"), "must be a whole number from 0 to "
                                                    "18446744073709551615, in decimal");
        row.method = textField(d, at, "method");
        row.drawnAt = textField(d, at, "drawn_at");
        const std::string orderAt = pointerTo(at, "order");
        const Json& order = arrayAt(member(d, at, "order"), orderAt);
        for (size_t k = 0; k < order.size(); ++k) {
            const std::string oAt = pointerTo(orderAt, k);
            const Json& o = order[k];
            onlyMembers(o, oAt, {"draw_number", "last_name", "first_name", "team"});
            // Each order row becomes one line of tab-separated fields (draw number, last name,
            // first name, team) ending in a newline. This is the form in which row.order is
            // stored.
            row.order += textField(o, oAt, "draw_number") + '\t' + textField(o, oAt, "last_name") +
                         '\t' + textField(o, oAt, "first_name") + '\t' + textField(o, oAt, "team") +
                         '\n';
        }
        int newId = 0;
        if (!data::addDrawRecord(c, row, newId))
            failed("draw record");
    }
    TimerSettings timer;
    const Json& tj = member(doc, "", "timer");
    onlyMembers(tj, "/timer",
                {kTimerNames[0], kTimerNames[1], kTimerNames[2], kTimerNames[3], kTimerNames[4],
                 kTimerNames[5], kTimerNames[6], kTimerNames[7], kTimerNames[8], kTimerNames[9],
                 kTimerNames[10], kTimerNames[11]});
    for (int i = 0; i < 12; ++i)
        timer.*kTimerFields[i] = intField(tj, "/timer", kTimerNames[i],
                                          std::numeric_limits<std::int32_t>::min(), kMaxId);
    if (!data::SaveTimerSettings(c, timer))
        failed("the timer settings");
    // The change record goes in as written, hashes and all, so a check of the meet read back
    // says what a check of the meet it came from said. Version 1 has none.
    std::vector<audit::AuditRecord> changes;
    // A version 1 document has no change record, so the list stays empty and the insert below
    // writes nothing.
    if (version >= 2) {
        const Json& list = arrayAt(member(doc, "", "change_record"), "/change_record");
        for (size_t i = 0; i < list.size(); ++i)
            changes.push_back(changeFrom(list[i], pointerTo("/change_record", i)));
    }
    if (!data::insertAuditRecords(c, changes))
        failed("the change record");
    // The meet keeps the identity it had; a document from before identities leaves the one this
    // empty meet was made with, and records written as the pages print them.
    data::MeetIdentity identity = data::readMeetIdentity(c);
    // Versions 3 and up carry their identity. Version 2 keeps this meet's id and starts exact
    // records one past the last change in document order: last id 41 gives 42, and no changes
    // gives 1. Version 1 leaves the identity as the empty meet had it.
    if (version >= 3) {
        identity.meetId = textField(doc, "", "meet_id");
        if (!data::isMeetId(identity.meetId))
            throw FieldError("/meet_id", "must be 32 lower-case hex digits");
        identity.exactFromRecord = intField(doc, "", "record_exact_from", 1, kMaxId);
    } else if (version == 2) {
        identity.exactFromRecord = changes.empty() ? 1 : changes.back().recordId + 1;
    }
    if (!data::writeMeetIdentity(c, identity))
        failed("the meet's identity");
    // Only version 4 and later have details and confirmations. Confirmations are checked against
    // the event ids and change record read above, so they come last.
    if (version >= 4) {
        if (!data::writeMeetDetails(c, meetDetailsFrom(doc)))
            failed("the meet's details");
        if (!data::insertConfirmations(c, confirmationsFrom(doc, eventIds, changes)))
            failed("the confirmations");
    }
    // A document from a station that left some values unrecorded gets them recorded now.
    if (version == 2 && !data::recordUnrecordedValues(c, data::kImportSource))
        failed("the change record");
}

} // namespace

// An empty return means the meet was read in and committed. Any other return is the reason nothing
// was written.
std::string importMeetJson(CVelADOConnection& c, const std::string& text)
{
    Json doc;
    if (const std::string e = parseJsonDocument(text, doc); !e.empty())
        return e;
    int version = 0;
    try {
        version = documentVersion(doc);
    } catch (const FieldError& e) {
        // rfind with position 0 is a starts-with test: FieldError text begins with its pointer, so
        // only a refused version gets the version wording.
        if (std::string(e.what()).rfind("/version", 0) == 0)
            return "The meet document has a version this station does not read (it reads versions "
                   "1 to " +
                   std::to_string(kMeetFormatVersion) + "): " + e.what();
        return std::string("The meet document cannot be read in, so nothing was written: ") +
               e.what();
    }
    // The emptiness check and all the writes share this transaction. Every return before the
    // commit leaves the transaction to roll back when it goes out of scope.
    velado::Transaction t(c);
    if (!t.active())
        return "The meet could not be read in: " + c.GetLastError();
    if (!meetIsEmpty(c))
        return "The meet is not empty: a meet document is read into a new data folder only.";
    std::string failure;
    try {
        readInto(c, doc, version);
    } catch (const std::exception& e) {
        // Refused fields and failed writes land here; the transaction rolls back with the scope.
        failure = e.what();
    }
    if (!failure.empty())
        return "The meet document cannot be read in, so nothing was written: " + failure;
    if (!t.commit())
        return "The meet could not be written: " + c.GetLastError();
    return {};
}

// Writes `text` whole or not at all. It goes to path + ".partial", is synced and closed, and is
// then renamed over `path`, so the target holds either the old file or the complete new one.
std::string writeFileWhole(const std::string& path, const std::string& text, bool userOnly,
                           const i18n::Words& words)
{
    namespace fs = std::filesystem;
    // The pieces earlier exports left when they were stopped go first.
    std::error_code ec;
    // Errors go into ec and are not checked. If the folder cannot be listed, the iterator below
    // yields nothing and the cleanup is skipped.
    const fs::path folder = fs::absolute(path, ec).parent_path();
    std::vector<fs::path> pieces;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        // Any name longer than 13 characters that ends in ".json.partial" counts. With userOnly,
        // every such leftover in the folder is removed; otherwise only this path's own ".partial".
        const bool document =
            name.size() > 13 && name.compare(name.size() - 13, 13, ".json.partial") == 0;
        if ((userOnly && document) || name == fs::path(path).filename().string() + ".partial")
            pieces.push_back(e.path());
    }
    for (const fs::path& p : pieces)
        fs::remove(p, ec);
    const std::string partial = path + ".partial";
    // A meet document holds the whole meet, swimmers' names included: the user's alone.
    ::unlink(partial.c_str());
    const int fd =
        ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, userOnly ? 0600 : 0666);
    if (fd < 0)
        return worded(words, AQ_TRANSLATE_NOOP("interchange", "Unable to write %1: %2"),
                      {path, std::strerror(errno)});
    // The creation mode is narrowed by the umask, and fchmod then sets exactly 0600.
    bool ok = !userOnly || ::fchmod(fd, 0600) == 0;
    // write may store fewer bytes than asked, so the loop continues from `done`. EINTR retries the
    // call. A return of 0 or a failure sets ok to false and ends the loop.
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += ok ? static_cast<std::size_t>(n) : 0;
    }
    // errno is read now, because fsync and close below may change it.
    const std::string why = ok ? std::string() : std::strerror(errno);
    // fsync is called first in each expression, so the file is synced and closed even after a
    // failed write, and the descriptor never stays open.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(partial.c_str());
        // why is empty when only fsync or close failed, and the message then names the path
        // without a reason.
        return why.empty()
                   ? worded(words, AQ_TRANSLATE_NOOP("interchange", "Unable to write %1"), {path})
                   : worded(words, AQ_TRANSLATE_NOOP("interchange", "Unable to write %1: %2"),
                            {path, why});
    }
    // Only now does the complete, synced file take the target's name. Any file already at `path`
    // is replaced.
    fs::rename(partial, path, ec);
    if (ec) {
        ::unlink(partial.c_str());
        return worded(words, AQ_TRANSLATE_NOOP("interchange", "Unable to write %1: %2"),
                      {path, ec.message()});
    }
    return {};
}

} // namespace interchange
