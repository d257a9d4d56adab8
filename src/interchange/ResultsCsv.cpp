#include "interchange/ResultsCsv.h"

#include "data/AffiliationTable.h"
#include "data/Columns.h"
#include "data/DrawOrderTable.h"
#include "data/EventTable.h"
#include "data/SqlFormat.h"
#include "data/SqlTemplates.h"
#include "interchange/MeetDocument.h"
#include "platform/prompts/Prompts.h"
#include "platform/velado/CVelADOConnection.h"
#include "platform/velado/CVelADORecordset.h"
#include "reports/CsvText.h"
#include "reports/SafeFolderName.h"
#include "scoring/RankTab.h"

#include <QFileDialog>
#include <cstdio>
#include <map>

namespace interchange {

namespace {

std::string fixed3(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

} // namespace

void eventStandings(CVelADOConnection& c, int eventId, const tagEventSetup& setup,
                    std::vector<tagRankRec>& records, std::vector<int>& ranks)
{
    records.clear();
    ranks.clear();
    std::vector<scoring::RoutineRow> rows;
    CVelADORecordset rs;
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
    std::map<int, std::string> teams;
    for (const tagAFFILREC& a : data::readAffiliations(c))
        teams.emplace(a.affilId, a.name);
    std::vector<tagRankRec> records;
    std::vector<int> ranks;
    eventStandings(c, eventId, setup, records, ranks);
    std::vector<reports::CsvRow> rows;
    rows.push_back({"Event", "Rank", "Last Name", "First Name", "Affiliation", "Age Group",
                    "Draw Number", "Figures", "Technical", "Free", "Total"});
    for (std::size_t i = 0; i < records.size(); ++i) {
        const tagRankRec& r = records[i];
        const auto team = teams.find(r.affilId);
        rows.push_back({setup.title, std::to_string(ranks[i]), r.lastName, r.firstName,
                        team == teams.end() ? std::string() : team->second, r.ageGroup,
                        std::to_string(r.drawNumber), fixed3(r.figures), fixed3(r.technical),
                        fixed3(r.free), fixed3(scoring::rankTotal(r))});
    }
    return reports::csvText(rows);
}

std::string writeResultsCsvFiles(CVelADOConnection& c, const std::string& folder,
                                 std::vector<std::string>* written)
{
    for (const data::EventRow& e : data::listEvents(c)) {
        const std::string path =
            folder + "/" + reports::safeFolderName(e.setup.title, e.eventId) + " Results.csv";
        if (const std::string error =
                writeFileWhole(path, resultsCsv(c, e.eventId, e.setup), false);
            !error.empty())
            return error;
        if (written)
            written->push_back(path);
    }
    return {};
}

void exportResultsCommand(QWidget* parent, CVelADOConnection& connection)
{
    const QString folder =
        QFileDialog::getExistingDirectory(parent, QStringLiteral("Export Results"));
    if (folder.isEmpty())
        return;
    std::vector<std::string> written;
    const std::string error = writeResultsCsvFiles(connection, folder.toStdString(), &written);
    if (!error.empty())
        Prompts::message(parent, QString::fromStdString(error));
    else
        Prompts::message(parent,
                         QString::number(written.size()) +
                             QStringLiteral(" results files were written to ") + folder,
                         Prompts::Information);
}

} // namespace interchange
