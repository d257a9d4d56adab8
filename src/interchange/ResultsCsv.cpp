/*
 * Builds one results CSV per event and writes them into a folder the user picks. eventStandings
 * reads the event's draw rows and ranks them over the whole event. resultsCsv regroups those
 * records by age group, ranks each group on its own and keeps the overall place beside each row.
 * writeResultsCsvFiles runs this for every event and writes each file through writeFileWhole.
 * exportResultsCommand asks for the folder and reports either the first error or how many files
 * were written.
 */
#include "interchange/ResultsCsv.h"

#include "data/AffiliationTable.h"
#include "data/Columns.h"
#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "i18n/Translators.h"
#include "interchange/MeetDocument.h"
#include "platform/FileFolders.h"
#include "platform/prompts/Prompts.h"

#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"
#include "reports/CsvText.h"
#include "reports/SafeFolderName.h"
#include "scoring/AgeGroups.h"
#include "scoring/RankTab.h"
#include <QCoreApplication>

#include <QFileDialog>
#include <cstdio>
#include <map>

namespace interchange {

namespace {

// Always three decimals, so a mark of 72.5 prints as "72.500" and columns line up in a
// spreadsheet.
std::string fixed3(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

} // namespace

// Both outputs are cleared first, so a query that cannot open, or a row that cannot be read,
// leaves them empty rather than stale. records and ranks are parallel: ranks[i] is the place of
// records[i].
void eventStandings(CVelADOConnection& c, int eventId, const tagEventSetup& setup,
                    std::vector<tagRankRec>& records, std::vector<int>& ranks)
{
    records.clear();
    ranks.clear();
    std::vector<scoring::RoutineRow> rows;
    CVelADORecordset rs;
    // The rows come sorted by last name, first name and affiliation id, and buildRankRecords
    // receives them in that order.
    if (!rs.Open(
            formatSql(sql::kSelectWhereIntOrderBy3, {data::kDrawOrders, data::kEventId, eventId,
                                                     data::kLName, data::kFName, data::kAffilId}),
            c.GetConnection()))
        return;
    for (; !rs.GetEOF(); rs.MoveNext()) {
        scoring::RoutineRow row;
        // A list short of rows would rank wrongly: none then.
        if (!data::readDrawRec(rs, row.draw) || !rs.GetData(data::kEventType, row.routine))
            return;
        rows.push_back(std::move(row));
    }
    records = scoring::buildRankRecords(rows, setup);
    ranks = scoring::sharedRanks(records);
}

std::string resultsCsv(CVelADOConnection& c, int eventId, const tagEventSetup& setup)
{
    // Team names are keyed by affiliation id; a record whose id is missing here gets an empty
    // Affiliation cell.
    std::map<int, std::string> teams;
    for (const tagAFFILREC& a : data::readAffiliations(c))
        teams.emplace(a.affilId, a.name);
    std::vector<tagRankRec> records;
    std::vector<int> ranks;
    eventStandings(c, eventId, setup, records, ranks);
    std::vector<reports::CsvRow> rows;
    rows.push_back({"Event", "Rank", "Last Name", "First Name", "Affiliation", "Age Group",
                    "Draw Number", "Figures", "Technical", "Free", "Total", "Event Rank"});
    // As the standings pages show them: by age group (the event's groups in order, then the open
    // group), each in the ranking's order and ranked within itself; "Event Rank" is the place
    // over the whole event, as on the Rank page. A record whose age group is not the event's
    // follows, ranked among those of its own age group, so no entry is left out of the file.
    std::vector<std::vector<std::size_t>> groups;
    for (const scoring::AgeGroup& g : scoring::groupByAgeGroup(
             setup.ageGroups, records, [](const tagRankRec& r) { return r.ageGroup; }))
        groups.push_back(g.rows);
    // Any record whose age group findAgeGroup cannot place among these (a negative result) is
    // collected below, so it is not dropped.
    const std::vector<scoring::AgeGroup> known = scoring::makeAgeGroups(setup.ageGroups);
    std::map<std::string, std::size_t> others;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (scoring::findAgeGroup(known, records[i].ageGroup) >= 0)
            continue;
        // Each unknown age group gets one list appended after the known groups, in order of first
        // appearance. For example, unknown groups "X", "Y", "X" at records 0, 1, 2 add two lists:
        // X holds [0, 2] and Y holds [1].
        const auto [at, added] = others.emplace(records[i].ageGroup, groups.size());
        if (added)
            groups.emplace_back();
        groups[at->second].push_back(i);
    }
    for (const std::vector<std::size_t>& group : groups) {
        std::vector<tagRankRec> members;
        for (const std::size_t i : group)
            members.push_back(records[i]);
        // The group's ranks come only from its own members, so groupRanks[k] belongs to group[k].
        // The "Event Rank" cell instead takes ranks[group[k]], the place over the whole event.
        const std::vector<int> groupRanks = scoring::sharedRanks(members);
        for (std::size_t k = 0; k < group.size(); ++k) {
            const tagRankRec& r = records[group[k]];
            const auto team = teams.find(r.affilId);
            rows.push_back({setup.title, std::to_string(groupRanks[k]), r.lastName, r.firstName,
                            team == teams.end() ? std::string() : team->second, r.ageGroup,
                            std::to_string(r.drawNumber), fixed3(r.figures), fixed3(r.technical),
                            fixed3(r.free), fixed3(scoring::rankTotal(r)),
                            std::to_string(ranks[group[k]])});
        }
    }
    // csvText applies the report CSV rules to every cell, header row included.
    return reports::csvText(rows);
}

std::string writeResultsCsvFiles(CVelADOConnection& c, const std::string& folder,
                                 std::vector<std::string>* written, const i18n::Words& words)
{
    for (const data::EventRow& e : data::listEvents(c)) {
        const std::string path =
            folder + "/" + reports::safeFolderName(e.setup.title, e.eventId) + " Results.csv";
        // The false flag keeps the umask and clears only this path's leftover piece. The loop
        // stops at the first failure, and files already written remain.
        if (const std::string error =
                writeFileWhole(path, resultsCsv(c, e.eventId, e.setup), false, words);
            !error.empty())
            return error;
        if (written)
            written->push_back(path);
    }
    return {};
}

void exportResultsCommand(QWidget* parent, CVelADOConnection& connection)
{
    // Cancelling the dialog returns an empty folder, and nothing is written or remembered.
    const QString folder = QFileDialog::getExistingDirectory(
        parent, QCoreApplication::translate("MeetCommands", "Export Results"),
        platform::startFolder(QStringLiteral("export")));
    if (folder.isEmpty())
        return;
    // The folder is remembered before writing, so it is kept even if writing then fails.
    platform::rememberFolder(QStringLiteral("export"), folder);
    std::vector<std::string> written;
    const std::string error =
        writeResultsCsvFiles(connection, folder.toStdString(), &written, i18n::shownWords());
    if (!error.empty())
        Prompts::message(parent, QString::fromStdString(error));
    else
        Prompts::message(
            parent,
            QCoreApplication::translate("MeetCommands", "%1 results files were written to %2")
                .arg(QString::number(written.size()), folder),
            Prompts::Information);
}

} // namespace interchange
