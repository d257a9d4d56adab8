// The meet document: export, read into an empty meet, export again gives the same document;
// a document is refused whole, and only into an empty meet.
#include "ImportTestSupport.h"
#include "data/AuditTable.h"
#include "data/ConfirmationTable.h"
#include "data/DrawRecordTable.h"
#include "data/MeetTable.h"
#include "data/RosterTable.h"
#include "interchange/EntryImport.h"
#include "interchange/MeetDocument.h"
#include "interchange/ResultsCsv.h"
#include "platform/prompts/Prompts.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRun.h"

#include "interchange/StartDraw.h"
#include <ctime>
#include <filesystem>

#include <nlohmann/json.hpp>

using namespace interchange;

namespace {

// A meet with a bit of everything: two events, teams and swimmers from a file, a drawn order,
// two scored entries with marks and penalties, a current entry, an unusual name, and a change
// record: an accepted free routine corrected afterwards with a reason.
void fillMeet(CVelADOConnection& c)
{
    const SmallMeet m = makeSmallMeet(c);
    std::string error;
    importEntries(c,
                  readEntryLines("event,routine,last_name,first_name,team,birth_year\n"
                                 "Solo 13-15,both,Ødegaard,Zoë,\"Aqua \"\"Club\"\" Örebro\",2012\n"
                                 "Solo 13-15,both,O'Brien,Kate,Orcas,2011\n"
                                 "Team Open,free,Orcas,A,Orcas,\n"
                                 "Team Open,member,Kim,Jo,Orcas,\n"),
                  error);
    ASSERT_TRUE(error.empty()) << error;
    DrawRequest req;
    req.eventId = m.soloId;
    req.routine = kFreeRoutine;
    req.seed = 99;
    ASSERT_TRUE(drawStartOrder(c, req).error.empty());
    std::array<double, kMaxJudges> marks;
    marks.fill(-1);
    for (int j = 0; j < 5; ++j)
        marks[static_cast<size_t>(j)] = 7.0 + 0.1 * j;
    for (int order : {1, 2}) {
        ASSERT_TRUE(
            data::correctPanel(c, m.soloId, kTechRoutine, order, 0, marks, 36.1 + order / 3.0));
        ASSERT_TRUE(data::correctPanel(c, m.soloId, kTechRoutine, order, 1, marks, 35.7));
    }
    ASSERT_TRUE(data::setRowPenalties(c, m.soloId, kTechRoutine, 2, 0.5, 1.0, 0));
    MeetDetails details;
    details.name = "Nordic \"Age Group\" Championships";
    details.venue = "Velmora Aquatic Centre";
    details.firstDay = "2026-06-13";
    details.lastDay = "2026-06-14";
    ASSERT_TRUE(data::writeMeetDetails(c, details));
    ASSERT_TRUE(data::confirmResults(c, m.soloId, kTechRoutine, "Ingrid Sørensen"));
    data::RoutineScoreWrite accept;
    accept.judges = 5;
    for (int p = 0; p < kMaxPanels; ++p)
        for (int j = 0; j < 5; ++j)
            accept.marks[static_cast<size_t>(p * kMaxJudges + j)] = 6.5 + 0.2 * j;
    accept.markSources[0] = "console of judge 1";
    accept.technical = 33.3;
    accept.artistic = 34.1;
    accept.timePenalties = 0.5;
    const auto key = data::findRowKey(c, m.soloId, kFreeRoutine, 1);
    ASSERT_TRUE(key);
    ASSERT_EQ(data::storeRoutineScore(c, *key, accept), data::StoreResult::Stored);
    std::array<double, kMaxJudges> fix;
    fix.fill(-1);
    fix[2] = 7.9;
    ASSERT_TRUE(data::correctPanel(c, m.soloId, kFreeRoutine, 1, 1, fix, 34.4,
                                   {"Edit Score", "judge 3 misread: \"7.9\""}));
    ASSERT_TRUE(data::markCurrent(c, m.soloId, kTechRoutine, 3));
    ASSERT_TRUE(data::activateEvent(c, m.soloId, kTechRoutine));
}

TEST(MeetDocument, ExportImportExportGivesTheSameDocument)
{
    TempDatabase first;
    fillMeet(first.conn());
    const std::string a = exportMeetJson(first.conn());
    const auto doc = nlohmann::json::parse(a);
    EXPECT_EQ(doc["format"], "aquavox-meet");
    EXPECT_EQ(doc["events"].size(), 2u);
    EXPECT_EQ(doc["draw_records"].size(), 1u);

    EXPECT_EQ(doc["version"], kMeetFormatVersion);
    // Every record of the meet, hashes included.
    const std::vector<audit::AuditRecord> records = data::readAllAudit(first.conn());
    ASSERT_GT(records.size(), 10u);
    ASSERT_EQ(doc["change_record"].size(), records.size());
    EXPECT_EQ(doc["change_record"].back()["hash"], records.back().hash);
    EXPECT_EQ(doc["change_record"].back()["reason"], "judge 3 misread: \"7.9\"");

    // The meet's details and the referee's confirmation travel with it.
    EXPECT_EQ(doc["meet"]["venue"], "Velmora Aquatic Centre");
    ASSERT_EQ(doc["confirmations"].size(), 1u);
    EXPECT_EQ(doc["confirmations"][0]["referee"], "Ingrid Sørensen");
    EXPECT_EQ(doc["confirmations"][0]["routine"], "technical");

    TempDatabase second;
    ASSERT_EQ(importMeetJson(second.conn(), a), "");
    EXPECT_EQ(exportMeetJson(second.conn()), a);
    const data::ChainCheck check = data::verifyAuditChain(second.conn());
    EXPECT_EQ(data::chainVerdict(check), "record verified");
    EXPECT_EQ(check.records, static_cast<int>(records.size()));
    EXPECT_EQ(data::readAllAudit(second.conn()).back().hash, records.back().hash);
}

// A document whose change record was edited reads in as it is, and its check then says where
// the record breaks, as the check of the edited meet file would.
struct Tampering
{
    const char* name;
    void (*edit)(nlohmann::ordered_json& record); // the change record
    int brokenAt; // the id of the first record that breaks; 0: the last record
    const char* problem;
};

class TamperedChangeRecord : public testing::TestWithParam<Tampering>
{
};

TEST_P(TamperedChangeRecord, ReadsInAsItIsAndDoesNotVerify)
{
    TempDatabase first;
    fillMeet(first.conn());
    auto doc = nlohmann::ordered_json::parse(exportMeetJson(first.conn()));
    GetParam().edit(doc["change_record"]);
    const std::string tampered = doc.dump(2) + "\n";
    TempDatabase second;
    ASSERT_EQ(importMeetJson(second.conn(), tampered), "");
    EXPECT_EQ(exportMeetJson(second.conn()), tampered);
    const data::ChainCheck check = data::verifyAuditChain(second.conn());
    const int last = doc["change_record"].back()["id"].get<int>();
    EXPECT_EQ(check.brokenAt, GetParam().brokenAt ? GetParam().brokenAt : last);
    EXPECT_EQ(check.problem, GetParam().problem);
    EXPECT_NE(data::chainVerdict(check), "record verified");
}

INSTANTIATE_TEST_SUITE_P(
    Edits, TamperedChangeRecord,
    testing::Values(
        Tampering{"NewValue", [](nlohmann::ordered_json& r) { r[3]["new_value"] = "9.9"; }, 4,
                  "its fields do not match its hash"},
        Tampering{"HashReplaced",
                  [](nlohmann::ordered_json& r) { r[2]["hash"] = std::string(64, 'a'); }, 3,
                  "its fields do not match its hash"},
        Tampering{"RecordLeftOut", [](nlohmann::ordered_json& r) { r.erase(r.begin() + 1); }, 3,
                  "it does not follow the record before it"},
        Tampering{"LastReasonChanged", [](nlohmann::ordered_json& r) { r.back()["reason"] = ""; },
                  0, "its fields do not match its hash"}),
    [](const auto& info) { return std::string(info.param.name); });

// A version-3 document has no meet details and no confirmations: the meet reads in without them.
TEST(MeetDocument, VersionThreeDocumentReadsWithoutDetailsOrConfirmations)
{
    TempDatabase first;
    fillMeet(first.conn());
    auto doc = nlohmann::ordered_json::parse(exportMeetJson(first.conn()));
    doc["version"] = 3;
    doc.erase("meet");
    doc.erase("confirmations");
    TempDatabase second;
    ASSERT_EQ(importMeetJson(second.conn(), doc.dump()), "");
    EXPECT_TRUE(data::readMeetDetails(second.conn()).empty());
    EXPECT_TRUE(data::readAllConfirmations(second.conn()).empty());
    EXPECT_EQ(data::chainVerdict(data::checkRecord(second.conn())), "record verified");
    // A version-3 document with the newer fields is refused by them.
    doc["meet"] = nlohmann::ordered_json::object();
    EXPECT_NE(importMeetJson(second.conn(), doc.dump()).find("/meet: is not a field"),
              std::string::npos);
}

// A version-1 document has no change record: its scored values are recorded as the import's,
// each as it is stored, and the rest of the meet reads in as written.
TEST(MeetDocument, VersionOneDocumentRecordsItsScoredValuesAsTheImports)
{
    TempDatabase first;
    fillMeet(first.conn());
    auto doc = nlohmann::ordered_json::parse(exportMeetJson(first.conn()));
    doc["version"] = 1;
    for (const char* newer :
         {"change_record", "meet_id", "record_exact_from", "meet", "confirmations"})
        doc.erase(newer);
    TempDatabase second;
    ASSERT_EQ(importMeetJson(second.conn(), doc.dump()), "");
    EXPECT_EQ(data::chainVerdict(data::verifyAuditChain(second.conn())), "record verified");
    std::vector<std::string> expected;
    for (const auto& event : doc["events"])
        for (const int routine : {kTechRoutine, kFreeRoutine})
            for (const tagDRAWREC& r :
                 data::readDrawOrders(second.conn(), event["id"].get<int>(), routine))
                for (const data::AuditChange& change : data::rowChanges(tagDRAWREC(), r, "import"))
                    if (change.what != "Figures score" || r.figures > 0.0)
                        expected.push_back(r.firstName + "|" + change.what + "|" +
                                           std::to_string(change.panel) + "|" +
                                           std::to_string(change.judge) + "||" + change.newValue);
    std::vector<std::string> records;
    for (const audit::AuditRecord& r : data::readAllAudit(second.conn())) {
        EXPECT_EQ(r.source, "import");
        records.push_back(r.firstName + "|" + r.what + "|" + std::to_string(r.panel) + "|" +
                          std::to_string(r.judge) + "|" + r.oldValue + "|" + r.newValue);
    }
    EXPECT_FALSE(records.empty());
    EXPECT_EQ(records, expected);
    // Written again, it is a current document: the same meet with the import's record.
    auto again = nlohmann::ordered_json::parse(exportMeetJson(second.conn()));
    EXPECT_EQ(again["change_record"].size(), records.size());
    for (const char* newer :
         {"change_record", "meet_id", "record_exact_from", "meet", "confirmations"})
        again.erase(newer);
    doc["version"] = kMeetFormatVersion;
    EXPECT_EQ(again, doc);
}

// The parts of JSON Schema that docs/meet-format.schema.json uses, checked by hand (Debian
// packages no validator): type, const, enum, required, properties, additionalProperties false,
// items, minItems, maxItems and local $ref. Returns where the document departs, empty if not.
std::string departure(const nlohmann::json& root, const nlohmann::json& schema,
                      const nlohmann::json& v, const std::string& at)
{
    if (schema.contains("$ref")) {
        const std::string ref = schema["$ref"];
        return departure(root, root["$defs"][ref.substr(ref.rfind('/') + 1)], v, at);
    }
    if (schema.contains("const") && v != schema["const"])
        return at + ": not " + schema["const"].dump();
    if (schema.contains("enum") &&
        std::find(schema["enum"].begin(), schema["enum"].end(), v) == schema["enum"].end())
        return at + ": " + v.dump() + " not in the enum";
    if (schema.contains("type")) {
        const std::string t = schema["type"];
        const bool ok = (t == "object" && v.is_object()) || (t == "array" && v.is_array()) ||
                        (t == "string" && v.is_string()) ||
                        (t == "integer" && v.is_number_integer()) ||
                        (t == "number" && v.is_number()) || (t == "boolean" && v.is_boolean());
        if (!ok)
            return at + ": not " + t;
    }
    if (v.is_object()) {
        for (const auto& r : schema.value("required", nlohmann::json::array()))
            if (!v.contains(r.get<std::string>()))
                return at + ": " + r.get<std::string>() + " missing";
        const auto props = schema.value("properties", nlohmann::json::object());
        for (const auto& [key, value] : v.items()) {
            if (props.contains(key)) {
                if (auto d = departure(root, props[key], value, at + "/" + key); !d.empty())
                    return d;
            } else if (schema.value("additionalProperties", true) == false) {
                return at + ": " + key + " not described";
            }
        }
    }
    if (v.is_array()) {
        if (v.size() < schema.value("minItems", 0u) ||
            v.size() > schema.value("maxItems", 1u << 30))
            return at + ": wrong length";
        if (schema.contains("items"))
            for (std::size_t i = 0; i < v.size(); ++i)
                if (auto d = departure(root, schema["items"], v[i], at + "/" + std::to_string(i));
                    !d.empty())
                    return d;
    }
    return {};
}

TEST(MeetDocument, FollowsItsSchema)
{
    TempDatabase db;
    fillMeet(db.conn());
    const auto schema =
        nlohmann::json::parse(readFile(AQUAVOX_SOURCE_DIR "/docs/meet-format.schema.json"));
    const auto doc = nlohmann::json::parse(exportMeetJson(db.conn()));
    EXPECT_EQ(departure(schema, schema, doc, ""), "");
    // The check itself sees a departure.
    auto broken = doc;
    broken["events"][0]["routines"][0]["entries"][0]["panels"][0]["marks"].push_back(1.0);
    EXPECT_NE(departure(schema, schema, broken, ""), "");
}

TEST(MeetDocument, OnlyIntoAnEmptyMeet)
{
    TempDatabase first;
    fillMeet(first.conn());
    const std::string a = exportMeetJson(first.conn());
    TempDatabase second;
    makeSmallMeet(second.conn());
    const std::string before = exportMeetJson(second.conn());
    EXPECT_NE(importMeetJson(second.conn(), a).find("not empty"), std::string::npos);
    EXPECT_EQ(exportMeetJson(second.conn()), before);
}

TEST(MeetDocument, DamagedDocumentWritesNothing)
{
    TempDatabase first;
    fillMeet(first.conn());
    auto doc = nlohmann::ordered_json::parse(exportMeetJson(first.conn()));
    // The second event's free routine has a mark that is text: found after the teams, the
    // swimmers and the first event were read in.
    doc["events"][1]["routines"][1]["entries"][0]["panels"][0]["marks"][0] = "8.5";
    TempDatabase second;
    const std::string empty = exportMeetJson(second.conn());
    const std::string reason = importMeetJson(second.conn(), doc.dump());
    EXPECT_NE(reason.find("nothing was written"), std::string::npos) << reason;
    EXPECT_EQ(exportMeetJson(second.conn()), empty);
    EXPECT_NE(importMeetJson(second.conn(), "{\"format\": \"other\"}").find("not an Aquavox"),
              std::string::npos);
    EXPECT_NE(importMeetJson(second.conn(), "{\"format\": \"aquavox-meet\", \"version\": " +
                                                std::to_string(kMeetFormatVersion + 1) + "}")
                  .find("version"),
              std::string::npos);
    // Two change records with one id: the last thing read, refused with all before it.
    auto twice = nlohmann::ordered_json::parse(exportMeetJson(first.conn()));
    twice["change_record"].push_back(twice["change_record"][0]);
    EXPECT_NE(importMeetJson(second.conn(), twice.dump()).find("change record"), std::string::npos);
    EXPECT_EQ(exportMeetJson(second.conn()), empty);
    EXPECT_NE(importMeetJson(second.conn(), "[1,").find("not a JSON"), std::string::npos);
}

} // namespace

