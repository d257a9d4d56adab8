// Writes the sample PDFs of docs/ from a small meet made here: its details, a solo event scored
// in both routines with both routines confirmed, and a team event's start list and score sheets
// with its members.
// Usage: report_paper_samples OUTPUT_FOLDER   (scripts/paper-samples.sh runs it)
#include "ReportRows.h"
#include "ReportSeed.h"
#include "data/ConfirmationTable.h"
#include "data/MeetTable.h"
#include "data/RosterTable.h"
#include "data/Schema.h"
#include "reports/ReportPrinter.h"
#include "reports/ReportSource.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <ctime>
#include <iostream>

namespace {

// Team is an index into kTeams; base is the centre of that swimmer's marks.
struct Swimmer
{
    const char* first;
    const char* last;
    int team; // index into the teams
    double base;
};

// Array order is draw order, since the draw number counts up as the array is walked.
const Swimmer kSwimmers[] = {
    {"Emma", "Lindahl", 0, 8.1}, {"Chi", "Okafor", 1, 7.9},     {"Sofia", "Reyes", 1, 7.6},
    {"Nora", "Berg", 0, 7.7},    {"Elsa", "Lindqvist", 0, 7.2}, {"Aiko", "Sato", 2, 7.4},
    {"Maja", "Nowak", 2, 6.9},   {"Léa", "Dubois", 1, 7.0},     {"Ingrid", "Holm", 2, 6.6},
    {"Zoë", "van Dijk", 0, 6.8}, {"Amira", "Haddad", 1, 6.4},   {"Freya", "Olsen", 2, 6.2}};

const char* const kTeams[] = {"Velmora Aquatics", "Harbour Synchro", "Lakeside Swim Club"};

// Five marks around `base`, a tenth apart, different for every entry and panel.
void markPanel(tagDRAWREC& r, int panel, double base, int seed)
{
    // Low starts above any mark and high below, so the first mark replaces both. The score drops
    // the highest and lowest marks and scales the mean of the middle three by 5. For example, seed
    // 1 on panel 0 with base 8.0 gives marks 8.0, 8.3, 7.9, 8.2 and 7.8; dropping 7.8 and 8.3
    // leaves 24.1 / 3 × 5 ≈ 40.17.
    double sum = 0.0;
    double low = 11.0;
    double high = -1.0;
    for (int judge = 1; judge <= 5; ++judge) {
        const double mark = base + ((seed * 7 + judge * 3 + panel * 5) % 7 - 3) / 10.0;
        r.judge(panel, judge) = mark;
        sum += mark;
        low = std::min(low, mark);
        high = std::max(high, mark);
    }
    (panel == 0 ? r.technical : r.artistic) = (sum - low - high) / 3.0 * 5.0;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Empty bytes count as failure, so a report that renders nothing is not saved as an empty PDF;
    // a short write also fails.
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets the tool run without a display unless the caller chose a
    // platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication sets the C locale from the environment on Unix, so numeric formatting is reset
    // to "C" afterwards to keep decimal points in the output.
    std::setlocale(LC_NUMERIC, "C");
    if (argc != 2) {
        std::cerr << "usage: report_paper_samples OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The database lives in a temporary folder that QTemporaryDir removes on exit, so only the
    // PDFs remain.
    QTemporaryDir work;
    CVelADOConnection c;
    if (!work.isValid() ||
        !c.ConnectMSAccess(work.filePath(QStringLiteral("Sorv.db")).toStdString(), 0, "") ||
        !data::ensureSchema(c))
        return 1;
    MeetDetails meet;
    meet.name = "Nordic Age Group Championships";
    meet.venue = "Velmora Aquatic Centre";
    meet.firstDay = "2026-06-13";
    meet.lastDay = "2026-06-14";
    std::vector<int> teams;
    for (const char* name : kTeams)
        teams.push_back(reporttest::AddTeam(c, name));
    if (!data::writeMeetDetails(c, meet))
        return 1;

    tagEventSetup solo;
    solo.title = "Solo 13-15";
    // The two routines weigh equally, each marked by five judges on two panels.
    solo.techPct = solo.freePct = 50;
    solo.tech.judges = solo.free.judges = 5;
    solo.tech.panels = solo.free.panels = 2;
    solo.ageGroups[0] = "13-15";
    const int soloId = reporttest::addEvent(c, solo);
    for (const int routine : {kTechRoutine, kFreeRoutine}) {
        std::vector<tagDRAWREC> rows;
        int order = 0;
        for (const Swimmer& s : kSwimmers) {
            tagDRAWREC r =
                reporttest::Row(s.first, s.last, teams[static_cast<size_t>(s.team)], "13-15");
            r.drawOrder = r.drawNumber = ++order;
            // Seeds mix the draw order with the routine, so every entry gets different marks in
            // each routine and panel.
            markPanel(r, 0, s.base + routine * 0.1, order + routine);
            markPanel(r, 1, s.base - 0.2, order * 3 + routine);
            // The fourth entry in draw order gets a time penalty in the free routine, so the total
            // results show one.
            if (order == 4 && routine == kFreeRoutine)
                r.timePenalties = 1.0;
            rows.push_back(r);
        }
        if (!reporttest::AddDrawRows(c, soloId, routine, rows))
            return 1;
    }
    const std::time_t confirmed = 1781366520; // 2026-06-13, late afternoon
    // Both routines are confirmed, the free one 5400 seconds after the technical.
    if (!data::confirmResults(c, soloId, kTechRoutine, "Ingrid Sørensen", confirmed) ||
        !data::confirmResults(c, soloId, kFreeRoutine, "Ingrid Sørensen", confirmed + 5400))
        return 1;

    // The team event has only a free routine, which carries the whole result.
    tagEventSetup team;
    team.title = "Team Open";
    team.eventType = kTeam;
    team.freePct = 100;
    team.free.judges = 5;
    team.free.panels = 2;
    const int teamId = reporttest::addEvent(c, team);
    std::vector<tagDRAWREC> entries;
    for (int t = 0; t < 3; ++t) {
        tagDRAWREC r =
            reporttest::Row("", std::string(kTeams[t]) + " A", teams[static_cast<size_t>(t)], "");
        r.drawOrder = r.drawNumber = t + 1;
        // The first two have swum: their score sheets show the marks.
        if (t < 2) {
            markPanel(r, 0, 7.6 - t * 0.4, t + 11);
            markPanel(r, 1, 7.4 - t * 0.3, t * 5 + 2);
        }
        entries.push_back(r);
    }
    if (!reporttest::AddDrawRows(c, teamId, kFreeRoutine, entries))
        return 1;
    // Every swimmer is added to her team's roster for the team event type, giving the team sheets
    // their members.
    for (const Swimmer& s : kSwimmers) {
        tagROSTERREC r;
        r.affilId = teams[static_cast<size_t>(s.team)];
        r.eventType = kTeam;
        r.lastName = s.last;
        r.firstName = s.first;
        int id = 0;
        if (!data::addRosterRow(c, r, true, id))
            return 1;
    }

    // A fixed creation stamp keeps the PDFs from carrying the time of the run.
    const std::string made = "2026-06-14 11:05:32 UTC+02:00";
    struct Sample
    {
        reports::ReportKind kind;
        int eventId;
        const char* title;
        const char* file;
    };
    const Sample samples[] = {
        {reports::ReportKind::TotalResults, soloId, "Solo 13-15", "sample-total-results.pdf"},
        {reports::ReportKind::FreeByDraw, soloId, "Solo 13-15", "sample-free-results.pdf"},
        {reports::ReportKind::StartList, teamId, "Team Open", "sample-team-start-list.pdf"},
        {reports::ReportKind::ScoreSheets, teamId, "Team Open", "sample-team-score-sheets.pdf"},
    };
    for (const Sample& s : samples) {
        const auto report =
            reports::buildReport(c, s.kind, {s.eventId, s.title}, [] { return true; });
        // A missing report or a failed write stops the run with status 1 and names the file.
        if (!report || !write(out.filePath(QString::fromLatin1(s.file)),
                              reports::reportPdf(*report, made, reports::Paper::A4))) {
            std::cerr << "could not write " << s.file << "\n";
            return 1;
        }
        // Each written path is printed on stdout, one per line.
        std::cout << out.filePath(QString::fromLatin1(s.file)).toStdString() << "\n";
    }
    return 0;
}
