#include "interchange/MeetDocument.h"

#include "data/AffiliationTable.h"
#include "data/AuditTable.h"
#include "data/Columns.h"
#include "data/DrawOrderTable.h"
#include "data/DrawRecordTable.h"
#include "data/EventTable.h"
#include "data/RosterTable.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "data/TimerTable.h"
#include "interchange/ResultsCsv.h"
#include "interchange/StartDraw.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"
#include "platform/velado/Transaction.h"
#include "scoring/RankTab.h"
#include "scoring/RoutineScore.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace interchange {

namespace {

using Json = nlohmann::ordered_json;

const char* const kRoutineNames[2] = {"technical", "free"};
const char* const kTimerNames[12] = {"num_lines", "brightness",   "tod_mode",     "multi_display",
                                     "show_lead", "logging",      "meet_port",    "score_port",
                                     "rtd_port",  "name_display", "team_display", "score_display"};

int TimerSettings::*const kTimerFields[12] = {
    &TimerSettings::numLines,     &TimerSettings::brightness,  &TimerSettings::todMode,
    &TimerSettings::multiDisplay, &TimerSettings::showLead,    &TimerSettings::logging,
    &TimerSettings::meetPort,     &TimerSettings::scorePort,   &TimerSettings::rtdPort,
    &TimerSettings::nameDisplay,  &TimerSettings::teamDisplay, &TimerSettings::scoreDisplay};

int tagRoutineSetup::*const kRoutineFields[9] = {
    &tagRoutineSetup::deckTime,       &tagRoutineSetup::deckPenalty, &tagRoutineSetup::routineTime,
    &tagRoutineSetup::routinePenalty, &tagRoutineSetup::allowance,   &tagRoutineSetup::teamTime,
    &tagRoutineSetup::teamPenalty,    &tagRoutineSetup::judges,      &tagRoutineSetup::panels};
const char* const kRoutineFieldNames[9] = {"deck_time",       "deck_penalty", "routine_time",
                                           "routine_penalty", "allowance",    "team_time",
                                           "team_penalty",    "judges",       "panels"};

int indexOf(const std::string& name, const char* const* names, int count, const char* what)
{
    for (int i = 0; i < count; ++i) {
        if (name == names[i])
            return i;
    }
    throw std::invalid_argument(std::string("unknown ") + what + " \"" + name + "\"");
}

Json entryJson(const tagDRAWREC& r)
{
    Json e;
    e["draw_order"] = r.drawOrder;
    e["draw_number"] = r.drawNumber;
    e["first_name"] = r.firstName;
    e["last_name"] = r.lastName;
    e["team"] = r.affilId;
    e["age_group"] = r.ageGroup;
    e["current"] = r.status == 1;
    e["team_bonus"] = r.teamBonus;
    e["figures"] = r.figures;
    Json panels = Json::array();
    for (int p = 0; p < kMaxPanels; ++p) {
        Json marks = Json::array();
        for (int j = 1; j <= kMaxJudges; ++j)
            marks.push_back(r.judge(p, j));
        panels.push_back(Json{{"score", p == 0 ? r.technical : r.artistic}, {"marks", marks}});
    }
    e["panels"] = panels;
    e["penalties"] =
        Json{{"technical", r.techPenalties}, {"time", r.timePenalties}, {"team", r.teamPenalties}};
    e["result"] = scoring::ComputeRoutineResult(r);
    return e;
}

tagDRAWREC entryFrom(const Json& e)
{
    tagDRAWREC r;
    r.drawOrder = e.at("draw_order").get<int>();
    r.drawNumber = e.at("draw_number").get<int>();
    r.firstName = e.at("first_name").get<std::string>();
    r.lastName = e.at("last_name").get<std::string>();
    r.affilId = e.at("team").get<int>();
    r.ageGroup = e.at("age_group").get<std::string>();
    r.status = e.at("current").get<bool>() ? 1 : 0;
    r.teamBonus = e.at("team_bonus").get<double>();
    r.figures = e.at("figures").get<double>();
    const Json& panels = e.at("panels");
    if (panels.size() != kMaxPanels)
        throw std::invalid_argument("an entry needs two panels");
    for (int p = 0; p < kMaxPanels; ++p) {
        const Json& marks = panels.at(p).at("marks");
        if (marks.size() != kMaxJudges)
            throw std::invalid_argument("a panel needs nine marks");
        for (int j = 1; j <= kMaxJudges; ++j)
            r.judge(p, j) = marks.at(j - 1).get<double>();
    }
    r.technical = panels.at(0).at("score").get<double>();
    r.artistic = panels.at(1).at("score").get<double>();
    const Json& pen = e.at("penalties");
    r.techPenalties = pen.at("technical").get<double>();
    r.timePenalties = pen.at("time").get<double>();
    r.teamPenalties = pen.at("team").get<double>();
    return r;
}

// The event's overall standings by the rank page's rules.
Json standingsJson(CVelADOConnection& c, int eventId, const tagEventSetup& setup)
{
    std::vector<tagRankRec> records;
    std::vector<int> ranks;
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

audit::AuditRecord changeFrom(const Json& j)
{
    audit::AuditRecord r;
    r.recordId = j.at("id").get<int>();
    r.timeUtc = j.at("time_utc").get<std::string>();
    r.timeLocal = j.at("time_local").get<std::string>();
    r.eventId = j.at("event").get<int>();
    r.routine = j.at("routine").get<int>();
    r.drawOrder = j.at("draw_order").get<int>();
    r.firstName = j.at("first_name").get<std::string>();
    r.lastName = j.at("last_name").get<std::string>();
    r.what = j.at("what").get<std::string>();
    r.panel = j.at("panel").get<int>();
    r.judge = j.at("judge").get<int>();
    r.oldValue = j.at("old_value").get<std::string>();
    r.newValue = j.at("new_value").get<std::string>();
    r.source = j.at("source").get<std::string>();
    r.correction = j.at("correction").get<int>();
    r.reason = j.at("reason").get<std::string>();
    r.prevHash = j.at("prev_hash").get<std::string>();
    r.hash = j.at("hash").get<std::string>();
    return r;
}

// Adds a row with its key given (the recordset is opened on a key no row has).
template <typename Fill>
bool addKeyedRow(CVelADOConnection& c, const char* table, const char* key, int id, Fill fill)
{
    CVelADORecordset rs;
    return rs.Open(formatSql(sql::kSelectWhereInt, {table, key, -1}), c.GetConnection()) &&
           rs.AddNew() && rs.SetData(key, id) && fill(rs) && rs.Update();
}

} // namespace

std::string exportMeetJson(CVelADOConnection& c)
{
    Json doc;
    doc["format"] = kMeetFormat;
    doc["version"] = kMeetFormatVersion;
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
        e["routine_state"] = kRoutineNames[s.routineState == kFreeRoutine ? 1 : 0];
        e["active"] = ev.active;
        Json routines = Json::array();
        for (const int routine : {kTechRoutine, kFreeRoutine}) {
            Json r;
            r["routine"] = kRoutineNames[routine];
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
    return doc.dump(2) + "\n";
}

namespace {

// The scored values an entry brings with it (each against no value), as an import records them.
std::vector<data::AuditChange> importedValues(const tagDRAWREC& rec)
{
    tagDRAWREC none = rec;
    none.judges.fill(-1.0);
    none.technical = none.artistic = 0.0;
    none.techPenalties = none.timePenalties = none.teamPenalties = 0.0;
    none.teamBonus = 0.0;
    none.figures = rec.figures > 0.0 ? 0.0 : rec.figures;
    std::vector<data::AuditChange> changes = data::rowChanges(none, rec, data::kImportSource);
    for (data::AuditChange& change : changes)
        change.oldValue.clear();
    return changes;
}

} // namespace

std::string importMeetJson(CVelADOConnection& c, const std::string& text)
{
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return "The file is not a JSON document.";
    if (doc.value("format", std::string()) != kMeetFormat)
        return "The file is not an Aquavox meet document (its \"format\" is not \"aquavox-meet\").";
    if (!doc.contains("version") || !doc["version"].is_number_integer() ||
        doc["version"].get<int>() < 1 || doc["version"].get<int>() > kMeetFormatVersion)
        return "The meet document has a version this station does not read (it reads versions 1 "
               "to " +
               std::to_string(kMeetFormatVersion) + ").";
    velado::Transaction t(c);
    if (!t.active())
        return "The meet could not be read in: " + c.GetLastError();
    if (!meetIsEmpty(c))
        return "The meet is not empty: a meet document is read into a new data folder only.";
    // A document with its change record brings the records of its values; one without (version
    // 1) has its scored values recorded as the import's.
    const bool withRecord = doc.contains("change_record");
    std::string failure;
    try {
        for (const Json& team : doc.at("teams")) {
            const int id = team.at("id").get<int>();
            const std::string name = team.at("name").get<std::string>();
            const std::string abbr = team.at("abbreviation").get<std::string>();
            const bool ok = id == data::kUnattachedId
                                ? data::updateAffiliation(c, id, name, abbr)
                                : addKeyedRow(c, data::kAffiliations, data::kAffilId, id,
                                              [&](CVelADORecordset& rs) {
                                                  return rs.SetData(data::kAffilLoc, name) &&
                                                         rs.SetData(data::kAffilAbbr, abbr);
                                              });
            if (!ok)
                throw std::runtime_error("team " + std::to_string(id) + ": " + c.GetLastError());
        }
        for (const Json& s : doc.at("swimmers")) {
            const int id = s.at("id").get<int>();
            const int type = indexOf(s.at("event_type").get<std::string>(), kEventTypeNames.data(),
                                     kEventTypeCount, "event type");
            if (!addKeyedRow(c, data::kRosters, data::kSwimmerId, id, [&](CVelADORecordset& rs) {
                    return rs.SetData(data::kAffilId, s.at("team").get<int>()) &&
                           rs.SetData(data::kEventType, type) &&
                           rs.SetData(data::kLName2, s.at("last_name").get<std::string>()) &&
                           rs.SetData(data::kFName2, s.at("first_name").get<std::string>());
                }))
                throw std::runtime_error("swimmer " + std::to_string(id) + ": " + c.GetLastError());
        }
        int activeId = -1, activeState = 0;
        for (const Json& e : doc.at("events")) {
            const int id = e.at("id").get<int>();
            tagEventSetup s;
            s.title = e.at("title").get<std::string>();
            s.date = e.at("date").get<std::string>();
            s.time = e.at("time").get<std::string>();
            s.eventType = indexOf(e.at("type").get<std::string>(), kEventTypeNames.data(),
                                  kEventTypeCount, "event type");
            const Json& ages = e.at("age_groups");
            if (ages.size() != kAgeGroupCount)
                throw std::invalid_argument("an event needs nine age groups");
            for (int i = 0; i < kAgeGroupCount; ++i)
                s.ageGroups[static_cast<size_t>(i)] = ages.at(i).get<std::string>();
            s.figuresPct = e.at("figures_percent").get<int>();
            s.techPct = e.at("technical_percent").get<int>();
            s.freePct = e.at("free_percent").get<int>();
            s.routineState =
                indexOf(e.at("routine_state").get<std::string>(), kRoutineNames, 2, "routine");
            const Json& routines = e.at("routines");
            if (routines.size() != 2)
                throw std::invalid_argument("an event needs its two routines");
            for (const Json& r : routines) {
                const int routine =
                    indexOf(r.at("routine").get<std::string>(), kRoutineNames, 2, "routine");
                for (int f = 0; f < 9; ++f)
                    s.routine(routine).*kRoutineFields[f] = r.at(kRoutineFieldNames[f]).get<int>();
            }
            if (!addKeyedRow(c, data::kEvents, data::kEventId, id,
                             [](CVelADORecordset&) { return true; }) ||
                !data::saveEventSetup(c, id, s) || !data::writeRoutineState(c, id, s.routineState))
                throw std::runtime_error("event " + std::to_string(id) + ": " + c.GetLastError());
            if (e.at("active").get<bool>()) {
                activeId = id;
                activeState = s.routineState;
            }
            for (const Json& r : routines) {
                const int routine =
                    indexOf(r.at("routine").get<std::string>(), kRoutineNames, 2, "routine");
                int expected = 1;
                for (const Json& entry : r.at("entries")) {
                    const tagDRAWREC rec = entryFrom(entry);
                    if (rec.drawOrder != expected++)
                        throw std::invalid_argument("the draw orders of event " +
                                                    std::to_string(id) + " are not 1 to n");
                    if (!data::insertDrawRec(c, id, routine, rec) ||
                        (!withRecord && !data::appendAudit(c, id, routine, rec, importedValues(rec),
                                                           0, std::string())))
                        throw std::runtime_error("an entry of event " + std::to_string(id) + ": " +
                                                 c.GetLastError());
                }
            }
        }
        if (activeId > 0 && !data::activateEvent(c, activeId, activeState))
            throw std::runtime_error("the open event: " + c.GetLastError());
        for (const Json& d : doc.at("draw_records")) {
            data::DrawRecordRow row;
            row.recordId = d.at("id").get<int>();
            row.eventId = d.at("event").get<int>();
            row.routine = indexOf(d.at("routine").get<std::string>(), kRoutineNames, 2, "routine");
            row.seed = d.at("seed").get<std::string>();
            row.method = d.at("method").get<std::string>();
            row.drawnAt = d.at("drawn_at").get<std::string>();
            for (const Json& o : d.at("order"))
                row.order += o.at("draw_number").get<std::string>() + '\t' +
                             o.at("last_name").get<std::string>() + '\t' +
                             o.at("first_name").get<std::string>() + '\t' +
                             o.at("team").get<std::string>() + '\n';
            int newId = 0;
            if (!data::addDrawRecord(c, row, newId))
                throw std::runtime_error("draw record: " + c.GetLastError());
        }
        TimerSettings timer;
        const Json& tj = doc.at("timer");
        for (int i = 0; i < 12; ++i)
            timer.*kTimerFields[i] = tj.at(kTimerNames[i]).get<int>();
        if (!data::SaveTimerSettings(c, timer))
            throw std::runtime_error("the timer settings: " + c.GetLastError());
        // The change record goes in as written, hashes and all, so a check of the meet read back
        // says what a check of the meet it came from said. Version 1 has none.
        std::vector<audit::AuditRecord> changes;
        if (doc.contains("change_record"))
            for (const Json& r : doc.at("change_record"))
                changes.push_back(changeFrom(r));
        if (!data::insertAuditRecords(c, changes))
            throw std::runtime_error("the change record: " + c.GetLastError());
    } catch (const std::exception& e) {
        // Library type and range checks land here; the transaction rolls back with the scope.
        failure = e.what();
    }
    if (!failure.empty())
        return "The meet document cannot be read in, so nothing was written: " + failure;
    if (!t.commit())
        return "The meet could not be written: " + c.GetLastError();
    return {};
}

std::string writeFileWhole(const std::string& path, const std::string& text)
{
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            std::remove(partial.c_str());
            return "Unable to write " + path;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        std::remove(partial.c_str());
        return "Unable to write " + path + ": " + ec.message();
    }
    return {};
}

} // namespace interchange