namespace {

TEST(ResultsCsv, OneFilePerEventInRankOrderWithFormulasKeptAsText)
{
    TempDatabase db;
    fillMeet(db.conn());
    std::string error;
    importEntries(db.conn(),
                  readEntryLines("event,routine,last_name,first_name\n"
                                 "Solo 13-15,technical,\"=HYPERLINK(\"\"x\"\")\",Eve\n"),
                  error);
    ASSERT_TRUE(error.empty()) << error;
    TempFolder out;
    std::vector<std::string> written;
    ASSERT_EQ(writeResultsCsvFiles(db.conn(), out.path(), &written), "");
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], out.path() + "/Solo 13-15 Results.csv");
    const std::string csv = readFile(written[0]);
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF"
                        "Event,Rank,Last Name",
                        0),
              0u);
    EXPECT_NE(csv.find(",\"'=HYPERLINK(\"\"x\"\")\",Eve,"), std::string::npos) << csv;
    // The two scored entries lead, rank 1 and 2.
    const auto line2 = csv.find("\r\n") + 2;
    EXPECT_EQ(csv.substr(line2, 13), "Solo 13-15,1,");
}

} // namespace

namespace {

// Every page of every report, written for both meets into two folders: the same bytes.
TEST(MeetDocument, ReadBackMeetPrintsTheSamePages)
{
    TempDatabase first;
    fillMeet(first.conn());
    TempDatabase second;
    ASSERT_EQ(importMeetJson(second.conn(), exportMeetJson(first.conn())), "");
    Prompts::setTestMode(true);
    TempFolder a, b;
    std::vector<reports::EventChoice> events;
    for (const data::EventRow& e : data::listEvents(first.conn()))
        events.push_back({e.eventId, e.setup.title});
    int pages = 0;
    for (int kind = 0; kind < reports::kReportKindCount; ++kind) {
        for (auto [db, folder] : {std::pair{&first, &a}, std::pair{&second, &b}}) {
            for (std::size_t i = 0; i < events.size(); ++i)
                Prompts::queueAnswer(Prompts::Yes); // follow the technical order, if asked
            reports::ReportRun run(
                db->conn(), QString::fromStdString(folder->path()),
                [](const QString&) { return true; }, nullptr,
                [] { return std::time_t{1800000000}; }); // the same stamp on both meets' pages
            pages += run.create(kind, events);
            Prompts::clearTestRecord();
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(a.path())) {
            if (!entry.is_regular_file())
                continue;
            const auto rel = std::filesystem::relative(entry.path(), a.path());
            EXPECT_EQ(readFile(entry.path().string()), readFile((b.path() / rel).string())) << rel;
        }
    }
    EXPECT_EQ(pages, 2 * reports::kReportKindCount * static_cast<int>(events.size()));
    Prompts::setTestMode(false);
}

} // namespace
